#include "common/AddressSuggester.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/Engine.h"
#include "shell/controls/SideBar.h"
#include "support/BrowserTest.h"
#include "support/Trees.h"
#include "tools/panels/HistoryTree.h"

class HistoryTest : public CBrowserTest
{
    Q_OBJECT

    static QString StorePath() { return Folders::Program() + "/History.sqlite"; }

private Q_SLOTS:
    // In this zone the clocks went forward on Sunday, 31 March 2024.
    void initTestCase() { qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3"); }

    void groupsByCalendarDays()
    {
        CUrlHistory history(QDir::homePath() + "/history");
        const auto visit = [&history](const QString& address, int month, int day, QTime time = {0, 0}) {
            history.AddVisit(address, {}, QDateTime(QDate(2024, month, day), time));
        };
        visit("http://old/", 3, 24, {23, 59});
        visit("http://b/first", 3, 25);
        visit("https://A:8/a%20b", 3, 31, {23, 59});
        visit("file:///x/y.htm", 3, 31);
        visit("http://monday/", 4, 1);
        visit("http://wednesday/", 4, 3);
        visit("about:blank", 4, 2);

        CHistoryTree tree(history);
        tree.Refresh(QDate(2024, 4, 3));
        QCOMPARE(TextsOf(tree), QStringList({"2 Weeks Ago", "Last Week", "Monday", "Today"}));
        QTreeWidgetItem* lastWeek = RowOf(tree, "Last Week");
        lastWeek->setExpanded(true);
        QCOMPARE(TextsOf(tree, lastWeek), QStringList({"a:8", "b", "My Computer"}));
        for (int i = 0; i < lastWeek->childCount(); ++i)
            lastWeek->child(i)->setExpanded(true);
        QVERIFY(RowOf(tree, "a b") && RowOf(tree, "first") && RowOf(tree, "y.htm"));

        visit("http://sunday/", 4, 7);
        tree.Refresh(QDate(2024, 4, 7));
        QCOMPARE(TextsOf(tree), QStringList({"2 Weeks Ago", "Last Week", "Monday", "Wednesday", "Today"}));
        tree.Refresh(QDate(2024, 4, 8));
        QCOMPARE(TextsOf(tree), QStringList({"3 Weeks Ago", "2 Weeks Ago", "Last Week"}));
    }

    void visitsReachTheTreeAndTheAddressBox()
    {
        const QString titled = Server().ServePage("/titled", "<title>It's <b></title>");
        Open(QString(titled).replace("//", "//user:secret@"));
        Execute(Cmd::ViewHistory);
        Execute(Cmd::ViewHistory);
        Open(Server().ServePage("/plain", "text"));
        Evaluate("history.pushState(null, '', '/pushed')");
        WAIT_FOR_EQUAL(Page().GetLocationURL(), Server().Url("/pushed"));
        Open("http://nowhere.invalid/");

        Execute(Cmd::ViewHistory);
        CHistoryTree& tree = Frame().SideBar().History();
        const QString site = QUrl(titled).authority();
        ClickRow(tree, "Today");
        QCOMPARE(TextsOf(tree, RowOf(tree, "Today")), QStringList(site));
        ClickRow(tree, site);
        QCOMPARE(TextsOf(tree, RowOf(tree, site)), QStringList({"pushed", "plain", "It's <b>"}));
        ClickRow(tree, "It's <b>");
        QCOMPARE(Addresses().last(), titled);

        Execute(Cmd::FocusAddressBar);
        Type(site + "/t");
        const QAbstractItemModel* suggestions = Frame().AddressBox().findChild<CAddressSuggester*>()->model();
        QCOMPARE(suggestions->rowCount(), 1);
        QCOMPARE(suggestions->index(0, 0).data(), titled);

        Execute(Cmd::CleanHistory);
        QCOMPARE(TextsOf(tree), QStringList());
    }

    void aDamagedStoreIsSetAside()
    {
        const QByteArray junk = QByteArray("no database ").repeated(1000);
        PutFile(StorePath(), junk);
        const QString address = OpenHtml("").GetLocationURL();
        QCOMPARE(CEngine::Instance().History().AddressesLike("127"), QStringList(address));
        QCOMPARE(ReadFile(StorePath() + ".damaged"), junk);
        WAIT_FOR_EQUAL(Dialogs().Messages().filter("The history was damaged").size(), 1);
        QVERIFY(Dialogs().Messages()[0].contains(StorePath() + ".damaged"));
        Quit();

        // Sound at its beginning only, so that it opens.
        constexpr int PageSize = 4096;
        const QByteArray sound = ReadFile(StorePath()).value();
        PutFile(StorePath(), sound.left(PageSize).leftJustified(sound.size(), 'x'));
        CUrlHistory history(StorePath());
        QCOMPARE(history.AddressesLike("127"), QStringList());
        // An earlier damaged copy is kept beside the new one.
        QCOMPARE(ReadFile(StorePath() + ".damaged"), junk);
        QVERIFY(ReadFile(StorePath() + ".damaged.1").value_or("").startsWith(sound.left(PageSize)));
        history.AddVisit(address, {});
        QCOMPARE(history.AddressesLike("127"), QStringList(address));
        history.Clear();
        QCOMPARE(QDir(Folders::Program()).entryList({"History*"}), QStringList());
    }

    void aStoreThatCannotBeWrittenIsToldOnce()
    {
        QDir().mkpath(StorePath());
        OpenHtml("");
        Open(Server().ServePage("/second", ""));
        WAIT_FOR_EQUAL(Dialogs().Messages().filter("The history cannot be kept").size(), 1);
        QCOMPARE(CEngine::Instance().History().AddressesLike("127"), QStringList());
        QCOMPARE(Dialogs().Messages().size(), 1);
    }
};

REGISTER_TEST(HistoryTest);
#include "HistoryTest.moc"
