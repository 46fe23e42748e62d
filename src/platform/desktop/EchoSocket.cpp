#include "platform/desktop/EchoSocket.h"

#include <QDateTime>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>

namespace {

constexpr std::size_t LongestDatagram = 324;
// More than the socket's queue holds, and yet a flood cannot keep the thread.
constexpr int MostDatagramsAtOnce = 1000;

quint16 g_nextIdentifier = 1;
quint16 g_nextSequence = 1;

// By the clock with which the system stamps what it receives.
quint32 Now()
{
    return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
}

template <class T>
std::optional<T> Ancillary(msghdr& header, int level, int type)
{
    for (cmsghdr* item = CMSG_FIRSTHDR(&header); item; item = CMSG_NXTHDR(&header, item)) {
        if (item->cmsg_level == level && item->cmsg_type == type)
            return qFromUnaligned<T>(CMSG_DATA(item));
    }
    return std::nullopt;
}

// A busy thread gets round to a reply long after it has arrived, so the system's stamp counts.
quint32 RoundTripTime(const Echo& echo, msghdr& header)
{
    const auto stamp = Ancillary<timeval>(header, SOL_SOCKET, SCM_TIMESTAMP);
    const auto arrival = stamp ? static_cast<quint32>(stamp->tv_sec * 1000 + stamp->tv_usec / 1000) : Now();
    // The clock may have been put back meanwhile.
    return std::max(0, static_cast<qint32>(arrival - echo.sendTime));
}

} // namespace

CEchoSocket::CEchoSocket() : m_socket(Open())
{
    if (!m_socket.IsOpen())
        return;
    const int on = 1;
    ::setsockopt(m_socket.Get(), IPPROTO_IP, IP_RECVTTL, &on, sizeof on);
    ::setsockopt(m_socket.Get(), SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on);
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
    m_awaited = Echo{g_nextIdentifier++, g_nextSequence++, Now()};
    const QByteArray request = MakeEchoRequest(*m_awaited);
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {qToBigEndian(destination.toIPv4Address())}};

    // A request that cannot be sent is one more that gets no reply.
    ::sendto(m_socket.Get(), request.constData(), request.size(), 0,
             reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

bool CEchoSocket::ReceiveEchoReply()
{
    for (int count = 0; count < MostDatagramsAtOnce; ++count) {
        char bytes[LongestDatagram];
        alignas(cmsghdr) char ancillary[CMSG_SPACE(sizeof(int)) + CMSG_SPACE(sizeof(timeval))];
        sockaddr_in source{};
        iovec buffer{bytes, sizeof bytes};
        msghdr header{&source, sizeof source, &buffer, 1, ancillary, sizeof ancillary};
        const ssize_t size = ::recvmsg(m_socket.Get(), &header, 0);
        if (size < 0)
            break;

        // A datagram socket delivers no IP header.
        const QByteArrayView datagram(bytes, size);
        const int ttl = Ancillary<int>(header, IPPROTO_IP, IP_TTL).value_or(0);
        const auto packet = m_isRaw ? ParseIpv4Packet(datagram) : Ipv4Packet{ttl, datagram};
        const auto echo = packet ? ParseEchoReply(packet->payload) : std::nullopt;
        if (echo && IsAwaited(*echo)) {
            m_awaited.reset();
            Q_EMIT Replied({QHostAddress(qFromBigEndian(source.sin_addr.s_addr)),
                            RoundTripTime(*echo, header), packet->ttl});
            return true;
        }
    }
    return false;
}

// On a datagram socket the system puts in an identifier of its own, and hands us only our replies.
bool CEchoSocket::IsAwaited(const Echo& echo) const
{
    return m_awaited && echo.sequence == m_awaited->sequence &&
           (!m_isRaw || echo.identifier == m_awaited->identifier);
}
