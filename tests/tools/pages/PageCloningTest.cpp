#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/Engine.h"
#include "platform/engine/detail/EnginePage.h"
#include "support/BrowserTest.h"
#include "tools/pages/CloneProgressDlg.h"
#include "tools/pages/SavePagesDlg.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <QWebEngineProfile>

using namespace std::chrono_literals;

class PageCloningTest : public CBrowserTest
{
    Q_OBJECT

    CCloneProgressDlg* Progress() const { return Frame().findChild<CCloneProgressDlg*>(); }

    void StartRun(CommandId id)
    {
        Dialogs().OnNext<CSavePagesDlg>([](CSavePagesDlg& dialog) { dialog.accept(); });
        Execute(id);
        WAIT_UNTIL(Dialogs().IsDone() && Progress());
    }

    static QStringList FilesIn(const QString& folder)
    {
        return QDir(Folders::Documents() + '/' + folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private Q_SLOTS:
    void clonesEachLinkOnceAndNamesTheFailures()
    {
        const QByteArray picture("GIF89a\0\r\n\xFF", 10);
        Server().Serve("/p.gif", {picture, "image/gif"});
        Server().ServePage("/one", "first");
        Server().ServePage("/two", "second");
        const QString folder = Folders::Documents() + "/Site/";
        PutFile(folder + "Lost.mht", "good");
        OpenHtml("<title>Site</title><a href=''>Self</a> <a href=/one>a/b</a> <a href=/one>Again</a>"
                 "<a href=/lost>Lost</a> <a href=/two>a:b</a> <a href=https://127.0.0.1/>Safe</a>"
                 "<a href=/lost.jpg>Photo</a> <a href=/p.gif>../Logo</a>");
        StartRun(Cmd::ClonePage);
        WAIT_UNTIL(!Progress());

        QCOMPARE(FilesIn("Site"), (QStringList{"Lost.mht", "Site.mht", "_Logo.gif", "a_b.mht", "a_b2.mht"}));
        QCOMPARE(ReadFile(folder + "_Logo.gif"), picture);
        QVERIFY(ReadFile(folder + "a_b2.mht")->contains("second"));
        QCOMPARE(ReadFile(folder + "Lost.mht"), "good");
        QCOMPARE(Dialogs().Messages(),
                 QStringList{"These files could not be saved:\n"
                             "Lost.mht: the page could not be fetched, or the file could not be written\n"
                             "Photo.jpg: the server answered 404"});

        // Only what the user opened looks visited.
        const QWebEngineProfile& profile = CEngine::Instance().WebProfile();
        QVERIFY(profile.visitedLinksContainsUrl(QUrl(Page().GetLocationURL())));
        QVERIFY(!profile.visitedLinksContainsUrl(QUrl(Server().Url("/two"))));
    }

    // A link planted in a shared or synced folder must not let a clone replace any file of the user's.
    void aCloneIntoAFolderOfLinksWritesNothingOutside()
    {
        const QByteArray picture("GIF89a\0\r\n\xFF", 10);
        Server().Serve("/p.gif", {picture, "image/gif"});
        Server().ServePage("/one", "first");
        const QString folder = Folders::Documents() + "/Site/";
        const QString victim = PutFile(QDir::homePath() + "/victim.txt", "mine");
        QDir().mkpath(folder + "Pipe");
        QVERIFY(QFile::link(victim, folder + "link.mht"));
        QVERIFY(QFile::link(victim, folder + "Logo.gif"));
        QVERIFY(QFile::link(QDir::homePath() + "/absent.txt", folder + "Site.mht"));
        QVERIFY(QDir().rename(folder + "Pipe", folder + "Pipe.mht"));
        Server().ServePage("/two", "second");
        Server().ServePage("/three", "third");
        OpenHtml("<title>Site</title><a href=/one>link</a> <a href=/p.gif>Logo</a> <a href=/two>Pipe</a>"
                 "<a href=/three>Kept</a>");
        StartRun(Cmd::ClonePage);
        WAIT_UNTIL(!Progress());

        QCOMPARE(ReadFile(victim), "mine");
        QVERIFY(!QFileInfo::exists(QDir::homePath() + "/absent.txt"));
        QVERIFY(QFileInfo(folder + "link.mht").isSymLink() && QFileInfo(folder + "Logo.gif").isSymLink());
        QVERIFY(ReadFile(folder + "Kept.mht")->contains("third"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                        QDir::Name),
                 (QStringList{"Kept.mht", "Logo.gif", "Pipe.mht", "Site.mht", "link.mht"}));
        const QString link = QCoreApplication::translate("Files", "A symbolic link stands in its place.");
        const QString other =
            QCoreApplication::translate("Files", "Something other than a file stands in its place.");
        QCOMPARE(Dialogs().Messages(),
                 QStringList{QString("These files could not be saved:\nSite.mht: %1\nlink.mht: %1\n"
                                     "Logo.gif: %1\nPipe.mht: %2")
                                 .arg(link, other)});
    }

    // A clone sends the user's cookies, and keeps none that its loads set or change.
    void aCloneLeavesTheCookieJarAsItWas()
    {
        Server().Serve("/", {"<title>Site</title><a href=/set>1</a> <a href=/domain>2</a> <a href=/over>3</a>"
                             "<a href=/later>4</a>",
                             "text/html",
                             "200 OK",
                             {"Set-Cookie: mine=0"}});
        Server().Serve("/set", {"set", "text/html", "200 OK", {"Set-Cookie: fetched=1"}});
        Server().Serve("/domain",
                       {"domain", "text/html", "200 OK", {"Set-Cookie: wide=2; Domain=127.0.0.1"}});
        Server().Serve("/over", {"over", "text/html", "200 OK", {"Set-Cookie: mine=changed"}});
        Server().ServePage("/later", "later");
        Server().ServePage("/after", "after");
        Open(Server().Url("/"));
        StartRun(Cmd::ClonePage);
        WAIT_UNTIL(!Progress());
        QCOMPARE(FilesIn("Site").size(), 5);

        QCOMPARE(Server().RequestsFor("/set").first().headers["cookie"], "mine=0");
        QCOMPARE(Server().RequestsFor("/later").first().headers["cookie"], "mine=0");
        Open(Server().Url("/after"));
        QCOMPARE(Server().RequestsFor("/after").first().headers["cookie"], "mine=0");
        QCOMPARE(Evaluate("document.cookie").toString(), "mine=0");
    }

    void aCommandThatWaitsForABusyPageRunsOnce()
    {
        OpenHtml("<a href=/one>One</a>");
        // Our scripts reach the page after this one, which keeps it busy.
        Page().EnginePage().runJavaScript("const end = Date.now() + 3000; while (Date.now() < end);");
        int shown = 0;
        for (int click = 0; click < 3; ++click) {
            Dialogs().OnNext<CSavePagesDlg>([&shown](CSavePagesDlg& dialog) {
                ++shown;
                dialog.reject();
            });
            Execute(Cmd::ClonePage);
        }
        QVERIFY(PaneText(CMainStatusBar::TextPane).startsWith("Waiting for the busy page"));
        WAIT_UNTIL(shown > 0 && Page().UnansweredScripts() == 0);
        QCoreApplication::processEvents();
        QCOMPARE(shown, 1);
        QCOMPARE(PaneText(CMainStatusBar::TextPane), "");
    }

    void savesAllHttpAndFilePages()
    {
        Start();
        Execute(Cmd::SaveAllPages);
        QCOMPARE(Dialogs().Messages(), QStringList{"There is no web page to save!"});

        OpenHtml("<title>Same</title>");
        Open(PutFile(QDir::homePath() + "/local.htm", "<title>Same</title>"));
        Open("data:text/html,<title>Data</title>");
        StartRun(Cmd::SaveAllPages);
        WAIT_UNTIL(!Progress());
        QCOMPARE(FilesIn("My webs"), (QStringList{"Same.mht", "Same2.mht"}));
    }

    void dialogKeepsNamesSafeAndDistinct()
    {
        CSaveRows rows;
        for (const char* name : {"a", "b", "c"})
            rows.Add(name, QString("http://h/") + name);
        CSavePagesDlg dialog(rows, PutFile(QDir::homePath() + "/file", "") + "/below", nullptr);
        const auto* list = dialog.findChild<QTreeWidget*>();
        list->topLevelItem(0)->setText(0, "../a");
        list->topLevelItem(1)->setText(0, "a");
        list->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(dialog.ChosenRows().size(), 2);
        QCOMPARE(dialog.ChosenRows()[0].name, "a");
        QCOMPARE(dialog.ChosenRows()[1].name, "a2");
        QCOMPARE(list->topLevelItem(1)->text(0), "a2");

        dialog.accept();
        for (int row = 0; row < 2; ++row)
            list->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
        dialog.accept();
        QCOMPARE(dialog.result(), QDialog::Rejected);
        QCOMPARE(Dialogs().Messages().size(), 3);
        QVERIFY(Dialogs().Messages()[1].startsWith("Create Directory failed!"));
        QCOMPARE(Dialogs().Messages()[2], "You must select a file!");
    }

    // A long manual has hundreds of links into the parts of a few pages.
    void aPageIsOneRowHoweverManyPartsAreLinkedAndRenamesFollowTheRules()
    {
        Server().ServePage("/doc", "the manual");
        Server().ServePage("/faq", "questions");
        OpenHtml("<title>Site</title><a href='/doc#one'>Doc</a> <a href='/doc#two'>Again</a> <a "
                 "href=/doc>Plain</a>"
                 "<a href='/faq#a'>Faq</a> <a href=/faq>Faq again</a>");
        QStringList shown;
        Dialogs().OnNext<CSavePagesDlg>([&shown](CSavePagesDlg& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>();
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                shown.append(list->topLevelItem(row)->text(0));
            list->topLevelItem(1)->setText(0, QString(300, 'A'));
            list->topLevelItem(2)->setText(0, "  trailing  ");
            dialog.accept();
        });
        Execute(Cmd::ClonePage);
        WAIT_UNTIL(Dialogs().IsDone() && Progress());
        WAIT_UNTIL(!Progress());
        QCOMPARE(shown, (QStringList{"Site", "Doc", "Faq"}));
        QCOMPARE(FilesIn("Site"), (QStringList{QString(200, 'A') + ".mht", "Site.mht", "trailing.mht"}));
        QVERIFY(ReadFile(Folders::Documents() + "/Site/trailing.mht")->contains("questions"));
        QCOMPARE(Dialogs().Messages(), QStringList());
    }

    void renamingRefusesNamesThatHideOrVanish_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << "  ";
        QTest::newRow("dot") << ".";
        QTest::newRow("dots") << "..";
        QTest::newRow("hidden") << ".page";
    }

    void renamingRefusesNamesThatHideOrVanish()
    {
        QFETCH(QString, name);
        CSaveRows rows;
        rows.Add("kept", "http://h/");
        CSavePagesDlg dialog(rows, Folders::Documents(), nullptr);
        auto* row = dialog.findChild<QTreeWidget*>()->topLevelItem(0);
        row->setText(0, name);
        QCOMPARE(row->text(0), "kept");
        QCOMPARE(dialog.ChosenRows().value(0).name, "kept");
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 1);
    }

