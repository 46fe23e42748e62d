/*
 * Checks what a start of the program opens and what an exit, a signal or a kill leaves behind for
 * the next one. A case first fills the profile, the stored page list or files in the program
 * folder, because Start() reads them, and then looks at the addresses, messages and window that
 * result. Quit() comes before a case reads what the exit stores. Cases about a second start or a
 * kill use Launch() or QProcess to run the program as a separate process, which meets the first
 * one through the same folders.
 */
#include "common/Product.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/engine/WebSettings.h"
#include "shell/pages/StoredPageList.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/EditBoxDlg.h"
#include "tools/dialogs/TipOfDayDlg.h"

#include <QElapsedTimer>
#include <QMenuBar>
#include <QStringEncoder>
#include <QTcpServer>

#include <fcntl.h>
#include <xcb/xcb.h>

class StartupTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    // The stored list keeps its format, last tab first.
    void pagesComeBackInOrderWithTheirCurrentTab()
    {
        const QString a = OpenHtml("a").GetLocationURL();
        const QString b = Server().Stall("/b");
        const QString c = Server().Stall("/c");
        View().OpenPage(b, OpenInFront);
        View().OpenPage(c, OpenInFront);
        View().OpenPage(b + "?3", OpenInFront);
        // Taken from the tabs, not from the order of opening, so the case holds wherever
        // OpenPage() inserts a page. The address ending in ?3 differs from the plain one, so two
        // exchanged pages would show in the comparison.
        const QStringList order = Addresses();
        QCOMPARE(order.size(), 4);
        // Of the tabs 0 to 3, number 2 is neither the first nor the last, so a start that simply
        // selected one of the ends would fail below.
        QTest::mouseClick(&Frame().TabStrip(), Qt::LeftButton, {}, Frame().TabStrip().ItemRect(2).center());
        WAIT_FOR_EQUAL(View().CurrentIndex(), 2);
        const QString current = View().CurrentPage().GetLocationURL();
        Quit();
        // Each address ends in a newline, the last one too, and a single null byte closes the
        // value. The comparison is of whole bytes, so a change of the separators fails here even
        // if the program could still read its own list back.
        QCOMPARE(Profile::Read(Settings::LastVisit),
                 (order[3] + '\n' + order[2] + '\n' + order[1] + '\n' + order[0] + '\n').toUtf8() + '\0');

        // Each Quit() writes the list that the next Start() reads, so an order or a current tab
        // that drifts a little in every round comes to light.
        for (int start = 0; start < 3; ++start) {
            Start();
            QCOMPARE(Addresses(), order);
            QCOMPARE(View().CurrentIndex(), 2);
            QCOMPARE(View().CurrentPage().GetLocationURL(), current);
            QCOMPARE(Frame().TabStrip().SelectedTab(), 2);
            // Stays at four in each round: if the closed pages of earlier exits piled up, the
            // second round would find eight.
            QCOMPARE(Frame().ClosedPages().Slots().size(), 4);
            Quit();
        }
    }

    // The numbers 1 to 4 are the modes as stored in the profile; 9 is none of them and must fall
    // back to one blank page.
    void mode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("addresses");
        QTest::newRow("blank") << 1 << QStringList{"about:blank"};
        QTest::newRow("nothing stored") << 2 << QStringList{"about:blank"};
        QTest::newRow("home") << 3 << QStringList{"http://home.invalid/"};
        QTest::newRow("list") << 4 << QStringList{"http://a.invalid/", "about:blank", "http://b.invalid/"};
        QTest::newRow("unknown") << 9 << QStringList{"about:blank"};
    }

    // Every source is filled for every row, so a mode that reads the wrong one opens an address
    // that its row does not expect.
    void mode()
    {
        QFETCH(int, mode);
        Profile::Write(Settings::StartupMode, mode);
        // The length is given because the literal holds a null byte: two newlines, the null,
        // "junk" and a newline make 8 bytes. The row for mode 2 expects one blank page from this,
        // so neither the empty lines nor the text behind the null may become pages.
        Profile::Write(Settings::LastVisit, QByteArray("\n\n\0junk\n", 8));
        Profile::Write(WebSettings::HomePage, "home.invalid/");
        // Other cases spell this name in small letters, and both spellings must be found. The last
        // address has no line end and counts all the same.
        PutFile(Folders::Program() + "/StartupList.txt", "a.invalid/\r\n\r\nb.invalid/");
        Start();
        QTEST(Addresses(), "addresses");
    }

    void aListInAnotherCodePageIsRead()
    {
        Profile::Write(Settings::StartupMode, StartupAddressList);
        PutFile(
            Folders::Program() + "/startuplist.txt",
            QStringEncoder("gbk").encode(QString("http://a.invalid/?q=中文\r\nhttp://b.invalid/网页\r\n")));
        Start();
        // 中 must arrive as E4 B8 AD, its UTF-8 form, so the bytes are decoded from GBK before the
        // address is escaped. The line end after the second address adds no third page.
        QCOMPARE(Addresses(), QStringList({"http://a.invalid/?q=%E4%B8%AD%E6%96%87",
                                           "http://b.invalid/%E7%BD%91%E9%A1%B5"}));
    }

    // Every page is an engine view that loads at once.
    void longListsOpenWhatTheWindowCan_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("pages");
        QByteArray many;
        // Gives 150 addresses, numbered 0 to 149, where 100 pages are the most that a start opens.
        for (int i = 0; i < 150; ++i)
            many += "http://" + QByteArray::number(i) + ".invalid/\r\n";
        QTest::newRow("a list of many") << int(StartupAddressList) << many << 100;
        // 100 << 20 is 104,857,600 bytes without one line end. It still has to give one page, and
        // a message that only the first was opened.
        QTest::newRow("one endless line") << int(StartupAddressList) << QByteArray(100 << 20, 'x') << 1;
        // Five bytes repeated 20 << 20 times make the same 100 MiB, with null bytes and invalid
        // UTF-8 in them. The explicit length keeps the leading null from ending the literal.
        QTest::newRow("binary junk") << int(StartupAddressList)
                                     << QByteArray("\0\xff\xfe\x01\x80", 5).repeated(20 << 20) << 1;
        // The same 150 addresses in the form that the exit stores: newlines without carriage
        // returns, and a closing null byte.
        QTest::newRow("many pages at the last exit")
            << int(StartupLastPages) << QByteArray(many).replace('\r', "") + '\0' << 100;
    }

    void longListsOpenWhatTheWindowCan()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, content);
        QFETCH(int, pages);
        Profile::Write(Settings::StartupMode, mode);
        if (mode == StartupLastPages)
            Profile::Write(Settings::LastVisit, content);
        else
            PutFile(Folders::Program() + "/startuplist.txt", content);
        content.clear();
        // Measured after the content is written, so that what the test itself holds of it is in
        // the baseline and does not count as growth of the start.
        const qint64 before = ResidentBytes();
        Start();
        QCOMPARE(View().PageCount(), pages);
        // The peak is compared, not the size after the start, so memory that was taken for reading
        // the list and freed again counts too. The bound is three times the 100 MiB of the largest
        // rows.
        QCOMPARE_LT(PeakResidentBytes() - before, 300 * 1024 * 1024);
        WAIT_FOR_EQUAL(
            Dialogs().Messages().filter(QString("Only the first %1 were opened").arg(pages)).size(), 1);
        if (mode == StartupLastPages) {
            // The pages that were not opened are the user's still, for the next start.
            Quit();
            // 100 of the 150 opened; the exit has to store the other 50 with them, in their place,
            // so that number 149 is still the last.
            const QStringList kept = StoredPageList::Load();
            QCOMPARE(kept.size(), 150);
            QCOMPARE(kept.last(), "http://149.invalid/");
        }
    }

    void warnsOfANewerBuildAndAMissingList()
    {
        // A complete run comes first, so the missing file and the changed build number meet a
        // profile that has been in use.
        Start();
        Quit();
        QFile::remove(Folders::ProgramFile("startuplist.txt"));
        Profile::Write(Settings::StartupMode, StartupAddressList);
        // Ten digits, of which the first eight are a date: 1 January 2100 is later than the stamp
        // of the running build.
        Profile::Write(Settings::Build, "2100010101");
        Start();
        // Exactly two, so neither warning hides the other and no third message appears.
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 2);
        QCOMPARE(Dialogs().Messages().filter("lower version").size(), 1);
        QCOMPARE(Dialogs().Messages().filter("startuplist.txt not found").size(), 1);
        // The start stores its own stamp in place of the newer one, which leaves nothing to warn
        // of at the next start.
        QCOMPARE(Profile::Read(Settings::Build), Product::BuildStamp);

        // The build made the stamp on the day that it ran.
        const QDate built = QDate::fromString(QString(Product::BuildStamp).left(8), "yyyyMMdd");
        // One day of slack allows for a stamp made by a clock ahead of this one, as happens across
        // time zones.
        QVERIFY2(built.isValid() && built <= QDate::currentDate().addDays(1) && built.year() >= 2026,
                 Product::BuildStamp);
        QCOMPARE(qstrlen(Product::BuildStamp), 10);
    }

    // A message behind the tip would go unseen.
    void theTipWaitsForTheMessagesOfTheStart()
    {
        Profile::Write(Settings::NoTipAtStartup, false);
        Profile::Write(Settings::Build, "2100010101");
        // Starts as true, so the case also fails if the message never comes and the handler does
        // not run.
        bool tipWithTheMessage = true;
        // Runs while the message is open, the only moment at which a tip beside it could be seen.
        // Rejecting the box afterwards lets the start go on to the tip.
        Dialogs().OnNext<QMessageBox>([this, &tipWithTheMessage](QMessageBox& box) {
            tipWithTheMessage = Frame().findChild<CTipOfDayDlg*>() != nullptr;
            box.reject();
        });
        Dialogs().OnNext<CTipOfDayDlg>([](CTipOfDayDlg& tip) { tip.reject(); });
        Start();
        WAIT_UNTIL(Dialogs().IsDone());
        QVERIFY(!tipWithTheMessage);
    }

    void secondStartHandsItsNameOver()
    {
        const QString address = Server().ServePage("/", "");
        // The link is named below without its folder, and the second process runs in sub. The name
        // therefore has to be resolved against the folder of the process that was given it, not
        // that of the one that opens it.
        PutFile(QDir::homePath() + "/sub/link.URL", "[InternetShortcut]\nURL=" + address.toUtf8());
        Start();
        // Minimized, so that the last check can tell whether the handed-over name also brings the
        // window back.
        Frame().showMinimized();
        QVERIFY(WaitForExit(*Launch({"link.URL"}, QDir::homePath() + "/sub")));
        WAIT_FOR_EQUAL(Addresses(), QStringList(address));
        WAIT_UNTIL(!Frame().isMinimized());
    }

    void anAddressHandedOverDuringADialogOpensOnceItHasGone()
    {
        // More than 5000 characters, so the address must cross between the processes whole,
        // however many reads that takes.
        const QString address = Server().ServePage("/long", "") + '?' + QString(5000, 'q');
        Start();
        Execute(Cmd::ShowTip);
        WAIT_UNTIL(QApplication::activeModalWidget());
        // The second process has already ended here, so it does not wait for the dialog; the first
        // one keeps the address until the dialog is gone.
        QVERIFY(WaitForExit(*Launch({address})));
        QCOMPARE(Addresses(), QStringList("about:blank"));

        QApplication::activeModalWidget()->close();
        WAIT_FOR_EQUAL(Addresses(), QStringList(address));
    }

    void aSecondStartHandsOverTheDesktopsPermissionToComeForward()
    {
        Start();
        // By the startup notification convention the digits after _TIME are the time of the user's
        // action, here 1234.
        const QByteArray startupId = "launcher-42_TIME1234";
        QProcess second;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DESKTOP_STARTUP_ID", startupId);
        second.setProcessEnvironment(environment);
        // Started without arguments: there is nothing to open, and only the permission is handed
        // over.
        second.start(WAYFARER_PROGRAM);
        QVERIFY(WaitForExit(second));

        xcb_connection_t* connection =
            qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        // The 1 asks for an existing atom only, so a name that no client has used gives
        // XCB_ATOM_NONE instead of being created. XCB allocates replies with malloc(), hence the
        // deleter std::free.
        const auto atom = [connection](const char* name) {
            const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, qstrlen(name), name),
                                      nullptr),
                &std::free);
            return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        };
        // Gives an empty array both for a failed request and for a property that is not set; the
        // check of timeWindow below relies on that.
        const auto property = [&](const char* name, xcb_window_t window) {
            const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
                xcb_get_property_reply(
                    connection,
                    xcb_get_property(connection, 0, window, atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                    nullptr),
                &std::free);
            return reply ? QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                      xcb_get_property_value_length(reply.get()))
                         : QByteArray();
        };
        const auto window = static_cast<xcb_window_t>(Frame().winId());
        QCOMPARE(property("_NET_STARTUP_ID", window), startupId);
        // A window may name another window that carries its user time. Where it names none, the
        // time is on the window itself.
        const QByteArray timeWindow = property("_NET_WM_USER_TIME_WINDOW", window);
        // The property is a 32-bit number in the byte order of the machine: d2 04 00 00 is 0x04d2,
        // which is 1234.
        QCOMPARE(property("_NET_WM_USER_TIME",
                          timeWindow.isEmpty() ? window
                                               : *reinterpret_cast<const xcb_window_t*>(timeWindow.data())),
                 QByteArray::fromHex("d2040000")); // 1234
    }

    void aFileWhoseNameIsNotUtf8Opens()
    {
        Start();
        // The byte E9 followed by a dot is é in Latin-1 but not valid in UTF-8.
        const QByteArray name = QFile::encodeName(QDir::homePath()) + "/latin\xe9.html";
        QFile file;
        // Opened by its raw bytes, as a name that passes through QString would not keep the lone
        // E9. AutoCloseHandle makes close() below close the descriptor too.
        QVERIFY(file.open(::open(name.constData(), O_WRONLY | O_CREAT, 0600), QIODevice::WriteOnly,
                          QFile::AutoCloseHandle));
        file.write("<title>Latin</title>");
        file.close();

        QProcess second;
        second.setWorkingDirectory(QDir::homePath());
        // QProcess takes its arguments as QString, so the shell makes the byte: octal 351 is E9.
        // The program's path arrives as $0, and exec puts the program in place of the shell, so
        // the exit that is awaited is the program's own.
        second.start("/bin/sh", {"-c", R"sh(exec "$0" "$(printf 'latin\351.html')")sh", WAYFARER_PROGRAM});
        QVERIFY(WaitForExit(second));
        WAIT_FOR_EQUAL(Page().GetLocationName(), "Latin");
        QCOMPARE(Page().GetLocationURL(),
                 QUrl::fromEncoded("file://" + name.toPercentEncoding("/")).toString());
    }

    void listeningAndHandingOverAreBounded()
    {
        // Turns .socket into a folder with a file in it, so no socket can be created under that
        // name and a plain removal does not clear the way. The start must go on with one message.
        PutFile(Folders::ProgramFile(".socket/taken"), "");
        Start();
        QCOMPARE(Dialogs().Messages().filter("cannot reach this window").size(), 1);
        Quit();

        // A holder that never answers
        QDir(Folders::ProgramFile(".socket")).removeRecursively();
        // Holds the place on this same thread. The second claim below keeps the thread busy while
        // it waits, so nothing here gets to answer it.
        CSingleInstance holder(Folders::Program());
        QCOMPARE(holder.Claim({}), CSingleInstance::Outcome::First);
        QElapsedTimer waited;
        waited.start();
        QCOMPARE(CSingleInstance(Folders::Program()).Claim({{"http://a.test/"}}),
                 CSingleInstance::Outcome::NoAnswer);
        // The wait has to end by itself; without a bound, a hung first window would block every
        // later start.
        QCOMPARE_LT(waited.elapsed(), 16000);
    }

    void programSurvivesAKillAndEndsCleanlyOnASignal()
    {
        // With this argument the program has to end by itself, and without leaving a start list in
        // its folder.
        QVERIFY(WaitForExit(*Launch({"/Embedding"})));
        // Not the whole folder: the engine of the test before may still write into it.
        QVERIFY(!QFile::exists(Folders::ProgramFile("StartupList.txt")));

        const auto killed = Launch({Server().ServePage("/killed", "")});
        // The request shows that the process is up and loading. kill() then gives it no chance to
        // tidy up, so the next Launch() meets whatever it left.
        WAIT_UNTIL(!Server().RequestsFor("/killed").isEmpty());
        killed->kill();
        killed->waitForFinished();
        // Whether the killed one had stored its page yet depends on the machine's load; that is another
        // test's.
        StoredPageList::Save({});

        // An ordinary exit would ask about cleaning up; the signal must end the program without
        // waiting for an answer.
        Profile::Write(Settings::ShowCleanDialog, true);
        // When the picture fails, the page calls alert(), so the signal may arrive with a script's
        // message open or about to open.
        const QString address = Server().ServePage("/", "<img src=/picture onerror=\"alert(1)\">");
        const auto program = Launch({address});
        WAIT_UNTIL(!Server().RequestsFor("/picture").isEmpty());
        program->terminate();
        QVERIFY(WaitForExit(*program));
        QCOMPARE(StoredPageList::Load(), QStringList(address));
    }

    // What start-up leaves for later must not be missed by a user who is quick: the moment the window is
    // active, a menu of its bar and a key are used, and the pages listed at start still load.
    void theWindowWorksFromTheFirstMoment()
    {
        // The pages answer once the window has been used, so that they are still loading meanwhile.
        QList<std::pair<QPointer<QTcpSocket>, QByteArray>> held;
        // Keeps each connection unanswered. QPointer turns null if the socket is destroyed
        // meanwhile, which the loop at the end checks before it replies.
        const auto holding = [&held](const QByteArray& title) {
            return [&held, title](const HttpRequest&, QTcpSocket& socket) { held.append({&socket, title}); };
        };
        StoredPageList::Save(
            {Server().Handle("/first", holding("First")), Server().Handle("/second", holding("Second"))});
        Start();
        QVERIFY(View().CurrentPage().IsNavigating());

        // Finds an action by its text, including the & of the shortcut, and gives null when there
        // is none, so callers check it first.
        const auto find = [](const QList<QAction*>& actions, const QString& text) {
            const auto found = std::ranges::find(actions, text, &QAction::text);
            return found == actions.end() ? nullptr : *found;
        };
        QMenuBar* bar = Frame().menuBar();
        QAction* view = find(bar->actions(), "&View");
        QVERIFY(view && view->menu());
        // Opens the menu without the pointer, as a user's click would; its items are looked up
        // only once it is visible.
        bar->setActiveAction(view);
        WAIT_UNTIL(view->menu()->isVisible());
        QAction* editor = find(view->menu()->actions(), "E&ditor");
        QVERIFY(editor && editor->isEnabled());
        view->menu()->setActiveAction(editor);
        QTest::keyClick(view->menu(), Qt::Key_Return);
        WAIT_UNTIL(Frame().findChild<CEditBoxDlg*>() && Frame().findChild<CEditBoxDlg*>()->isVisible());

        Frame().activateWindow();
        WAIT_UNTIL(Frame().isActiveWindow());
        Press(QKeySequence("Ctrl+N"));
        // Two listed pages and the new one from Ctrl+N.
        WAIT_FOR_EQUAL(View().PageCount(), 3);
        // Both requests must be in before the replies go out, or the loop would leave a page
        // loading and its title would never come.
        WAIT_FOR_EQUAL(held.size(), 2);
        for (const auto& [socket, title] : std::as_const(held)) {
            QVERIFY(socket);
            CLoopbackServer::Reply(*socket, {"<title>" + title + "</title>"});
        }
        const auto titles = [this] {
            QStringList titles;
            for (const CWebBrowser2* page : View().Pages())
                titles.append(page->Title());
            return titles;
        };
        WAIT_UNTIL(titles().contains("First") && titles().contains("Second"));
    }

    // The engine hands a request to the interface thread before it goes. The window's first painting must not
    // hold back the one that the user waits for: while this thread does nothing else, it still arrives.
    void thePagesRequestHasLeftWhenTheWindowShows()
    {
        QTcpServer server; // answers nothing
        QVERIFY(server.listen(QHostAddress::LocalHost));
        StoredPageList::Save({QString("http://127.0.0.1:%1/").arg(server.serverPort())});
        bool arrived = false;
        // waitForNewConnection() blocks this thread for up to ten seconds without running its
        // event loop. A request that still needed a turn of that loop would not leave, and the
        // wait would give false.
        Start({}, [&] { arrived = server.waitForNewConnection(10000); });
        QVERIFY(arrived);
    }

    void aKilledProgramsPagesComeBack()
    {
        Profile::Write(Settings::StartupMode, StartupLastPages);
        const QStringList addresses{Server().ServePage("/a", ""), Server().ServePage("/b", ""),
                                    Server().ServePage("/c", "")};
        const auto killed = Launch({addresses[0]});
        WAIT_UNTIL(!Server().RequestsFor("/a").isEmpty());
        // Each of these processes hands its address to the first one and ends, so one process
        // holds all three pages when it is killed.
        for (const QString& address : addresses.mid(1))
            QVERIFY(WaitForExit(*Launch({address})));
        // Only the set of pages matters here, not the order of the tabs. The addresses differ in
        // their last letter, /a to /c, and so are sorted already.
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        // Waited for while the program still runs: after the kill nothing more could be stored.
        WAIT_FOR_EQUAL(sorted(StoredPageList::Load()), addresses);
        killed->kill();
        killed->waitForFinished();

        Start();
        QCOMPARE(sorted(Addresses()), addresses);
    }
};

REGISTER_TEST(StartupTest);
#include "StartupTest.moc"
