#include "common/HttpFetcher.h"

#include "common/Product.h"
#include "common/TransferLoop.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/WebSettings.h"

#include <QHostAddress>
#include <QSslConfiguration>

namespace {

constexpr std::chrono::seconds DefaultStallTimeout(30);
constexpr int MostRedirects = 20;
constexpr int FirstErrorStatus = 400;
constexpr int ProxyWantsPassword = 407;
constexpr qsizetype LongestHead = 64 * 1024;

// Servers send one or two, such as 100 Continue; an endless run of them is no answer.
constexpr int MostInterimAnswers = 8;

// A refusal's headers become a link's tool tip.
constexpr qsizetype LongestSummary = 8192;

// Only schemes that a user types in for a proxy's sign-in: a ticket of the desktop's own is not handed to
// whichever proxy asks for one.
constexpr unsigned long ProxySchemes = CURLAUTH_BASIC | CURLAUTH_DIGEST | CURLAUTH_NTLM;

// The schemes that each proxy has offered. Knowing them, a request signs in at once instead of asking
// first; it takes at most a key for each proxy of the list, which the user has loaded. Each thread learns
// them for itself, since fetchers of several threads may be at work at once.
thread_local QHash<QString, unsigned long> t_offeredSchemes;

void NoteOfferedSchemes(CURL* transfer, const QString& proxy)
{
    long offered = 0;
    Curl()->easy_getinfo(transfer, CURLINFO_PROXYAUTH_AVAIL, &offered);
    if (offered & ProxySchemes)
        t_offeredSchemes.insert(proxy, offered & ProxySchemes);
}

// Of the last head that came from that origin, the server's or the proxy's.
QByteArray HeaderOf(CURL* transfer, const char* name, unsigned int origin = CURLH_HEADER)
{
    curl_header* header = nullptr;
    return Curl()->easy_header(transfer, name, 0, origin, -1, &header) == CURLHE_OK ? header->value : "";
}

bool IsRedirect(int status)
{
    return QList{301, 302, 303, 307, 308}.contains(status);
}

// A summary ends up where a page can read it, so it holds no cookie; a proxy's, only its own headers.
QString HeadersOf(CURL* transfer, unsigned int origin, int status, const QByteArray& reason)
{
    QString text = "HTTP/1.1 " + QString::number(status) + ' ' + QString::fromUtf8(reason) + "\r\n";
    for (curl_header* header = nullptr;
         text.size() <= LongestSummary && (header = Curl()->easy_nextheader(transfer, origin, -1, header));) {
        const QByteArray name = QByteArray(header->name).toLower();
        if (origin == CURLH_CONNECT ? name.startsWith("proxy-") : !name.startsWith("set-cookie"))
            text += QString::fromUtf8(header->name + QByteArray(": ") + header->value + "\r\n");
    }
    return text.left(LongestSummary);
}

// The date in any of the forms that HTTP allows.
QString FactsOf(CURL* transfer, const QByteArray& reason)
{
    const auto piece = [](const QString& fact, const char* suffix) {
        return fact.isEmpty() ? fact : fact + suffix;
    };
    const time_t modified = Curl()->getdate(HeaderOf(transfer, "Last-Modified").constData(), nullptr);
    const QString facts =
        piece(QString::fromUtf8(reason), ",") +
        piece(QString::fromUtf8(HeaderOf(transfer, "Content-Type")), ",") +
        piece(QString::fromUtf8(HeaderOf(transfer, "Content-Length")), "byte") +
        (modified < 0 ? QString()
                      : QDateTime::fromSecsSinceEpoch(modified, Qt::UTC).date().toString(",yyyy-M-d"));
    return facts.left(LongestSummary);
}

// As for pages, this machine's own addresses are reached directly.
QString ProxyFor(const QUrl& address)
{
    const bool isOwn = address.host() == "localhost" || QHostAddress(address.host()).isLoopback();
    return isOwn ? QString() : ProcessProxy::Current();
}

// Qt's default configuration names no authorities unless the program adds some; the library reads the
// system's own either way.
QByteArray AddedAuthorities()
{
    QByteArray pem;
    for (const QSslCertificate& certificate : QSslConfiguration::defaultConfiguration().caCertificates())
        pem += certificate.toPem();
    return pem;
}

} // namespace

