/*
 * Drives the browser control through whole loads and checks its events, its state and what the
 * window shows. Servers on this machine play the sites, including ones that stall, cut a transfer
 * or ask for a password. Answers to dialogs are queued before the step that raises them, because
 * the dialog appears while the test is waiting. Many steps first wait until a server has seen a
 * request, so that what follows meets a load under way.
 */
#include "platform/desktop/Files.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/kit/SignInDlg.h"
#include "support/BrowserTest.h"

#include <QDesktopServices>
#include <QLineEdit>

#include <csignal>

class BrowserControlTest : public CBrowserTest
{
    Q_OBJECT

    QStringList EventsOfLoading(const QString& address)
    {
        QStringList events;
        // The connections end with this object when the function returns. Without it a later load
        // would still call the lambdas, which write to a local list that is gone.
        const QObject scope;
        connect(&Page(), &CBrowserControl::BeforeNavigate2, &scope, [&] { events << "before"; });
        connect(&Page(), &CBrowserControl::NavigateComplete2, &scope, [&] { events << "navigated"; });
        connect(&Page(), &CBrowserControl::NavigateError, &scope, [&] { events << "error"; });
        connect(&Page(), &CBrowserControl::DocumentComplete, &scope, [&] { events << "complete"; });
        Page().Navigate(address);
        WaitForLoad(Page());
        // A round trip to the page gives events that arrive after the load a chance to be
        // recorded, so that a surplus one shows up in the comparison.
        Evaluate("1");
        return events;
    }

    // Filled by OnDesktopUrl, which QDesktopServices calls by its name; it therefore has to stay a
    // slot under that name.
    QList<QUrl> m_handedToDesktop;

public Q_SLOTS:
    void OnDesktopUrl(const QUrl& url) { m_handedToDesktop.append(url); }

private Q_SLOTS:
    void eventsComeInOrder()
    {
        Start();
        Server().ServePage("/frame", "inner");
        const QString page = Server().ServePage("/", "<iframe src=/frame></iframe>");
        // Three events for two documents: the load of the frame adds none of its own.
        QCOMPARE(EventsOfLoading(page), QStringList({"before", "navigated", "complete"}));
        QVERIFY(Page().CanGoBack() == false);
        // A move within the page loads nothing, so no event comes, yet the address bar has to
        // follow.
        QCOMPARE(EventsOfLoading(page + "#part"), QStringList());
        WAIT_FOR_EQUAL(Frame().GetAddressText(), page + "#part");

        // A failed load puts the error in the place of the navigated event, and still completes.
        QCOMPARE(EventsOfLoading("http://nowhere.invalid/"), QStringList({"before", "error", "complete"}));
        QCOMPARE(Frame().TabStrip().ItemImage(0), TabImageFailed);
        QCOMPARE(Frame().GetAddressText(), "http://nowhere.invalid/");
        QCOMPARE(EventsOfLoading("no address"), QStringList({"before", "error", "complete"}));
        QCOMPARE(EventsOfLoading("foo://unknown/").last(), "complete");

        QCOMPARE(EventsOfLoading(page), QStringList({"before", "navigated", "complete"}));
        QCOMPARE(Page().State(), PageStateNormal);
    }

    void stopAndANewAddressEndAStalledLoad()
    {
        const QString first = OpenHtml("first").GetLocationURL();
        Page().Navigate(Server().Stall("/stall"));
        // Escape must meet a load that the server already holds, not one that has yet to begin.
        WAIT_UNTIL(Server().RequestsFor("/stall").size() == 1);
        Press(Qt::Key_Escape);
        WaitForLoad(Page());
        // The address bar returns to the page that is still shown.
        WAIT_FOR_EQUAL(Frame().GetAddressText(), first);

        Page().Navigate(Server().Stall("/again"));
        WAIT_UNTIL(Server().RequestsFor("/again").size() == 1);
        Page().Navigate(Server().ServePage("/second", "<title>Second</title>"));
        WaitForLoad(Page());
        QCOMPARE(Page().Title(), "Second");
    }

    void badCertificateIsRefused()
    {
        CLoopbackServer secure(CLoopbackServer::Scheme::Https);
        QCOMPARE(Open(secure.ServePage("/", "secret")).State(), PageStateFailed);
        // The connection fails over the certificate before any request is sent, so the server has
        // nothing on record.
        QVERIFY(secure.Requests().isEmpty());
        QCOMPARE(PaneText(CMainStatusBar::SecurityPane), "No Secure.");
    }

    void refreshRevivesACrashedPage()
    {
        // A second page stays open to show that the end of one page's process leaves the other
        // alone.
        CWebBrowser2& bystander = OpenHtml("<title>Other</title>");
        OpenHtml("<title>Alive</title>");
        ::kill(static_cast<pid_t>(Page().EnginePage().renderProcessPid()), SIGKILL);
        WAIT_FOR_EQUAL(Page().State(), PageStateFailed);
        QCOMPARE(bystander.State(), PageStateNormal);

        Execute(Cmd::Refresh);
        // The state alone could turn normal before the load is over, so both are awaited before
        // the title is read.
        WAIT_UNTIL(Page().State() == PageStateNormal && !Page().IsNavigating());
        QCOMPARE(Evaluate("document.title"), "Alive");
    }

