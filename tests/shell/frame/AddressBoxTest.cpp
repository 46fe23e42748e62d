/*
 * Drives the address box with keys and clicks, as a user would, and checks which pages open, what
 * the box then shows or selects, and which addresses are remembered. Go() is the common path: it
 * focuses the box, types and presses Return, with modifier keys if asked. The remembered addresses
 * are filled before Start(), which reads them, and are read back after Quit() or, in the case of a
 * kill, from the store's file and the next start.
 */
#include "common/TypedUrls.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Profile.h"
#include "support/BrowserTest.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

class AddressBoxTest : public CBrowserTest
{
    Q_OBJECT

    void Go(const QString& text, Qt::KeyboardModifiers keys = {})
    {
        Press(Qt::ALT | Qt::Key_D);
        Type(text);
        Press(keys | Qt::Key_Return);
    }

    QString Selected() const { return Frame().AddressBox().lineEdit()->selectedText(); }

private Q_SLOTS:
    void typedAddressesOpenPagesAndAreRemembered()
    {
        const QString first = Server().ServePage("/", "first");
        const QString second = Server().ServePage("/second", "second");
        Start();
        Go(first);
        WaitForLoad(Page());
        QVERIFY(View().isAncestorOf(QApplication::focusWidget()));

        Go(second);
        QCOMPARE(Addresses(), QStringList({first, second}));
        // The second page opened behind the first, so the box has gone back to the address of the
        // page in front, selected for the next typing.
        QCOMPARE(Selected(), first);

        Execute(Cmd::NewOnAddress);
        // The command before this switches to loading in the current page, so the count stays at
        // two. The capitals and the added slash make no third entry below: the address counts as
        // the one already known, and the newest comes first.
        Go(second.toUpper() + '/');
        QCOMPARE(View().PageCount(), 2);
        Quit();
        QCOMPARE(TypedUrls::Load(), QStringList({second, first}));
    }

    // Each is stored a moment after it was typed, as a kill leaves no time at exit.
    void typedAddressesSurviveAKill()
    {
        const auto program = Launch({Server().ServePage("/", "<title>Loaded</title>")});
        WAIT_UNTIL(OutputOf("xdotool", {"getactivewindow", "getwindowname"}).contains("Loaded"));
        // Looks for the address in the bytes of the file on disk, as the other process would leave
        // them if it were killed at this moment.
        const auto stored = [] {
            return QString::fromUtf8(ReadFile(Profile::Path(Store::Web)).value_or(""));
        };
        QStringList typed;
        for (int i = 0; i < 3; ++i) {
            typed.append(Server().ServePage(QString("/typed%1").arg(i), "typed"));
            // Keys sent before the box has the focus reach the page, so a lost try is made again.
            const auto arrived = [&] { return stored().contains(typed.last()); };
            constexpr int Tries = 5;
            // Each of the five tries waits a fifth of PatienceMs, so all of them together take no
            // longer than one ordinary wait.
            for (int tries = 0; tries < Tries && !arrived(); ++tries) {
                OutputOf("xdotool", {"key", "ctrl+l"});
                OutputOf("xdotool", {"type", typed.last()});
                OutputOf("xdotool", {"key", "Return"});
                (void)QTest::qWaitFor(arrived, PatienceMs / Tries);
            }
            QVERIFY(arrived());
        }
        program->kill();
        QVERIFY(program->waitForFinished());

        Start();
        // The newest comes first. Only the first three entries are compared, so whatever else the
        // box lists does not matter.
        QCOMPARE(Frame().AddressBox().Items().mid(0, 3), QStringList({typed[2], typed[1], typed[0]}));
    }