CHttpFetcher::CHttpFetcher(QObject* parent) : QObject(parent), m_signIn(parent)
{
    for (QTimer* timer : {&m_stall, &m_deadline}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this] {
            DropTransfer();
            Finish();
        });
    }
    m_stall.setInterval(DefaultStallTimeout);
    m_deadline.setInterval(DefaultDeadline);
}

CHttpFetcher::~CHttpFetcher()
{
    DropTransfer();
}

void CHttpFetcher::Abort()
{
    DropTransfer();
    m_request.done = {};
    ++m_requestNumber;
}

void CHttpFetcher::SetCookie(const QUrl& address, const QString& name, const QString& value)
{
    m_cookies.append({address, (name + '=' + value).toUtf8()});
}

void CHttpFetcher::Get(const QUrl& address, Redirects redirects, Callback done)
{
    Start({"GET", address, redirects, std::move(done)});
}

void CHttpFetcher::GetUrl(const QString& address, Callback done)
{
    Get(QUrl(address), Redirects::Follow, std::move(done));
}

void CHttpFetcher::Head(const QUrl& address, Callback done)
{
    Start({"HEAD", address, Redirects::Follow, std::move(done)});
}

void CHttpFetcher::Save(const QUrl& address, const QString& path, Acceptance accept, Callback done)
{
    Start({"GET", address, Redirects::Follow, std::move(done), 0, path, std::move(accept)});
}

void CHttpFetcher::Start(Request request)
{
    DropTransfer();
    ++m_requestNumber;
    m_request = std::move(request);
    m_deadline.start();
    Connect();
}

// Each request takes the proxy in force when it starts, since rotation may have changed it.
void CHttpFetcher::Connect()
{
    const QUrl& address = m_request.address;
    const bool isWebAddress =
        address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
    if (!isWebAddress || address.host().isEmpty() || Profile::Read(WebSettings::Offline)) {
        Finish();
        return;
    }
    // Without the library every request fails as a broken transfer does.
    if (!m_transfer) {
        AfterCurlIsLoaded(this, [this, number = m_requestNumber] {
            if (number != m_requestNumber)
                return;
            if (const CurlLibrary* curl = Curl())
                m_transfer.reset(curl->easy_init());
            m_transfer ? Connect() : Finish();
        });
        return;
    }
    m_head = {};
    m_headSize = 0;
    m_interimAnswers = 0;
    m_received = 0;
    Configure(m_transfer.get());
    m_stall.start();
    CTransferLoop::Instance().Add(m_transfer.get(), [this](CURLcode outcome) { OnEnded(outcome); });
}

