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

// What Qt holds unread for us; the rest waits in the socket.
constexpr qint64 ReadBufferSize = 256 * 1024;

// A refusal's headers become a link's tool tip.
constexpr qsizetype LongestSummary = 8192;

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
        if (text.size() > LongestSummary)
            break;
    }
    return text.left(LongestSummary);
}

QString FactsOf(const QNetworkReply& reply)
{
    const auto piece = [](const QString& fact, const char* suffix) {
        return fact.isEmpty() ? fact : fact + suffix;
    };
    const QDateTime modified = reply.header(QNetworkRequest::LastModifiedHeader).toDateTime();
    const QString facts = piece(ReasonOf(reply), ",") + piece(reply.rawHeader("Content-Type"), ",") +
                          piece(reply.rawHeader("Content-Length"), "byte") +
                          modified.date().toString(",yyyy-M-d");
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
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(DefaultDeadline);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        DropReply();
        Finish();
    });
}

void CHttpFetcher::Abort()
{
    DropReply();
    m_request.done = {};
    ++m_requestNumber;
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

void CHttpFetcher::Save(const QUrl& address, const QString& path, Acceptance accept, Callback done)
{
    Start({QNetworkAccessManager::GetOperation, address, Redirects::Follow, std::move(done), 0, path,
           std::move(accept)});
}

void CHttpFetcher::Start(Request request)
{
    DropReply();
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
    if (!isWebAddress || Profile::Read(WebSettings::Offline)) {
        Finish();
        return;
    }

    // The exit waits for Qt's look-ups, so Qt gets only names that the resolver is known to answer.
    const QString proxyHost = ProxyFor(address).hostName();
    LookUpHost(proxyHost.isEmpty() ? address.host() : proxyHost, this,
               [this, attempt = ++m_attempt](const HostAddresses& found) {
                   if (attempt == m_attempt)
                       found.isEmpty() ? Finish() : Send();
               });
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
    m_reply = reply;
    m_body.clear();
    m_received = 0;
    m_file.reset();
    reply->setReadBufferSize(ReadBufferSize);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { OnMetaData(*reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { OnReadyRead(*reply); });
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

    // Unpacking would hide the length that the server has announced. A body comes unpacked, whatever the
    // server chose to send, because Qt unpacks only what it has asked for itself.
    if (m_request.operation == QNetworkAccessManager::GetOperation) {
        request.setRawHeader("Referer", m_request.address.host(QUrl::FullyEncoded).toLatin1());
    } else {
        request.setRawHeader("Accept-Encoding", "identity");
        request.setRawHeader("Cache-Control", "no-cache");
    }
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

void CHttpFetcher::OnMetaData(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < FirstErrorStatus && reply.operation() == QNetworkAccessManager::GetOperation &&
        reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_sizeLimit)
        reply.abort();
}

void CHttpFetcher::OnReadyRead(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = reply.readAll();
    if (status >= FirstErrorStatus || reply.operation() != QNetworkAccessManager::GetOperation)
        return;
    m_received += bytes.size();
    if (m_received > m_sizeLimit || !Keep(bytes, !IsRedirect(status)))
        reply.abort();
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

HttpResult CHttpFetcher::ResultOf(QNetworkReply& reply)
{
    HttpResult result{StatusOf(reply)};
    if (result.status == 0)
        return result;
    const bool refused = result.status >= FirstErrorStatus;
    if (reply.operation() == QNetworkAccessManager::HeadOperation) {
        result.summary = refused ? HeadersOf(reply, result.status) : FactsOf(reply);
        return result;
    }
    if (refused)
        return result;
    OnReadyRead(reply);
    const bool isFinal = !IsRedirect(result.status);
    if (!m_request.path.isEmpty() && isFinal && Keep({}, isFinal) &&
        (!m_request.accept || m_request.accept(m_body)))
        result.saved = m_file->flush() && m_file->commit();
    m_file.reset();
    result.body = std::exchange(m_body, {});
    return result;
}

void CHttpFetcher::DropReply()
{
    ++m_attempt;
    m_deadline.stop();
    m_file.reset();
    m_body.clear();
    if (QNetworkReply* reply = m_reply.data()) {
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_reply.clear();
}

void CHttpFetcher::OnFinished(QNetworkReply& reply)
{
    reply.deleteLater();
    if (&reply != m_reply)
        return;
    m_reply.clear();
    const HttpResult result = ResultOf(reply);
    m_file.reset();
    m_body.clear();
    const QString proxy = ProcessProxy::NameOf(m_session.proxy());
    if (result.status == ProxyWantsPassword && !proxy.isEmpty()) {
        // The user may take a while to answer, and the deadline is for the server.
        m_deadline.stop();
        m_signIn.Ask(proxy, [this, result, attempt = ++m_attempt](bool entered) {
            if (attempt != m_attempt)
                return;
            if (entered) {
                m_deadline.start();
                Connect();
            } else {
                Finish(result);
            }
        });
    } else if (IsRedirect(result.status) && m_request.redirects == Redirects::Follow &&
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
