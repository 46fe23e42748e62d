/*
 * Sends echo requests one after the other: a reply or a timeout leads to SendNext, which sends the
 * next request or ends the series. A failed lookup or a socket error ends it before the first
 * request.
 */
#include "tools/net/PingSeries.h"

namespace {

constexpr std::chrono::seconds ReplyTimeout(1);

} // namespace

CPingSeries::CPingSeries(QString host, int count) : m_strHost(std::move(host)), m_nCount(count)
{
    connect(&m_socket, &CEchoSocket::Replied, this, &CPingSeries::OnReply);
    connect(&m_replyTimer, &QTimer::timeout, this, &CPingSeries::OnTimeout);
}

void CPingSeries::Start()
{
    Q_EMIT Line("Loading server address: " + m_strHost);
    LookUpHost(m_strHost, this, std::bind_front(&CPingSeries::OnLookedUp, this));
}

void CPingSeries::OnLookedUp(const HostAddresses& found)
{
    // value(0) gives a null address for an empty list, so a host without an IPv4 address ends here
    // as unknown.
    m_destination = OnlyIpv4(found).value(0);
    if (m_destination.isNull()) {
        Q_EMIT Line("Unknown Server: " + m_strHost);
        End();
    } else if (!m_socket.Error().isEmpty()) {
        Q_EMIT Line(tr("The ICMP socket could not be opened: %1").arg(m_socket.Error()));
        End();
    } else {
        Q_EMIT Line(QString("Pinging %1 [%2] with %3 bytes of data:")
                        .arg(m_strHost, m_destination.toString(), QString::number(EchoDataSize)));
        SendNext();
    }
}

void CPingSeries::OnReply(const EchoReply& reply)
{
    Q_EMIT Line(QString("Reply[%1] from: %2: bytes=%3 time=%4ms TTL=%5")
                    .arg(m_sent)
                    .arg(reply.source.toString())
                    .arg(EchoDataSize)
                    .arg(reply.milliseconds)
                    .arg(reply.ttl));
    SendNext();
}

void CPingSeries::OnTimeout()
{
    // After a busy spell the timer may be served before a reply that has long been there.
    if (m_socket.ReceiveEchoReply())
        return;
    Q_EMIT Line("Timeout");
    SendNext();
}

void CPingSeries::SendNext()
{
    // With a count of 4, requests go out while m_sent is 0 to 3, and the fifth call ends the
    // series. The test is for equality, so the count must not be negative.
    if (m_sent == m_nCount) {
        End();
        return;
    }
    // Counted before sending, so that OnReply numbers the first reply 1.
    ++m_sent;
    m_socket.SendEchoRequest(m_destination);
    m_replyTimer.start(ReplyTimeout);
}

void CPingSeries::End()
{
    // The receiver of Done may act later, so timer and socket are silenced first; otherwise a late
    // reply could send another request.
    m_replyTimer.stop();
    m_socket.disconnect(this);
    Q_EMIT Done();
}