    void picturesAreSavedOnlyWhenTheyArePictures()
    {
        const QByteArray picture = QByteArray("GIF89a\0\r\n\xFF", 10).repeated(1000);
        QProcess gzip;
        gzip.start("gzip", {"-c"});
        gzip.write(picture);
        gzip.closeWriteChannel();
        QVERIFY(gzip.waitForFinished());
        Server().Serve("/packed.gif",
                       {gzip.readAllStandardOutput(), "image/gif", "200 OK", {"Content-Encoding: gzip"}});
        Server().Serve("/choice.jpg", {"<p>choose</p>", "text/html", "300 Multiple Choices"});
        Server().Serve("/page.jpg", {"<html>not found</html>", "image/jpeg"});
        Server().Endless("/endless.gif");
        const qint64 residentBefore = ResidentBytes();
        OpenHtml("<title>Site</title><a href=/packed.gif>Packed</a> <a href=/choice.jpg>Choice</a>"
                 "<a href=/page.jpg>Page</a> <a href=/endless.gif>Endless</a>");
        StartRun(Cmd::ClonePage);
        WAIT_UNTIL(!Progress());

        QCOMPARE(FilesIn("Site"), (QStringList{"Packed.gif", "Site.mht"}));
        QCOMPARE(ReadFile(Folders::Documents() + "/Site/Packed.gif"), picture);
        QCOMPARE(Dialogs().Messages(),
                 QStringList{"These files could not be saved:\n"
                             "Choice.jpg: it is not a picture, or the file could not be written\n"
                             "Page.jpg: it is not a picture, or the file could not be written\n"
                             "Endless.gif: no answer came, or the transfer broke off"});
        QCOMPARE_LT(PeakResidentBytes() - residentBefore, 300 * 1024 * 1024);
    }

    void abortAndQuittingEndTheRowInHandAtOnce()
    {
        for (const char* held : {"/held", "/held.gif"})
            Server().Trickle(held, 50ms);
        OpenHtml("<title>Site</title><a href=/held>Held</a> <a href=/held.gif>Picture</a> <a "
                 "href=/never>Never</a>");
        StartRun(Cmd::ClonePage);
        WAIT_UNTIL(!Server().RequestsFor("/held").isEmpty());
        Progress()->close();
        WAIT_UNTIL(!Progress() && Server().OpenConnections() == 0);
        QCOMPARE(FilesIn("Site"), QStringList{"Site.mht"});

        CSaveRows rows;
        rows.Add("Picture", Server().Url("/held.gif"));
        rows.Add("Never", Server().Url("/never"));
        (new CCloneProgressDlg(rows.Rows(), Folders::Documents(), &Frame()))->Start();
        WAIT_UNTIL(Server().OpenConnections() == 1);
        Quit();
        WAIT_FOR_EQUAL(Server().OpenConnections(), 0);
        QVERIFY(Server().RequestsFor("/never").isEmpty());
    }
};

REGISTER_TEST(PageCloningTest);
#include "PageCloningTest.moc"