// The library keeps a copy of every text that it is given. It follows no redirection itself: each hop is a
// request of its own, with the cookies of its own host and the proxy in force, and it sends no credential
// to any server. Unpacking would hide the length that the server has announced, so nothing packed is asked
// for; what a server packs all the same is unpacked, and counted as it is.
void CHttpFetcher::Configure(CURL* transfer)
{
    const CurlLibrary& curl = *Curl();
    curl.easy_reset(transfer);
    const QUrl address = m_request.address.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveFragment);
    curl.easy_setopt(transfer, CURLOPT_URL, address.toEncoded().constData());
    curl.easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl.easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(transfer, CURLOPT_USERAGENT, Product::Title);
    curl.easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "identity");
    curl.easy_setopt(transfer, CURLOPT_HEADERFUNCTION, &CHttpFetcher::OnHeaderLine);
    curl.easy_setopt(transfer, CURLOPT_HEADERDATA, this);
    curl.easy_setopt(transfer, CURLOPT_WRITEFUNCTION, &CHttpFetcher::OnBody);
    curl.easy_setopt(transfer, CURLOPT_WRITEDATA, this);
    if (m_request.method == "HEAD") {
        curl.easy_setopt(transfer, CURLOPT_NOBODY, 1L);
        static curl_slist* const alwaysAnew = curl.slist_append(nullptr, "Cache-Control: no-cache");
        curl.easy_setopt(transfer, CURLOPT_HTTPHEADER, alwaysAnew);
    } else {
        curl.easy_setopt(transfer, CURLOPT_REFERER, address.host(QUrl::FullyEncoded).toLatin1().constData());
        curl.easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_sizeLimit));
    }
    if (const QByteArray cookie = CookiesFor(address); !cookie.isEmpty())
        curl.easy_setopt(transfer, CURLOPT_COOKIE, cookie.constData());

    // A certificate that does not check out fails the request.
    curl.easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);

    if (QByteArray pem = AddedAuthorities(); !pem.isEmpty()) {
        curl_blob authorities{pem.data(), static_cast<size_t>(pem.size()), CURL_BLOB_COPY};
        curl.easy_setopt(transfer, CURLOPT_CAINFO_BLOB, &authorities);
    }

    // An empty proxy and an empty exception list keep the environment's out of it.
    m_proxy = ProxyFor(address);
    const QByteArray proxyAddress = m_proxy.isEmpty() ? QByteArray() : "http://" + m_proxy.toUtf8();
    curl.easy_setopt(transfer, CURLOPT_PROXY, proxyAddress.constData());
    curl.easy_setopt(transfer, CURLOPT_NOPROXY, "");
    curl.easy_setopt(transfer, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (const Credentials known = CProxySignIn::Known(m_proxy); !m_proxy.isEmpty() && !known.user.isEmpty()) {
        curl.easy_setopt(transfer, CURLOPT_PROXYUSERNAME, known.user.toUtf8().constData());
        curl.easy_setopt(transfer, CURLOPT_PROXYPASSWORD, known.password.toUtf8().constData());
        curl.easy_setopt(transfer, CURLOPT_PROXYAUTH, t_offeredSchemes.value(m_proxy, ProxySchemes));
    }
}

QByteArray CHttpFetcher::CookiesFor(const QUrl& address) const
{
    QByteArrayList pairs;
    for (const auto& [origin, pair] : m_cookies) {
        if (origin.host() == address.host() && (origin.scheme() != "https" || address.scheme() == "https"))
            pairs.append(pair);
    }
    return pairs.join("; ");
}

// Each head of an answer starts with its status line: interim answers, a proxy's refusal that the library
// answers with a sign-in, and the answer itself. Returning less than was given ends the transfer.
size_t CHttpFetcher::OnHeaderLine(char* data, size_t size, size_t count, void* fetcher)
{
    auto& self = *static_cast<CHttpFetcher*>(fetcher);
    const auto line = QByteArray::fromRawData(data, static_cast<qsizetype>(size * count));
    self.m_stall.start();
    if (line.startsWith("HTTP/")) {
        const QByteArrayList status = line.trimmed().split(' ');
        self.m_head = {status.value(1).toInt(), status.mid(2).join(' ')};
        self.m_headSize = 0;
        if (self.m_head.status < 200 && ++self.m_interimAnswers > MostInterimAnswers)
            return 0;
    }
    self.m_headSize += line.size();
    return self.m_headSize <= LongestHead ? line.size() : 0;
}

// The body of a refusal is not read: its status says all.
size_t CHttpFetcher::OnBody(char* data, size_t size, size_t count, void* fetcher)
{
    auto& self = *static_cast<CHttpFetcher*>(fetcher);
    const auto bytes = QByteArray::fromRawData(data, static_cast<qsizetype>(size * count));
    self.m_stall.start();
    self.m_received += bytes.size();
    const bool kept = self.m_head.status < FirstErrorStatus && self.m_received <= self.m_sizeLimit &&
                      self.Keep(bytes, !IsRedirect(self.m_head.status));
    return kept ? bytes.size() : 0;
}

