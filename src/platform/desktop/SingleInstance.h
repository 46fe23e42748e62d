// Keeps one running program for each profile, and carries a later start's request over to it.
#pragma once

#include "platform/desktop/FileDescriptor.h"

#include <QDeadlineTimer>
#include <QLocalServer>

class QLocalSocket;

// What a later start asks of the running program.
struct OpenRequest
{
    QStringList names;          // what to open, or none when the window is only to come forward
    QByteArray activationToken; // what the desktop gave that start to let a window come forward
    QByteArray startupId;       // the same on desktops that use the older startup notification
};

class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        First,      // this process holds the profile until the object is destroyed
        HandedOver, // the running program has the request
        NoAnswer,   // a running program holds the profile, but did not take the request in time
        Failed,     // the profile's lock cannot be opened
    };

    // `folder` holds the lock and the socket, and must be closed to other users.
    explicit CSingleInstance(const QString& folder);
    ~CSingleInstance() override;

    // Gives up within a few seconds, however the running program answers. A request given up on is
    // withdrawn: the running program acts only on one whose sender waited for its answer.
    Outcome Claim(const OpenRequest& request);

    // Why the first process cannot hear later starts, which then fail; empty while it can.
    QString ListenError() const { return m_listenError; }

    // From here on a new start waits for this process to end, and then runs itself.
    void StopListening();

Q_SIGNALS:
    void OpenRequested(const OpenRequest& request);

private:
    QString SocketPath() const;
    bool HandOver(const QByteArray& message, const QDeadlineTimer& deadline) const;
    void OnConnection();
    struct Incoming;
    void OnReadyRead(QLocalSocket& socket, Incoming& received);

    CFileDescriptor m_folder;
    int m_connections = 0;
    qsizetype m_heldBytes = 0; // of all connections together
    CFileDescriptor m_lock;
    QLocalServer m_server;
    QString m_listenError;
};
