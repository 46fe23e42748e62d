/*
 * Drives the browsing history from recorded visits to what the user sees, and checks what becomes
 * of visits when the store on disk is locked, missing, damaged or unwritable. Some tests work on
 * history objects directly, while others drive a running browser and look at its side bar, address
 * box and messages. Results that arrive later are awaited with the WAIT macros, while QCOMPARE
 * marks what must already hold at that moment. The failure tests share the path from StorePath,
 * where they lock, replace or spoil the file.
 */
#include "common/AddressSuggester.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/Engine.h"
#include "shell/controls/SideBar.h"
#include "support/BrowserTest.h"
#include "support/HistoryReads.h"
#include "support/StallWatch.h"
#include "support/Trees.h"
#include "tools/panels/HistoryTree.h"

#include <QStandardPaths>

// The tests compare whole lists of addresses and rows, so a visit left over from another test
// would make them fail.
class HistoryTest : public CBrowserTest
{
    Q_OBJECT

    static QString StorePath() { return Folders::Program() + "/History.sqlite"; }

private Q_SLOTS:
    // In this zone the clocks went forward on Sunday, 31 March 2024.
    void initTestCase() { qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3"); }

    void groupsByCalendarDays()
    {
        // This history has its own file, away from StorePath, and needs no browser window.
        CHistory history(QDir::homePath() + "/history");
        // The times are local, so the zone set in initTestCase decides them. The day the clocks
        // change has 23 hours: counting 7 times 24 hours back from midnight on 1 April gives 23:00
        // on 24 March, which would wrongly put the 23:59 visit of that day into the following
        // week.
        const auto visit = [&history](const QString& address, int month, int day, QTime time = {0, 0}) {
            history.AddVisit(address, {}, QDateTime(QDate(2024, month, day), time));
        };
        visit("http://old/", 3, 24, {23, 59});
        visit("http://b/first", 3, 25);
        // The row texts expected below come from this address: the host in lower case with its
        // port, "a:8", and the page name with its escape decoded, "a b".
        visit("https://A:8/a%20b", 3, 31, {23, 59});
        visit("file:///x/y.htm", 3, 31);
        visit("http://monday/", 4, 1);
        visit("http://wednesday/", 4, 3);
        // This is the only visit on the Tuesday, and no "Tuesday" row is expected, so the blank
        // page must leave no trace.
        visit("about:blank", 4, 2);

        CHistoryTree tree(history);
        // 3 April 2024 is a Wednesday and weeks begin on Monday. So 25 to 31 March is "Last Week",
        // 24 March falls in the week before, and 1 April goes by its weekday.
        tree.Refresh(QDate(2024, 4, 3));
        WAIT_FOR_EQUAL(TextsOf(tree), QStringList({"2 Weeks Ago", "Last Week", "Monday", "Today"}));
        QTreeWidgetItem* lastWeek = RowOf(tree, "Last Week");
        lastWeek->setExpanded(true);
        WAIT_FOR_EQUAL(TextsOf(tree, lastWeek), QStringList({"a:8", "b", "My Computer"}));
        for (int i = 0; i < lastWeek->childCount(); ++i)
            lastWeek->child(i)->setExpanded(true);
        WAIT_UNTIL(RowOf(tree, "a b") && RowOf(tree, "first") && RowOf(tree, "y.htm"));

        visit("http://sunday/", 4, 7);
        // On Sunday the week that began on 1 April is still running, so the visit of 3 April
        // changes from "Today" to "Wednesday".
        tree.Refresh(QDate(2024, 4, 7));
        WAIT_FOR_EQUAL(TextsOf(tree),
                       QStringList({"2 Weeks Ago", "Last Week", "Monday", "Wednesday", "Today"}));
        // Monday starts a new week: every older group moves back by one, and the named days and
        // "Today" merge into "Last Week".
        tree.Refresh(QDate(2024, 4, 8));
        WAIT_FOR_EQUAL(TextsOf(tree), QStringList({"3 Weeks Ago", "2 Weeks Ago", "Last Week"}));
    }

    void visitsReachTheTreeAndTheAddressBox()
    {
        // The quote and the angle brackets must come through storage and display as plain text.
        const QString titled = Server().ServePage("/titled", "<title>It's <b></title>");
        // The name and password are in the opened address only. The row clicked later and the
        // suggestion must both give the address without them.
        Open(QString(titled).replace("//", "//user:secret@"));
        Execute(Cmd::ViewHistory);
        Execute(Cmd::ViewHistory);
        Open(Server().ServePage("/plain", "text"));
        Evaluate("history.pushState(null, '', '/pushed')");
        WAIT_FOR_EQUAL(Page().GetLocationURL(), Server().Url("/pushed"));
        // A storm of such changes is taken a few times a second, so the browser learns of this one a moment
        // later.
        WAIT_FOR_EQUAL(Frame().AddressBox().currentText(), Server().Url("/pushed"));
        // The .invalid domain never resolves, so this load fails, and the site list below must not
        // contain it.
        Open("http://nowhere.invalid/");

        Execute(Cmd::ViewHistory);
        CHistoryTree& tree = Frame().SideBar().History();
        const QString site = QUrl(titled).authority();
        WAIT_UNTIL(RowOf(tree, "Today"));
        ClickRow(tree, "Today");
        WAIT_FOR_EQUAL(TextsOf(tree, RowOf(tree, "Today")), QStringList(site));
        ClickRow(tree, site);
        // The newest visit comes first. Pages without a title of their own go by the last part of
        // their address.
        WAIT_FOR_EQUAL(TextsOf(tree, RowOf(tree, site)), QStringList({"pushed", "plain", "It's <b>"}));
        ClickRow(tree, "It's <b>");
        QCOMPARE(Addresses().last(), titled);

        Execute(Cmd::FocusAddressBar);
        // Of the visited pages only /titled matches this start, as /plain and /pushed begin with
        // another letter. It is typed without a scheme, yet the suggestion is the full address.
        Type(site + "/t");
        const QAbstractItemModel* suggestions = Frame().AddressBox().findChild<CAddressSuggester*>()->model();
        WAIT_FOR_EQUAL(suggestions->rowCount(), 1);
        QCOMPARE(suggestions->index(0, 0).data(), titled);

        Execute(Cmd::CleanHistory);
        // There is no waiting here: the tree must be empty as soon as the command returns.
        QCOMPARE(TextsOf(tree), QStringList());
    }

    // A second copy of the database's own shell, in the strictest mode that it has.
    void anotherProgramsLockCostsTheWindowNothingAndNoVisit()
    {
        const QString shell = QStandardPaths::findExecutable("sqlite3");
        if (shell.isEmpty())
            QSKIP("sqlite3 is not installed");
        const QString first = OpenHtml("").GetLocationURL();
        CHistory& history = CEngine::Instance().History();
        // Waiting for the first visit ensures that the file and its table exist before the other
        // program locks them.
        WAIT_FOR_EQUAL(AddressesLike(history, "127"), QStringList(first));

        // It can lock the file only while the program holds no lock between its writes.
        QProcess holder;
        holder.start(shell, {StorePath()});
        // With .bail on, the shell stops at the first error, so "locked" is printed only once the
        // lock is held and the insert has worked. The timeout gives it five seconds to get the
        // lock.
        holder.write(".bail on\n.timeout 5000\nPRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\n"
                     "INSERT INTO pages VALUES ('x', '', '', 'x', 0);\n.print locked\n");
        // The output may arrive in pieces, so it is collected until the word is complete.
        QByteArray said;
        WAIT_UNTIL((said += holder.readAllStandardOutput()).contains("locked"));

        const CStallWatch watch;
        const QString typed = Server().ServePage("/typed", "<title>Typed</title>");
        Press(Qt::ALT | Qt::Key_D);
        Type(typed);
        Press(Qt::Key_Return);
        WAIT_UNTIL(Addresses().contains(typed));
        const QString second = Open(Server().ServePage("/second", "two"), OpenInFront).GetLocationURL();
        for (int i = 0; i < 10; ++i)
            View().SelectPage(i % View().PageCount());
        // A read waits for the writes asked before it, which failed on the lock.
        QCOMPARE(AddressesLike(history, "127"), QStringList());
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));

