/*
 * Puts the browser through a seeded random sequence of page operations and checks after each one
 * that the page list and the tab strip still agree. The test slot serves a few addresses, starts
 * the browser, and for each step runs one closure from the list that Operations() builds. All
 * choices draw from one generator, so a seed fixes the numbers drawn, while the number of pages
 * open at that moment decides what they select.
 */
#include "platform/engine/detail/EnginePage.h"
#include "support/BrowserTest.h"

#include <QRandomGenerator>

#include <csignal>

// WAYFARER_WALK_STEPS and WAYFARER_WALK_SEED make the walk longer, or another one. QtTest ends a test
// function after five minutes, which 10,000 steps come close to, and a sanitized build passes: raise
// QTEST_FUNCTION_TIMEOUT (milliseconds) for a long walk.
class RandomWalkTest : public CBrowserTest
{
    Q_OBJECT

    static constexpr int MostPages = 12;

    // An unset variable reads as 0, so a plain run uses the same seed each time.
    QRandomGenerator m_random{static_cast<quint32>(qEnvironmentVariableIntValue("WAYFARER_WALK_SEED"))};
    QStringList m_addresses;

    int AnyIndex() { return m_random.bounded(View().PageCount()); }
    CWebBrowser2& AnyPage() { return Page(AnyIndex()); }
    QString AnyAddress() { return m_addresses[m_random.bounded(m_addresses.size())]; }

    void KillRenderer()
    {
        // kill() with pid 0 would signal the whole process group, the test itself included, hence
        // the test for a positive number.
        if (const qint64 process = AnyPage().EnginePage().renderProcessPid(); process > 0)
            ::kill(static_cast<pid_t>(process), SIGKILL);
    }

    void ToggleLock()
    {
        CWebBrowser2& page = AnyPage();
        page.SetLocked(!page.IsLocked());
    }

    QList<std::function<void()>> Operations()
    {
        return {
            [this] { View().OpenPage(AnyAddress(), OpenFlags::fromInt(m_random.bounded(4))); },
            [this] { View().OpenPage(AnyAddress(), OpenInFront); },
            [this] { AnyPage().Navigate(AnyAddress()); },
            [this] { AnyPage().EnginePage().runJavaScript("window.open('/page'); 0"); },
            [this] { View().SelectPage(AnyIndex()); },
            [this] { View().ClosePageAt(AnyIndex()); },
            [this] { Execute(m_random.bounded(10) == 0 ? Cmd::CloseAll : Cmd::ClosePage); },
            [this] { Execute(Cmd::ReopenClosed); },
            [this] { Execute(m_random.bounded(2) == 0 ? Cmd::NextTab : Cmd::NewWindowFollow); },
            [this] { Execute(m_random.bounded(2) == 0 ? Cmd::Refresh : Cmd::GoBack); },
            [this] { m_random.bounded(2) == 0 ? ToggleLock() : AnyPage().SetLocked(false); },
            [this] { m_random.bounded(3) == 0 ? KillRenderer() : WaitForSomeLoading(); },
        };
    }

    // Lets the engine get on with what the steps have started.
    void WaitForSomeLoading()
    {
        // The count is taken before the page is opened, since a request could otherwise slip in
        // uncounted. Any request that arrives ends the wait, not just the one for this page.
        const qsizetype requests = Server().Requests().size();
        View().OpenPage(Server().Url("/page"), OpenBehind);
        WAIT_UNTIL(Server().Requests().size() > requests);
    }

    bool IsInStep() const
    {
        const CPageTabStrip& tabs = Frame().TabStrip();
        bool inStep = tabs.ItemCount() == View().PageCount() && tabs.SelectedTab() == View().CurrentIndex() &&
                      View().CurrentIndex() < View().PageCount();
        // The loop starts only when the counts agree, so no tab is asked for that the strip lacks,
        // and it ends at the first mismatch.
        for (int i = 0; inStep && i < View().PageCount(); ++i) {
            inStep = Page(i).Index() == i && Page(i).isVisible() == (i == View().CurrentIndex()) &&
                     Page(i).IsLocked() == (tabs.ItemImage(i) == TabImageLocked);
        }
        return inStep;
    }

private Q_SLOTS:
    void pagesAndTabsStayInStep()
    {
        Profile::Write(Settings::KillPopup, false);
        m_addresses = {Server().ServePage("/page", "<title>Page</title>"), Server().Stall("/stall"),
                       Server().ServePage("/closes", "<script>close()</script>"), "http://nowhere.invalid/",
                       "about:blank"};
        Start();

        const int wanted = qEnvironmentVariableIntValue("WAYFARER_WALK_STEPS");
        const auto operations = Operations();
        for (int step = 0; step < (wanted > 0 ? wanted : 200); ++step) {
            operations[m_random.bounded(operations.size())]();
            // With 14 pages this runs twice. It ends only if each round takes a page away, so page
            // 0 loses its lock first.
            while (View().PageCount() > MostPages) {
                Page(0).SetLocked(false);
                View().ClosePage(0);
            }
            QVERIFY2(IsInStep(), QByteArray::number(step));

            bool turned = false;
            // The condition is false when first asked and true the second time, so events run for
            // one short round before the second check.
            WAIT_UNTIL(std::exchange(turned, true));
            QVERIFY2(IsInStep(), QByteArray::number(step));
        }
    }
};

REGISTER_TEST(RandomWalkTest);
#include "RandomWalkTest.moc"
