// Sends ICMP echo requests over IPv4 and reports their replies. It never blocks.
#pragma once

#include "platform/desktop/FileDescriptor.h"
#include "platform/desktop/IcmpPackets.h"

#include <QHostAddress>
#include <QSocketNotifier>

struct EchoReply
{
    QHostAddress source;
    quint32 milliseconds = 0;
    int ttl = 0;
};

class CEchoSocket : public QObject
{
    Q_OBJECT

public:
    // A datagram socket where the system allows one, else a raw one, which takes privileges.
    CEchoSocket();

    // The system's reason when neither could be opened, else empty.
    const QString& Error() const { return m_error; }

    // From here on, replies to earlier requests are dropped.
    void SendEchoRequest(const QHostAddress& destination);

    // Reads what has come in, without waiting for the event loop. True when Replied was emitted.
    bool ReceiveEchoReply();

Q_SIGNALS:
    void Replied(const EchoReply& reply);

private:
    int Open();
    bool IsAwaited(const Echo& echo) const;

    // Set by Open(), and so declared before the socket.
    bool m_isRaw = false;
    QString m_error;

    CFileDescriptor m_socket;
    QSocketNotifier m_notifier{QSocketNotifier::Read};
    std::optional<Echo> m_awaited;
};
