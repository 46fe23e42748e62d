#include "platform/engine/ProcessProxy.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"
#include "tools/proxy/ProxySettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/ethernet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// WebRTC sends UDP by itself, past the proxy. Each case runs in a process of its own, since the engine reads
// its WebRTC policy once a run, and in a network namespace of its own with a link to a made-up outside, so
// that what the engine sends can be seen, and nothing reaches the machine's network.
namespace {

constexpr auto InsideVariable = "WAYFARER_WEBRTC_INSIDE";
constexpr auto StunHost = "192.0.2.1";
constexpr quint16 StunPort = 3478;
// What the STUN server says that it saw, as a router in front of the machine would.
constexpr auto PublicAddress = "203.0.113.7";
const QStringList LocalAddresses = {"10.9.0.1", StunHost, "127.0.0.1"};

// The outside is a veth pair: one end carries the machine's address and the default route, the other the
// STUN server's address. IPv6 is off, so that the kernel's own neighbour talk is not taken for the engine's.
constexpr auto NetworkSetUp = R"(set -e
echo 1 >/proc/sys/net/ipv6/conf/all/disable_ipv6
echo 1 >/proc/sys/net/ipv6/conf/default/disable_ipv6
ip link set lo up
ip link add wf0 type veth peer name wf1
ip addr add 10.9.0.1/24 dev wf0
ip addr add 192.0.2.1/32 dev wf1
ip link set wf0 up
ip link set wf1 up
ip route add default dev wf0
exec "$@"
)";

const QByteArray RtcPage = R"(<!DOCTYPE html><title>rtc</title><body><script>
window.report = {state: "start", candidates: [], sdp: ""};
function run() {
    const frame = document.body.appendChild(document.createElement("iframe"));
    report.frame = typeof frame.contentWindow.RTCPeerConnection;
    let pc;
    try {
        pc = new RTCPeerConnection({iceServers: [{urls: "stun:192.0.2.1:3478"}]});
    } catch (error) {
        report.state = "refused";
        return;
    }
    pc.createDataChannel("d");
    pc.onicecandidate = event => {
        if (event.candidate) {
            report.candidates.push(event.candidate.candidate);
        } else {
            report.sdp = pc.localDescription.sdp;
            report.state = "complete";
        }
    };
    pc.createOffer().then(offer => pc.setLocalDescription(offer)).catch(error => report.state = "" + error);
}
</script>)";

// Answers binding requests with the public address.
class CStunServer
{
public:
    CStunServer()
    {
        QVERIFY(m_socket.bind(QHostAddress(StunHost), StunPort));
        QObject::connect(&m_socket, &QUdpSocket::readyRead, [this] { OnReadable(); });
    }

    int Requests() const { return m_requests; }

private:
    void OnReadable()
    {
        while (m_socket.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = m_socket.receiveDatagram();
            const QByteArray request = datagram.data();
            if (request.size() < 20 || request[0] != 0 || request[1] != 1)
                continue;
            ++m_requests;
            constexpr quint32 Cookie = 0x2112A442;
            const quint32 address = QHostAddress(PublicAddress).toIPv4Address() ^ Cookie;
            const quint16 port = 50000 ^ (Cookie >> 16);
            QByteArray answer = QByteArray::fromHex("0101000c") + request.mid(4, 16);
            answer += QByteArray::fromHex("002000080001");
            answer += char(port >> 8);
            answer += char(port & 0xFF);
            for (int shift = 24; shift >= 0; shift -= 8)
                answer += char((address >> shift) & 0xFF);
            m_socket.writeDatagram(answer, datagram.senderAddress(), datagram.senderPort());
        }
    }

    QUdpSocket m_socket;
    int m_requests = 0;
};

// Every packet of the namespace, on every link, loopback included.
class CCapture
{
public:
    CCapture() : m_socket(socket(AF_PACKET, SOCK_DGRAM, htons(ETH_P_ALL)))
    {
        QVERIFY2(m_socket >= 0, "no packet socket");
        m_notifier = std::make_unique<QSocketNotifier>(m_socket, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { OnReadable(); });
    }

    ~CCapture()
    {
        m_notifier.reset();
        if (m_socket >= 0)
            close(m_socket);
    }

    // Except TCP from loopback to loopback, which reaches nothing outside: the proxy, and the pages' servers
    // that the engine reaches directly.
    const QStringList& Outside() const { return m_outside; }
    int Loopback() const { return m_loopback; }

private:
    void OnReadable()
    {
        std::array<unsigned char, 65536> packet{};
        sockaddr_ll link{};
        socklen_t linkSize = sizeof link;
        const ssize_t size = recvfrom(m_socket, packet.data(), packet.size(), MSG_DONTWAIT,
                                      reinterpret_cast<sockaddr*>(&link), &linkSize);
        if (size <= 0)
            return;
        if (ntohs(link.sll_protocol) != ETH_P_IP || size < 20) {
            m_outside.append(QString("protocol %1").arg(ntohs(link.sll_protocol), 4, 16, QChar('0')));
            return;
        }
        const int headerSize = (packet[0] & 0x0F) * 4;
        const int protocol = packet[9];
        const auto address = [&](int at) {
            return QHostAddress(quint32(packet[at]) << 24 | packet[at + 1] << 16 | packet[at + 2] << 8 |
                                packet[at + 3]);
        };
        const QHostAddress from = address(12);
        const QHostAddress to = address(16);
        const auto port = [&](int at) {
            return headerSize + at + 1 < size ? packet[headerSize + at] << 8 | packet[headerSize + at + 1]
                                              : 0;
        };
        const bool loopback = from.isLoopback() && to.isLoopback();
        if (protocol == IPPROTO_TCP && loopback) {
            ++m_loopback;
            return;
        }
        m_outside.append(QString("%1 %2:%3 > %4:%5")
                             .arg(protocol == IPPROTO_UDP ? "UDP" : QString::number(protocol),
                                  from.toString(), QString::number(port(0)), to.toString(),
                                  QString::number(port(2))));
    }