    // The server gets the password; the box, the caption and the typed addresses do not.
    void aPasswordInATypedAddressIsShownNowhere()
    {
        // The empty title leaves the caption no title to show in place of the address, so a leaked
        // password could appear there.
        const QString address = Server().ServePage("/p", "<title></title>");
        // The user name stays visible; only the password and its colon are dropped.
        const QString shown = QString(address).replace("http://", "http://ann@");
        Start();
        Go(QString(address).replace("http://", "http://ann:secret@"));
        WaitForLoad(Page());
        QCOMPARE(Server().RequestsFor("/p").size(), 1);
        QCOMPARE(Frame().GetAddressText(), shown);
        QCOMPARE(Page().GetLocationURL(), shown);
        QVERIFY2(!Frame().windowTitle().contains("secret"), qPrintable(Frame().windowTitle()));
        View().Navigate(Server().ServePage("/next", ""));
        WaitForLoad(Page());
        // Going on to another page puts the address into the Back list, one more place where the
        // password must not appear.
        QCOMPARE(MenuTexts(MenuListId::BackHistory), QStringList(shown));
        Quit();
        QCOMPARE(TypedUrls::Load(), QStringList({shown}));
    }

    // As the URL standard reads an address, and as the engine would do with one that it was given.
    void aPastedAddressLosesItsLineBreaksAndBlankTextGoesNowhere()
    {
        const QString address = Server().ServePage("/frame.htmlx", "<title>f</title>");
        Start();
        // The leading space and the line ends go, and so does the tab inside the name:
        // "frame.html", tab, "x" becomes /frame.htmlx. The text is set directly, since typed
        // Return keys would act at once.
        Frame().AddressBox().setEditText(" " + Server().Url("/") + "\nframe.html\tx\r\n");
        Press(Qt::Key_Return);
        WaitForLoad(Page());
        QCOMPARE(Server().RequestsFor("/frame.htmlx").size(), 1);
        QCOMPARE(Page().GetLocationURL(), address);

        // U+3000 is the wide space of East Asian text, and counts as blank too. Both ways to go,
        // Return and the command, must leave the page and the remembered addresses alone.
        for (const char* blank : {"   ", "\t\n", "\u3000"}) {
            Frame().AddressBox().setEditText(QString::fromUtf8(blank));
            Frame().AddressBox().setFocus();
            Press(Qt::Key_Return);
            Execute(Cmd::GoTo);
        }
        QCOMPARE(Addresses(), QStringList({address}));
        Quit();
        QCOMPARE(TypedUrls::Load(), QStringList({address}));
    }

