#include "platform/desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>

namespace {

// For the whole of a start's attempt, however many times it has to try.
constexpr int PatienceMs = 15000;
constexpr int RetryMs = 25;

// A request is its fields, each ended by a zero byte: the two tokens, the number of names, and the names. The
// running program answers with one byte once it has the request, and acts on it only when the start
// confirms with another, so that a start that has given up leaves nothing behind it, and one that ends
// with success really was heard.
constexpr int HeadFields = 3;
constexpr char Taken = '\x06';
constexpr char Confirmed = '\x06';

// Well beyond the longest address that the engine opens, and far below what could hurt the running program,
// however many starts connect at once.
constexpr qsizetype LongestRequest = 8 * 1024 * 1024;
constexpr qsizetype MostHeldBytes = 16 * 1024 * 1024;
constexpr int MostConnections = 8;
constexpr int MostNames = 100;
constexpr int ConnectionMs = 10000;

QByteArray MessageOf(const OpenRequest& request)
{
    QByteArray message = request.activationToken + '\0' + request.startupId + '\0' +
                         QByteArray::number(request.names.size()) + '\0';
    for (const QString& name : request.names)
        message += name.toUtf8() + '\0';
    return message;
}

} // namespace

struct CSingleInstance::Incoming
{
    QByteArray bytes;
    qsizetype ends = 0;
    std::optional<OpenRequest> request; // once it is whole, until the start confirms it
    bool answered = false;              // whatever comes after it is dropped
};

CSingleInstance::CSingleInstance(const QString& folder)
    : m_folder(::open(QFile::encodeName(folder), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      m_lock(::openat(m_folder.Get(), ".lock", O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
}

CSingleInstance::~CSingleInstance() = default;

CSingleInstance::Outcome CSingleInstance::Claim(const OpenRequest& request)
{
    // A holder that does not listen is about to, or is about to end. The kernel frees the lock of a
    // process that was killed.
    const QByteArray message = MessageOf(request);
    if (!m_lock.IsOpen())
        return Outcome::Failed;
    for (const QDeadlineTimer deadline(PatienceMs);;) {
        if (::flock(m_lock.Get(), LOCK_EX | LOCK_NB) == 0) {
            QLocalServer::removeServer(SocketPath());
            if (!m_server.listen(SocketPath()))
                m_listenError = m_server.errorString();
            return Outcome::First;
        }
        if (HandOver(message, deadline))
            return Outcome::HandedOver;
        if (deadline.hasExpired())
            return Outcome::NoAnswer;
        QThread::msleep(RetryMs);
    }
}

void CSingleInstance::StopListening()
{
    m_server.close();
}

// A socket's path holds only about a hundred bytes; this spelling is short however deep the folder lies.
QString CSingleInstance::SocketPath() const
{
    return QString("/proc/self/fd/%1/.socket").arg(m_folder.Get());
}

bool CSingleInstance::HandOver(const QByteArray& message, const QDeadlineTimer& deadline) const
{
    const auto remaining = [&deadline] {
        return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
    };
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(remaining()))
        return false;
    socket.write(message);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remaining()))
            return false;
    }
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(remaining()))
            return false;
    }
    if (socket.read(1) != QByteArray(1, Taken) || deadline.hasExpired())
        return false;
    socket.write(QByteArray(1, Confirmed));
    return socket.waitForBytesWritten(remaining()) || socket.bytesToWrite() == 0;
}

void CSingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // A start that hangs or floods is cut off, and what it sent is dropped.
        if (m_connections >= MostConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_connections;
        socket->setReadBufferSize(LongestRequest / 8);
        auto received = std::make_shared<Incoming>();
        QTimer::singleShot(ConnectionMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, received] {
            --m_connections;
            m_heldBytes -= received->bytes.size();
        });
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, received] { OnReadyRead(*socket, *received); });
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket& socket, Incoming& received)
{
    if (received.answered) {
        // A start that hung up without confirming has given up, and told its user so.
        const QByteArray confirmation = socket.read(1);
        socket.readAll();
        if (received.request && confirmation == QByteArray(1, Confirmed)) {
            Q_EMIT OpenRequested(*std::exchange(received.request, std::nullopt));
            socket.disconnectFromServer();
        }
        received.request.reset();
        return;
    }

    const QByteArray chunk =
        socket.read(std::min(socket.bytesAvailable(), LongestRequest + 1 - received.bytes.size()));
    received.ends += chunk.count('\0');
    received.bytes += chunk;
    m_heldBytes += chunk.size();
    if (received.bytes.size() > LongestRequest || m_heldBytes > MostHeldBytes) {
        socket.abort();
        return;
    }
    if (received.ends < HeadFields)
        return;
    const QList<QByteArray> fields = received.bytes.split('\0');
    bool isNumber = false;
    const int count = fields[2].toInt(&isNumber);
    if (!isNumber || count < 0 || count > MostNames) {
        socket.abort();
        return;
    }
    if (received.ends < HeadFields + count)
        return;
    OpenRequest request{{}, fields[0], fields[1]};
    for (int i = 0; i < count; ++i)
        request.names.append(QString::fromUtf8(fields[HeadFields + i]));
    m_heldBytes -= std::exchange(received.bytes, {}).size();
    received.request = std::move(request);
    received.answered = true;
    socket.write(QByteArray(1, Taken));
    // The confirmation may have come with the request.
    if (socket.bytesAvailable() > 0)
        OnReadyRead(socket, received);
}