// A redirection's own body is kept in memory, since it is not what is to be saved.
bool CHttpFetcher::Keep(const QByteArray& bytes, bool isFinal)
{
    if (m_request.path.isEmpty() || !isFinal) {
        m_body += bytes;
        return true;
    }
    if (!m_file) {
        m_file = std::make_unique<QSaveFile>(m_request.path);
        if (!m_file->open(QIODevice::WriteOnly))
            return false;
    }
    if (m_body.size() < SavedHeadSize)
        m_body += bytes.first(std::min(bytes.size(), SavedHeadSize - m_body.size()));
    return m_file->write(bytes) == bytes.size();
}

// A transfer that breaks off has no status, unless the server has refused the request anyway.
HttpResult CHttpFetcher::ResultOf(bool whole, unsigned int headOrigin)
{
    HttpResult result{m_head.status};
    if (result.status == 0 || (result.status < FirstErrorStatus && !whole))
        return {};
    const bool refused = result.status >= FirstErrorStatus;
    if (m_request.method == "HEAD") {
        result.summary = refused ? HeadersOf(m_transfer.get(), headOrigin, m_head.status, m_head.reason)
                                 : FactsOf(m_transfer.get(), m_head.reason);
        return result;
    }
    if (refused)
        return result;
    const bool isFinal = !IsRedirect(result.status);
    if (!m_request.path.isEmpty() && isFinal && Keep({}, isFinal) &&
        (!m_request.accept || m_request.accept(m_body)))
        result.saved = m_file->flush() && m_file->commit();
    result.body = std::exchange(m_body, {});
    return result;
}

void CHttpFetcher::DropTransfer()
{
    m_stall.stop();
    m_deadline.stop();
    m_file.reset();
    m_body.clear();
    CTransferLoop::Remove(m_transfer.get());
}

void CHttpFetcher::OnEnded(int outcome)
{
    m_stall.stop();
    // The proxy speaks only for itself when it refuses a tunnel: its status, and its own headers.
    long tunnelStatus = 0;
    Curl()->easy_getinfo(m_transfer.get(), CURLINFO_HTTP_CONNECTCODE, &tunnelStatus);
    unsigned int headOrigin = CURLH_HEADER;
    if (outcome != CURLE_OK && tunnelStatus >= FirstErrorStatus) {
        m_head = {static_cast<int>(tunnelStatus)};
        headOrigin = CURLH_CONNECT;
    }
    const HttpResult result = ResultOf(outcome == CURLE_OK, headOrigin);
    const QByteArray location = HeaderOf(m_transfer.get(), "Location");
    m_file.reset();
    m_body.clear();
    if (result.status == ProxyWantsPassword && !m_proxy.isEmpty()) {
        NoteOfferedSchemes(m_transfer.get(), m_proxy);
        // The user may take a while to answer, and the deadline is for the server.
        m_deadline.stop();
        m_signIn.Ask(m_proxy, [this, result, number = m_requestNumber](bool entered) {
            if (number != m_requestNumber)
                return;
            if (entered) {
                m_deadline.start();
                Connect();
            } else {
                Finish(result);
            }
        });
    } else if (IsRedirect(result.status) && m_request.redirects == Redirects::Follow && !location.isEmpty()) {
        m_request.address = m_request.address.resolved(QUrl::fromEncoded(location));
        if (++m_request.redirectCount <= MostRedirects)
            Connect();
        else
            Finish();
    } else {
        Finish(result);
    }
}

void CHttpFetcher::Finish(const HttpResult& result)
{
    m_deadline.stop();
    m_stall.stop();
    Callback done = std::exchange(m_request.done, {});
    if (!done)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, done = std::move(done), result, number = m_requestNumber] {
            if (number == m_requestNumber)
                done(result);
        },
        Qt::QueuedConnection);
}
