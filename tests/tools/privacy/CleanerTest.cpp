#include "common/TypedUrls.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/WebSettings.h"
#include "support/BrowserTest.h"
#include "tools/privacy/CleanDlg.h"

#include <QCheckBox>
#include <QDirIterator>

class CleanerTest : public CBrowserTest
{
    Q_OBJECT

    static QString Data(const QString& name) { return QDir::homePath() + "/.local/share/" + name; }

    static QStringList FilesThatHold(const QByteArray& text)
    {
        QStringList paths;
        for (QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            if (ReadFile(files.next()).value_or(QByteArray()).contains(text))
                paths.append(files.filePath());
        }
        return paths;
    }

    // A page that sets a cookie once and shows a picture that may be cached, and then asks for "/done".
    QString ServeSite(const QString& path)
    {
        Server().Serve("/picture", {"<svg xmlns='http://www.w3.org/2000/svg'/>",
                                    "image/svg+xml",
                                    "200 OK",
                                    {"Cache-Control: max-age=9999"}});
        return Server().Serve(path, {"<img src=/picture onload=\"sessionStorage.a = 1; fetch('/done')\">",
                                     "text/html",
                                     "200 OK",
                                     {"Set-Cookie: id=old; Max-Age=9999"}});
    }

    // Runs the real program until it has loaded the page, and closes it with that key in the clean-up dialog.
    void RunProgram(const QString& address, const QString& keyInDialog)
    {
        const qsizetype loads = Server().RequestsFor("/done").size();
        const auto program = Launch({address});
        WAIT_UNTIL(Server().RequestsFor("/done").size() > loads);
        const auto send = [](const QString& window, const QStringList& keys) {
            WAIT_UNTIL(OutputOf("xdotool", {"getactivewindow", "getwindowname"}).contains(window));
            OutputOf("xdotool", QStringList("key") + keys);
        };
        // Through our own menu, so that nothing depends on the window manager's keys.
        send("Wayfarer Browser", {"alt+f", "x"});
        send("Traces", {keyInDialog});
        QVERIFY(WaitForExit(*program));
    }

    void QuitAfterClicking(const QStringList& boxes, QDialog::DialogCode answer)
    {
        Dialogs().OnNext<CCleanDlg>([=](QDialog& dialog) {
            for (const QString& name : boxes)
                dialog.findChild<QCheckBox*>(name)->click();
            answer == QDialog::Accepted ? dialog.accept() : dialog.reject();
        });
        Quit();
    }

private Q_SLOTS:
    void cleaningAtExitIsCompleteWhenTheProcessEnds_data()
    {
        QTest::addColumn<bool>("cookieStays");
        QTest::addColumn<bool>("cacheStays");
        QTest::newRow("nothing") << true << true;
        QTest::newRow("cookies") << false << true;
        QTest::newRow("cache") << true << false;
        QTest::newRow("all") << false << false;
    }

    void cleaningAtExitIsCompleteWhenTheProcessEnds()
    {
        QFETCH(bool, cookieStays);
        QFETCH(bool, cacheStays);
        const bool all = !cookieStays && !cacheStays;
        Profile::Write(BoolSetting{"CleanDlg", "Cookie"}, !cookieStays);
        Profile::Write(BoolSetting{"CleanDlg", "Cache"}, !cacheStays);
        Profile::Write(BoolSetting{"CleanDlg", "History"}, all);
        Profile::Write(Settings::ShowCleanDialog, true);
        Profile::Write(Settings::StartupMode, StartupBlankPage);
        ServeSite("/secret-path");
        const QString address = Server().Url("/secret-path", "secret-host.test");
        TypedUrls::Save({address});
        RunProgram(address, "Return");
        if (all)
            QCOMPARE(FilesThatHold("secret-").join(" "), "");

        RunProgram(address, "Escape");
        QCOMPARE(Server().RequestsFor("/secret-path").last().headers.contains("cookie"), cookieStays);
        QCOMPARE(Server().RequestsFor("/picture").size(), cacheStays ? 1 : 2);
    }

