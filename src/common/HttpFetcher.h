// The program's HTTP client, for all that is not a page. It obeys the process proxy and offline mode, and
// neither reads nor changes the browser's cookies and cache.
#pragma once

#include "common/CurlLibrary.h"
#include "platform/engine/ProxySignIn.h"

#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>

struct HttpResult
{
    int status = 0;  // 0 when no answer came, or the transfer broke
    QByteArray body; // of a GET with a status below 400; of a saved one, its first bytes
    QString summary; // of a HEAD: one line, or the headers for a status of 400 or more
    bool saved = false;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    bool IsSuccessOrChoice() const { return IsSuccess() || status == 300; }
};

// One object serves one task, and one request at a time. Its requests share connections with the other
// fetchers of its thread. Deleting it abandons the request. A callback comes from the event loop, and may
// start the next request or delete the fetcher.
//
// A server decides nothing about what we keep: a body larger than the size limit, or an exchange that
// outlasts the deadline, fails as a broken transfer does.
class CHttpFetcher : public QObject
{
public:
    using Callback = std::function<void(const HttpResult&)>;
    using Acceptance = std::function<bool(const QByteArray& firstBytes)>;

    static constexpr qint64 DefaultSizeLimit = 16 * 1024 * 1024;
    static constexpr std::chrono::seconds DefaultDeadline{120};

    // How many bytes the first bytes of a saved body hold.
    static constexpr qsizetype SavedHeadSize = 4096;

    enum class Redirects
    {
        Follow,
        Return,
    };

    // A fetcher whose parent has other fetchers as children belongs to their task: a proxy's question of
    // sign-in, answered or cancelled, holds for all of them.
    explicit CHttpFetcher(QObject* parent = nullptr);
    ~CHttpFetcher() override;

    // How long a server may be silent before the request fails.
    void SetStallTimeout(std::chrono::milliseconds timeout) { m_stall.setInterval(timeout); }

    // How long a whole request may take, redirections included, and how large its body may be once unpacked.
    void SetDeadline(std::chrono::milliseconds deadline) { m_deadline.setInterval(deadline); }
    void SetSizeLimit(qint64 bytes) { m_sizeLimit = bytes; }

    // Ends the request in hand at once, and its callback never comes.
    void Abort();

    // The cookie goes to the host of `address` alone, and that of an https address never goes in the clear.
    void SetCookie(const QUrl& address, const QString& name, const QString& value);

    // Any address but an http or https one fails.
    void Get(const QUrl& address, Redirects redirects, Callback done);
    void GetUrl(const QString& address, Callback done);
    void Head(const QUrl& address, Callback done);

    // Writes the body to `path` as it arrives. Only a whole body that `accept` takes replaces the file there,
    // and the result says so; otherwise the file is as it was.
    void Save(const QUrl& address, const QString& path, Acceptance accept, Callback done);

private:
    struct Request
    {
        QByteArray method;
        QUrl address;
        Redirects redirects;
        Callback done;
        int redirectCount = 0;
        QString path; // where the body goes, when it is saved
        Acceptance accept;
    };

    // Of the last head that came; the library keeps its headers.
    struct ReceivedHead
    {
        int status = 0;
        QByteArray reason;
    };

    void Start(Request request);
    void Connect();
    void Configure(CURL* transfer);
    QByteArray CookiesFor(const QUrl& address) const;
    static size_t OnHeaderLine(char* data, size_t size, size_t count, void* fetcher);
    static size_t OnBody(char* data, size_t size, size_t count, void* fetcher);
    void OnEnded(int outcome);
    // Of the head from that origin: the server's, or the tunnelling proxy's.
    HttpResult ResultOf(bool whole, unsigned int headOrigin);
    bool Keep(const QByteArray& bytes, bool isFinal);
    void DropTransfer();
    void Finish(const HttpResult& result = {});

    CProxySignIn m_signIn;
    QList<std::pair<QUrl, QByteArray>> m_cookies; // the origin that each name=value pair goes to
    Request m_request{};
    qint64 m_sizeLimit = DefaultSizeLimit;
    QTimer m_stall;
    QTimer m_deadline;

    // A callback of an aborted request, and a question that answers late, is ignored.
    quint64 m_requestNumber = 0;
    CurlTransfer m_transfer; // reused for each request
    QString m_proxy;         // that the request in hand goes through
    ReceivedHead m_head;
    qsizetype m_headSize = 0;
    int m_interimAnswers = 0;
    QByteArray m_body;
    qint64 m_received = 0;
    std::unique_ptr<QSaveFile> m_file;
};
