#include "platform/desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>

namespace {

constexpr int PatienceMs = 15000;
constexpr int RetryMs = 25;
constexpr qsizetype LongestName = 2559;

} // namespace

CSingleInstance::CSingleInstance(const QString& folder)
    : m_folder(::open(QFile::encodeName(folder), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      m_lock(::openat(m_folder.Get(), ".lock", O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    connect(&m_server, &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
}

CSingleInstance::Outcome CSingleInstance::Claim(const QString& name)
{
    // A holder that does not listen is about to, or is about to end. The kernel frees the lock of a
    // process that was killed.
    for (QDeadlineTimer deadline(PatienceMs); m_lock.IsOpen() && !deadline.hasExpired();) {
        if (::flock(m_lock.Get(), LOCK_EX | LOCK_NB) == 0) {
            QLocalServer::removeServer(SocketPath());
            m_server.listen(SocketPath());
            return Outcome::First;
        }
        if (HandOver(name))
            return Outcome::HandedOver;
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

bool CSingleInstance::HandOver(const QString& name) const
{
    QLocalSocket socket;
    socket.connectToServer(SocketPath());
    if (!socket.waitForConnected(PatienceMs))
        return false;
    socket.write(name.left(LongestName).toUtf8() + '\0');
    return socket.waitForBytesWritten(PatienceMs);
}

void CSingleInstance::OnConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            const QByteArray request = socket->readAll();
            socket->deleteLater();
            if (request.endsWith('\0'))
                Q_EMIT OpenRequested(QString::fromUtf8(request.chopped(1)));
        });
    }
}
