// Keeps one running program for each profile, and carries a later start's request over to it.
#pragma once

#include "platform/desktop/FileDescriptor.h"

#include <QLocalServer>

class CSingleInstance : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        First,      // this process holds the profile until the object is destroyed
        HandedOver, // the running program has the request
        Failed,     // the profile is neither free nor is its holder to be reached
    };

    // `folder` holds the lock and the socket, and must be closed to other users.
    explicit CSingleInstance(const QString& folder);

    // `name` is what to open, or empty when the window is only to come forward.
    Outcome Claim(const QString& name);

    // From here on a new start waits for this process to end, and then runs itself.
    void StopListening();

Q_SIGNALS:
    void OpenRequested(const QString& name);

private:
    QString SocketPath() const;
    bool HandOver(const QString& name) const;
    void OnConnection();

    CFileDescriptor m_folder;
    CFileDescriptor m_lock;
    QLocalServer m_server;
};