    void whatIsTypedNextReplacesTheAddress()
    {
        Start();
        Frame().AddressBox().lineEdit()->deselect(); // as happens when the tip opens with the window
        Execute(Cmd::ShowTip);
        WAIT_UNTIL(QApplication::activeModalWidget() && QApplication::activeModalWidget()->isActiveWindow());
        QApplication::activeModalWidget()->close();
        WAIT_UNTIL(Frame().AddressBox().hasFocus());
        // When the dialog gives the focus back, the whole address is selected again although it
        // was deselected before.
        QCOMPARE(Selected(), "about:blank");

        const QString address = OpenHtml("page").GetLocationURL();
        const QLineEdit* edit = Frame().AddressBox().lineEdit();
        const QPoint point = edit->mapTo(&Frame(), edit->rect().center());
        // Sent to the window, not to the box, so the click takes the way of a real one, with its
        // change of focus. The first click selects the whole address.
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, point);
        WAIT_UNTIL(Selected() == address);
        // The second click only places the cursor and so drops the selection. It lands 50 pixels
        // away, too far to be taken for a double click, which would select a word.
        QTest::mouseClick(Frame().windowHandle(), Qt::LeftButton, {}, point + QPoint(50, 0));
        QCOMPARE(Selected(), "");
    }

    void heldKeysCompleteTheAddress()
    {
        Start();
        Go("a", Qt::ControlModifier);
        Go("b", Qt::ShiftModifier);
        Go("c", Qt::ControlModifier | Qt::ShiftModifier);
        Go("d", Qt::AltModifier);
        // Control completes to .com, Shift to .net and both to .org, newest first. Alt adds no
        // entry for "d".
        QCOMPARE(Frame().AddressBox().Items(),
                 QStringList({"http://www.c.org", "http://www.b.net", "http://www.a.com"}));
    }

    void tabStepsThroughSuggestions()
    {
        const QString known = Server().Url("/known", "www.site.test");
        TypedUrls::Save({"http://other.test/", known});
        Start();
        Type("si");
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
        QCOMPARE(Addresses(), QStringList(known));
    }

    void aClickedSuggestionGoesWhereEnterGoes()
    {
        const QString visited = OpenHtml("visited").GetLocationURL();
        const QString current = OpenHtml("current").GetLocationURL();
        WAIT_UNTIL(View().PageCount() == 2);
        Press(Qt::ALT | Qt::Key_D);
        Type(QUrl(visited).host());
        const QAbstractItemView* list = Frame().AddressBox().findChild<QCompleter*>()->popup();
        WAIT_UNTIL(list->isVisible());
        // Both pages share the typed host, so the list can hold several rows; the wanted one is
        // found by its text, not by its position.
        const QModelIndex row =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, visited).value(0);
        QVERIFY(row.isValid());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());

        // The suggestion opens as a third page, as a typed address would, and leaves the current
        // page in place.
        WAIT_FOR_EQUAL(Addresses(), QStringList({visited, current, visited}));
        QCOMPARE(Frame().AddressBox().Items().value(0), visited);
    }

    void leavingTheBoxGoesNowhere()
    {
        TypedUrls::Save({"http://a.test/", "http://b.test/"});
        Start();
        Frame().SetAddressText("http://b.test/");
        Press(Qt::Key_Escape);
        QVERIFY(!Frame().AddressBox().hasFocus());
        QVERIFY(Page().IsBlank());

        // With the list open as well
        Press(Qt::ALT | Qt::Key_D);
        Frame().AddressBox().showPopup();
        WAIT_UNTIL(Frame().AddressBox().view()->isVisible());
        // One Escape has to do both: close the list and give up the focus, without going to the
        // address.
        Press(Qt::Key_Escape);
        WAIT_UNTIL(!Frame().AddressBox().view()->isVisible());
        QVERIFY(!Frame().AddressBox().hasFocus());
        QCOMPARE(Frame().GetAddressText(), "http://b.test/");
        QVERIFY(Page().IsBlank());
    }

    void ctrlArrowsSelectBetweenSeparators()
    {
        Start();
        Type("www.site.test/a/b");
        Press(Qt::CTRL | Qt::Key_Left);
        QCOMPARE(Selected(), "/b");
        Press(Qt::CTRL | Qt::Key_Left);
        QCOMPARE(Selected(), "/a/b");

        // Home drops the selection and puts the cursor at the start. From there each step extends
        // the selection to just before the next dot or slash, and the last one to the end.
        Press(Qt::Key_Home);
        for (const char* expected :
             {"www", "www.site", "www.site.test", "www.site.test/a", "www.site.test/a/b"}) {
            Press(Qt::CTRL | Qt::Key_Right);
            QCOMPARE(Selected(), expected);
        }
    }

    // The last page stays behind the failure, but the user must see what failed.
    void aTextThatIsNoAddressShowsInTheBoxAndTheTab()
    {
        // Makes the failing address load in the page that is already open, so there is an earlier
        // page for the failure to cover.
        Profile::Write(Settings::NewOnAddress, false);
        OpenHtml("<title>Before</title>");
        // Ports end at 65535, so 99999 cannot be part of a valid address.
        Go("127.0.0.1:99999/x");
        WAIT_UNTIL(Page().State() == PageStateFailed);
        QCOMPARE(Frame().GetAddressText(), "127.0.0.1:99999/x");
        QCOMPARE(Frame().TabStrip().ItemText(0), "127.0.0.1:99999/x");
        // Switching to another page and back makes the box take its text from the page again, so
        // text merely left over in the box would not pass.
        View().SelectPage(View().OpenPage("about:blank", OpenInFront)->Index());
        View().SelectPage(0);
        QCOMPARE(Frame().GetAddressText(), "127.0.0.1:99999/x");
    }
};

REGISTER_TEST(AddressBoxTest);
#include "AddressBoxTest.moc"
