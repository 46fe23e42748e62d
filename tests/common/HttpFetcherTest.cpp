#include "common/HttpFetcher.h"

#include "platform/engine/ProcessProxy.h"
#include "platform/engine/WebSettings.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"

using namespace std::chrono_literals;

class HttpFetcherTest : public CBrowserTest
{
    Q_OBJECT

    static HttpResult Await(auto start)
    {
        std::optional<HttpResult> result;
        start([&](const HttpResult& answer) { result = answer; });
        std::ignore = WaitUntil([&] { return result.has_value(); });
        return result.value_or(HttpResult{-1});
    }

    static HttpResult Get(const QString& address, CHttpFetcher&& fetcher = CHttpFetcher())
    {
        return Await([&](auto done) { fetcher.GetUrl(address, done); });
    }

    static HttpResult Head(const QString& address)
    {
        CHttpFetcher fetcher;
        return Await([&](auto done) { fetcher.Head(QUrl(address), done); });
    }

    QString ServeRaw(const QString& path, const QByteArray& answer)
    {
        return Server().Handle(path, [answer](const HttpRequest&, QTcpSocket& socket) {
            socket.write(answer);
            socket.disconnectFromHost();
        });
    }

    QString ServeRedirect(const QString& path, const QByteArray& target)
    {
        return Server().Serve(path,
                              {.body = "moved", .status = "302 Found", .headers = {"Location: " + target}});
    }

private Q_SLOTS:
    void getsTheBodyOfTheFinalObject()
    {
        const QByteArray bytes = QByteArray("GIF\0\r\n\xFF", 7).repeated(50000);
        Server().Serve("/p.gif", {bytes, "image/gif"});
        const QString moved = ServeRedirect("/moved", "p.gif");
        QVERIFY(Get(moved).body == bytes);
        QCOMPARE(Server().Requests().last().headers["user-agent"], "Wayfarer");
        QCOMPARE(Server().Requests().last().headers["referer"], "127.0.0.1");

        CHttpFetcher fetcher;
        const HttpResult redirect =
            Await([&](auto done) { fetcher.Get(QUrl(moved), CHttpFetcher::Redirects::Return, done); });
        QCOMPARE(redirect.status, 302);
        QCOMPARE(redirect.body, "moved");

        const HttpResult missing = Get(Server().Url("/missing"));
        QCOMPARE(missing.status, 404);
        QVERIFY(missing.body.isEmpty());
    }

    void brokenExchangesFailCleanly()
    {
        CLoopbackServer dead;
        dead.Stop();
        CLoopbackServer untrusted(CLoopbackServer::Scheme::Https);
        const QString file = QUrl::fromLocalFile(PutFile(QDir::homePath() + "/private", "secret")).toString();
        const QStringList addresses{
            dead.Url(),
            untrusted.ServePage("/", "secret"),
            ServeRedirect("/loop", "/loop"),
            ServeRedirect("/to-file", file.toUtf8()),
            ServeRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf"),
            ServeRaw("/cut-chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n"),
            file,
            "mailto:a@b.test",
            "no address",
        };
        for (const QString& address : addresses) {
            const HttpResult result = Get(address);
            QVERIFY2(result.status == 0 && result.body.isEmpty(), qPrintable(address));
        }
        QVERIFY(untrusted.Requests().isEmpty());

        // A proxy that breaks off is no better.
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        for (const char* cut : {"http://site.test/cut", "http://site.test/cut-chunks"})
            QVERIFY2(Get(cut).status == 0, cut);
        ProcessProxy::SetDirect();
        QCOMPARE(Server().RequestsFor("/cut").size(), 2);

        const QString halfway = Server().Handle("/halfway", [](const HttpRequest&, QTcpSocket& socket) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf");
        });
        for (const QString& stalled : {Server().Stall("/stalled"), halfway}) {
            CHttpFetcher impatient;
            impatient.SetStallTimeout(200ms);
            QCOMPARE(Get(stalled, std::move(impatient)).status, 0);
        }

        Profile::Write(WebSettings::Offline, true);
        QCOMPARE(Get(Server().ServePage("/offline", "page")).status, 0);
        QVERIFY(Server().RequestsFor("/offline").isEmpty());
    }

    void headSummary_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("summary");
        const QByteArray ok = "200 OK\r\nContent-Type: text/html\r\n";
        const QByteArray length = "Content-Length: 5120\r\n";
        const QByteArray date = "Last-Modified: Sun, 08 Dec 2002 23:30:00 GMT\r\n";
        QTest::newRow("all facts") << QByteArray(ok + length + date) << "OK,text/html,5120byte,2002-12-8";
        QTest::newRow("no length") << QByteArray(ok + date) << "OK,text/html,,2002-12-8";
        QTest::newRow("no date") << QByteArray(ok + length) << "OK,text/html,5120byte";
        QTest::newRow("headers without cookies")
            << QByteArray("405 No\r\nSet-Cookie: s=1; HttpOnly\r\nAllow: GET\r\n")
            << "HTTP/1.1 405 No\r\nAllow: GET\r\n";
    }

    void headSummary()
    {
        QFETCH(QByteArray, answer);
        QTEST(Head(ServeRaw("/", "HTTP/1.1 " + answer + "\r\n")).summary, "summary");
    }

    void cookiesOfASecurePageNeverGoInTheClear()
    {
        CHttpFetcher fetcher;
        fetcher.SetCookie(QUrl("https://127.0.0.1/"), "secure", "1");
        fetcher.SetCookie(QUrl("http://127.0.0.1/"), "plain", "2");
        Get(Server().Url(), std::move(fetcher));
        QCOMPARE(Server().Requests().last().headers["cookie"], "plain=2");
    }

    void signsInToAProxyOnce()
    {
        ServeAfterSignIn(Server(), "/", {"welcome"});
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));

        Dialogs().OnNext([](QDialog& dialog) { dialog.reject(); });
        QCOMPARE(Get("http://site.test/").status, 407);

        SignInWith(Dialogs(), "wrong");
        SignInWith(Dialogs(), "secret");
        QCOMPARE(Get("http://site.test/").body, "welcome");
        QCOMPARE(Get("http://site.test/").body, "welcome");

        CLoopbackServer other;
        ServeAfterSignIn(other, "/", {"welcome"});
        QVERIFY(ProcessProxy::Set(ProxyNameOf(other)));
        Dialogs().OnNext([](QDialog& dialog) { dialog.reject(); });
        QCOMPARE(Get("http://site.test/").status, 407);
    }

    void signingInForAPageServesTheFetcherToo()
    {
        CLoopbackServer proxy;
        ServeAfterSignIn(proxy, "/", {"welcome"});
        Start();
        QVERIFY(ProcessProxy::Set(ProxyNameOf(proxy)));
        SignInWith(Dialogs(), "secret");
        Open("http://site.test/");
        QCOMPARE(Get("http://site.test/").body, "welcome");
    }
};

REGISTER_TEST(HttpFetcherTest);
#include "HttpFetcherTest.moc"
