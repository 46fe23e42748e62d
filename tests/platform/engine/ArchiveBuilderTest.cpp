/*
 * Builds archives of pages from local servers into one file, page.mht in the home folder, then
 * checks the outcome, the file and what the servers were asked. One case opens the archive after
 * its server has stopped; the others cover loads that fail, hang or need a password. All of them
 * go through Build, which waits for the builder's callback and hands back what it said.
 */
#include "platform/engine/ArchiveBuilder.h"

#include "platform/desktop/Files.h"
#include "platform/engine/ProcessProxy.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"

#include <QBuffer>

using namespace std::chrono_literals;

class ArchiveBuilderTest : public CBrowserTest
{
    Q_OBJECT

    static QString Target() { return QDir::homePath() + "/page.mht"; }

    // An empty result means that the callback did not come while WaitUntil waited. It equals
    // neither true nor false, so a comparison with either also fails for a build that gave no
    // answer.
    static std::optional<bool> Build(const QString& address, std::chrono::milliseconds stallTimeout = 1min,
                                     std::chrono::milliseconds deadline = 2min)
    {
        CArchiveBuilder builder;
        builder.SetStallTimeout(stallTimeout);
        builder.SetDeadline(deadline);
        std::optional<bool> result;
        builder.Build(address, Target(), [&](bool saved) { result = saved; });
        std::ignore = WaitUntil([&] { return result.has_value(); });
        return result;
    }

private Q_SLOTS:
    void archiveOpensWithoutItsServer()
    {
        QImage image(7, 5, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer picture;
        image.save(&picture, "PNG");
        Server().Serve("/p.png", {picture.data(), "image/png"});
        Server().Serve("/s.css", {"p { color: rgb(1, 2, 3) }", "text/css"});
        Start();
        // The checks below need the paragraph, so they pass only if the script removed it neither
        // during the build nor on opening, and if the refresh to /gone was not followed.
        QCOMPARE(Build(Server().ServePage("/", "<meta http-equiv=refresh content='0;url=/gone'>"
                                               "<link rel=stylesheet href=s.css><p>plain</p><img src=p.png>"
                                               "<script>document.querySelector('p').remove()</script>")),
                 true);
        // From here on the picture and the style can come only from the archive.
        Server().Stop();

        Open(Target());
        QCOMPARE(Inspect("document.images[0].naturalWidth").toInt(), 7);
        QCOMPARE(Inspect("getComputedStyle(document.querySelector('p')).color").toString(), "rgb(1, 2, 3)");
    }

    void failureReplacesNothing()
    {
        CLoopbackServer dead;
        dead.Stop();
        CLoopbackServer untrusted(CLoopbackServer::Scheme::Https);
        const QStringList addresses{
            dead.Url(),
            untrusted.ServePage("/", "secret"),
            Server().Url("/missing"),
            Server().Serve("/a.zip", {"PK", "application/zip"}),
            Server().Serve(
                "/locked",
                {.body = "no", .status = "401 No", .headers = {"WWW-Authenticate: Basic realm=\"r\""}}),
            Server().Handle(
                "/cut",
                [](const HttpRequest&, QTcpSocket& socket) {
                    // Promises 999 bytes, sends 5 and hangs up, so the page is cut short although
                    // its status is 200.
                    socket.write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 999\r\n\r\n<p>ha");
                    socket.disconnectFromHost();
                }),
            "http://[",
        };
        Start();
        // A known file stands at the target, so that its bytes can show at the end that no failed
        // build touched it.
        PutFile(Target(), "good");
        for (const QString& address : addresses)
            QVERIFY2(Build(address) == false, qPrintable(address));
        // Each limit is tried against a much longer other one: 300 ms of stalling under the
        // default deadline of 2 minutes, then a deadline of 1 s under a stall limit of 1 minute.
        QCOMPARE(Build(Server().Stall("/stalled"), 300ms), false);
        QCOMPARE(Build(Server().Trickle("/trickle", 20ms), 1min, 1s), false);
        QCOMPARE(ReadFile(Target()), "good");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void passwordGoesOnlyToAServerThatAsks()
    {
        Start();
        QCOMPARE(Build(Server().ServePage("/open", "open")), true);
        QVERIFY(!Server().RequestsFor("/open").first().headers.contains("authorization"));

        const QString locked = Server().Handle("/locked", [](const HttpRequest& request, QTcpSocket& socket) {
            if (request.headers["authorization"] ==
                "Basic " + QByteArray("Wayfarer Browser:Brisk elm").toBase64())
                CLoopbackServer::Reply(socket, {"welcome"});
            else
                CLoopbackServer::Reply(
                    socket, {.status = "401 No", .headers = {"WWW-Authenticate: Basic realm=\"r\""}});
        });
        QCOMPARE(Build(locked), true);
        QVERIFY(ReadFile(Target())->contains("welcome"));
    }

    void asksForThePasswordOfAProxy()
    {
        Start();
        ServeAfterSignIn(Server(), "/", {"welcome"});
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        // The answers are used in this order: the wrong password has to lead to a second question,
        // which the right one ends.
        SignInWith(Dialogs(), "wrong");
        SignInWith(Dialogs(), "secret");
        QCOMPARE(Build("http://site.test/"), true);
        QVERIFY(ReadFile(Target())->contains("welcome"));
    }
};

REGISTER_TEST(ArchiveBuilderTest);
#include "ArchiveBuilderTest.moc"