        // The end of its input makes the shell exit. Its transaction was never committed, so the
        // row is rolled back and the lock released, and the waiting visits can then be written.
        holder.closeWriteChannel();
        QVERIFY(WaitForExit(holder));
        const auto all = [&history] {
            QStringList addresses = AddressesLike(history, "127");
            addresses.sort();
            return addresses;
        };
        QStringList expected{first, typed, second};
        expected.sort();
        WAIT_FOR_EQUAL(all(), expected);
    }

    // The visits made meanwhile were taken as written, and lost.
    void visitsWaitWhileTheStoreCannotBeOpened()
    {
        const QString first = OpenHtml("").GetLocationURL();
        CHistory& history = CEngine::Instance().History();
        WAIT_FOR_EQUAL(AddressesLike(history, "127"), QStringList(first));
        QVERIFY(QFile::rename(StorePath(), StorePath() + ".kept"));
        // A directory under the store's name cannot be opened as a database, whatever rights the
        // user has.
        QVERIFY(QDir().mkdir(StorePath()));

        const CStallWatch watch;
        const QString second = Open(Server().ServePage("/second", "two"), OpenInFront).GetLocationURL();
        QCOMPARE(AddressesLike(history, "127"), QStringList());
        QVERIFY2(watch.LongestMs() < 1000, qPrintable(QString::number(watch.LongestMs())));

        // Only an empty directory can be removed, so this also shows that nothing was put inside.
        // It must go first to free the name for the kept file.
        QVERIFY(QDir().rmdir(StorePath()));
        QVERIFY(QFile::rename(StorePath() + ".kept", StorePath()));
        const auto all = [&history] {
            QStringList addresses = AddressesLike(history, "127");
            addresses.sort();
            return addresses;
        };
        QStringList expected{first, second};
        expected.sort();
        WAIT_FOR_EQUAL(all(), expected);
    }

    // A day of hundreds of thousands of visits to one site is read as it scrolls into view.
    void aLargeSiteIsReadInSlices()
    {
        constexpr int Visits = 2500;
        {
            QVERIFY(QDir().mkpath(Folders::Program()));
            CUrlHistory store(StorePath());
            QList<HistoryChange> changes;
            const QDateTime now = QDateTime::currentDateTime();
            // Each visit is a millisecond older than the one before, so the newest-first order is
            // 0, 1, 2 up to 2499.
            for (int i = 0; i < Visits; ++i)
                changes.append(
                    *HistoryChange::Kept(QString("http://big.test/%1").arg(i), {}, now.addMSecs(-i)));
            QVERIFY(store.Write(changes));
        }
        Start();
        Execute(Cmd::ViewHistory);
        CHistoryTree& tree = Frame().SideBar().History();
        WAIT_UNTIL(RowOf(tree, "Today"));
        ClickRow(tree, "Today");
        WAIT_UNTIL(RowOf(tree, "big.test"));
        ClickRow(tree, "big.test");
        QTreeWidgetItem* site = RowOf(tree, "big.test");
        WAIT_UNTIL(site->childCount() > 0);
        QCOMPARE(site->child(0)->text(0), "0");
        QCOMPARE_LT(site->childCount(), Visits);
        // Each pass waits for at least one more row, so the limit on passes is never what ends a
        // working run. Scrolling to the last row read is what asks for the next slice.
        for (int slice = 0; slice < Visits && site->childCount() < Visits; ++slice) {
            const int read = site->childCount();
            tree.scrollToItem(site->child(read - 1));
            WAIT_UNTIL(site->childCount() > read);
        }
        QCOMPARE(site->childCount(), Visits);
        QCOMPARE(site->child(Visits - 1)->text(0), QString::number(Visits - 1));
    }

    void aDamagedStoreIsSetAside()
    {
        // These 12000 bytes lack the header of a database, so the file is refused from the start.
        const QByteArray junk = QByteArray("no database ").repeated(1000);
        PutFile(StorePath(), junk);
        const QString address = OpenHtml("").GetLocationURL();
        QCOMPARE(AddressesLike(CEngine::Instance().History(), "127"), QStringList(address));
        QCOMPARE(ReadFile(StorePath() + ".damaged"), junk);
        WAIT_FOR_EQUAL(Dialogs().Messages().filter("The history was damaged").size(), 1);
        QVERIFY(Dialogs().Messages()[0].contains(StorePath() + ".damaged"));
        // The browser must be gone before its file is read and overwritten, as the rest of the
        // test uses the store directly.
        Quit();

        // Sound at its beginning only, so that it opens.
        constexpr int PageSize = 4096;
        const QByteArray sound = ReadFile(StorePath()).value();
        // The first page is kept and the rest overwritten at the same total length, so the damage
        // shows only when later pages are read.
        PutFile(StorePath(), sound.left(PageSize).leftJustified(sound.size(), 'x'));
        CUrlHistory history(StorePath());
        QCOMPARE(history.AddressesLike("127"), QStringList());
        // An earlier damaged copy is kept beside the new one.
        QCOMPARE(ReadFile(StorePath() + ".damaged"), junk);
        QVERIFY(ReadFile(StorePath() + ".damaged.1").value_or("").startsWith(sound.left(PageSize)));
        QCOMPARE(history.TakeSetAside(), StorePath() + ".damaged.1");
        QVERIFY(history.Write({*HistoryChange::Kept(address, {}, QDateTime::currentDateTime())}));
        QCOMPARE(history.AddressesLike("127"), QStringList(address));
        // Clearing must also remove both damaged copies, since they hold old visits too: no name
        // starting with "History" may remain.
        history.Clear();
        QCOMPARE(QDir(Folders::Program()).entryList({"History*"}), QStringList());
    }

    void aStoreThatCannotBeWrittenIsToldOnce()
    {
        // The directory takes the store's place before the browser first needs it, so no visit can
        // be written at any time.
        QDir().mkpath(StorePath());
        OpenHtml("");
        Open(Server().ServePage("/second", ""));
        WAIT_FOR_EQUAL(Dialogs().Messages().filter("The history cannot be kept").size(), 1);
        // Two visits have failed by now, and this read is a further use of the store, yet the
        // count below must stay at one message.
        QCOMPARE(AddressesLike(CEngine::Instance().History(), "127"), QStringList());
        QCOMPARE(Dialogs().Messages().size(), 1);
    }
};

REGISTER_TEST(HistoryTest);
#include "HistoryTest.moc"
