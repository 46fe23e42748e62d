#include "common/HttpFetcher.h"

#include "common/Product.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/WebSettings.h"

#include <QLocale>
#include <QNetworkProxy>

namespace {

constexpr std::chrono::seconds DefaultStallTimeout(30);
constexpr int MostRedirects = 20;
constexpr int FirstErrorStatus = 400;
constexpr int ProxyWantsPassword = 407;

// A refusal's headers become a link's tool tip.
constexpr qsizetype LongestSummary = 8192;

bool IsRedirect(int status)
{
    return QList{301, 302, 303, 307, 308}.contains(status);
}

// A summary ends up where a page can read it, so it holds no cookie.
QString HeadersOf(const CHttpExchange::Head& head)
{
    QString text = "HTTP/1.1 " + QString::number(head.status) + ' ' + QString::fromUtf8(head.reason) + "\r\n";
    for (const auto& [name, value] : head.headers) {
        if (!name.toLower().startsWith("set-cookie"))
            text += QString::fromUtf8(name + ": " + value + "\r\n");
        if (text.size() > LongestSummary)
            break;
    }
    return text.left(LongestSummary);
}

// In any of the three forms that HTTP allows.
QDate DateOf(const QByteArray& value)
{
    const QString text = QString::fromLatin1(value).simplified();
    for (const char* format :
         {"ddd, dd MMM yyyy hh:mm:ss 'GMT'", "dddd, dd-MMM-yy hh:mm:ss 'GMT'", "ddd MMM d hh:mm:ss yyyy"}) {
        if (const QDateTime date = QLocale::c().toDateTime(text, format); date.isValid())
            return date.date();
    }
    return {};
}

QString FactsOf(const CHttpExchange::Head& head)
{
    const auto piece = [](const QString& fact, const char* suffix) {
        return fact.isEmpty() ? fact : fact + suffix;
    };
    const QString facts = piece(QString::fromUtf8(head.reason), ",") +
                          piece(QString::fromUtf8(head.Value("Content-Type")), ",") +
                          piece(QString::fromUtf8(head.Value("Content-Length")), "byte") +
                          DateOf(head.Value("Last-Modified")).toString(",yyyy-M-d");
    return facts.left(LongestSummary);
}

// As for pages, this machine's own addresses are reached directly.
QNetworkProxy ProxyFor(const QUrl& address)
{
    if (ProcessProxy::Current().isEmpty() || address.host() == "localhost" ||
        QHostAddress(address.host()).isLoopback())
        return QNetworkProxy::NoProxy;
    QNetworkProxy proxy = QNetworkProxy::applicationProxy();
    const Credentials known = CProxySignIn::Known(ProcessProxy::NameOf(proxy));
    proxy.setUser(known.user);
    proxy.setPassword(known.password);
    return proxy;
}

} // namespace

CHttpFetcher::CHttpFetcher(QObject* parent) : QObject(parent), m_stallTimeout(DefaultStallTimeout)
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(DefaultDeadline);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        DropExchange();
        Finish();
    });
}

void CHttpFetcher::Abort()
{
    DropExchange();
    m_request.done = {};
    ++m_requestNumber;
}

void CHttpFetcher::SetStallTimeout(std::chrono::milliseconds timeout)
{
    m_stallTimeout = timeout;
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
    DropExchange();
    ++m_requestNumber;
    m_request = std::move(request);
    m_deadline.start();
    Connect();
}

void CHttpFetcher::Connect()
{
    const QUrl& address = m_request.address;
    const bool isWebAddress =
        address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
    if (!isWebAddress || address.host().isEmpty() || Profile::Read(WebSettings::Offline)) {
        Finish();
        return;
    }

    const QString proxyHost = ProxyFor(address).hostName();
    LookUpHost(proxyHost.isEmpty() ? address.host() : proxyHost, this,
               [this, attempt = ++m_attempt](const HostAddresses& found) {
                   if (attempt == m_attempt)
                       found.isEmpty() ? Finish() : Send(found);
               });
}