    void scriptDialogsAndSignInAskTheUser()
    {
        // The script is served only for the right name and password, so the sign-in question comes
        // first and the prompt second. The two answers below are queued in that order.
        Server().Handle("/", [](const HttpRequest& request, QTcpSocket& socket) {
            if (request.headers.value("authorization") == "Basic " + QByteArray("me:pw").toBase64())
                CLoopbackServer::Reply(socket, {"<script>document.title = prompt('Name?')</script>"});
            else
                CLoopbackServer::Reply(socket, {.status = "401 No", .headers = {"WWW-Authenticate: Basic"}});
        });
        Dialogs().OnNext<CSignInDlg>([](CSignInDlg& dialog) {
            dialog.findChildren<QLineEdit*>()[0]->setText("me");
            dialog.findChildren<QLineEdit*>()[1]->setText("pw");
            dialog.accept();
        });
        Dialogs().OnNext([](QDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText("Ada");
            dialog.accept();
        });
        Open(Server().Url());
        WAIT_FOR_EQUAL(Page().Title(), "Ada");
    }

    void stayingOnAPageEndsTheLoad()
    {
        const QString address =
            OpenHtml("<p>text<script>onbeforeunload = () => 'stay'</script>").GetLocationURL();
        // Chromium asks before leaving a page only once the user has acted in it; without this
        // click the page would go without a question.
        Click("p");
        WAIT_UNTIL(Evaluate("navigator.userActivation.hasBeenActive").toBool());
        Dialogs().OnNext([](QDialog& dialog) { dialog.reject(); });
        Page().Navigate(Server().ServePage("/away", ""));
        WAIT_UNTIL(Dialogs().IsDone() && !Page().IsNavigating());
        WAIT_FOR_EQUAL(Page().GetLocationURL(), address);
    }

    void filesAreUploadedAndDownloaded()
    {
        // The length is given because the first byte is zero, where a C string would end: 3
        // control bytes and 6 letters make the 9 that the upload reports below.
        const QByteArray bytes("\0\1\2binary", 9);
        Server().Serve("/file.bin", {bytes, "application/octet-stream"});
        Server().Handle("/cut.bin", [](const HttpRequest&, QTcpSocket& socket) {
            socket.write(
                "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: 99999\r\n\r\npart");
            socket.disconnectFromHost();
        });
        OpenHtml("<a id=good href=/file.bin>good</a> <a id=cut href=/cut.bin>cut</a> <input type=file>");

        const QString saved = QDir::homePath() + "/saved.bin";
        Dialogs().ChooseFile(saved);
        Click("#good");
        WAIT_UNTIL(ReadFile(saved) == bytes);
        // The click began as a navigation. It has to end when it turns into a download, and leave
        // the page in its normal state.
        WaitForLoad(Page());
        QCOMPARE(Page().State(), PageStateNormal);

        Dialogs().ChooseFile(saved);
        Click("input");
        WAIT_FOR_EQUAL(Evaluate("document.querySelector('input').files[0]?.size"), QVariant(9));

        Dialogs().ChooseFile(QDir::homePath() + "/cut.bin");
        Click("#cut");
        WAIT_UNTIL(Dialogs().Messages().join(' ').contains("cut.bin could not be downloaded"));
    }

    void otherSchemesNeedAClickAndLocationIsDenied()
    {
        QDesktopServices::setUrlHandler("mailto", this, "OnDesktopUrl");
        OpenHtml("<iframe src=mailto:unasked@site.test></iframe><a href=mailto:clicked@site.test>mail</a>"
                 "<script>navigator.geolocation.getCurrentPosition(() => {}, e => document.title = "
                 "e.code)</script>");
        // Code 1 is the standard's value for a denied permission, here given without a question to
        // the user.
        WAIT_FOR_EQUAL(Page().Title(), "1");
        Click("a");
        // The whole list is compared, so the address that the frame asked for by itself must not
        // be in it.
        WAIT_FOR_EQUAL(m_handedToDesktop, QList{QUrl("mailto:clicked@site.test")});
        WaitForLoad(Page());
        QCOMPARE(Page().State(), PageStateNormal);
        QDesktopServices::unsetUrlHandler("mailto");
    }

    void closingABusyPageIsSafe()
    {
        Start();
        View().OpenPage(Server().Stall("/stall"), OpenInFront);
        WAIT_UNTIL(!Server().RequestsFor("/stall").isEmpty());
        // A QPointer turns null when its object is destroyed, so the waits below show that the
        // page is really deleted and not just taken off the tab strip.
        QPointer<QObject> page = &Page();
        Execute(Cmd::ClosePage);
        WAIT_UNTIL(!page);

        page = &OpenHtml("asked");
        bool answered = false;
        // The page closes before this script can answer, and the callback must not run afterwards.
        Page().GetDocument().Run("reporter", {"token"}, this, [&](const QVariant&) { answered = true; });
        Execute(Cmd::ClosePage);
        WAIT_UNTIL(!page);
        QVERIFY(!answered);

        // Closes the page from within its own alert, while its script waits for the answer and
        // would raise the next alert at once.
        Dialogs().OnNext([this](QDialog&) { Execute(Cmd::ClosePage); });
        page =
            View().OpenPage(Server().ServePage("/alert", "<script>for (;;) alert(1)</script>"), OpenInFront);
        WAIT_UNTIL(!page);
        QCOMPARE(OpenHtml("<title>Still here</title>").Title(), "Still here");
    }
};

REGISTER_TEST(BrowserControlTest);
#include "BrowserControlTest.moc"
