/*
 * Drives the browser window through pages that misbehave and checks that it stays usable and
 * quiet. A test usually serves a page from the local server, starts its script with a real click
 * or key, then polls until the window, the tabs, the history or the server's record shows the
 * outcome. Answers to dialogs are queued before the step that opens them. Where a test must show
 * that something did not happen, it first waits for a later sign from the same page, so that the
 * absence means something. Rows of a _data method feed the test of the same name.
 */
#include "common/Product.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/detail/EnginePage.h"
#include "support/BrowserTest.h"
#include "support/HistoryReads.h"
#include "tools/dialogs/OpenUrlDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QUuid>

#include <algorithm>

#include <csignal>

// Pages written to crash, flood or fool the browser, driven by the user's real input.
class HostilePagesTest : public CBrowserTest
{
    Q_OBJECT

    // Every page in turn is made current and its window resized, which is where a broken window shows.
    void VisitEveryPage()
    {
        // The count is read anew on each round, because processEvents may let a page open or close
        // while the loop runs.
        for (int index = 0; index < View().PageCount(); ++index) {
            View().SelectPage(index);
            Frame().InvalidateStates();
            // Each step is a real change of size. From 800x600, two pages give 807x605 and then
            // 800x610, so the width hardly drifts however often this runs.
            View().resize(View().size() + QSize(index % 2 ? -7 : 7, 5));
            QCoreApplication::processEvents();
        }
    }

    // The engine keeps the order of a page's messages, so a title set now follows all that it did before.
    void WaitForPageMessages(CWebBrowser2& page)
    {
        // A fresh UUID cannot equal a title that the page has had before, so the wait ends only on
        // this assignment. The page's own title is lost by it.
        const QString mark = QUuid::createUuid().toString();
        Evaluate(page, "document.title = '" + mark + "'");
        WAIT_FOR_EQUAL(page.Title(), mark);
    }

    // A script that ran leaves a request behind, which no later title or load can take back.
    QString ScriptThatLeavesATrace() { return "javascript:void(fetch('" + Server().Url("/ran") + "'))"; }

    // Each page's fetches reach the server in order, so once a later one has arrived every page has
    // sent whatever its script would have sent.
    bool AnyPageHasRunTheScript()
    {
        // The title mark settles what the page has already done, and the fetch after it settles
        // what the page has sent. Both are needed before the server's record can be trusted to
        // hold no late request.
        for (CWebBrowser2* page : View().Pages()) {
            WaitForPageMessages(*page);
            // The path is new for each page and each call, so a request left from an earlier call
            // cannot end the wait. Id128 gives bare hex digits, without the braces that would need
            // escaping in an address.
            const QString path = "/settled/" + QUuid::createUuid().toString(QUuid::Id128);
            Evaluate(*page, "void fetch('" + Server().Url(path) + "')");
            // A page that stays silent is named in the log and the loop goes on, so the other
            // pages are still heard.
            if (!WaitUntil([&] { return !Server().RequestsFor(path).isEmpty(); }))
                qWarning() << "A page sent nothing:" << page->GetLocationURL();
        }
        return !Server().RequestsFor("/ran").isEmpty();
    }

private Q_SLOTS:
    void windowsThatNeverLoadSurvive_data()
    {
        // An empty "shown" leaves the title unchecked; such a row only asks that the window
        // settles and can be used afterwards.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("inFront");
        QTest::addColumn<QString>("shown"); // in the new window's document once it has settled
        QTest::addColumn<bool>("blocker");
        // A javascript address whose value is a string turns that string into the document, so
        // this window gets a title without any request to the server.
        const QString replaced = "window.open('javascript:\"<title>Replaced</title>\"')";
        const QString written = "var w = window.open('', 'x'); w.document.write('<title>Written</title>')";
        QTest::newRow("replaced by a script, in front") << replaced << true << "Replaced" << true;
        QTest::newRow("titled by a script, in front")
            << "window.open('javascript:document.title=\\\"x\\\"')" << true << "" << true;
        QTest::newRow("replaced by a script, behind") << replaced << false << "Replaced" << true;
        QTest::newRow("written, behind") << written << false << "Written" << true;
        QTest::newRow("written, in front") << written << true << "Written" << true;
        // The opener goes while its new window lives on, which is why the test cannot count on
        // ever seeing two pages at once.
        QTest::newRow("written, opener closes") << written + "; window.close()" << false << "Written" << true;
        QTest::newRow("written, then a state pushed")
            << written + "; w.history.pushState({}, '', '#pushed')" << false << "Written" << true;
        QTest::newRow("blank address with a fragment, written")
            << "var w = window.open('about:blank#x', 'y'); w.document.open();"
               " w.document.write('<title>Written</title>'); w.document.close()"
            << false << "Written" << true;
        // A window opened from a timer is refused while the blocker is on, as
        // timersCannotRideOnAClick checks, so this row turns the blocker off.
        QTest::newRow("written by a timer, blocker off")
            << "setTimeout(() => { " + written + " })" << false << "Written" << false;
        QTest::newRow("data address")
            << "window.open('data:text/html,<title>Data</title>')" << false << "" << true;
        // An answer with status 204 has no document, so the window stays at the blank one that it
        // began with.
        QTest::newRow("answered with no content") << "window.open('/empty')" << false << "" << true;
    }

