/*
 * Drives the tab strip, its menus, the drop-down lists and the ring of closed pages with mouse,
 * wheel, key and drop events, and checks where the pages end up. Many tests open pages named by
 * single letters, act on them and compare Row(), one string that shows the order, the current page
 * and whether page list and tabs agree. The menu helpers wait for a popup, click an item in it and
 * then drain the event queue, since a chosen command runs only after the menu has closed. Indexes
 * shift as pages come and go, so a number in a test refers to the row as it stands at that step.
 */
#include "support/BrowserTest.h"

#include <QDrag>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSpontaneKeyEvent>
#include <QToolButton>
#include <QWheelEvent>

class PageListTest : public CBrowserTest
{
    Q_OBJECT

    QString Named(QChar letter)
    {
        // The letter is both the path and the title: 'a' is served at /a with the title "a". Row()
        // reads the last character of the address, so a name has to be one character long.
        return Server().ServePage(QString('/') + letter, "<title>" + QString(letter).toUtf8() + "</title>");
    }

    void OpenPages(const QString& letters)
    {
        // Pages open in the order of the letters, and the last one ends up current: "ab" gives
        // "a[b]".
        for (const QChar letter : letters)
            Open(Named(letter));
    }

    // As in "a[b]c", where b is current. A page that is out of step with its tab shows as "?".
    QString Row() const
    {
        // Three things must agree for a page to show its name: its own index, its visibility and
        // the selected tab. If b in "a[b]c" were current but hidden, the row would read "a[?]c". A
        // blank page shows as "-", so a lone one gives "[-]".
        QString row;
        for (int i = 0; i < View().PageCount(); ++i) {
            const bool current = i == View().CurrentIndex();
            const bool inStep = Page(i).Index() == i && Page(i).isVisible() == current &&
                                (Tabs().SelectedTab() == i) == current;
            const QString name = !inStep ? "?" : Page(i).IsBlank() ? "-" : Page(i).GetLocationURL().right(1);
            row += current ? '[' + name + ']' : name;
        }
        return row;
    }

    CPageTabStrip& Tabs() const { return Frame().TabStrip(); }
    QPoint Tab(int index) const { return Tabs().ItemRect(index).center(); }
    QPoint Glyph(int index) const { return Tabs().GlyphBox(index).center(); }
    // Four pixels from the right edge, halfway down. Tests use it as a place that belongs to no
    // tab; when the strip overflows, the scroll arrows are there.
    QPoint BesideTheTabs() const { return {Tabs().width() - 4, Tabs().height() / 2}; }
    // Asks the strip what lies at its left edge, so the answer changes as the strip scrolls.
    int FirstShownTab() const { return Tabs().HitTest({4, Tabs().height() / 2}); }

    // Through the window, which turns a right press into a request for the menu.
    QMenu& RightClickTabs(const QPoint& point) const
    {
        QTest::mouseClick(Frame().windowHandle(), Qt::RightButton, {}, Tabs().mapTo(&Frame(), point));
        // The wait sits in a void lambda because this method returns a reference, and a check that
        // leaves its function with a bare return could not stand here directly.
        [&] { WAIT_UNTIL(qobject_cast<QMenu*>(QApplication::activePopupWidget())); }();
        return *qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Finds the item by the command id in its data, so the wording of the menu does not matter.
    // The click goes to the item's place in the popup, as a user's would.
    void Choose(QMenu& menu, CommandId id) const
    {
        const QList<QAction*> actions = menu.actions();
        const auto action =
            std::find_if(actions.begin(), actions.end(), [id](QAction* a) { return a->data() == id; });
        QVERIFY(action != actions.end());
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(*action).center());
        // The menu has to be gone before the queue is drained, or the caller could look at the
        // pages before the command has run.
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QCoreApplication::processEvents(); // the command is queued
    }

    // Compares the whole text, including any & that marks a shortcut letter, and gives the first
    // match, or null when there is none.
    QAction* ItemNamed(QMenu& menu, const QString& text) const
    {
        const QList<QAction*> actions = menu.actions();
        const auto action = std::ranges::find(actions, text, &QAction::text);
        return action == actions.end() ? nullptr : *action;
    }

