/*
 * Runs the browser's commands against live pages and checks what they leave behind: menu texts,
 * page text, cookies, saved files and print output. A test opens a page, queues an answer for any
 * dialog to come, executes the command and then polls, since the engine does its work later. The
 * order matters: a load or a change of state has to be seen before the next command relies on it.
 * The two tests of saving over something share their rows, a large page and a helper that agrees
 * to replace the file, and differ in what stands in the way.
 */
#include "platform/desktop/Files.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/engine/detail/PrintPreviewDlg.h"
#include "support/BrowserTest.h"
#include "support/FullFolder.h"
#include "tools/dialogs/CookieEditDlg.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QToolButton>

#include <cstring>

// BodyText gives at most 20 characters, and an empty string while the document has no body, so it
// can be polled right through a load.
class PageCommandsTest : public CBrowserTest
{
    Q_OBJECT

    QString BodyText() const { return Evaluate("document.body?.innerText.slice(0, 20)").toString(); }

private Q_SLOTS:
    void liveMenusFollowThePages()
    {
        // The first page opens a window and the other three navigate in it, so all four end up in
        // one travel log. Each load is awaited, so that each address gets its own entry.
        for (const QByteArray name : {"A", "B", "C", "D"}) {
            const QString address = Server().ServePage('/' + name, "<title>" + name + "</title>");
            if (name == "A")
                Open(address);
            else
                View().Navigate(address);
            WaitForLoad(Page());
        }
        QCOMPARE(MenuTexts(MenuListId::BackHistory), QStringList({"C", "B", "A"}));
        // The back list has the nearest page first, so place 2 is A, three steps back from D. The
        // three pages passed over then make up the forward list, again the nearest first.
        Execute(Cmd::BackHistory.At(2));
        WAIT_FOR_EQUAL(Page().Title(), "A");
        QCOMPARE(MenuTexts(MenuListId::ForwardHistory), QStringList({"B", "C", "D"}));

        QCOMPARE(MenuTexts(MenuListId::ClosedPages), {"No closed windows..."});
        Open(Server().Url("/B"));
        QCOMPARE(MenuTexts(MenuListId::Windows), QStringList({"Closed windows", "-", "A", "B"}));
        Execute(Cmd::CloseAll);
        QCOMPARE(MenuTexts(MenuListId::ClosedPages), QStringList({"A", "B"}));
        Execute(Cmd::ClosedPages.At(0));
        QCOMPARE(Addresses(), {Server().Url("/B")});
    }

    void closingByDomainSparesOthersAndLockedPages()
    {
        // This one page answers all the addresses below, which differ only in host and query.
        Server().ServePage("/", "");
        const QStringList spared{Server().Url("/?a.test", "b.test"), Server().Url("/", "a.test")};
        Open(spared[0]);
        Open(spared[1]).SetLocked(true);
        Open(Server().Url("/", "www.a.test"));
        // The tab is set by hand, as if its menu had been opened there, and the command takes the
        // domain from that tab.
        Frame().TabStrip().m_nMenuTab = Open(Server().Url("/?2", "a.test")).Index();
        Execute(Cmd::CloseSameDomain);
        QCOMPARE(Addresses(), spared);

        // The tab of the menu is gone by now.
        for (const CommandId id : {Cmd::CloseAllButThis, Cmd::LockTab, Cmd::CloseTab, Cmd::TabProperties})
            Execute(id);
        // With the menu's tab gone, none of these commands may close one of the remaining pages in
        // its place.
        QCOMPARE(Addresses(), spared);
    }

    void editCommandsActAtTheFocus()
    {
        OpenHtml("page text");
        Frame().SearchBox().setEditText("box text");
        Frame().SearchBox().setFocus();
        Execute(Cmd::EditSelectAll);
        Execute(Cmd::EditCopy);
        // The page reads "page text", so this shows that both commands went to the box that had
        // the focus. The copied text is also what gets pasted into the page below.
        QCOMPARE(QApplication::clipboard()->text(), "box text");

        Page().setFocus();
        Execute(Cmd::DesignMode);
        // The page takes up design mode some time after the command. Pasting before that would
        // find nothing that can be edited.
        WAIT_UNTIL(Frame().Router().StateOf(Cmd::DesignMode).marked);
        Execute(Cmd::EditSelectAll);
        Execute(Cmd::EditPaste);
        WAIT_FOR_EQUAL(BodyText(), "box text");
        Execute(Cmd::EditUndo);
        WAIT_FOR_EQUAL(BodyText(), "page text");

        // The page's own scripts may change it too.
        Evaluate("document.designMode = 'off'");
        WAIT_UNTIL(!Frame().Router().StateOf(Cmd::DesignMode).marked);
        Evaluate("document.designMode = 'on'");
        WAIT_UNTIL(Frame().Router().StateOf(Cmd::DesignMode).marked);
    }

