#include "platform/desktop/EchoSocket.h"

#include <QDeadlineTimer>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>

namespace {

constexpr std::size_t LongestDatagram = 324;

quint16 g_nextIdentifier = 1;
quint16 g_nextSequence = 1;

quint32 TickCount()
{
    return static_cast<quint32>(QDeadlineTimer::current().deadline());
}

int AncillaryTtl(msghdr& header)
{
    int ttl = 0;
    for (cmsghdr* item = CMSG_FIRSTHDR(&header); item; item = CMSG_NXTHDR(&header, item)) {
        if (item->cmsg_level == IPPROTO_IP && item->cmsg_type == IP_TTL)
            std::memcpy(&ttl, CMSG_DATA(item), sizeof ttl);
    }
    return ttl;
}

} // namespace

CEchoSocket::CEchoSocket() : m_socket(Open())
{
    if (!m_socket.IsOpen())
        return;
    const int on = 1;
    ::setsockopt(m_socket.Get(), IPPROTO_IP, IP_RECVTTL, &on, sizeof on);
    connect(&m_notifier, &QSocketNotifier::activated, this, &CEchoSocket::ReceiveEchoReply);
    m_notifier.setSocket(m_socket.Get());
    m_notifier.setEnabled(true);
}

int CEchoSocket::Open()
{
    for (const int type : {SOCK_DGRAM, SOCK_RAW}) {
        m_isRaw = type == SOCK_RAW;
        if (const int socket = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
            socket >= 0)
            return socket;
    }
    m_error = qt_error_string(errno);
    return -1;
}

void CEchoSocket::SendEchoRequest(const QHostAddress& destination)
{
    m_awaited = Echo{g_nextIdentifier++, g_nextSequence++, TickCount()};
    const QByteArray request = MakeEchoRequest(*m_awaited);
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {qToBigEndian(destination.toIPv4Address())}};

    // A request that cannot be sent is one more that gets no reply.
    ::sendto(m_socket.Get(), request.constData(), request.size(), 0,
             reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

void CEchoSocket::ReceiveEchoReply()
{
    char bytes[LongestDatagram];
    alignas(cmsghdr) char ancillary[CMSG_SPACE(sizeof(int))];
    sockaddr_in source{};
    iovec buffer{bytes, sizeof bytes};
    msghdr header{&source, sizeof source, &buffer, 1, ancillary, sizeof ancillary};
    const ssize_t size = ::recvmsg(m_socket.Get(), &header, 0);
    if (size <= 0)
        return;

    // A datagram socket delivers no IP header.
    const QByteArrayView datagram(bytes, size);
    const auto packet = m_isRaw ? ParseIpv4Packet(datagram) : Ipv4Packet{AncillaryTtl(header), datagram};
    const auto echo = packet ? ParseEchoReply(packet->payload) : std::nullopt;
    if (!echo || !IsAwaited(*echo))
        return;
    m_awaited.reset();
    Q_EMIT Replied(
        {QHostAddress(qFromBigEndian(source.sin_addr.s_addr)), TickCount() - echo->sendTime, packet->ttl});
}

// On a datagram socket the system puts in an identifier of its own, and hands us only our replies.
bool CEchoSocket::IsAwaited(const Echo& echo) const
{
    return m_awaited && echo.sequence == m_awaited->sequence &&
           (!m_isRaw || echo.identifier == m_awaited->identifier);
}
