#include "common/TypedUrls.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/engine/WebSettings.h"
#include "support/BrowserTest.h"
#include "tools/privacy/CleanDlg.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QRegularExpression>
#include <QStringEncoder>

class CleanerTest : public CBrowserTest
{
    Q_OBJECT

    static QString Data(const QString& name) { return QDir::homePath() + "/.local/share/" + name; }

    // By name, or by content in UTF-8 or UTF-16.
    static QStringList FilesThatHold(const QString& text)
    {
        const QList<QByteArray> forms{
            text.toUtf8(), QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2),
            QByteArray(QStringEncoder(QStringEncoder::Utf16BE)(text))};
        QStringList paths;
        for (QDirIterator files(QDir::homePath(),
                                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
             files.hasNext();) {
            const QString path = files.next();
            const QByteArray content = ReadFile(path).value_or(QByteArray());
            if (files.fileName().contains(text) ||
                std::ranges::any_of(forms, [&](const QByteArray& form) { return content.contains(form); }))
                paths.append(path);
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
        return Server().Serve(
            path, {QByteArray("<script>") + SiteScript + "</script><img src=/picture onload=Store()>",
                   "text/html",
                   "200 OK",
                   {"Set-Cookie: id=old; Max-Age=9999"}});
    }

    // Reports what the site's own storage held before it stored its mark: in local and session storage and
    // in IndexedDB.
    static constexpr auto SiteScript = R"(
        function Store() {
            const found = [localStorage.id, sessionStorage.id];
            localStorage.id = sessionStorage.id = 'mark';
            const open = indexedDB.open('db');
            open.onupgradeneeded = () => open.result.createObjectStore('marks');
            open.onsuccess = () => {
                const transaction = open.result.transaction('marks', 'readwrite');
                const marks = transaction.objectStore('marks');
                marks.get('id').onsuccess = event => {
                    found.push(event.target.result);
                    marks.put('mark', 'id');
                };
                transaction.oncomplete = () => fetch('/done?' + found.map(value => value || '').join('&'));
            };
        })";

    QByteArray WhatTheSiteFound() { return Server().RequestsFor("/done").last().target.split('?').value(1); }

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
        // A new page has a new session storage in any case.
        QCOMPARE(WhatTheSiteFound(), cookieStays ? "mark&&mark" : "&&");
    }

    void aCleaningFromTheMenuIsFinishedAfterAKill()
    {
        Profile::Write(Settings::StartupMode, StartupBlankPage);
        ServeSite("/");
        const QString address = Server().Url("/", "killed-host.test");
        const auto send = [](const QStringList& keys) {
            WAIT_UNTIL(
                OutputOf("xdotool", {"getactivewindow", "getwindowname"}).contains("Wayfarer Browser"));
            OutputOf("xdotool", QStringList("key") + keys);
        };
        auto program = Launch({address});
        WAIT_UNTIL(Server().RequestsFor("/done").size() == 1);
        send({"alt+f", "x"});
        QVERIFY(WaitForExit(*program));

        program = Launch({Server().ServePage("/blank", "")});
        WAIT_UNTIL(Server().RequestsFor("/blank").size() == 1);
        send({"alt+t", "c", "o"});
        WAIT_UNTIL(!Profile::ReadSection(Store::Web, "pendingremoval").isEmpty());
        program->kill();
        QVERIFY(program->waitForFinished());

        const auto siteData = [] {
            static const QRegularExpression stores(
                "/(Cookies|IndexedDB|Local Storage|Session Storage|WebStorage)");
            return FilesThatHold("killed-host").filter(stores);
        };
        QVERIFY(!siteData().isEmpty());
        Start();
        QCOMPARE(siteData(), QStringList());
        Open(address);
        QVERIFY(!Server().RequestsFor("/").last().headers.contains("cookie"));
        QCOMPARE(WhatTheSiteFound(), "&&");
    }

    void aRemovalWrittenByHandStaysInTheEnginesFolders()
    {
        const QStringList kept{PutFile(Folders::Program() + "/History of mine.txt", ""),
                               PutFile(Folders::Cache() + "/kept", "")};
        Profile::ReplaceSection(
            Store::Web, "pendingremoval",
            {{"cache", Folders::Cache()}, {"storage", Folders::Program()}, {"patterns", "History*\n*"}});
        Start();
        for (const QString& path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(Profile::ReadSection(Store::Web, "pendingremoval").isEmpty());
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
            PutFile(Data("Trash/info/folder.trashinfo"), ""), PutFile(Data("RecentDocuments/a.desktop"), "")};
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

    void desktopListsLoseOnlyTheirEntries()
    {
        const QString config = QDir::homePath() + "/.config/";
        const QString cache = QDir::homePath() + "/.cache/";
        const QByteArray bookmarks = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"/>\n";
        const QMap<QString, std::pair<QByteArray, QByteArray>> lists{
            {config + "kfindrc",
             {"[General]\nShowHidden=true\n\n[History]\n# mine\nPatterns=secret*\nDirectories[$e]=$HOME/x\n",
              "[General]\nShowHidden=true\n\n[History]\n# mine\n"}},
            {Data("krunnerstaterc"),
             {"[General]\nhistory=secret-command\nWidth=400\n[PlasmaRunnerManager]\nLaunchCounts=3 secret\n",
              "[General]\nWidth=400\n[PlasmaRunnerManager]\n"}},
            {Data("recently-used.xbel"),
             {"<?xml version=\"1.0\"?>\n<xbel version=\"1.0\"><bookmark href=\"file:///secret\"/></xbel>\n",
              bookmarks}},
            {config + "gtk-3.0/servers", {"<xbel><bookmark href=\"sftp://secret\"/></xbel>", bookmarks}},
            {cache + "xfce4/xfrun4/history", {"secret-command\n", ""}},
        };
        for (const auto& [path, contents] : lists.asKeyValueRange())
            PutFile(path, contents.first);
        Start();
        Execute(Cmd::CleanAll);
        for (const auto& [path, contents] : lists.asKeyValueRange())
            QCOMPARE(ReadFile(path), contents.second);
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
