/*
 * Runs the link check on pages from the test server and reads the result from the link texts,
 * their titles and the status bar. The command starts a run, and given again during one it stops
 * it. Where links have to lead to many hosts, the same server acts as the proxy, so the requests
 * for every host arrive there and can be counted. Further tests cover cookies, the limit on
 * simultaneous requests, batching of marks, proxy sign-in and the ways a run ends.
 */
#include "platform/engine/ProcessProxy.h"
#include "platform/kit/SignInDlg.h"
#include "support/BrowserTest.h"
#include "support/ProxyServer.h"

#include <QLineEdit>

using namespace std::chrono_literals;

class LinkCheckTest : public CBrowserTest
{
    Q_OBJECT

    QStringList OfLinks(const QString& property) const
    {
        // One entry for each link in document order, so an index stands for the same link in every
        // list. The property is pasted into the script as it is.
        return Evaluate("[...document.querySelectorAll('a')].map(a => a." + property + ")").toStringList();
    }

    // The page at "/" of a host that only the test's proxy knows, so that its links reach every host.
    void OpenThroughTheProxy(const QByteArray& html)
    {
        Server().ServePage("/", html);
        Start();
        QVERIFY(ProcessProxy::Set(ProxyNameOf(Server())));
        Open("http://site.test/");
    }

    // Links numbered from 0, spread over that many hosts in turn.
    static QByteArray LinksOnHosts(int links, int hosts)
    {
        QByteArray html;
        // With 100 hosts, links 7 and 107 both go to host7.test, under the paths /7 and /107.
        for (int i = 0; i < links; ++i)
            html += "<a href=http://host" + QByteArray::number(i % hosts) + ".test/" + QByteArray::number(i) +
                    ">" + QByteArray::number(i) + "</a> ";
        return html;
    }

private Q_SLOTS:
    void marksEachHttpLink()
    {
        Server().Serve("/good", {"12345", "text/plain"});
        Server().Serve("/bad", {.status = "404 Gone", .headers = {"Set-Cookie: secret=1"}});
        // Only http links are marked: the https link, the mail link and the map area have to stay
        // as they are. Nothing is expected to answer at port 1.
        OpenHtml(
            "<a href=/good><b>Home</b></a> <a href=https://127.0.0.1/>Safe</a> <a href=mailto:a@b>Mail</a>"
            "<map><area href=/area></map> <a href=http://127.0.0.1:1/ title=old>Dead</a> <a "
            "href=/bad>News</a>");
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(OfLinks("innerText"),
                       (QStringList{"Home[OK,text/plain,5byte]", "Safe", "Mail", "[X]Dead", "[X]News"}));
        const QStringList titles = OfLinks("title");
        // The dead link gave no reply, so its old title is cleared instead of being kept beside
        // the new mark.
        QCOMPARE(titles[3], "");
        // The title holds the reply's status line and headers, but not the cookie it tried to set.
        QVERIFY(titles[4].startsWith("HTTP/1.1 404 Gone\r\n") && !titles[4].contains("secret"));
        // Only the headers are asked for, so the 5 bytes shown are not counted from a body.
        QCOMPARE(Server().RequestsFor("/good").first().method, "HEAD");
        QVERIFY(Server().RequestsFor("/area").isEmpty());
    }

    void cookiesGoWholeAndToThePagesHostOnly()
    {
        // Sends the check on to another host and tries to change a cookie of the page on the way.
        Server().Serve("/away", {.status = "302 Found",
                                 .headers = {"Location: http://other.test/other", "Set-Cookie: b=3"}});
        OpenThroughTheProxy("<script>document.cookie = 't=ab=='; document.cookie = 'b=2'</script>"
                            "<a href=/away>1</a> <a href=http://sub.site.test/sub>2</a>");
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(OfLinks("innerText"), (QStringList{"[X]1", "[X]2"}));
        // The value "ab==" has equals signs of its own and must not be cut at them.
        QCOMPARE(Server().RequestsFor("/away").first().headers["cookie"], "t=ab==; b=2");
        // Neither the target of the redirect nor a subdomain of the page's host may get the
        // cookies.
        for (const char* path : {"/other", "/sub"})
            QVERIFY(!Server().RequestsFor(path).first().headers.contains("cookie"));
        // Still b=2: the b=3 from the checked link has not reached the page.
        QCOMPARE(Evaluate("document.cookie").toString(), "t=ab==; b=2");
    }