void CHttpFetcher::Send(const HostAddresses& found)
{
    const QNetworkProxy proxy = ProxyFor(m_request.address);
    CHttpExchange::Request request{m_request.method, m_request.address.adjusted(QUrl::RemoveUserInfo),
                                   Compose(), found.first()};
    m_proxy.clear();
    if (proxy.type() == QNetworkProxy::HttpProxy) {
        m_proxy = ProcessProxy::NameOf(proxy);
        request.proxyHost = proxy.hostName();
        request.proxyPort = proxy.port();
        if (!proxy.user().isEmpty())
            request.proxyAuthorization =
                "Basic " + (proxy.user() + ':' + proxy.password()).toUtf8().toBase64();
    }
    m_head = {};
    m_body.clear();
    m_received = 0;
    m_file.reset();
    m_exchange = new CHttpExchange(std::move(request), m_stallTimeout,
                                   {std::bind_front(&CHttpFetcher::OnHead, this),
                                    std::bind_front(&CHttpFetcher::OnBody, this),
                                    [this, attempt = m_attempt](bool whole) {
                                        // The exchange is still on the stack.
                                        QMetaObject::invokeMethod(
                                            this,
                                            [this, attempt, whole] {
                                                if (attempt == m_attempt)
                                                    OnEnded(whole);
                                            },
                                            Qt::QueuedConnection);
                                    }},
                                   this);
}

// Unpacking would hide the length that the server has announced, so nothing packed is asked for; what a
// server packs all the same is unpacked.
QByteArrayList CHttpFetcher::Compose() const
{
    QByteArrayList headers{"User-Agent: " + QByteArray(Product::Title), "Accept-Encoding: identity"};
    if (m_request.method == "GET")
        headers.append("Referer: " + m_request.address.host(QUrl::FullyEncoded).toLatin1());
    else
        headers.append("Cache-Control: no-cache");
    if (const QByteArray cookies = CookiesFor(m_request.address); !cookies.isEmpty())
        headers.append("Cookie: " + cookies);
    return headers;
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

bool CHttpFetcher::OnHead(const CHttpExchange::Head& head)
{
    m_head = head;
    bool isNumber = false;
    const qint64 length = head.Value("Content-Length").toLongLong(&isNumber);
    return head.status >= FirstErrorStatus || m_request.method != "GET" || !isNumber || length <= m_sizeLimit;
}

// The body of a refusal is not read: its status says all.
bool CHttpFetcher::OnBody(const QByteArray& bytes)
{
    if (m_head.status >= FirstErrorStatus)
        return false;
    m_received += bytes.size();
    return m_received <= m_sizeLimit && Keep(bytes, !IsRedirect(m_head.status));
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
HttpResult CHttpFetcher::ResultOf(bool whole)
{
    HttpResult result{m_head.status};
    if (result.status == 0 || (result.status < FirstErrorStatus && !whole))
        return {};
    const bool refused = result.status >= FirstErrorStatus;
    if (m_request.method == "HEAD") {
        result.summary = refused ? HeadersOf(m_head) : FactsOf(m_head);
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

void CHttpFetcher::DropExchange()
{
    ++m_attempt;
    m_deadline.stop();
    m_file.reset();
    m_body.clear();
    delete m_exchange.data();
}

void CHttpFetcher::OnEnded(bool whole)
{
    if (m_exchange)
        m_exchange->deleteLater();
    m_exchange.clear();
    const HttpResult result = ResultOf(whole);
    const QByteArray location = m_head.Value("Location");
    m_file.reset();
    m_body.clear();
    if (result.status == ProxyWantsPassword && !m_proxy.isEmpty()) {
        // The user may take a while to answer, and the deadline is for the server.
        m_deadline.stop();
        m_signIn.Ask(m_proxy, [this, result, attempt = ++m_attempt](bool entered) {
            if (attempt != m_attempt)
                return;
            if (entered) {
                m_deadline.start();
                Connect();
            } else {
                Finish(result);
            }
        });
    } else if (IsRedirect(result.status) && m_request.redirects == Redirects::Follow && !location.isEmpty()) {
        Redirect(QUrl::fromEncoded(location));
    } else {
        Finish(result);
    }
}

void CHttpFetcher::Redirect(const QUrl& target)
{
    m_request.address = m_request.address.resolved(target);
    if (++m_request.redirectCount <= MostRedirects)
        Connect();
    else
        Finish();
}

void CHttpFetcher::Finish(const HttpResult& result)
{
    m_deadline.stop();
    ++m_attempt;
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