    void windowsThatNeverLoadSurvive()
    {
        QFETCH(QString, script);
        QFETCH(bool, inFront);
        QFETCH(QString, shown);
        QFETCH(bool, blocker);
        // Both settings are written before the click, so that the new window is made under them.
        Profile::Write(Settings::NewWindowActive, inFront);
        Profile::Write(Settings::KillPopup, blocker);
        Server().Serve("/empty", {.status = "204 No Content"});
        OpenHtml("<button onclick=go()>Go</button><script>function go() { " + script.toUtf8() +
                 " }</script>");
        Click("button");
        // When the opener closes itself, the count may go to two and back to one between two
        // looks. A closed page therefore ends the wait too.
        WAIT_UNTIL(View().PageCount() == 2 || Page().IsClosed());
        VisitEveryPage();

        // The new window is taken from the end of the list, not through Page(), because in half of
        // the cases it opens behind and is not the current page.
        CWebBrowser2& popup = *View().Pages().last();
        WAIT_UNTIL(!popup.IsNavigating());
        // After the 204 answer the address has to fall back from /empty, since nothing was loaded
        // from there. In the other rows this holds at once.
        WAIT_UNTIL(popup.GetLocationURL() != Server().Url("/empty"));
        if (!shown.isEmpty())
            WAIT_FOR_EQUAL(popup.Title(), shown);
        // The window serves as any other from then on.
        popup.Navigate(Server().ServePage("/later", "<script>document.title = 'Scripts run'</script>"));
        // The title is set by a script and not by markup, so it shows both that the load arrived
        // and that scripts still run in this window.
        WAIT_FOR_EQUAL(popup.Title(), "Scripts run");
        VisitEveryPage();
    }

    // What a user does to a page whose renderer has gone, or to a window that has no document of its own yet.
    void brokenPagesTakeEveryCommand_data()
    {
        QTest::addColumn<bool>("killRenderer");
        QTest::newRow("renderer gone") << true;
        QTest::newRow("window waiting for its first document") << false;
    }

    void brokenPagesTakeEveryCommand()
    {
        QFETCH(bool, killRenderer);
        // The new window has to come to the front, because the check of AwaitsFirstDocument below
        // asks the current page.
        Profile::Write(Settings::NewWindowActive, true);
        // The answer is held back, so the window stays without a document while the commands run.
        // A quick answer would end that state before it could be tested.
        Server().Stall("/stalled");
        OpenHtml("<button onclick=\"window.open('/stalled')\">Open</button>");
        if (killRenderer) {
            ::kill(static_cast<pid_t>(Page().EnginePage().renderProcessPid()), SIGKILL);
            // The renderer cannot catch SIGKILL, and the browser hears of its end only later.
            // Commands sent before the failed state is seen would not meet a broken page.
            WAIT_FOR_EQUAL(Page().State(), PageStateFailed);
        } else {
            Click("button");
            WAIT_FOR_EQUAL(View().PageCount(), 2);
            QVERIFY(Page().AwaitsFirstDocument());
        }

        for (const CommandId id : {Cmd::GoBack, Cmd::GoForward, Cmd::Stop, Cmd::EditSelectAll, Cmd::EditCopy,
                                   Cmd::AutoScroll, Cmd::DesignMode, Cmd::ViewSource, Cmd::ViewText}) {
            // A command may change the number of pages or the selection, so the target is worked
            // out again before each one: the last page at that moment.
            View().SelectPage(View().PageCount() - 1);
            Execute(id);
            Frame().InvalidateStates();
        }
        // The texts are thrown away. That the lists can be built at all for such a page is what
        // counts here.
        for (const MenuListId list : {MenuListId::BackHistory, MenuListId::ForwardHistory,
                                      MenuListId::Encodings, MenuListId::UpLevels})
            MenuTexts(list);
        VisitEveryPage();
        for (CWebBrowser2* page : View().Pages())
            WaitForLoad(*page);
    }

