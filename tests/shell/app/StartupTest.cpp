#include "common/Product.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/WebSettings.h"
#include "shell/pages/StoredPageList.h"
#include "support/BrowserTest.h"

class StartupTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    void pagesComeBackInReverseOrder()
    {
        const QString a = OpenHtml("a").GetLocationURL();
        const QString b = Server().Stall("/b");
        View().OpenPage(b, OpenInFront);
        Quit();
        QCOMPARE(Profile::Read(Settings::LastVisit), (b + '\n' + a + '\n').toUtf8() + '\0');

        Start();
        QCOMPARE(Addresses(), QStringList({b, a}));
        QCOMPARE(View().CurrentIndex(), 0);
        QCOMPARE(Frame().ClosedPages().Slots().size(), 2);
    }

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

    void mode()
    {
        QFETCH(int, mode);
        Profile::Write(Settings::StartupMode, mode);
        Profile::Write(Settings::LastVisit, QByteArray("\n\n\0junk\n", 8));
        Profile::Write(WebSettings::HomePage, "home.invalid/");
        PutFile(Folders::Program() + "/StartupList.txt", "a.invalid/\r\n\r\nb.invalid/");
        Start();
        QTEST(Addresses(), "addresses");
    }

    void warnsOfANewerBuildAndAMissingList()
    {
        Start();
        Quit();
        QFile::remove(Folders::ProgramFile("startuplist.txt"));
        Profile::Write(Settings::StartupMode, StartupAddressList);
        Profile::Write(Settings::Build, "2003010101");
        Start();
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 2);
        QCOMPARE(Dialogs().Messages().filter("lower version").size(), 1);
        QCOMPARE(Dialogs().Messages().filter("startuplist.txt not found").size(), 1);
        QCOMPARE(Profile::Read(Settings::Build), Product::BuildStamp);
    }

    void secondStartHandsItsNameOver()
    {
        const QString address = Server().ServePage("/", "");
        PutFile(QDir::homePath() + "/sub/link.URL", "[InternetShortcut]\nURL=" + address.toUtf8());
        Start();
        Frame().showMinimized();
        QVERIFY(WaitForExit(*Launch({"link.URL"}, QDir::homePath() + "/sub")));
        WAIT_FOR_EQUAL(Addresses(), QStringList(address));
        WAIT_UNTIL(!Frame().isMinimized());
    }

    void programSurvivesAKillAndEndsCleanlyOnASignal()
    {
        QVERIFY(WaitForExit(*Launch({"/Embedding"})));
        // Not the whole folder: the engine of the test before may still write into it.
        QVERIFY(!QFile::exists(Folders::ProgramFile("StartupList.txt")));

        const auto killed = Launch({Server().ServePage("/killed", "")});
        WAIT_UNTIL(!Server().RequestsFor("/killed").isEmpty());
        killed->kill();
        killed->waitForFinished();

        Profile::Write(Settings::ShowCleanDialog, true);
        const QString address = Server().ServePage("/", "<img src=/picture onerror=\"alert(1)\">");
        const auto program = Launch({address});
        WAIT_UNTIL(!Server().RequestsFor("/picture").isEmpty());
        program->terminate();
        QVERIFY(WaitForExit(*program));
        QCOMPARE(StoredPageList::Load(), QStringList(address));
    }

    void aKilledProgramsPagesComeBack()
    {
        Profile::Write(Settings::StartupMode, StartupLastPages);
        const QStringList addresses{Server().ServePage("/a", ""), Server().ServePage("/b", ""),
                                    Server().ServePage("/c", "")};
        const auto killed = Launch({addresses[0]});
        WAIT_UNTIL(!Server().RequestsFor("/a").isEmpty());
        for (const QString& address : addresses.mid(1))
            QVERIFY(WaitForExit(*Launch({address})));
        const auto sorted = [](QStringList list) {
            list.sort();
            return list;
        };
        WAIT_FOR_EQUAL(sorted(StoredPageList::Load()), addresses);
        killed->kill();
        killed->waitForFinished();

        Start();
        QCOMPARE(sorted(Addresses()), addresses);
    }
};

REGISTER_TEST(StartupTest);
#include "StartupTest.moc"
