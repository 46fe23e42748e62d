// The program's HTTP client, for all that is not a page. It obeys the process proxy and offline mode, and
// neither reads nor changes the browser's cookies and cache.
#pragma once

#include "platform/engine/ProxySignIn.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>

struct HttpResult
{
    int status = 0;  // 0 when no answer came, or the transfer broke
    QByteArray body; // of a GET with a status below 400
    QString summary; // of a HEAD: one line, or the headers for a status of 400 or more

    bool IsSuccess() const { return status >= 200 && status < 300; }
    bool IsSuccessOrChoice() const { return IsSuccess() || status == 300; }
};

// One object serves one task, and one request at a time. Deleting it abandons the request. A callback comes
// from the event loop, and may start the next request or delete the fetcher.
class CHttpFetcher : public QObject
{
public:
    using Callback = std::function<void(const HttpResult&)>;

    enum class Redirects
    {
        Follow,
        Return,
    };

    explicit CHttpFetcher(QObject* parent = nullptr);

    // How long a server may be silent before the request fails.
    void SetStallTimeout(std::chrono::milliseconds timeout);

    // The cookie goes to the host of `address` alone, and that of an https address never goes in the clear.
    void SetCookie(const QUrl& address, const QString& name, const QString& value);

    // Any address but an http or https one fails.
    void Get(const QUrl& address, Redirects redirects, Callback done);
    void GetUrl(const QString& address, Callback done);
    void Head(const QUrl& address, Callback done);

private:
    struct Cookie
    {
        QUrl origin;
        QByteArray pair;
    };

    struct Request
    {
        QNetworkAccessManager::Operation operation;
        QUrl address;
        Redirects redirects;
        Callback done;
        int redirectCount = 0;
    };

    void Start(Request request);
    void Connect();
    void Send();
    QNetworkRequest Compose() const;
    QByteArray CookiesFor(const QUrl& address) const;
    void OnFinished(QNetworkReply& reply);
    void Redirect(const QUrl& target);
    void Finish(const HttpResult& result = {});

    QNetworkAccessManager m_session;
    CProxySignIn m_signIn;
    QList<Cookie> m_cookies;
    Request m_request{};
};
