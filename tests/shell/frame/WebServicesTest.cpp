#include "platform/desktop/Folders.h"
#include "shell/frame/WebDirectory.h"
#include "support/BrowserTest.h"
#include "support/RecordingPrograms.h"

#include "platform/kit/CommandMenu.h"
#include <QStringEncoder>

class WebServicesTest : public CBrowserTest
{
    Q_OBJECT

    // "@" stands for the test's server.
    void PutList(const QString& name, QByteArray lines)
    {
        PutFile(Folders::ProgramFile(name), lines.replace('@', Server().Url("/").toUtf8()));
    }

private Q_SLOTS:
    void initTestCase() { InstallRecordingProgram("editor", "%F", "MimeType=text/plain;"); }

    void searchesWithOneEngineOrAll()
    {
        PutList("searchengines.INI", "One|@1?q={keywords}\r\n|\r\nTwo & a|@2?q={keywords}\r\n");
        Start();
        QCOMPARE(MenuTexts(MenuListId::SearchEngines).mid(2, 4), QStringList({"One", "-", "Two && a", "-"}));

        Frame().SearchBox().setEditText(" c++ & c# ");
        Execute(Cmd::SearchEngines.At(1));
        WAIT_UNTIL(!Server().RequestsFor("/2").isEmpty());
        QCOMPARE(Server().RequestsFor("/2").first().target, "/2?q=c%2B%2B%20%26%20c%23");
        QCOMPARE(MenuTexts(MenuListId::SearchWords), QStringList({"c++", "&&", "c#"}));

        Execute(Cmd::SearchEngines.At(2));
        QCOMPARE(View().PageCount(), 1);
        Execute(Cmd::SearchAll);
        QCOMPARE(View().PageCount(), 3);
        QCOMPARE(Frame().SearchBox().count(), 1);
    }

    void enterSearchesWithTheDefaultEngine()
    {
        Start();
        Frame().SearchBox().setFocus();
        Type("a b");
        Press(Qt::Key_Return);
        QVERIFY(Page().GetLocationURL().endsWith("/search?q=a%20b"));
        QCOMPARE(View().PageCount(), 1);
    }

    void aFullHistoryReplacesItsFirstEntry()
    {
        CSearchBox box;
        for (int i = 1; i <= 18; ++i)
            box.Remember(QString::number(i));
        QCOMPARE(box.count(), 17);
        QCOMPARE(box.itemText(0), "18");
    }

    void servicesGetTheAddressOrItsServer()
    {
        PutList("goto.ini", "Who|@who/{domain}\n");
        PutList("TranslateEngines.ini", "junk\nTo|@to?u={url}\n");
        Start();
        Frame().SetAddressText("no.scheme.test");
        Execute(Cmd::GotoServices.At(0));
        QVERIFY(Page().IsBlank());

        Frame().SetAddressText("http://a.test/?x&y");
        Execute(Cmd::GotoServices.At(0));
        Execute(Cmd::TranslateEngines.At(0));
        QCOMPARE(Addresses(), QStringList({Server().Url("/who/a.test"),
                                           Server().Url("/to?u=http%3A%2F%2Fa.test%2F%3Fx%26y")}));

        // What was typed and not yet opened too.
        PutList("goto.ini", "Raw|@raw/{url}\n");
        Frame().SetAddressText("http://ann:secret@a.test/");
        Execute(Cmd::GotoServices.At(0));
        Execute(Cmd::TranslateEngines.At(0));
        QCOMPARE(Addresses().size(), 4);
        QVERIFY(Addresses().contains(Server().Url("/raw/http://ann@a.test/")));
        QVERIFY(Addresses().contains(Server().Url("/to?u=http%3A%2F%2Fann%40a.test%2F")));
    }

    void everyShippedListIsThere()
    {
        Start();
        for (const WebCategory& category : WebCategory::All())
            QVERIFY(QFileInfo::exists(Folders::Program() + '/' + category.File()));
    }

