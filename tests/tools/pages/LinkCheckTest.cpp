#include "platform/engine/ProcessProxy.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"

class LinkCheckTest : public CBrowserTest
{
    Q_OBJECT

    QStringList OfLinks(const QString& property) const
    {
        return Evaluate("[...document.querySelectorAll('a')].map(a => a." + property + ")").toStringList();
    }

private Q_SLOTS:
    void marksEachHttpLink()
    {
        Server().Serve("/good", {"12345", "text/plain"});
        Server().Serve("/bad", {.status = "404 Gone", .headers = {"Set-Cookie: secret=1"}});
        OpenHtml(
            "<a href=/good><b>Home</b></a> <a href=https://127.0.0.1/>Safe</a> <a href=mailto:a@b>Mail</a>"
            "<map><area href=/area></map> <a href=http://127.0.0.1:1/ title=old>Dead</a> <a "
            "href=/bad>News</a>");
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(OfLinks("innerText"),
                       (QStringList{"Home[OK,text/plain,5byte]", "Safe", "Mail", "[X]Dead", "[X]News"}));
        const QStringList titles = OfLinks("title");
        QCOMPARE(titles[3], "");
        QVERIFY(titles[4].startsWith("HTTP/1.1 404 Gone\r\n") && !titles[4].contains("secret"));
        QCOMPARE(Server().RequestsFor("/good").first().method, "HEAD");
        QVERIFY(Server().RequestsFor("/area").isEmpty());
    }

    void cookiesGoWholeAndToThePagesHostOnly()
    {
        Server().ServePage("/", "<script>document.cookie = 't=ab=='; document.cookie = 'b=2'</script>"
                                "<a href=/away>1</a> <a href=http://sub.site.test/sub>2</a>");
        Server().Serve("/away", {.status = "302 Found",
                                 .headers = {"Location: http://other.test/other", "Set-Cookie: b=3"}});
        Start();
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        Open("http://site.test/");
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(OfLinks("innerText"), (QStringList{"[X]1", "[X]2"}));
        QCOMPARE(Server().RequestsFor("/away").first().headers["cookie"], "t=ab==; b=2");
        for (const char* path : {"/other", "/sub"})
            QVERIFY(!Server().RequestsFor(path).first().headers.contains("cookie"));
        QCOMPARE(Evaluate("document.cookie").toString(), "t=ab==; b=2");
    }

    void outlivesItsPageAndMarksNoOther()
    {
        QPointer<QTcpSocket> held;
        Server().Handle("/held", [&](const HttpRequest&, QTcpSocket& socket) { held = &socket; });
        Server().Stall("/stalled");
        OpenHtml("<a href=/held>1</a> <a href=/held>2</a> <a href=/stalled>3</a>");
        Execute(Cmd::ScanLinks);
        WAIT_UNTIL(held);

        Page().Navigate(Server().ServePage("/next", "<a href=/held>untouched</a>"));
        WaitForLoad(Page());
        CLoopbackServer::Reply(*std::exchange(held, nullptr), {});
        WAIT_UNTIL(held);
        QCOMPARE(OfLinks("innerText"), QStringList{"untouched"});

        Execute(Cmd::ClosePage);
        CLoopbackServer::Reply(*held, {});
        WAIT_UNTIL(!Server().RequestsFor("/stalled").isEmpty());
        Quit();
    }
};

REGISTER_TEST(LinkCheckTest);
#include "LinkCheckTest.moc"
