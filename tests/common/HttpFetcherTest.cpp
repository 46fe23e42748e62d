#include "common/HttpFetcher.h"

#include "platform/desktop/Files.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/WebSettings.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"

#include <QLibrary>
#include <QNetworkProxy>
#include <QProcessEnvironment>
#include <QScopeGuard>

#include <dlfcn.h>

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

        const QString early = ServeRaw(
            "/early", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early\r\n\r\nHTTP/1.1 200 OK\r\n\r\nlate");
        QCOMPARE(Get(early).body, "late");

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
            ServeRaw("/long-chunk-line",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray(5000, '1')),
            ServeRaw("/bad-chunk",
                     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nhalf\r\n0\r\n\r\n"),
            ServeRaw("/no-status", "<html>hello</html>\r\n\r\n"),
            ServeRaw("/interim-without-end", QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(5000) +
                                                 "HTTP/1.1 200 OK\r\n\r\nlate"),
            ServeRaw("/bad-packing", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\nnot packed at all"),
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

    void hostileBodiesEndWithinTheirBounds()
    {
        const qint64 residentBefore = ResidentBytes();
        CHttpFetcher small;
        small.SetSizeLimit(1024 * 1024);
        QCOMPARE(Get(Server().Endless("/endless"), std::move(small)).status, 0);

        const QString announced =
            ServeRaw("/announced", "HTTP/1.1 200 OK\r\nContent-Length: 99999999\r\n\r\nx");
        CHttpFetcher honest;
        honest.SetSizeLimit(1000);
        QCOMPARE(Get(announced, std::move(honest)).status, 0);

        QElapsedTimer clock;
        clock.start();
        CHttpFetcher hurried;
        hurried.SetDeadline(500ms);
        QCOMPARE(Get(Server().Trickle("/trickle", 20ms), std::move(hurried)).status, 0);
        QCOMPARE_LT(clock.elapsed(), 5000);

        // However long a head may be.
        const QString header = Server().EndlessHeader("/header");
        QCOMPARE(Get(header).status, 0);
        QCOMPARE(Head(header).status, 0);

        // A small body that unpacks into a large one counts as the large one.
        CHttpFetcher unpacking;
        unpacking.SetSizeLimit(1024 * 1024);
        QProcess gzip;
        gzip.start("sh", {"-c", "head -c 200000000 /dev/zero | gzip -c -9"});
        QVERIFY(gzip.waitForFinished());
        Server().Serve("/bomb",
                       {gzip.readAllStandardOutput(), "image/gif", "200 OK", {"Content-Encoding: gzip"}});
        QCOMPARE(Get(Server().Url("/bomb"), std::move(unpacking)).status, 0);

        // The default limit holds too, however fast the server talks.
        QCOMPARE(Get(Server().Endless("/endless-again")).status, 0);
        QCOMPARE_LT(PeakResidentBytes() - residentBefore, 200 * 1024 * 1024);
        WAIT_FOR_EQUAL(Server().OpenConnections(), 0);
    }

    void unpacksWhatTheServerPacked()
    {
        const QByteArray text = QByteArray("a picture of text ").repeated(1000);
        QProcess gzip;
        gzip.start("gzip", {"-c"});
        gzip.write(text);
        gzip.closeWriteChannel();
        QVERIFY(gzip.waitForFinished());
        for (const auto& [encoding, packed] : {std::pair{"gzip", gzip.readAllStandardOutput()},
                                               std::pair{"deflate", qCompress(text).mid(4)}}) {
            const QString address = Server().Serve(
                QString("/") + encoding,
                {packed, "image/jpeg", "200 OK", {QByteArray("Content-Encoding: ") + encoding}});
            QVERIFY2(Get(address).body == text, encoding);
        }
    }

    void abortEndsTheRequestAtOnce()
    {
        CHttpFetcher fetcher;
        bool called = false;
        fetcher.GetUrl(Server().Endless("/endless"), [&](const HttpResult&) { called = true; });
        WAIT_FOR_EQUAL(Server().OpenConnections(), 1);
        fetcher.Abort();
        WAIT_FOR_EQUAL(Server().OpenConnections(), 0);
        QVERIFY(!called);
    }

    void savesOnlyAWholeAcceptedBody()
    {
        const QString path = PutFile(QDir::homePath() + "/saved/file", "old");
        const auto save = [&](const QString& address, bool accept = true) {
            CHttpFetcher fetcher;
            fetcher.SetSizeLimit(1024 * 1024);
            return Await([&](auto done) {
                fetcher.Save(
                    QUrl(address), path, [accept](const QByteArray&) { return accept; }, done);
            });
        };
        QVERIFY(!save(Server().Endless("/endless")).saved);
        QVERIFY(!save(Server().ServePage("/refused", "new"), false).saved);
        QVERIFY(!save(Server().Url("/missing")).saved);
        QCOMPARE(ReadFile(path), "old");

        const QByteArray big(CHttpFetcher::SavedHeadSize * 3, 'b');
        const HttpResult result = save(Server().ServePage("/big", big));
        QVERIFY(result.saved);
        QCOMPARE(result.body, big.first(CHttpFetcher::SavedHeadSize));
        QCOMPARE(ReadFile(path), big);
        QCOMPARE(QDir(QDir::homePath() + "/saved").entryList(QDir::Files | QDir::Hidden),
                 QStringList{"file"});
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

    void signsInToAProxyThatAsksForDigest()
    {
        ServeAfterSignIn(Server(), "/", {"welcome"}, SignInScheme::Digest);
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        SignInWith(Dialogs(), "wrong");
        Dialogs().OnNext([](QDialog& dialog) { dialog.reject(); });
        QCOMPARE(Get("http://site.test/").status, 407);

        SignInWith(Dialogs(), "secret");
        QCOMPARE(Get("http://site.test/").body, "welcome");
        QVERIFY(Server().Requests().last().headers["proxy-authorization"].startsWith("Digest "));
        ProcessProxy::SetDirect();
    }

    void theEnvironmentsProxySettingsTakeNoPart()
    {
        CLoopbackServer around;
        around.ServePage("/", "around");
        Server().ServePage("/", "through");
        const QByteArrayList names{"http_proxy", "HTTP_PROXY", "no_proxy", "NO_PROXY"};
        const auto unset = qScopeGuard([&] {
            for (const QByteArray& name : names)
                qunsetenv(name);
        });
        for (const QByteArray& name : names)
            qputenv(name, name.contains("no") || name.contains("NO") ? "*" : ProxyNameOf(around).toUtf8());
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        QCOMPARE(Get("http://site.test/").body, "through");
        ProcessProxy::SetDirect();
        for (const char* name : {"no_proxy", "NO_PROXY"})
            qunsetenv(name);
        QCOMPARE(Get(Server().Url()).body, "through");
        QVERIFY(around.Requests().isEmpty());
    }

    void secureAddressesGoThroughATunnelThatIsChecked()
    {
        CLoopbackServer secure(CLoopbackServer::Scheme::Https);
        secure.ServePage("/", "secret");
        Server().ServePage("/fake", "fake");
        QByteArray tunnelTarget;
        QByteArray proxyAnswer;
        std::unique_ptr<QTcpSocket> relay;

        // Our server reads the target "site.test:PORT" as an address whose path is the port.
        Server().Handle(QString::number(secure.Port()), [&](const HttpRequest& request, QTcpSocket& socket) {
            tunnelTarget = request.method + ' ' + request.target;
            socket.write(proxyAnswer);
            if (!proxyAnswer.startsWith("HTTP/1.1 200")) {
                socket.disconnectFromHost();
                return;
            }
            relay = std::make_unique<QTcpSocket>();
            relay->setProxy(QNetworkProxy::NoProxy);
            relay->connectToHost(QHostAddress::LocalHost, secure.Port());
            QObject::connect(&socket, &QTcpSocket::readyRead, relay.get(),
                             [&] { relay->write(socket.readAll()); });
            QObject::connect(relay.get(), &QTcpSocket::readyRead, &socket,
                             [&] { socket.write(relay->readAll()); });
        });
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        const QString address = "https://site.test:" + QString::number(secure.Port()) + '/';

        proxyAnswer = "HTTP/1.1 407 Who are you\r\nProxy-Authenticate: Basic realm=\"p\"\r\n\r\n";
        Dialogs().OnNext([](QDialog& dialog) { dialog.reject(); });
        QCOMPARE(Get(address).status, 407);
        QCOMPARE(tunnelTarget, "CONNECT site.test:" + QByteArray::number(secure.Port()));

        const QByteArray open = "HTTP/1.1 200 Connection established\r\n\r\n";
        proxyAnswer = open;
        QCOMPARE(Get(address).status, 0);
        QVERIFY(relay);
        QVERIFY(secure.Requests().isEmpty());

        const QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = untrusting;
        trusting.addCaCertificate(secure.Certificate());
        QSslConfiguration::setDefaultConfiguration(trusting);
        QCOMPARE(Get(address).body, "secret");

        // The proxy can't answer for the secure server, before the tunnel or inside it.
        const QByteArray fake = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfake";
        for (const QByteArray& answer :
             {"HTTP/1.1 302 Found\r\nLocation: " + Server().Url("/fake").toUtf8() +
                  "\r\nContent-Length: 0\r\n\r\n",
              "HTTP/1.1 200 Connection established\r\nContent-Length: 0\r\n\r\n" + fake, open + fake}) {
            proxyAnswer = answer;
            const HttpResult result = Get(address);
            QVERIFY2(result.status == 0 && result.body.isEmpty(), answer);
        }
        QVERIFY(Server().RequestsFor("/fake").isEmpty());
        QSslConfiguration::setDefaultConfiguration(untrusting);
        ProcessProxy::SetDirect();
    }

    void addressesOfIpv6AreWrittenInBrackets()
    {
        // The proxy answers for the site itself, so nothing leaves this machine.
        Server().ServePage("/", "six");
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        QCOMPARE(Get("http://[2001:db8::1]:8080/?q").body, "six");
        QCOMPARE(Server().Requests().last().headers["host"], "[2001:db8::1]:8080");
        QCOMPARE(Server().Requests().last().target, "http://[2001:db8::1]:8080/?q");

        Get("https://[2001:db8::1]/");
        QCOMPARE(Server().Requests().last().method + ' ' + Server().Requests().last().target,
                 "CONNECT [2001:db8::1]:443");
        ProcessProxy::SetDirect();

        Server().ServePage("/", "query");
        QCOMPARE(Get(Server().Url("?q")).body, "query");
        QCOMPARE(Server().Requests().last().target, "/?q");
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

    // The library is loaded on first use, so a machine without it still starts the program. This test runs
    // again in a namespace of its own where the library's file is empty.
    void withoutTheLibraryEachRequestFailsAndOneWarningSaysWhy()
    {
        const QString childFolder = QDir::homePath() + "/without-library";
        if (QLibrary library("curl", 4); library.load()) {
            QVERIFY(!qEnvironmentVariable("WAYFARER_SANDBOX").endsWith("/without-library"));
            Dl_info file{};
            QVERIFY(dladdr(reinterpret_cast<void*>(library.resolve("curl_easy_init")), &file) != 0);
            QVERIFY(QDir().mkpath(childFolder + "/home"));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("WAYFARER_SANDBOX", childFolder);
            environment.insert("HOME", childFolder + "/home");
            QProcess child;
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start("unshare", {"--user", "--map-root-user", "--mount", "--propagation", "private", "sh",
                                    "-c", R"(mount --bind /dev/null "$0" && exec "$@")", file.dli_fname,
                                    QCoreApplication::applicationFilePath(), "HttpFetcherTest",
                                    QTest::currentTestFunction()});
            const bool passed = WaitForExit(child);
            QVERIFY2(passed, child.readAll());
            return;
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("curl"));
        QTest::failOnWarning(QRegularExpression("curl"));
        Server().ServePage("/", "unseen");
        QCOMPARE(Get(Server().Url("/")).status, 0);
        QCOMPARE(Head(Server().Url("/")).status, 0);
        QVERIFY(Server().Requests().isEmpty());
    }
};

REGISTER_TEST(HttpFetcherTest);
#include "HttpFetcherTest.moc"
