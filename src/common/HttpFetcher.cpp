#include "common/HttpFetcher.h"

#include "common/Product.h"
#include "platform/desktop/HostLookup.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/WebSettings.h"

#include <QNetworkProxy>
#include <QNetworkReply>

namespace {

constexpr std::chrono::seconds DefaultStallTimeout(30);
constexpr int MostRedirects = 20;
constexpr int FirstErrorStatus = 400;
constexpr int ProxyWantsPassword = 407;

bool IsRedirect(int status)
{
    return QList{301, 302, 303, 307, 308}.contains(status);
}

int StatusOf(const QNetworkReply& reply)
{
    // A tunnel that is refused has no status of its own.
    if (reply.error() == QNetworkReply::ProxyAuthenticationRequiredError)
        return ProxyWantsPassword;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status < FirstErrorStatus && reply.error() != QNetworkReply::NoError ? 0 : status;
}

QString ReasonOf(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
}

// A summary ends up where a page can read it, so it holds no cookie.
QString HeadersOf(const QNetworkReply& reply, int status)
{
    QString text = "HTTP/1.1 " + QString::number(status) + ' ' + ReasonOf(reply) + "\r\n";
    for (const auto& [name, value] : reply.rawHeaderPairs()) {
        if (!name.toLower().startsWith("set-cookie"))
            text += QString::fromUtf8(name + ": " + value + "\r\n");
    }
    return text;
}

QString FactsOf(const QNetworkReply& reply)
{
    const auto piece = [](const QString& fact, const char* suffix) {
        return fact.isEmpty() ? fact : fact + suffix;
    };
    const QDateTime modified = reply.header(QNetworkRequest::LastModifiedHeader).toDateTime();
    return piece(ReasonOf(reply), ",") + piece(reply.rawHeader("Content-Type"), ",") +
           piece(reply.rawHeader("Content-Length"), "byte") + modified.date().toString(",yyyy-M-d");
}

HttpResult ResultOf(QNetworkReply& reply)
{
    HttpResult result{StatusOf(reply)};
    if (result.status == 0)
        return result;
    const bool refused = result.status >= FirstErrorStatus;
    if (reply.operation() == QNetworkAccessManager::HeadOperation)
        result.summary = refused ? HeadersOf(reply, result.status) : FactsOf(reply);
    else if (!refused)
        result.body = reply.readAll();
    return result;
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

// Told that there is no proxy, Qt reads from an unbuffered socket, and then now and again takes a broken
// connection for the end of the body. Left to choose, the socket is buffered, and goes directly all the same.
class CBufferedDirectRoute : public QNetworkProxyFactory
{
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery&) override
    {
        return {QNetworkProxy::DefaultProxy};
    }
};

} // namespace

CHttpFetcher::CHttpFetcher(QObject* parent) : QObject(parent)
{
    m_session.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    SetStallTimeout(DefaultStallTimeout);
}

void CHttpFetcher::SetStallTimeout(std::chrono::milliseconds timeout)
{
    m_session.setTransferTimeout(static_cast<int>(timeout.count()));
}

void CHttpFetcher::SetCookie(const QUrl& address, const QString& name, const QString& value)
{
    m_cookies.append({address, (name + '=' + value).toUtf8()});
}

void CHttpFetcher::Get(const QUrl& address, Redirects redirects, Callback done)
{
    Start({QNetworkAccessManager::GetOperation, address, redirects, std::move(done)});
}

void CHttpFetcher::GetUrl(const QString& address, Callback done)
{
    Get(QUrl(address), Redirects::Follow, std::move(done));
}

void CHttpFetcher::Head(const QUrl& address, Callback done)
{
    Start({QNetworkAccessManager::HeadOperation, address, Redirects::Follow, std::move(done)});
}

void CHttpFetcher::Start(Request request)
{
    m_request = std::move(request);
    Connect();
}

void CHttpFetcher::Connect()
{
    const QUrl& address = m_request.address;
    const bool isWebAddress =
        address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
    if (!isWebAddress || Profile::Read(WebSettings::Offline)) {
        Finish();
        return;
    }

    // The exit waits for Qt's look-ups, so Qt gets only names that the resolver is known to answer.
    const QString proxyHost = ProxyFor(address).hostName();
    LookUpHost(proxyHost.isEmpty() ? address.host() : proxyHost, this,
               [this](const HostAddresses& found) { found.isEmpty() ? Finish() : Send(); });
}

void CHttpFetcher::Send()
{
    if (const QNetworkProxy proxy = ProxyFor(m_request.address); proxy.type() == QNetworkProxy::NoProxy)
        m_session.setProxyFactory(new CBufferedDirectRoute);
    else
        m_session.setProxy(proxy);
    QNetworkReply* reply = m_request.operation == QNetworkAccessManager::HeadOperation
                               ? m_session.head(Compose())
                               : m_session.get(Compose());
    connect(
        reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(*reply); }, Qt::QueuedConnection);
}

QNetworkRequest CHttpFetcher::Compose() const
{
    QNetworkRequest request(m_request.address.adjusted(QUrl::RemoveUserInfo));
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("User-Agent", Product::Title);
    request.setRawHeader("Connection", "close");

    // Unpacking would hide the length that the server has announced.
    request.setRawHeader("Accept-Encoding", "identity");
    if (m_request.operation == QNetworkAccessManager::GetOperation)
        request.setRawHeader("Referer", m_request.address.host(QUrl::FullyEncoded).toLatin1());
    else
        request.setRawHeader("Cache-Control", "no-cache");
    if (const QByteArray cookies = CookiesFor(m_request.address); !cookies.isEmpty())
        request.setRawHeader("Cookie", cookies);
    return request;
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

void CHttpFetcher::OnFinished(QNetworkReply& reply)
{
    reply.deleteLater();
    const HttpResult result = ResultOf(reply);
    const QString proxy = ProcessProxy::NameOf(m_session.proxy());
    if (result.status == ProxyWantsPassword && !proxy.isEmpty())
        m_signIn.Ask(proxy, [this, result](bool entered) { entered ? Connect() : Finish(result); });
    else if (IsRedirect(result.status) && m_request.redirects == Redirects::Follow &&
             reply.hasRawHeader("Location"))
        Redirect(QUrl::fromEncoded(reply.rawHeader("Location")));
    else
        Finish(result);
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
    QMetaObject::invokeMethod(this, std::bind_front(std::exchange(m_request.done, {}), result),
                              Qt::QueuedConnection);
}