    void hugeAndForeignListsShowWhatTheMenuCan_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("list");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("shown");
        QByteArray million;
        for (int i = 0; i < 1'000'000; ++i)
            million += "Engine " + QByteArray::number(i) + "|http://engine.test/search?q={keywords}&n=1\r\n";
        QTest::newRow("a million engines")
            << "SearchEngines.ini" << int(MenuListId::SearchEngines) << million
            << QStringList({"Engine 0", "Engine 512"}) << Cmd::SearchEngines.Size();
        QTest::newRow("gbk engines")
            << "SearchEngines.ini" << int(MenuListId::SearchEngines)
            << QByteArray(QStringEncoder("gbk").encode(
                   "百度搜索|http://a.test/?q={keywords}\r\n谷歌中文|http://b.test/\r\n"))
            << QStringList({"百度搜索", "谷歌中文"}) << 2;
        QTest::newRow("junk past the ids")
            << "TranslateEngines.ini" << int(MenuListId::TranslateEngines)
            << QByteArray("\0\xff\xfe|\n", 5).repeated(200) + QByteArray(1 << 20, 'x') + "|y" << QStringList()
            << Cmd::TranslateEngines.Size();
        QTest::newRow("one endless line")
            << "goto.ini" << int(MenuListId::GotoServices)
            << "Who|http://who.test/" + QByteArray(100 << 20, 'x') << QStringList("Who") << 1;
    }

    void hugeAndForeignListsShowWhatTheMenuCan()
    {
        QFETCH(QString, file);
        QFETCH(int, list);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(int, shown);
        PutList(file, content);
        content.clear();
        Start();
        const qint64 residentBefore = ResidentBytes();

        CCommandMenu menu(Frame().Router(), MenuLayout{MenuListId(list)}, nullptr);
        menu.Rebuild();
        QList<QAction*> entries = menu.actions();
        const CommandRange ids = list == int(MenuListId::SearchEngines)      ? Cmd::SearchEngines
                                 : list == int(MenuListId::TranslateEngines) ? Cmd::TranslateEngines
                                                                             : Cmd::GotoServices;
        entries.removeIf([&](const QAction* action) { return !ids.Contains(action->data().toInt()); });
        QCOMPARE(entries.size(), shown);
        for (const QString& name : names)
            QVERIFY2(std::ranges::any_of(entries, [&](const QAction* each) { return each->text() == name; }),
                     qPrintable(name));
        QVERIFY(std::ranges::all_of(entries, &QAction::isEnabled));
        QCOMPARE_LT(PeakResidentBytes() - residentBefore, 60 * 1024 * 1024);
        QCOMPARE(Dialogs().Messages(), QStringList());
    }

    void missingListsAreReportedAndComeBack()
    {
        Start();
        QFile::remove(Folders::ProgramFile("SearchEngines.ini"));
        QFile::remove(Folders::ProgramFile("goto.ini"));
        QVERIFY(MenuTexts(MenuListId::SearchEngines).isEmpty());
        QVERIFY(MenuTexts(MenuListId::GotoServices).isEmpty());
        WAIT_FOR_EQUAL(Dialogs().Messages(),
                       QStringList({Folders::Program() + "/SearchEngines.ini error!\nReinstall please!",
                                    "goto.ini error!\nReinstall please!"}));

        PutList("TranslateEngines.ini", "Mine|@mine?u={url}\n");
        Quit();
        Start();
        QCOMPARE_GT(MenuTexts(MenuListId::SearchEngines).size(), 5);
        QCOMPARE_GT(MenuTexts(MenuListId::GotoServices).size(), 1);
        QCOMPARE(MenuTexts(MenuListId::TranslateEngines).first(), "Mine");
    }

    void textsOpenInTheDesktopsEditor()
    {
        const QByteArray html = "<title>-x; $(a) ../b</title><p>Caf\xc3\xa9<script>document.title</script>";
        OpenHtml(html);
        const auto shown = [] {
            QFile file(NextRecordedStart().value(1));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : "nothing";
        };
        Execute(Cmd::ViewSource);
        QCOMPARE(shown(), html);
        Execute(Cmd::ViewText);
        QCOMPARE(shown(), "Café");
        Execute(Cmd::EditWebDirectory.At(8));
        QCOMPARE(NextRecordedStart(), QStringList({"editor", Folders::Program() + "/webdir/RECREATION.ini"}));

        Execute(Cmd::OpenInSystemBrowser);
        QCOMPARE(Dialogs().Messages(), {"No other web browser is installed."});
    }

    // Each line that is not an entry draws one, at the top, at the end or beside another.
    void everySeparatorOfAListShows()
    {
        PutList("goto.ini", "|\r\nFirst|@1\r\n|\r\n\r\nSecond|@2\r\nThird|@3\r\nx\r\n");
        Start();
        CCommandMenu menu(Frame().Router(), MenuLayout{MenuListId::GotoServices}, nullptr);
        menu.popup({0, 0});
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QStringList shown;
        for (QAction* action : menu.actions()) {
            if (!menu.actionGeometry(action).isEmpty())
                shown.append(action->isSeparator() ? "-" : action->text());
        }
        QCOMPARE(shown, QStringList({"-", "First", "-", "-", "Second", "Third", "-"}));
        menu.close();
    }

    // The engine decodes such an address before it runs it, so the words must reach it as a string.
    void aScriptServiceGetsTheWordsAsAString()
    {
        PutList("SearchEngines.ini", "Quoted|javascript:document.title='[{keywords}]'\r\n"
                                     "Bare|javascript:document.title=({keywords}).length\r\n");
        const QString words = "it's \"odd\" \\ %27 </script> ${x} \u4e2d\U0001F600";
        OpenHtml("<title>Before</title>");
        Frame().SearchBox().setEditText(words);
        Execute(Cmd::SearchEngines.At(0));
        WAIT_FOR_EQUAL(View().PageCount(), 2);
        // The new page holds the engine's blank document, with what the script wrote into it.
        WAIT_FOR_EQUAL(Frame().TabStrip().ItemText(1), '[' + words + ']');
        QCOMPARE(Frame().TabStrip().ItemImage(1), TabImageLoaded);

        Execute(Cmd::SearchEngines.At(1));
        WAIT_FOR_EQUAL(View().PageCount(), 3);
        const auto tabs = [this] {
            QStringList texts;
            for (int i = 0; i < View().PageCount(); ++i)
                texts.append(Frame().TabStrip().ItemText(i));
            return texts;
        };
        WAIT_UNTIL(tabs().contains(QString::number(words.size())));
    }
};

REGISTER_TEST(WebServicesTest);
#include "WebServicesTest.moc"