    void commandsCleanWhileTheBrowserRuns()
    {
        const QString address = ServeSite("/");
        Open(address);
        Quit();
        Profile::Write(Settings::StartupMode, StartupBlankPage);
        Start();
        Execute(Cmd::CleanCookies);
        Quit();
        Open(address);
        QVERIFY(!Server().RequestsFor("/").last().headers.contains("cookie"));
        QCOMPARE(Server().RequestsFor("/picture").size(), 1);

        Frame().AddressBox().RememberTyped("typed.invalid");
        Execute(Cmd::CleanHistory);
        Execute(Cmd::CleanCache);
        Quit();
        QCOMPARE(TypedUrls::Load(), QStringList());
        Open(address);
        QVERIFY(Server().RequestsFor("/").last().headers.contains("cookie"));
        QCOMPARE(Server().RequestsFor("/picture").size(), 2);
    }

    void cleanedCookiesAreNotSentAgain()
    {
        const QString address = ServeSite("/");
        Open(address);
        Quit();
        Profile::Write(Settings::StartupMode, StartupBlankPage);
        Start();

        // First before the engine has loaded anything, then while it is in use.
        for (int round = 0; round < 2; ++round) {
            Execute(Cmd::CleanCookies);
            Open(address);
            QVERIFY(!Server().RequestsFor("/").last().headers.contains("cookie"));
        }
        Quit();
        Open(address);
        QVERIFY(Server().RequestsFor("/").last().headers.contains("cookie"));
    }

    void cleanAllStaysInsideItsStores()
    {
        const QStringList spared{PutFile(QDir::tempPath() + "/foreign", ""),
                                 PutFile(QDir::homePath() + "/kept/file", "")};
        const QStringList doomed{
            PutFile(Folders::Temporary() + "/sub/.file", ""), PutFile(Data("Trash/files/folder/file"), ""),
            PutFile(Data("Trash/info/folder.trashinfo"), ""), PutFile(Data("recently-used.xbel"), ""),
            PutFile(Data("krunnerstaterc"), "")};
        QFile::link(QDir::homePath() + "/kept", Folders::Temporary() + "/link");
        QFile::link(QDir::homePath() + "/kept", Data("Trash/files/link"));
        Profile::ReplaceSection(Store::Web, WebSettings::FormDataSection, {{"a", "b"}});
        Start();
        Execute(Cmd::CleanAll);

        for (const QString& path : spared + doomed)
            QVERIFY2(QFile::exists(path) == spared.contains(path), qPrintable(path));
        QVERIFY(QFile::exists(Folders::Temporary() + "/sub"));
        QCOMPARE(Profile::ReadSection(Store::Web, WebSettings::FormDataSection).size(), 1);
    }

    void theDialogRunsExactlyTheTickedBoxes()
    {
        const QString trashed = PutFile(Data("Trash/files/file"), "");
        Profile::ReplaceSection(Store::Web, WebSettings::FormDataSection, {{"a", "b"}});
        Profile::Write(Settings::ShowCleanDialog, true);
        Start();
        QuitAfterClicking({"ALL"}, QDialog::Rejected);
        QCOMPARE(Profile::ReadSection(Store::Profile, "cleandlg").keys(), QStringList("show"));

        Start();
        QuitAfterClicking({"ALL", "Recyclebin"}, QDialog::Accepted);
        QVERIFY(QFile::exists(trashed));
        QVERIFY(Profile::ReadSection(Store::Web, WebSettings::FormDataSection).isEmpty());
        QCOMPARE(CCleanDlg(nullptr).ChosenCleanings().size(), 12);
    }

    void aSignalDuringTheDialogClosesOnce()
    {
        const QString address = OpenHtml("").GetLocationURL();
        Profile::Write(Settings::ShowCleanDialog, true);
        Dialogs().OnNext<CCleanDlg>([this](QDialog& dialog) {
            Frame().CloseQuietly();
            dialog.reject();
        });
        Quit();
        Start();
        QCOMPARE(Addresses(), QStringList(address));
    }
};

REGISTER_TEST(CleanerTest);
#include "CleanerTest.moc"