    int m_socket;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QStringList m_outside;
    int m_loopback = 0;
};

} // namespace

class WebRtcTest : public CBrowserTest
{
    Q_OBJECT

    static bool IsInside() { return qEnvironmentVariableIsSet(InsideVariable); }

    // Runs the current test function again, in a namespace and a sandbox of its own; true when that did.
    static bool RunInside()
    {
        if (IsInside())
            return false;
        const QString function = QTest::currentTestFunction();
        const QString folder = qEnvironmentVariable("WAYFARER_SANDBOX") + "/inside-" + function;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(InsideVariable, "1");
        process.setProcessEnvironment(environment);
        process.start("unshare", {"--user", "--map-root-user", "--net", "sh", "-c", NetworkSetUp, "sh",
                                  WAYFARER_SOURCE "/scripts/sandbox", folder,
                                  QCoreApplication::applicationFilePath(), "WebRtcTest", function});
        if (!process.waitForStarted())
            QTest::qSkip("unshare is missing", __FILE__, __LINE__);
        constexpr int LongestRunMs = 120000;
        if (!process.waitForFinished(LongestRunMs)) {
            process.kill();
            process.waitForFinished();
            QTest::qFail("the run in the namespace did not end", __FILE__, __LINE__);
            return true;
        }
        // unshare ends at once, with 1, where the system allows no namespaces to users.
        if (process.exitCode() != 0 && !QDir(folder).exists()) {
            QTest::qSkip("this system makes no network namespaces for users (user.max_user_namespaces, or "
                         "kernel.unprivileged_userns_clone, is 0)",
                         __FILE__, __LINE__);
            return true;
        }
        if (process.exitCode() != 0)
            QTest::qFail("the run in the namespace failed; its output is above", __FILE__, __LINE__);
        return true;
    }

    static void StoreProxy(const QString& proxy)
    {
        Profile::Write(ProxySettings::Enable, 1);
        Profile::Write(ProxySettings::Current, proxy);
    }

    QJsonObject Report(CBrowserControl& page)
    {
        QJsonObject report;
        std::ignore = WaitUntil([&] {
            report = QJsonDocument::fromJson(Evaluate(page, "JSON.stringify(report)").toString().toUtf8())
                         .object();
            return report["state"] != "start";
        });
        return report;
    }

    static void VerifyNoLocalAddress(QJsonObject report)
    {
        // The origin line of a description names loopback always.
        static const QRegularExpression origin("o=[^\\r\\n]*");
        report["sdp"] = report["sdp"].toString().remove(origin);
        const QString seen = QJsonDocument(report).toJson();
        for (const QString& address : LocalAddresses)
            QVERIFY2(!seen.contains(address), qPrintable(address + " reached the page: " + seen));
    }

    CWebBrowser2& RunRtcPage(const QString& address)
    {
        CWebBrowser2& page = Open(address);
        Evaluate(page, "run()");
        return page;
    }

private Q_SLOTS:
    void withoutAProxyThePageReachesItsStunServerAndNoLocalAddress()
    {
        if (RunInside())
            return;
        const CStunServer stun;
        Server().ServePage("/rtc.html", RtcPage);
        CWebBrowser2& page = RunRtcPage(Server().Url("/rtc.html"));
        const QJsonObject report = Report(page);
        QCOMPARE(report["state"], "complete");
        QCOMPARE(report["frame"], "function");
        QVERIFY(stun.Requests() > 0);
        QVERIFY2(QJsonDocument(report).toJson().contains(PublicAddress), QJsonDocument(report).toJson());
        VerifyNoLocalAddress(report);
    }

    void aProxyAtStartLetsNothingPastIt()
    {
        if (RunInside())
            return;
        const CStunServer stun;
        const CCapture capture;
        Server().ServePage("/rtc.html", RtcPage);
        StoreProxy(ProxyNameOf(Server()));
        CWebBrowser2& page = RunRtcPage("http://site.test/rtc.html");
        const QJsonObject report = Report(page);
        QCOMPARE(report["state"], "complete");
        // The engine had its chance to send; a packet in flight is on the capture's socket by now.
        Evaluate(page, "1");
        QCOMPARE(stun.Requests(), 0);
        QVERIFY(capture.Loopback() > 0);
        QVERIFY2(capture.Outside().isEmpty(), qPrintable(capture.Outside().join('\n')));
        QVERIFY2(!QJsonDocument(report).toJson().contains(PublicAddress), QJsonDocument(report).toJson());
        VerifyNoLocalAddress(report);
    }

    // The engine's policy is that of the start, so pages lose WebRTC instead: those opened later, and those
    // that are open.
    void aProxyThatComesLaterLetsNothingPastIt()
    {
        if (RunInside())
            return;
        const CStunServer stun;
        Server().ServePage("/rtc.html", RtcPage);
        CWebBrowser2& before = Open(Server().Url("/rtc.html"));
        const CCapture capture;
        StoreProxy(ProxyNameOf(Server()));
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));

        CWebBrowser2& after = RunRtcPage("http://site.test/rtc.html");
        QCOMPARE(Report(after)["state"], "refused");
        Evaluate(before, "run()");
        QCOMPARE(Report(before)["state"], "refused");
        QCOMPARE(stun.Requests(), 0);
        QVERIFY2(capture.Outside().isEmpty(), qPrintable(capture.Outside().join('\n')));
    }
};

REGISTER_TEST(WebRtcTest);
#include "WebRtcTest.moc"