    // Each row waits until the page's timer has had a few chances after the user's input.
    void timersCannotRideOnAClick_data()
    {
        // None of these targets opens a window itself, so a second page could only come from the
        // timer.
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("target");
        QTest::newRow("button that does nothing") << "<button id=x onclick=''>Nothing</button>"
                                                  << "#x";
        QTest::newRow("link to the page itself") << "<a id=x href=#>Top</a>"
                                                 << "#x";
        QTest::newRow("text field") << "<input id=x>"
                                    << "#x";
    }

    void timersCannotRideOnAClick()
    {
        QFETCH(QString, html);
        QFETCH(QString, target);
        Server().Stall("/popup");
        // The tick is counted before window.open is called, so the count grows whether or not the
        // window is refused.
        OpenHtml(html.toUtf8() +
                 "<script>var ticks = 0; setInterval(() => { ++ticks; window.open('/popup') }, 400)"
                 "</script>");
        Click(target);
        // The count is taken after the click, and the wait asks for at least three more ticks of
        // 400 ms. From 5 it ends at 8, a little over a second after the click.
        const int ticks = Evaluate("ticks").toInt();
        WAIT_UNTIL(Evaluate("ticks").toInt() > ticks + 2);
        // The last tick's request for a window may still be on its way to the browser. The mark
        // comes after it, so the page count below is final.
        WaitForPageMessages(Page());
        QCOMPARE(View().PageCount(), 1);
    }

    void spaceActsAsEnterOnAButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }

    void spaceActsAsEnterOnAButton()
    {
        QFETCH(int, key);
        Server().Stall("/popup");
        OpenHtml("<button onclick=window.open('/popup')>Open it</button>"
                 "<script>addEventListener('mouseup', () => window.clicked = true)</script>");
        // So that the keys go to the page.
        Click("body");
        // The flag shows that the page has dealt with the whole click. If the button were focused
        // earlier, the click on the body could still take the focus away again.
        WAIT_UNTIL(Evaluate("window.clicked").toBool());
        Evaluate("document.querySelector('button').focus()");
        Press(QKeySequence(key));
        WAIT_FOR_EQUAL(View().PageCount(), 2);
        // The stalled window has no title of its own, so its tab shows the text of the button that
        // opened it, followed by dots.
        QCOMPARE(Frame().TabStrip().ItemText(1), "Open it...");
    }

    void aRevivedPageKeepsOurScripts()
    {
        Server().Stall("/popup");
        OpenHtml("<a id=x target=_blank href=/popup>A long link text</a>"
                 "<form action=/sent method=post><textarea name=t></textarea></form>");
        ::kill(static_cast<pid_t>(Page().EnginePage().renderProcessPid()), SIGKILL);
        // The failure has to be seen first, so that Refresh meets a page without a renderer and
        // has to bring up a new one.
        WAIT_FOR_EQUAL(Page().State(), PageStateFailed);
        Execute(Cmd::Refresh);
        // The end of the load is awaited as well as the state, so that the scripts are looked for
        // in the finished document.
        WAIT_UNTIL(Page().State() == PageStateNormal && !Page().IsNavigating());

        // A renderer started anew knows nothing of what the old one was given, so this object must
        // have been put in place again.
        QCOMPARE(Evaluate("typeof external.addFavorite"), "function");
        Click("#x");
        WAIT_FOR_EQUAL(View().PageCount(), 2);
        Click("textarea");
        Type("hi");
        // Return alone only breaks the line in a textarea, and the form has no button. A request
        // to /sent therefore shows that the browser's own handling of Ctrl+Return is at work in
        // the revived page.
        Press(Qt::CTRL | Qt::Key_Return);
        WAIT_UNTIL(!Server().RequestsFor("/sent").isEmpty());
    }

    void aTitleStormChangesTheCaptionAFewTimesASecond()
    {
        // 600 rounds of 200 titles make 120,000 changes, and the single title "Calm" ends them.
        OpenHtml("<script>var left = 600; var storm = setInterval(() => {"
                 "  for (let i = 0; i < 200; ++i) document.title = 'Storm ' + i;"
                 "  if (--left === 0) { clearInterval(storm); document.title = 'Calm'; }"
                 "}, 1)</script>");
        // The spy and the clock start together, so the count and the time cover the same span.
        QSignalSpy captions(&Frame(), &QWidget::windowTitleChanged);
        QElapsedTimer clock;
        clock.start();
        // Holding titles back must not lose the last one: after the storm the caption has to catch
        // up with "Calm".
        WAIT_FOR_EQUAL(Frame().windowTitle(), QString("Calm - ") + Product::FullName);
        QCOMPARE(Frame().TabStrip().ItemText(0), "Calm");
        // The limit is one change for every 200 ms and two more for the ends of the span. A storm
        // of 3000 ms may thus change the caption 2 + 15 = 17 times.
        QVERIFY2(captions.size() <= 2 + clock.elapsed() / 200, qPrintable(QString::number(captions.size())));

        // The history keeps the last title too.
        const Period today{QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addDays(1)};
        const QString site = QUrl(Page().GetLocationURL()).authority(QUrl::FullyEncoded);
        // Each call reads the store again, because the entry may be written some time after the
        // caption has changed.
        const auto pages = [&today, &site] {
            return ReadHistory<QList<HistoryEntry>>(
                CEngine::Instance().History(),
                [today, site](CUrlHistory& store) { return store.Pages({today}, site); });
        };
        WAIT_UNTIL(
            std::ranges::any_of(pages(), [](const HistoryEntry& entry) { return entry.title == "Calm"; }));
    }

    // Each change of a title crosses to the browser, which grew by tens of megabytes a second under such a
    // storm.
    void aTitleStormFromFramesLeavesMemoryAlone()
    {
        // The five frames share one counter in the parent, so each title differs from the one
        // before and counts as a change. The closing script tag is split in two, or the parser
        // would end the outer script there.
        OpenHtml("<script>var sets = 0; for (let f = 0; f < 5; ++f) {"
                 "  const frame = document.createElement('iframe');"
                 "  frame.srcdoc = '<script>setInterval(() => { for (let k = 0; k < 300; ++k)"
                 "    parent.document.title = \"T\" + (++parent.sets) }, 1)<' + '/script>';"
                 "  document.documentElement.append(frame);"
                 "}</script>");
        // The first thousand titles let the frames and the storm get going, so that their start-up
        // cost is part of the baseline.
        WAIT_UNTIL(Evaluate("sets").toInt() > 1000);
        const qint64 before = ResidentBytes();
        WAIT_UNTIL(Evaluate("sets").toInt() > 1'000'000);
        // The peak is used, so memory that swelled and was freed again counts too. 100 MiB over
        // some 999,000 titles leaves about 105 bytes for each.
        QCOMPARE_LT(PeakResidentBytes() - before, 100 * 1024 * 1024);
        WAIT_UNTIL(Frame().windowTitle().startsWith('T'));
    }

    // Each change of address went to the address box, the history and the stored pages, which took one to
    // two cores under a thousand a second.
    void anAddressStormChangesTheAddressAFewTimesASecond()
    {
        // The count goes down after the inner loop, so the addresses run from #storm300-0 to
        // #storm1-19, 6000 in all. The title then marks the end without being a change of address
        // itself.
        OpenHtml("<script>var left = 300; var storm = setInterval(() => {"
                 "  for (let i = 0; i < 20; ++i) history.pushState({}, '', '#storm' + left + '-' + i);"
                 "  if (--left === 0) { clearInterval(storm); document.title = 'Calm'; }"
                 "}, 1)</script>");
        QSignalSpy changes(&Page(), &CBrowserControl::LocationChange);
        QElapsedTimer clock;
        clock.start();
        WAIT_FOR_EQUAL(Page().Title(), "Calm");
        // The same limit as for titles: 2 seconds of storm allow 2 + 10 = 12 changes.
        QVERIFY2(changes.size() <= 2 + clock.elapsed() / 200, qPrintable(QString::number(changes.size())));

        // The engine drops some of a storm by itself. Whichever it took last is shown and kept.
        const QString last = Evaluate("location.href").toString();
        QVERIFY(last.contains("#storm"));
        WAIT_FOR_EQUAL(Frame().GetAddressText(), last);
        // A day on either side keeps the entry inside the period even if midnight passes during
        // the test.
        const Period today{QDateTime::currentDateTime().addDays(-1), QDateTime::currentDateTime().addDays(1)};
        const QString site = QUrl(last).authority(QUrl::FullyEncoded);
        const auto pages = [&today, &site] {
            return ReadHistory<QList<HistoryEntry>>(
                CEngine::Instance().History(),
                [today, site](CUrlHistory& store) { return store.Pages({today}, site); });
        };
        WAIT_UNTIL(std::ranges::any_of(pages(),
                                       [&last](const HistoryEntry& entry) { return entry.address == last; }));
    }

    // A muted page went on calling in a loop, and each call crossed to the browser, which drew the page anew.
    void aMutedPageIsSilentUntilItsNextDocument()
    {
        // Answers are used in the order in which they are queued: the first alert is merely
        // accepted, and in the second the box is ticked that mutes the page.
        Dialogs().OnNext([](QDialog& dialog) { dialog.accept(); });
        Dialogs().OnNext([](QDialog& dialog) {
            dialog.findChild<QCheckBox*>()->setChecked(true);
            dialog.accept();
        });
        // The script waits for onload, so the frame is there when its own confirm is called. That
        // call shows that muting covers the frames as well.
        const QString page =
            Server().ServePage("/muted", "<iframe srcdoc='<p>frame'></iframe><script>onload = () => {"
                                         "  alert(1); alert(2); let n = 0; for (; n < 100000; ++n) alert(n);"
                                         "  document.title = [n, confirm('c'), prompt('p', 'x'), "
                                         "    frames[0].confirm('f')].join() }</script>");
        Open(page);
        // The loop ran to its end, both confirms gave false, and prompt gave null, which join()
        // writes as nothing between two commas.
        WAIT_FOR_EQUAL(Page().Title(), "100000,false,,false");
        QVERIFY(Dialogs().IsDone());

        // The mute ends with the document. This confirm is shown again and accepted, so the title
        // becomes "true"; a page still muted would give "false".
        Dialogs().OnNext([](QDialog& dialog) { dialog.accept(); });
        OpenHtml("<script>onload = () => { document.title = confirm('again') }</script>");
        WAIT_FOR_EQUAL(Page().Title(), "true");
    }

    void directionMarksInATitleTurnNoOtherText()
    {
        // U+202E turns the text after it from right to left, and U+2066 and U+2069 enclose an
        // isolated run. Kept in the title, the override would also turn the product name that
        // follows in the caption, so only the letters may remain.
        OpenHtml("<title>\u202eRTL\u2066x\u2069</title>");
        WAIT_FOR_EQUAL(Frame().windowTitle(), QString("RTLx - ") + Product::FullName);
    }

    // As an empty title does.
    void aTitleThatShowsNothingGivesWayToTheAddress()
    {
        // Three zero-width spaces make a title that is not empty by its length but draws nothing,
        // so a plain test for emptiness would let it through.
        const QString blank = Server().ServePage("/blank", "<title>\u200b\u200b\u200b</title>");
        Open(blank);
        WAIT_FOR_EQUAL(Frame().TabStrip().ItemText(0), blank);
        // The first two items are the entry for closed windows and a separator, so mid(2) leaves
        // just the pages.
        QCOMPARE(MenuTexts(MenuListId::Windows).mid(2), QStringList(blank));
        View().Navigate(Server().ServePage("/next", "<title>Next</title>"));
        WaitForLoad(Page());
        QCOMPARE(MenuTexts(MenuListId::BackHistory), QStringList(blank));
        Execute(Cmd::GoBack);
        WAIT_FOR_EQUAL(Page().GetLocationURL(), blank);
        WAIT_FOR_EQUAL(Frame().TabStrip().ItemText(0), blank);
        View().ClosePage(0);
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of reading past the end.
        QCOMPARE(MenuTexts(MenuListId::ClosedPages).value(0), blank);
    }

    void unaskedFavoritesStopAtTheCapForTheWholePage()
    {
        OpenHtml("");
        QSignalSpy calls(&Page(), &CBrowserControl::AddFavoriteCalled);
        // Frames of documents from the server: the engine gives the external object to a written frame only
        // now and then.
        for (int i = 0; i < 12; ++i) {
            // The counter goes up only after addFavorite has returned, so it tells how many frames
            // have made their call.
            Server().ServePage(QString("/frame%1").arg(i), "<script>external.addFavorite('http://a.test/" +
                                                               QByteArray::number(i) +
                                                               "', 'A'); ++parent.calls</script>");
        }
        Page().Navigate(Server().ServePage("/frames", "<script>var calls = 0; for (let i = 0; i < 12; ++i) {"
                                                      "  const frame = document.createElement('iframe');"
                                                      "  frame.src = '/frame' + i;"
                                                      "  document.documentElement.append(frame);"
                                                      "}</script>"));
        WaitForLoad(Page());
        Dialogs().OnNext([](QDialog& dialog) { dialog.reject(); });
        WAIT_FOR_EQUAL(Evaluate("calls").toInt(), 12);
        // Each of the twelve frames calls once, so a cap kept for each frame would let all twelve
        // through. Five shows that they share one allowance.
        WAIT_FOR_EQUAL(calls.size(), 5);

        // Loading the same address again starts a new allowance: five more calls pass, which makes
        // ten in all. The page's own counter starts from 0 in the new document.
        Page().Navigate(Page().GetLocationURL());
        WaitForLoad(Page());
        WAIT_FOR_EQUAL(Evaluate("calls").toInt(), 12);
        WAIT_FOR_EQUAL(calls.size(), 10);
    }

    void aBackgroundPageShowsItselfBeforeItAsks_data()
    {
        // The questions are placed inside a double-quoted onclick attribute, so they may hold
        // single quotes only.
        QTest::addColumn<QString>("question");
        QTest::newRow("message") << "alert('Me')";
        QTest::newRow("confirmation") << "confirm('Me?')";
        QTest::newRow("favourite") << "external.addFavorite('http://a.test/', 'Me')";
    }

    void aBackgroundPageShowsItselfBeforeItAsks()
    {
        QFETCH(QString, question);
        // The delay of 1500 ms gives the test time to open another page in front before the
        // question comes.
        OpenHtml("<button onclick=\"setTimeout(() => " + question.toUtf8() + ", 1500)\">Later</button>");
        Click("button");
        OpenHtml("<title>Other</title>");
        QCOMPARE(View().CurrentIndex(), 1);
        // The index is read while the dialog is open, which shows that the page came to the front
        // before it asked and not afterwards.
        Dialogs().OnNext([this](QDialog& dialog) {
            QCOMPARE(View().CurrentIndex(), 0);
            dialog.reject();
        });
        WAIT_UNTIL(Dialogs().IsDone());
        QCOMPARE(View().CurrentIndex(), 0);
    }

    void aPageDragCopiesNoFile()
    {
        const QString secret = PutFile(QDir::homePath() + "/secret.png", "secret");
        OpenHtml("<div id=x draggable=true style='width:200px;height:100px;background:red' "
                 "ondragstart=\"event.dataTransfer.setData('text/uri-list', 'file://" +
                 secret.toUtf8() +
                 "')\">Drag</div><div id=y style='width:400px;height:200px;background:blue'></div>");
        // The pointer is moved on the real screen, so the centre of the box is turned from page to
        // screen coordinates. A box at x 8 that is 200 wide has its centre at 108. With var, the
        // second call may declare r again in the same page.
        const auto centre = [this](const QString& id) {
            const QVariantList box =
                Evaluate("var r = document.getElementById('" + id +
                         "').getBoundingClientRect(); [r.x + r.width / 2, r.y + r.height / 2]")
                    .toList();
            return Page().mapToGlobal(QPoint(box[0].toInt(), box[1].toInt()));
        };
        const QPoint from = centre("x");
        const QPoint to = centre("y");
        Click("#y");
        auto drag = std::make_unique<QProcess>();
        // The move by 20 pixels with the button down goes past the distance at which a drag
        // begins. The pauses let the page keep up, and the last 5 pixels give the target one more
        // move before the drop. It runs as a separate process, so this one stays free to handle
        // the events.
        drag->start("xdotool", {"mousemove",
                                "--sync",
                                QString::number(from.x()),
                                QString::number(from.y()),
                                "mousedown",
                                "1",
                                "sleep",
                                "0.3",
                                "mousemove",
                                QString::number(from.x() + 20),
                                QString::number(from.y() + 20),
                                "sleep",
                                "0.3",
                                "mousemove",
                                QString::number(to.x()),
                                QString::number(to.y()),
                                "sleep",
                                "0.3",
                                "mousemove",
                                QString::number(to.x() + 5),
                                QString::number(to.y()),
                                "sleep",
                                "0.3",
                                "mouseup",
                                "1"});
        WAIT_UNTIL(drag->state() == QProcess::NotRunning);
        // Inside the program a file's address is a link like any other.
        WAIT_FOR_EQUAL(Addresses().value(1), QUrl::fromLocalFile(secret).toString());
        // The folder is looked at only after the link has opened, since until then it is not known
        // that the drop was taken at all.
        QCOMPARE(QDir(Folders::Pictures()).entryList(QDir::Files), QStringList());
    }

    void scriptAddressesFromOutsideRunNothing()
    {
        const QString script = ScriptThatLeavesATrace();
        const QString shortcut =
            PutFile(QDir::homePath() + "/run.url", "[InternetShortcut]\nURL=" + script.toUtf8() + "\n");
        // The script comes in two ways, as a bare address and inside a shortcut file. Each gets a
        // run of the program to itself, ended before the next begins.
        for (const QString& argument : {script, shortcut}) {
            Start({argument});
            QVERIFY2(!AnyPageHasRunTheScript(), qPrintable(argument));
            Quit();
        }

        OpenHtml("<title>Site</title>");
        // This second process hands its argument to the running browser and ends. Its exit does
        // not tell that the address has been dealt with; the page "After" settles that below.
        QVERIFY(WaitForExit(*Launch({shortcut})));
        QVERIFY(WaitForExit(*Launch({script})));
        // Handed-over addresses are taken in turn, so once this one has loaded the two above have been.
        QVERIFY(WaitForExit(*Launch({Server().ServePage("/after", "<title>After</title>")})));
        // Its request alone is not enough: a title set before its document arrives would be lost with the old
        // one.
        WAIT_UNTIL(
            std::ranges::any_of(View().Pages(), [](CWebBrowser2* page) { return page->Title() == "After"; }));
        QVERIFY(!AnyPageHasRunTheScript());
        // The user gives only the path here. The script is still the file's content, so it counts
        // as coming from outside.
        Dialogs().OnNext<COpenUrlDlg>([&](COpenUrlDlg& dialog) {
            dialog.findChild<QComboBox*>()->setEditText(shortcut);
            dialog.accept();
        });
        Execute(Cmd::Open);
        QVERIFY(!AnyPageHasRunTheScript());

        // Typed, it acts as in the address box.
        Dialogs().OnNext<COpenUrlDlg>([&](COpenUrlDlg& dialog) {
            dialog.findChild<QComboBox*>()->setEditText(script);
            dialog.accept();
        });
        Execute(Cmd::Open);
        // Here the request has to arrive, which also proves that the script does leave its trace,
        // so that its absence in the checks above has meaning.
        WAIT_UNTIL(!Server().RequestsFor("/ran").isEmpty());
    }

    void outsideTextsGiveTipsOfAFewLines()
    {
        // 16,000 times 13 characters and 2000 more make a title of 210,000. The run of x has no
        // space at which a line could break.
        OpenHtml("<script>document.title = 'A long title '.repeat(16000) + 'x'.repeat(2000)</script>");
        CPageTabStrip& tabs = Frame().TabStrip();
        WAIT_UNTIL(tabs.ItemText(0).startsWith("A long title"));
        const QPoint point = tabs.ItemRect(0).center();
        // The event is sent straight to the tab strip, so the test depends neither on a resting
        // pointer nor on the delay before a tip.
        QHelpEvent help(QEvent::ToolTip, point, tabs.mapToGlobal(point));
        QApplication::sendEvent(&tabs, &help);
        // Qt's tip window is a private class, so it is found by its class name among the visible
        // top-level windows. The result is null while no tip is shown, which lets the caller wait
        // for it.
        const auto shownTip = [] {
            const auto windows = QApplication::topLevelWidgets();
            const auto tip = std::ranges::find_if(windows, [](QWidget* window) {
                return window->inherits("QTipLabel") && window->isVisible();
            });
            return tip == windows.end() ? nullptr : *tip;
        };
        WAIT_UNTIL(shownTip());
        // With a line spacing of 15 pixels the tip may be 105 high.
        QCOMPARE_LE(shownTip()->height(), 7 * shownTip()->fontMetrics().lineSpacing()); // with its margins
        QToolTip::hideText();
    }
};

REGISTER_TEST(HostilePagesTest);
#include "HostilePagesTest.moc"