    // As the user does it: the menu stays open while `meanwhile` runs, and its item is then clicked.
    void ChooseFromDropDown(CommandId button, const std::function<QString(QMenu&)>& meanwhile) const
    {
        // Several buttons may carry the same command, so the one wanted must also be visible and
        // have a separate arrow part that opens a menu.
        const QList<QToolButton*> buttons = Frame().findChildren<QToolButton*>();
        const auto found = std::ranges::find_if(buttons, [button](QToolButton* each) {
            return each->isVisible() && each->defaultAction() && each->defaultAction()->data() == button &&
                   each->popupMode() == QToolButton::MenuButtonPopup;
        });
        QVERIFY(found != buttons.end());
        bool chosen = false;
        // The drop-down runs an event loop of its own.
        QTimer::singleShot(0, this, [&] {
            // This runs inside the menu's event loop. It had to be queued before the click below,
            // because that click does not return until the menu closes.
            [&] { WAIT_UNTIL(qobject_cast<QMenu*>(QApplication::activePopupWidget())); }();
            auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // `meanwhile` runs first and returns the text to look for, so the lookup sees the menu
            // as it is after the wait.
            QAction* item = ItemNamed(menu, meanwhile(menu));
            // Without a match the menu must still be closed, or the click that opened it would
            // never return. `chosen` then stays false and fails the check after the click.
            if (item)
                QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
            else
                menu.close();
            chosen = item != nullptr;
        });
        // Three pixels from the right edge is the arrow part; a click further left would trigger
        // the button's own command instead.
        QTest::mouseClick(*found, Qt::LeftButton, {}, {(*found)->width() - 3, (*found)->height() / 2});
        QVERIFY(QTest::qWaitFor([&] { return !QApplication::activePopupWidget(); }));
        QVERIFY(chosen);
        QCoreApplication::processEvents(); // the command is queued
    }

private Q_SLOTS:
    void newPagesArePlacedAsTheOptionsSay()
    {
        OpenPages("ab");
        // With a current, a page opened behind goes right after it and not to the end: "[a]b"
        // becomes "[a]cb".
        View().SelectPage(0);
        Open(Named('c'), OpenBehind);
        QCOMPARE(Row(), "[a]cb");
        QCOMPARE(Tabs().ItemImage(1), TabImageLoaded);
        QCOMPARE(Frame().windowTitle(), "a - Wayfarer Browser");

        // With these two settings the new page goes to the end and becomes current, although the
        // call still asks for OpenBehind.
        theApp->m_bNewWindowFollow.Set(false);
        theApp->m_bNewWindowActive.Set(true);
        Open(Named('d'), OpenBehind);
        QCOMPARE(Row(), "acb[d]");
        QCOMPARE(Frame().GetAddressText(), Named('d'));
    }

    // A page whose first load is still waiting for an answer shows nothing yet, but must not be
    // taken for a blank one. The first address takes over the start page; the second would replace
    // it too if a loading page counted as blank, and the row would be "[b]".
    void aLoadingPageIsNotBlank()
    {
        Start();
        for (const char* path : {"/a", "/b"})
            View().OpenPage(Server().Stall(path), ReuseBlank);
        QCOMPARE(Row(), "[a]b");
        // Closing a leaves b current. Reopening brings a back behind b, so a page that never
        // finished loading is still remembered by its address.
        Execute(Cmd::ClosePage);
        Execute(Cmd::ReopenClosed);
        QCOMPARE(Row(), "[b]a");
    }

    void aStoppedFirstLoadCanBeTriedAgain()
    {
        Start();
        const QString address = Server().Stall("/a");
        Page().Navigate(address);
        // Stop has to interrupt a load under way, so the test waits until the request has reached
        // the server.
        WAIT_UNTIL(!Server().RequestsFor("/a").isEmpty());
        Execute(Cmd::Stop);
        WaitForLoad(Page());
        QCOMPARE(Frame().GetAddressText(), address);

        // Puts a real page at the address that stalled before, so that Refresh can succeed this
        // time.
        Named('a');
        Execute(Cmd::Refresh);
        WAIT_UNTIL(Page().Title() == "a");

        // With a page on show, the address is that page's.
        Page().Navigate(Server().Stall("/b"));
        WAIT_UNTIL(!Server().RequestsFor("/b").isEmpty());
        Execute(Cmd::Stop);
        WAIT_UNTIL(Frame().GetAddressText() == address && Row() == "[a]");
    }

