/*
 * Checks that the security pane shows the level of the page in front while blank, plain, mixed and
 * encrypted pages are opened and selected. Certificate errors are ignored in this process, because
 * the test server's certificate would otherwise be refused.
 */
#include "support/BrowserTest.h"

// A class of its own, because the engine takes its flags once for each process.
class SecurityLevelTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --ignore-certificate-errors");
    }

    void paneFollowsTheCurrentPage()
    {
        const auto pane = [this] { return PaneText(CMainStatusBar::SecurityPane); };
        CLoopbackServer secure(CLoopbackServer::Scheme::Https);
        Start();
        WaitForLoad(Page());
        QCOMPARE(pane(), " Security"); // a blank page has nothing to judge
        OpenHtml("plain");
        Open(secure.ServePage("/mixed", "<img src=http://plain.invalid/a.png>"));
        QCOMPARE(pane(), "Multiple");
        Open(secure.ServePage("/", "secure"), OpenBehind);
        QCOMPARE(pane(), "Multiple");

        // Index 2 is the encrypted page that was opened behind; index 0 is the plain one, which
        // took the blank page's place.
        View().SelectPage(2);
        QCOMPARE(pane(), "128-bit.");
        View().SelectPage(0);
        QCOMPARE(pane(), "No Secure.");
        View().OpenPage(BlankAddress, OpenInFront);
        WaitForLoad(Page());
        QCOMPARE(pane(), " Security");
    }
};

REGISTER_TEST(SecurityLevelTest);
#include "SecurityLevelTest.moc"