    void checksEachAddressOnceAFewAtATime()
    {
        int inFlight = 0;
        int mostInFlight = 0;
        QByteArray html;
        for (int page = 0; page < 10; ++page) {
            const QString path = "/p" + QString::number(page);
            // Holds each reply for 30 ms so that requests sent together overlap and are counted.
            // The handler uses local variables by reference, so the run has to be over before the
            // method returns.
            Server().Handle(path, [&](const HttpRequest&, QTcpSocket& socket) {
                mostInFlight = std::max(mostInFlight, ++inFlight);
                QTimer::singleShot(30ms, &socket, [&] {
                    --inFlight;
                    CLoopbackServer::Reply(socket, {"x"});
                });
            });
            // The four links differ only in the fragment, which makes 40 links but 10 addresses.
            for (const char* fragment : {"", "#a", "#b", "#c"})
                html += "<a href=" + path.toUtf8() + fragment + ">" + path.toUtf8() + "</a>";
        }
        OpenHtml(html);
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(PaneText(CMainStatusBar::TextPane), "Links checked: 10 addresses.");
        QVERIFY(OfLinks("innerText").first().startsWith("/p0[OK,"));
        // All 40 links are marked, although each address was requested just once.
        QCOMPARE(OfLinks("innerText").filter("[OK,").size(), 40);
        for (int page = 0; page < 10; ++page)
            QCOMPARE(Server().RequestsFor("/p" + QString::number(page)).size(), 1);
        QCOMPARE_LE(mostInFlight, 2);
    }

    // Each result is one mark, but the page takes them in batches, between which its own work goes on.
    void marksManyLinksInBatches()
    {
        constexpr int Links = 1000;
        OpenThroughTheProxy(LinksOnHosts(Links, 100));
        // Set up before the run. The observer is called once for a group of changes, so it counts
        // batches rather than marks; the timer advances only while the page is free to run it.
        Evaluate(
            "var batches = 0, ticks = 0;"
            "new MutationObserver(() => ++batches).observe(document.body, {subtree: true, childList: true});"
            "setInterval(() => ++ticks, 10)");
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(PaneText(CMainStatusBar::TextPane),
                       QString("Links checked: %1 addresses.").arg(Links));
        // The run says it is over only once its last mark is in.
        QCOMPARE(OfLinks("innerText").filter("]").size(), Links);
        // Marks have to land on their own links, whatever the order of the replies.
        QCOMPARE(OfLinks("innerText").at(7), "[X]7");
        const int batches = Evaluate("batches").toInt();
        // For 1000 links fewer than 750 batches are allowed; a mark at a time would give about
        // 1000.
        QCOMPARE_LT(batches, Links * 3 / 4);
        QCOMPARE_GT(Evaluate("ticks").toInt(), 1);
    }

    // Marks that wait for a busy page are dropped with their run, so that a new one starts at once.
    void aRunAfterAStopStartsAtOnce()
    {
        // Enough links that the run is far from its end when 2000 requests have come in.
        constexpr int Links = 20000;
        OpenThroughTheProxy("<p>" + LinksOnHosts(Links, 200));
        Execute(Cmd::ScanLinks);
        WAIT_UNTIL(Server().Requests().size() > 2000);
        // Given during a run, the command stops it, and the message has to be there at once,
        // without waiting.
        Execute(Cmd::ScanLinks);
        QCOMPARE(PaneText(CMainStatusBar::TextPane), "Link check stopped.");
        const qsizetype before = Server().Requests().size();
        Execute(Cmd::ScanLinks);
        // Counted from after the stop, so these requests show that the new run is under way.
        WAIT_UNTIL(Server().Requests().size() > before + 100);
        QVERIFY(PaneText(CMainStatusBar::TextPane).startsWith("Checking links: "));
    }