    // The menu is opened on b at index 1, and the row then changes under it: "[a]bc", "[a]edbc"
    // and, once e at index 1 is closed, "[a]dbc". The command must still close b, now at index 2.
    // A menu that kept the index would close d and leave "[a]bc".
    void theTabMenuStaysWithItsPage()
    {
        OpenPages("abc");
        View().SelectPage(0);
        QMenu& menu = RightClickTabs(Tab(1));
        Open(Named('d'), OpenBehind);
        Open(Named('e'), OpenBehind);
        View().ClosePage(1);
        Choose(menu, Cmd::CloseTab);
        QCOMPARE(Row(), "[a]dc");
        // The page the menu was opened for is gone, so the same command without a new menu must
        // close nothing, neither the current page nor the one now at that index.
        Execute(Cmd::CloseTab);
        QCOMPARE(Row(), "[a]dc");
    }

    void eachOpeningOfTheTabMenuActsOnTheTabClickedThen()
    {
        OpenPages("abcd");
        QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tab(1));
        // Dismissing the menu must also drop its tab. The next menu opens beside the tabs and so
        // acts on the current page b, not on d from this one.
        QTest::keyClick(&RightClickTabs(Tab(3)), Qt::Key_Escape);
        Choose(RightClickTabs(BesideTheTabs()), Cmd::LockTab);
        QVERIFY(Page(1).IsLocked());
        QVERIFY(!Page(3).IsLocked());

