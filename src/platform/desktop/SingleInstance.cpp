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

// A request is its fields, each ended by a zero byte; the running program answers with one byte once it has
// taken the request, so that a start that ends with success really was heard.
constexpr int FieldCount = 3;
constexpr char Taken = '\x06';

// Well beyond the longest address that the engine opens, and far below what could hurt the running program.
constexpr qsizetype LongestRequest = 8 * 1024 * 1024;
constexpr int ConnectionMs = 10000;

QByteArray MessageOf(const OpenRequest& request)
{
    return request.name.toUtf8() + '\0' + request.activationToken + '\0' + request.startupId + '\0';
}

} // namespace

struct CSingleInstance::Incoming
{
    QByteArray bytes;
    qsizetype ends = 0;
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
    for (const QDeadlineTimer deadline(PatienceMs); m_lock.IsOpen();) {
        if (::flock(m_lock.Get(), LOCK_EX | LOCK_NB) == 0) {
            QLocalServer::removeServer(SocketPath());
            if (!m_server.listen(SocketPath()))
                m_listenError = m_server.errorString();
            return Outcome::First;
        }
        if (HandOver(message, deadline))
            return Outcome::HandedOver;
        if (deadline.hasExpired())
            break;
        QThread::msleep(RetryMs);
    }
    return Outcome::Failed;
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
    return socket.read(1) == QByteArray(1, Taken);
}

void CSingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        // A start that hangs or floods is cut off, and what it sent is dropped.
        QTimer::singleShot(ConnectionMs, socket, &QLocalSocket::abort);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, received = std::make_shared<Incoming>()] { OnReadyRead(*socket, *received); });
    }
}

void CSingleInstance::OnReadyRead(QLocalSocket& socket, Incoming& received)
{
    const QByteArray chunk = socket.readAll();
    received.ends += chunk.count('\0');
    received.bytes += chunk;
    if (received.bytes.size() > LongestRequest) {
        socket.abort();
        return;
    }
    if (received.ends < FieldCount)
        return;
    const QList<QByteArray> fields = received.bytes.split('\0');
    socket.write(QByteArray(1, Taken));
    socket.disconnectFromServer();
    Q_EMIT OpenRequested({QString::fromUtf8(fields[0]), fields[1], fields[2]});
}