    // The page is asked when the menu opens, and answers after it has been drawn.
    void theEditMenuShowsDesignModeAsThePageLeftIt()
    {
        OpenHtml("<p>text</p>");
        Execute(Cmd::DesignMode);
        WAIT_UNTIL(Frame().Router().StateOf(Cmd::DesignMode).marked);
        // The script changes the mode behind the browser's back, so the mark known from the
        // command above may be out of date when the menu opens.
        Evaluate("document.designMode = 'off'");

        QMenuBar* bar = Frame().menuBar();
        const QList<QAction*> menus = bar->actions();
        const auto edit = std::ranges::find_if(menus, [](QAction* each) { return each->text() == "&Edit"; });
        QVERIFY(edit != menus.end());
        // A real click on the bar opens the menu as a user would, and so sets off whatever is tied
        // to its opening.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(*edit).center());
        WAIT_UNTIL(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        const QList<QAction*> items = qobject_cast<QMenu*>(QApplication::activePopupWidget())->actions();
        // The item is found by the command kept in its data and not by its text.
        const auto design =
            std::ranges::find_if(items, [](QAction* each) { return each->data() == Cmd::DesignMode; });
        QVERIFY(design != items.end());
        // The menu may first show the old mark, so the change is awaited while the menu is still
        // open.
        WAIT_UNTIL(!(*design)->isChecked());
        // An open popup holds the mouse and the keyboard, and would take the input of the next
        // test.
        QApplication::activePopupWidget()->close();
    }

    void encodingsBeatThePagesLabel_data()
    {
        QTest::addColumn<CommandId>("id");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // A row accepts only values of the columns' exact types. The parameters turn the plain
        // numbers and literals into CommandId, QByteArray and QString.
        const auto row = [](const char* name, CommandId id, const QByteArray& bytes, const QString& text) {
            QTest::newRow(name) << id << bytes << text;
        };
        row("GB2312", 32914, "\xd6\xd0\xce\xc4", "中文");
        row("Shift-JIS", 32922, "\x93\xfa\x96\x7b", "日本");
        row("ISO-2022-JP", 32916, "\x1b$BF|K\\\x1b(B", "日本");
        row("ISO-2022-KR", 32923, "\x1b$)C\x0eGQ1[\x0f", "한글");
        row("UTF-7", 33036, "+Ti1lhw-", "中文");
        // Detection needs enough text to go by, so ten bytes are repeated to 200. Only the first
        // five characters of the result are compared.
        row("detected", 32918, QByteArray("\xd5\xe2\xca\xc7\xd6\xd0\xce\xc4\xb5\xc4").repeated(20),
            "这是中文的");
        // The comment takes 1 << 20 = 1,048,576 bytes and shows nothing, so the page is large
        // while its visible text is three letters.
        row("large", 32921, "\xf0\xd2\xc9<!--" + QByteArray(1 << 20, '\xf0') + "-->", "При");
    }

    void encodingsBeatThePagesLabel()
    {
        QFETCH(CommandId, id);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // The header and the meta tag both name latin1, so the chosen encoding has to win over the
        // two of them.
        const QString address =
            Server().Serve("/p", {"<meta charset=latin1>" + bytes, "text/html; charset=iso-8859-1"});
        Open(address);
        // The text as read under the page's own label is kept, to be compared when that label is
        // in force again.
        const QString wrong = BodyText();
        Execute(id);
        // Only as many characters as expected are compared, since the repeated row shows more text
        // than its column holds.
        WAIT_FOR_EQUAL(BodyText().left(text.size()), text);
        WaitForLoad(Page());
        QCOMPARE(Page().GetLocationURL(), address);

        // This command takes the choice back: the text must read just as it did before any
        // encoding was chosen.
        Execute(32913);
        WAIT_FOR_EQUAL(BodyText(), wrong);

        WaitForLoad(Page());
        // The new text exists only on the server, so Refresh has to fetch the page again and
        // cannot make do with bytes kept from before.
        Server().ServePage("/p", "newer");
        Execute(Cmd::Refresh);
        WAIT_FOR_EQUAL(BodyText(), "newer");
    }

    void anEncodingLeavesTheTravelLogAlone()
    {
        const QString before = Server().ServePage("/before", "<title>Before</title>before");
        const QString after = Server().ServePage("/after", "<title>After</title>after");
        const QString page =
            Server().Serve("/p", {"<title>P</title>\xd6\xd0\xce\xc4", "text/html; charset=latin1"});
        Open(before);
        View().Navigate(page);
        WaitForLoad(Page());
        Execute(32914);
        WAIT_FOR_EQUAL(BodyText(), "中文");
        WaitForLoad(Page());
        // Reading the page again in another encoding must not add an entry. If it did, P itself
        // would stand in this list before "Before".
        QCOMPARE(MenuTexts(MenuListId::BackHistory), {"Before"});

        View().Navigate(after);
        WaitForLoad(Page());
        QCOMPARE(MenuTexts(MenuListId::BackHistory), QStringList({"P", "Before"}));
        Execute(Cmd::GoBack);
        // Going back to the page brings the chosen encoding with it, although the header still
        // says latin1.
        WAIT_FOR_EQUAL(BodyText(), "中文");
        QCOMPARE(Page().GetLocationURL(), page);
        Execute(Cmd::GoBack);
        WAIT_FOR_EQUAL(Page().GetLocationURL(), before);
        // Two steps back from "After" have reached the first page. A hidden extra entry for the
        // second reading of P would leave one more step to go.
        QVERIFY(Page().CanGoBack() == false);
        QCOMPARE(MenuTexts(MenuListId::ForwardHistory), QStringList({"P", "After"}));
        Execute(Cmd::GoForward);
        WAIT_FOR_EQUAL(BodyText(), "中文");
    }

    void cookieEditorWritesEveryPair()
    {
        Open(Server().Serve("/dir/p", {.headers = {"Set-Cookie: a=1; Path=/", "Set-Cookie: b=2; Path=/"}}));
        Dialogs().OnNext<CCookieEditDlg>([](CCookieEditDlg& dialog) {
            const QString read = dialog.Cookie();
            // The edit changes b to a value that itself holds an equals sign, and adds c for
            // another path and d with no path of its own.
            dialog.findChild<QPlainTextEdit*>()->setPlainText(QString(read).replace("b=2", "b=x=") +
                                                              "; c=3; path=/other; d=4");
            dialog.accept();
        });
        Execute(Cmd::EditCookie);
        // The cookie c belongs to /other and cannot be seen from /dir/p. The names are sorted so
        // that the order in which the engine lists them does not matter.
        WAIT_FOR_EQUAL(Evaluate("document.cookie.split('; ').sort().join()"), "a=1,b=x=,d=4");
        Open(Server().ServePage("/other", ""));
        // Now c is seen, while d is not: without a path it belongs to the folder of the page that
        // set it, /dir.
        QCOMPARE(Evaluate("document.cookie.split('; ').sort().join()"), "a=1,b=x=,c=3");
        // Although c could not be read back from the edited page, it must not be reported as
        // refused.
        QVERIFY(Dialogs().Messages().isEmpty());
    }

    // The engine refuses these without a word.
    void cookieEditorReportsEachPairThatThePageRefused()
    {
        Open(Server().ServePage("/p", ""));
        Dialogs().OnNext<CCookieEditDlg>([](CCookieEditDlg& dialog) {
            // A script may set neither a cookie for a foreign domain nor an httponly one, so f and
            // h are refused. The pair e is set and then removed by max-age=0, while g and j stay.
            dialog.findChild<QPlainTextEdit*>()->setPlainText(
                "e=5\nf=6; domain=other.example\ng=7\nh=8; httponly\nj=10; max-age=60\n"
                "e=5; max-age=0");
            dialog.accept();
        });
        Execute(Cmd::EditCookie);
        WAIT_UNTIL(!Dialogs().Messages().isEmpty());
        // The message names the two refused lines in full. The removed e is missing from the page
        // as well, but that was asked for and is no failure.
        QCOMPARE(Dialogs().Messages(),
                 QStringList("Cookie edit failed!\nf=6; domain=other.example\nh=8; httponly"));
        QCOMPARE(Evaluate("document.cookie.split('; ').sort().join()"), "g=7,j=10");
    }

    void savesInTheFormatOfTheName_data()
    {
        QTest::addColumn<CommandId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("part");
        // The archive carries the stylesheet inside itself as a part with its own type, while the
        // complete page puts it into a folder beside the file.
        QTest::newRow("archive") << CommandId(Cmd::Save) << "a.mht" << QByteArray("Content-Type: text/css");
        QTest::newRow("text") << CommandId(Cmd::Save) << "a.txt" << QByteArray("one two");
        QTest::newRow("complete") << CommandId(Cmd::SaveAsHtml) << "a.html" << QByteArray("a_files/s.css");
        // The copy is the source as it was sent: the attribute has no quotes and the b element is
        // never closed.
        QTest::newRow("copy") << CommandId(Cmd::SaveCopy) << "a.html" << QByteArray("href=s.css>one <b>two");
    }

    void savesInTheFormatOfTheName()
    {
        QFETCH(CommandId, id);
        QFETCH(QString, name);
        QFETCH(QByteArray, part);
        Server().Serve("/s.css", {"b { color: red }", "text/css"});
        OpenHtml("<link rel=stylesheet href=s.css>one <b>two");
        Dialogs().ChooseFile(QDir::home().filePath(name));
        Execute(id);
        // The file may not exist yet when it is first read, so a failed read counts as empty and
        // the wait goes on.
        WAIT_UNTIL(ReadFile(QDir::home().filePath(name)).value_or("").contains(part));
    }

    static void AddSaveRows()
    {
        QTest::addColumn<CommandId>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("archive") << CommandId(Cmd::Save) << "USER.mht";
        QTest::newRow("text") << CommandId(Cmd::Save) << "USER.txt";
        QTest::newRow("complete") << CommandId(Cmd::SaveAsHtml) << "USER.html";
        QTest::newRow("copy") << CommandId(Cmd::SaveCopy) << "USER.html";
    }

    void OpenLargePage()
    {
        // 200,000 letters make sure that each format needs real room on the disk.
        Server().Serve("/s.css", {"b { color: red }", "text/css"});
        OpenHtml("<link rel=stylesheet href=s.css><b>" + QByteArray(200'000, 'x') + "</b> end");
    }

    // The user has agreed to replace the file.
    void ChooseToReplace(const QString& path)
    {
        // The question about overwriting would be a second dialog, so it is switched off. accept()
        // is protected in QFileDialog and public in QDialog, hence the cast.
        Dialogs().OnNext<QFileDialog>([path](QFileDialog& dialog) {
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog&>(dialog).accept();
        });
    }

    static QStringList EntriesOf(const QString& folder)
    {
        // Hidden and system entries are included, so a forgotten temporary file or a broken link
        // would show. Sorting by name puts capitals first, so the USER names stand before
        // "elsewhere" and "filler" in the expected lists.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    void aSaveOnAFullDiskKeepsTheOldFile_data() { AddSaveRows(); }

    // A save replaces the old file only when the new one is whole, and says why it could not.
    void aSaveOnAFullDiskKeepsTheOldFile()
    {
        QFETCH(CommandId, id);
        QFETCH(QString, name);
        const QByteArray old = "the user's page";
        const CFullFolder full({{name, old}});
        if (full.Path().isEmpty())
            QSKIP("This machine cannot mount a small file system.");
        OpenLargePage();
        ChooseToReplace(full.Path() + '/' + name);
        Execute(id);
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 1);
        // The system's own text for a full disk must be in the message, so that the user learns
        // the reason and not just that the save failed.
        QVERIFY2(Dialogs().Messages()[0].contains(std::strerror(ENOSPC)),
                 qPrintable(Dialogs().Messages()[0]));
        QCOMPARE(ReadFile(full.Path() + '/' + name), old);
        // Besides the old file there is only what filled the disk: the failed save has cleared
        // away whatever it had begun to write.
        QCOMPARE(EntriesOf(full.Path()), (QStringList{name, "filler"}));
    }

    void aSaveOverALinkWritesNothingOutside_data() { AddSaveRows(); }

    void aSaveOverALinkWritesNothingOutside()
    {
        QFETCH(CommandId, id);
        QFETCH(QString, name);
        const QString victim = PutFile(QDir::homePath() + "/victim.txt", "mine");
        const QString folder = QDir::homePath() + "/shared";
        QDir().mkpath(folder + "/elsewhere");
        // The name to be saved is already taken by a link that leads to a file outside the folder.
        // Writing through it would destroy that file.
        QVERIFY(QFile::link(victim, folder + '/' + name));
        OpenLargePage();
        ChooseToReplace(folder + '/' + name);
        Execute(id);
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 1);
        QVERIFY2(Dialogs().Messages()[0].contains("symbolic link"), qPrintable(Dialogs().Messages()[0]));
        QCOMPARE(ReadFile(victim), "mine");
        // The link still stands under its name and nothing has been added beside it.
        QCOMPARE(EntriesOf(folder), (QStringList{name, "elsewhere"}));

        // Nor through a link in place of the folder of a complete page's files.
        if (id == Cmd::SaveAsHtml) {
            // A complete page puts its parts into a folder named after the file, here USER2_files.
            // That name is now a link to another folder, while USER2.html itself does not exist
            // yet.
            QVERIFY(QFile::link(folder + "/elsewhere", folder + "/USER2_files"));
            Dialogs().ChooseFile(folder + "/USER2.html");
            Execute(id);
            WAIT_FOR_EQUAL(Dialogs().Messages().size(), 2);
            QVERIFY(Dialogs().Messages()[1].contains("symbolic link"));
            QCOMPARE(EntriesOf(folder + "/elsewhere"), QStringList());
            // No USER2.html may appear either: the page is not saved when its parts cannot be.
            QCOMPARE(EntriesOf(folder), (QStringList{name, "USER2_files", "elsewhere"}));
        }
    }

    void previewFollowsThePageSetup()
    {
        OpenHtml("<p style='break-after:page'>one<p>two");
        Execute(Cmd::PrintPreview);
        // The QPointer becomes null when the dialog is destroyed, which is what the last wait of
        // this test looks for.
        const QPointer preview = Frame().findChild<CPrintPreviewDlg*>();
        WAIT_UNTIL(preview->windowTitle().contains("2"));

        // The page changes under the open preview. Once the page setup has been accepted, the
        // preview has to lay the page out anew and come to one sheet instead of two.
        Evaluate("document.querySelector('p').remove()");
        Dialogs().OnNext([](QDialog& setup) { setup.accept(); });
        // The signal is sent by hand in place of the preview's own control. The answer to the
        // setup dialog is queued before it.
        Q_EMIT preview->PageSetupChosen();
        WAIT_UNTIL(preview->windowTitle().contains("1"));
        preview->reject();
        WAIT_UNTIL(!preview);
    }

    // The engine lays out a long document for a while, and tells nothing of it.
    void printingShowsItsLayoutInTheStatusBarAndStops()
    {
        // Forty sheets keep the engine busy long enough for the button to appear and be clicked.
        OpenHtml(QByteArray("<p style='break-after:page'>page</p>").repeated(40));
        const QString pdf = QDir::home().filePath("out.pdf");
        const auto toFile = [pdf](QDialog& print) {
            auto* name = print.findChild<QLineEdit*>("filename");
            QVERIFY(name);
            name->setText(pdf);
            print.accept();
        };
        // Null stands for a button that is missing or hidden, so the same call serves to wait for
        // its coming and for its going.
        const auto stopButton = [this] {
            const auto buttons = Frame().StatusBar().findChildren<QToolButton*>();
            const auto stop = std::ranges::find_if(buttons, [](QToolButton* each) {
                return each->text() == "Stop Printing" && each->isVisible();
            });
            return stop == buttons.end() ? nullptr : *stop;
        };

        // The engine goes on with a stopped layout, of which nothing is kept.
        const QSignalSpy layouts(&Page().EnginePage(), &CEnginePage::PdfEnded);
        Dialogs().OnNext(toFile);
        Execute(Cmd::Print);
        WAIT_UNTIL(Dialogs().IsDone() && stopButton());
        QTest::mouseClick(stopButton(), Qt::LeftButton);
        WAIT_UNTIL(!stopButton());
        // The stopped layout still reports its end. Until then a missing file would prove nothing,
        // since it could yet be written.
        WAIT_UNTIL(layouts.size() == 1);
        // Whatever that report has put into the event queue gets its turn before the file is
        // looked for.
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(pdf));

        // The same print is now left alone, which shows that a stopped one does not block the
        // next.
        Dialogs().OnNext(toFile);
        Execute(Cmd::Print);
        WAIT_UNTIL(QFile::exists(pdf));
        QVERIFY(!stopButton());
        QVERIFY(Dialogs().Messages().isEmpty());
    }

    void aPageMayAskToBePrintedButNotOverAndOver()
    {
        int dialogs = 0;
        const auto cancel = [&dialogs](QDialog& print) {
            ++dialogs;
            print.reject();
        };
        OpenHtml("<button onclick='print()'>Print</button>");
        const QSignalSpy requests(&Page(), &CBrowserControl::PrintRequested);
        Dialogs().OnNext(cancel);
        Evaluate("print()");
        WAIT_UNTIL(dialogs == 1 && Dialogs().IsDone());
        // This second call has no click behind it and no answer queued, so it must lead to no
        // dialog.
        Evaluate("print()");

        Dialogs().OnNext(cancel);
        Click("button");
        WAIT_UNTIL(dialogs == 2 && Dialogs().IsDone());
        // Of three calls two got through: the first one from a script and the one from the user's
        // click.
        QCOMPARE(requests.size(), 2);
    }

    void openFilesFiltersAndTakesALongSelection()
    {
        Start();
        const QDir folder(QDir::home().filePath("pages"));
        QVERIFY(folder.mkpath("."));
        QStringList pages;
        for (const QString& extension : QStringList{"htm", "html", "mht", "jpg", "txt"}) {
            for (int i = 0; i < 5; ++i) {
                // Ten names of 48 or 50 characters come to about 520 with their quotes and spaces,
                // which makes the long selection that the dialog has to take.
                const QString name = QString("%1 a page with a name that is rather long %2.%3")
                                         .arg(extension, QString::number(i), extension);
                QVERIFY(ReplaceFile(folder.filePath(name), "<p>" + name.toUtf8()));
                if (extension.startsWith("htm"))
                    pages.append(name);
            }
        }

        QStringList listed;
        Dialogs().OnNext<QFileDialog>([&](QFileDialog& dialog) {
            dialog.setDirectory(folder);
            const auto* view = dialog.findChild<QListView*>("listView");
            // Rows are counted under the view's root, so only entries of the shown folder that
            // pass the filter are listed. Of 25 files 15 should remain: htm, html and mht, five of
            // each.
            const auto names = [view] {
                QStringList names;
                for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                    names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
                return names;
            };
            // What the list shows is read after the dialog has ended, where a failure can be told.
            (void)QTest::qWaitFor([&] { return names().size() == 15; }, PatienceMs);
            listed = names();
            // Each name is put in quotes with a space between, the form in which the file dialog
            // reads several names from its one field.
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText('"' + pages.join("\" \"") + '"');
            static_cast<QDialog&>(dialog).accept();
        });
        Execute(Cmd::OpenFiles);
        WAIT_UNTIL(Dialogs().IsDone());
        listed.sort();
        QCOMPARE(listed.filter(".mht").size(), 5);
        QCOMPARE(listed.filter(".jpg").size() + listed.filter(".txt").size(), 0);

        WAIT_FOR_EQUAL(View().PageCount(), int(pages.size()));
        QCOMPARE(QUrl(Page(0).GetLocationURL()), QUrl::fromLocalFile(folder.filePath(pages[0])));
        // The first page is compared by its place and the rest as a set, so their order does not
        // matter. Comparing QUrl values keeps differences in how the spaces are written out of it.
        QSet<QUrl> opened;
        for (const CWebBrowser2* page : View().Pages())
            opened.insert(QUrl(page->GetLocationURL()));
        for (const QString& name : pages)
            QVERIFY2(opened.contains(QUrl::fromLocalFile(folder.filePath(name))), qPrintable(name));
    }

    void autoScrollWorksWithScriptsOff()
    {
        // The setting is written before the page opens, so that its document is loaded with
        // scripts off.
        Profile::Write(Settings::NoScript, true);
        CWebBrowser2& page = OpenHtml("<p style='height:9000px'>text");
        Execute(Cmd::AutoScroll);
        // The position comes from the engine and not from a script, since scripts are off. The
        // text is 9000 pixels high, so there is room to scroll.
        WAIT_UNTIL(page.EnginePage().scrollPosition().y() > 5);
    }
};

REGISTER_TEST(PageCommandsTest);
#include "PageCommandsTest.moc"