        Choose(RightClickTabs(Tab(2)), Cmd::LockTab);
        QVERIFY(Page(2).IsLocked());
        // "This" is the current page b again. Of the others, a and d close, while c stays because
        // it is locked.
        Choose(RightClickTabs(BesideTheTabs()), Cmd::CloseAllButThis);
        QCOMPARE(Row(), "[b]c");
    }

    void closingReturnsToThePreviousPageAndSparesLockedOnes()
    {
        OpenPages("abcd");
        // The order of visits is now d, c, a. Closing a therefore returns to c, not to its
        // neighbour b.
        View().SelectPage(2);
        View().SelectPage(0);
        Press(Qt::CTRL | Qt::Key_W);
        QCOMPARE(Row(), "b[c]d");

        Page(2).SetLocked(true);
        Execute(Cmd::CloseOthers);
        QCOMPARE(Row(), "[c]d");
        Execute(Cmd::CloseAll);
        QCOMPARE(Row(), "[d]");
        // The name cannot resolve, so the load fails. The tab of a locked page must go on showing
        // the lock rather than a sign of the failure.
        Page().Navigate("http://nowhere.invalid/");
        WaitForLoad(Page());
        QCOMPARE(Tabs().ItemImage(0), TabImageLocked);

        Page().SetLocked(false);
        // With no lock left, closing everything still leaves one blank page, and the address box
        // has the focus, ready for typing.
        Execute(Cmd::CloseAll);
        QCOMPARE(Row(), "[-]");
        QVERIFY(Frame().AddressBox().hasFocus());
    }

    void theMouseWorksTheTabs()
    {
        OpenPages("abcdef");
        QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Tab(1));
        QCOMPARE(Row(), "a[b]cdef");
        QCOMPARE(Frame().windowTitle(), "b - Wayfarer Browser");

        // A press on the glyph that is released outside the strip must not close the tab.
        QTest::mousePress(&Tabs(), Qt::LeftButton, {}, Glyph(0));
        QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, {-5, -5});
        Page(2).SetLocked(true);
        // Neither a middle click nor a Ctrl click may close the locked page c, so the row stays as
        // it was.
        QTest::mouseClick(&Tabs(), Qt::MiddleButton, {}, Tab(2));
        QTest::mouseClick(&Tabs(), Qt::LeftButton, Qt::ControlModifier, Tab(2));
        QCOMPARE(Row(), "a[b]cdef");
        // On a locked tab the glyph unlocks and does not close. Only the next click on it, below,
        // closes c.
        QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Glyph(2));
        QVERIFY(!Page(2).IsLocked());

        QTest::mouseClick(&Tabs(), Qt::LeftButton, {}, Glyph(2));
        // The indexes follow the row: with c gone it is "a[b]def"; closing 0 gives "[b]def", and 3
        // is then f.
        QTest::mouseClick(&Tabs(), Qt::MiddleButton, {}, Tab(0));
        QTest::mouseClick(&Tabs(), Qt::LeftButton, Qt::ControlModifier, Tab(3));
        QCOMPARE(Row(), "[b]de");
        QTest::mouseDClick(Frame().windowHandle(), Qt::LeftButton, {}, Tabs().mapTo(&Frame(), Tab(2)));
        QCOMPARE(Row(), "[b]d");

        // Where the button goes up decides.
        QTest::mousePress(&Tabs(), Qt::LeftButton, {}, BesideTheTabs());
        QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, Tab(1));
        QCOMPARE(Row(), "b[d]");
        QTest::mousePress(&Tabs(), Qt::LeftButton, {}, Tab(0));
        QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, BesideTheTabs());
        QCOMPARE(Row(), "b[d]");
    }

    void theWheelScrollsATabStripThatOverflows()
    {
        Start();
        Frame().showNormal();
        Frame().resize(Frame().minimumSizeHint().width(), Frame().height());
        // Adds blank pages until the last tab ends beyond three strip widths, which leaves room
        // for several notches before the end of the strip is reached.
        while (Tabs().ItemRect(View().PageCount() - 1).right() < 3 * Tabs().width())
            View().OpenPage(BlankAddress, OpenBehind);
        const int last = View().PageCount() - 1;
        // Through the window, which hands the wheel to the widget under the pointer; marked as the desktop's,
        // so that it passes on from a child that ignores it to its parent.
        const auto turnOver = [this](QPoint point, QPoint angle) {
            point = Tabs().mapTo(&Frame(), point);
            QWheelEvent wheel(point, Frame().mapToGlobal(point), {}, angle, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(Frame().windowHandle(), &wheel);
        };
        // The tabs move under the pointer with each turn, so the place is worked out anew from the
        // first tab on show.
        const auto turn = [&](QPoint angle) { turnOver(Tab(FirstShownTab()), angle); };
        QCOMPARE(FirstShownTab(), 0);

        // A notch is 120 units and moves the strip by as many tabs as the system scrolls lines.
        // With 3 lines the first tab goes 0, 3, 0, 3, 6 and 3 through the checks below.
        const int notch = QApplication::wheelScrollLines();
        turn({0, -120});
        QCOMPARE(FirstShownTab(), notch);
        turnOver(BesideTheTabs(), {0, 120}); // over the scroll arrows
        QCOMPARE(FirstShownTab(), 0);
        turn({0, -120});
        for (int step = 0; step < 4; ++step)
            turn({0, -30}); // a touchpad turns a notch in small steps
        // Four steps of 30 make up one notch, so the strip has to add up small turns and not drop
        // them.
        QCOMPARE(FirstShownTab(), 2 * notch);
        turn({120, 0});
        QCOMPARE(FirstShownTab(), notch);
        // As many notches as there are tabs is more than enough, so this also checks that the
        // strip stops with its last tab on show.
        for (int notches = 0; notches < last; ++notches)
            turn({0, -120});
        QCOMPARE(Tabs().HitTest(Tab(last)), last);
        QVERIFY(FirstShownTab() > 2 * notch);

        // To the bar, when there is nothing to scroll
        while (View().PageCount() > 1)
            View().ClosePage(0);
        // Sent straight to the strip, so that the event's accepted flag tells what the strip
        // itself did with it.
        QWheelEvent wheel(Tab(0), Tabs().mapToGlobal(Tab(0)), {}, {0, -120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Tabs(), &wheel);
        QVERIFY(!wheel.isAccepted());
    }

    void dropsNavigateButNeverRunScripts()
    {
        OpenPages("ab");
        QMimeData data;
        // The leading space and the mixed case must not hide the script scheme. The drops go to
        // b's own tab and to the address box, and b's title must stay "b".
        data.setText(" JavaScript:document.title='run'");
        Drop(Tabs(), data, Tab(1));
        Drop(Frame().AddressBox(), data);
        QCOMPARE(Evaluate("document.title"), "b");

        // A drop on tab 0 loads c in place of a without selecting it. A drop on the address box
        // opens c behind the current page b, which makes "c[b]c".
        data.setText(Named('c'));
        Drop(Tabs(), data, Tab(0));
        Drop(Frame().AddressBox(), data);
        QCOMPARE(Row(), "c[b]c");
    }

    void aTabPulledOffTheStripTakesItsAddressAlong()
    {
        OpenPages("ab");
        QStringList dragged;
        const auto pull = [&](QPoint to, Qt::KeyboardModifiers keys) {
            // A drag runs an event loop until it ends, so this is queued before the mouse moves.
            // It notes the dragged text, if there is a drag, and Escape then ends it.
            QTimer::singleShot(0, this, [&] {
                if (const auto* drag = Tabs().findChild<QDrag*>())
                    dragged << drag->mimeData()->text();
                QTest::keyClick(&Frame(), Qt::Key_Escape);
            });
            QTest::mousePress(&Tabs(), Qt::LeftButton, {}, Tab(0));
            QTest::mouseMove(&Tabs(), Tab(0) + QPoint(2, 2));
            // Built by hand because QTest::mouseMove takes no modifier keys, and the Alt pull
            // needs one.
            QMouseEvent move(QEvent::MouseMove, to, Tabs().mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             keys);
            QApplication::sendEvent(&Tabs(), &move);
            QTest::mouseRelease(&Tabs(), Qt::LeftButton, {}, to);
            // Nothing of this pull may be left over for the next, such as the timer when no drag
            // has started.
            QCoreApplication::processEvents();
        };
        pull(Tab(0) + QPoint(0, Tabs().height()), {});
        pull(Tab(1), Qt::AltModifier);
        pull(Tab(1), {}); // along the strip
        // Two of the three pulls start a drag: off the strip, and along it with Alt held. Both
        // carry the address of page 0, although b is current.
        QCOMPARE(dragged, QStringList(2, Page(0).GetLocationURL()));
        QCOMPARE(Row(), "a[b]");
    }

    void tabsShrinkUntilTheyAreNarrow()
    {
        // The first and third widths fit into 815 when taken as often as the second argument says:
        // 6 * 133 = 798 and 10 * 80 = 800. The others do not, with 20 * 57 = 1140 and 100 * 20 =
        // 2000. The third argument is no lower limit, since 200 gives 20.
        QCOMPARE(FitTabWidths(815, 6, 100), 133);
        QCOMPARE(FitTabWidths(815, 20, 57), 57);
        QCOMPARE(FitTabWidths(815, 10, 57), 80);
        QCOMPARE(FitTabWidths(815, 100, 200), 20);
    }

    void theRingKeepsFifteenAndClosesGaps()
    {
        ClosedPageRing ring;
        for (char letter = 'a'; letter <= 'r'; ++letter)
            ring.Push(QChar(letter), {});
        // Eighteen pushes leave the newest fifteen, d to r. Slots() runs from the newest, so entry
        // 3 is o, after r, q and p. Its removal leaves fourteen with no gap between p and n.
        ring.Remove(ring.Slots()[3]);

        QString newestFirst;
        for (const int slot : ring.Slots())
            newestFirst += ring.Address(slot);
        QCOMPARE(newestFirst, "rqpnmlkjihgfed");
    }

    // The page goes on while its Back list is open. The item is the entry that it showed.
    void aTravelItemGoesToTheEntryItShowed()
    {
        OpenHtml("<title>s0</title><script>let n = 0; const push = setInterval(() => {"
                 "  history.pushState(null, '', '?s' + ++n); document.title = 's' + n;"
                 "  if (n === 12) clearInterval(push); }, 150)</script>");
        WAIT_UNTIL(Page().Title() == "s7");
        // At s7 the top of the Back list is s6. The page then moves on to s12 with the menu open,
        // and an item that only meant "one step back" would now lead to s11.
        ChooseFromDropDown(Cmd::GoBack, [this](QMenu& menu) {
            const QString top = menu.actions().value(0)->text();
            [&] { WAIT_UNTIL(Page().Title() == "s12"); }();
            return top;
        });
        WAIT_UNTIL(!Page().GetLocationURL().endsWith("?s12"));
        // Gives a second, unwanted step time to show up before the address is checked. The address
        // is used because nothing in the page sets the title back.
        QTest::qWait(300);
        QVERIFY2(Page().GetLocationURL().endsWith("?s6"), qPrintable(Page().GetLocationURL()));
    }

    void aPageThatClosedWhileTheWindowListWasOpenIsNotChosen()
    {
        OpenPages("abcd");
        View().SelectPage(0);
        Evaluate(Page(1), "setTimeout(() => window.close(), 300)");
        QMenuBar* bar = Frame().menuBar();
        const QList<QAction*> menus = bar->actions();
        const auto windows =
            std::ranges::find_if(menus, [](QAction* each) { return each->text() == "&Window"; });
        QVERIFY(windows != menus.end());
        // A menu bar opens its menu without a nested event loop, so the test can go on here and
        // needs no timer as the drop-down does.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(*windows).center());
        WAIT_UNTIL(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto& menu = *qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* item = ItemNamed(menu, "b");
        QVERIFY(item);
        // The item for b was found while b was open and is clicked after b has gone. Page c now
        // has b's old index 1, and must not be chosen in its place.
        WAIT_FOR_EQUAL(View().PageCount(), 3);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
        QVERIFY(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }));
        QCoreApplication::processEvents();
        QCOMPARE(Row(), "[a]cd");
    }
};

REGISTER_TEST(PageListTest);
#include "PageListTest.moc"