    void asksOncePerProxyForAWholeRun_data()
    {
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<QString>("mark");
        QTest::newRow("cancelled") << false << "[X]";
        QTest::newRow("signed in") << true << "[OK,";
    }

    void asksOncePerProxyForAWholeRun()
    {
        QFETCH(bool, signIn);
        QFETCH(QString, mark);
        constexpr int LinkCount = 100;
        QByteArray html;
        for (int link = 0; link < LinkCount; ++link) {
            const QString path = "/l" + QString::number(link);
            // Every address asks for the sign-in, so 100 links could bring up 100 dialogs.
            ServeAfterSignIn(Server(), path, {"x"});
            html += "<a href=" + path.toUtf8() + ">" + QByteArray::number(link) + "</a> ";
        }
        OpenThroughTheProxy(html);

        int asked = 0;
        // Cancelling has to settle the whole run as well: all links are then marked as failed
        // without asking again.
        Dialogs().OnNext<CSignInDlg>([&](CSignInDlg& dialog) {
            ++asked;
            if (signIn) {
                const auto fields = dialog.findChildren<QLineEdit*>();
                fields[0]->setText("ann");
                fields[1]->setText("secret");
                dialog.accept();
            } else {
                dialog.reject();
            }
        });
        Execute(Cmd::ScanLinks);
        WAIT_FOR_EQUAL(PaneText(CMainStatusBar::TextPane), "Links checked: 100 addresses.");
        WAIT_FOR_EQUAL(OfLinks("innerText").filter(mark).size(), LinkCount);
        QCOMPARE(asked, 1);
        // A second dialog that the handler did not answer would still be open here.
        QVERIFY(std::ranges::none_of(QApplication::topLevelWidgets(), [](QWidget* widget) {
            return qobject_cast<CSignInDlg*>(widget) && widget->isVisible();
        }));
        ProcessProxy::SetDirect();
    }

    void stopsWhenAskedAgainLeftOrClosed()
    {
        // The request is taken but never answered, so a run stays at 0 until something ends it.
        Server().Stall("/held");
        // Two links to one address, hence "0 of 1" in the status bar.
        const QByteArray links = "<a href=/held>1</a> <a href=/held#2>2</a>";
        const auto startRun = [&] {
            // Taken before the command so that the wait is for a request of this run, not an
            // earlier one.
            const qsizetype asked = Server().RequestsFor("/held").size();
            Execute(Cmd::ScanLinks);
            WAIT_UNTIL(Server().RequestsFor("/held").size() > asked);
            QVERIFY(PaneText(CMainStatusBar::TextPane).startsWith("Checking links: 0 of 1"));
        };
        OpenHtml(links);
        for (int run = 0; run < 3; ++run) {
            startRun();
            Execute(Cmd::ScanLinks);
            QCOMPARE(PaneText(CMainStatusBar::TextPane), "Link check stopped.");
            // A stopped run has to drop its connection; repeating it shows that nothing is left
            // over for the next.
            WAIT_FOR_EQUAL(Server().OpenConnections(), 0);
        }

        startRun();
        // Leaving the page ends the run without a command, and the same address on the new page
        // must stay unmarked.
        Page().Navigate(Server().ServePage("/next", "<a href=/held>untouched</a>"));
        WaitForLoad(Page());
        WAIT_FOR_EQUAL(Server().OpenConnections(), 0);
        QCOMPARE(OfLinks("innerText"), QStringList{"untouched"});

        startRun();
        Execute(Cmd::ClosePage);
        WAIT_FOR_EQUAL(Server().OpenConnections(), 0);
        // Three stopped runs, one left and one closed make five, so no run asked twice and the new
        // page was not checked unasked.
        QCOMPARE(Server().RequestsFor("/held").size(), 5);
        Quit();
    }
};

REGISTER_TEST(LinkCheckTest);
#include "LinkCheckTest.moc"
