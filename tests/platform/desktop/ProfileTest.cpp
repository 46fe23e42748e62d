/*
 * Checks that the settings file survives the program: a rewrite touches only what changed,
 * hand-written comments outlast a run, and an unusable file is reported to the user. The first
 * test calls the rewriting function directly on bytes. The others prepare the file before Start,
 * let the whole browser run, and then look at the file, the settings and the messages that were
 * shown. Where a dialog is expected at start, its answer has to be queued before Start.
 */
#include "platform/desktop/Files.h"
#include "platform/desktop/IniFile.h"
#include "support/BrowserTest.h"

#include <QRandomGenerator>

#include <sys/stat.h>

class ProfileTest : public CBrowserTest
{
    Q_OBJECT

    static QString ProfilePath() { return Profile::Path(Store::Profile); }

private Q_SLOTS:
    void aRewriteChangesOnlyTheValuesThatChange_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QByteArray>("after");
        const auto row = [](const char* name, const QByteArray& before, const QString& section,
                            const QVariantMap& values, const QByteArray& after) {
            QTest::newRow(name) << before << section << values << after;
        };
        // Section and name match regardless of case, and the file's own spelling, indent and
        // blanks around the sign are kept.
        row("spelling and spacing stay", "; mine\n[Hosts]\n; c\n  Maker = old\nb=1\n", "hosts",
            {{"maker", "new"}, {"b", "1"}}, "; mine\n[Hosts]\n; c\n  Maker = new\nb=1\n");
        row("a new value follows the section's last", "[a]\nx=1\n\n[b]\ny=2\n", "a", {{"x", "1"}, {"z", "3"}},
            "[a]\nx=1\nz=3\n\n[b]\ny=2\n");
        row("into an empty section", "[a]\n; none yet\n[b]\n", "a", {{"x", "1"}},
            "[a]\n; none yet\nx=1\n[b]\n");
        row("a new section goes last", "; only this\n", "s", {{"k", "v"}}, "; only this\n\n[s]\nk=v\n");
        // The given values are the whole section, so x, which is not among them, is removed while
        // the comment above it stays.
        row("a removed value takes only its line", "[a]\n; keep\nx=1\ny=2\n", "a", {{"y", "2"}},
            "[a]\n; keep\ny=2\n");
        // Each value is changed where it stands, here b under the second heading, and the headings
        // are not merged.
        row("two spellings are one section", "[Settings]\na=1\n[settings]\nb=2\n", "settings",
            {{"a", "1"}, {"b", "3"}}, "[Settings]\na=1\n[settings]\nb=3\n");
        row("the last of two lines counts", "[a]\nx=1\nx=2\n", "a", {{"x", "3"}}, "[a]\nx=1\nx=3\n");
        row("comments hold no values", "[a]\n;x=1\n# y=2\n", "a", {{"x", "2"}}, "[a]\n;x=1\n# y=2\nx=2\n");
        row("line ends stay", "[a]\r\nx=1\r\n", "a", {{"x", "2"}}, "[a]\r\nx=2\r\n");
        // Unquoted, the blank would be lost on reading and the line end would break the entry in
        // two, so the value is quoted and its line end escaped.
        row("blanks at the ends are quoted", "[a]\nx=1\n", "a", {{"x", " y\n"}}, "[a]\nx=\" y\\n\"\n");
        row("a line without a sign stays", "[a]\nnonsense\nx=1\n", "a", {}, "[a]\nnonsense\n");
    }

    void aRewriteChangesOnlyTheValuesThatChange()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QVariantMap, values);
        QFETCH(QByteArray, after);
        CIniFile::Section texts;
        for (const auto& [name, value] : values.asKeyValueRange())
            texts.insert(name, value.toString());
        QCOMPARE(CIniFile::Rewritten(before, section, texts), after);
    }

    void aHandWrittenProfileKeepsItsCommentsThroughARun()
    {
        const QStringList written{"; Written by hand",
                                  "[Hosts]",
                                  "; The update check",
                                  "Maker = wayfarer.example",
                                  "[Option]",
                                  "# No sounds",
                                  "bSound = 0",
                                  "[Tip]",
                                  "StartUp=1",
                                  "[CleanDlg]",
                                  "show=0",
                                  "[MainFrame]",
                                  "bMax = 1"};
        PutFile(ProfilePath(), written.join('\n').toUtf8());
        Start();
        WAIT_UNTIL(Frame().isMaximized());
        // Leaving the maximized state is the one change this run makes to the listed values, hence
        // bMax = 0 in the expected lines.
        Frame().showNormal();
        WAIT_UNTIL(!Frame().isMaximized());
        Quit();

        QStringList expected = written;
        expected.last() = "bMax = 0";
        QStringList kept = SplitLines(ReadFile(ProfilePath()).value());
        // The program may add lines of its own. They are dropped here, so the comparison shows
        // that each expected line is still there, once and in the old order.
        kept.removeIf([&](const QString& line) { return !expected.contains(line); });
        QCOMPARE(kept, expected);
        QCOMPARE(Profile::Read(StringSetting{"hosts", "maker"}), "wayfarer.example");
    }

    void aDamagedProfileIsSetAsideOnce()
    {
        QByteArray junk(2 << 20, '\0');
        // The fixed seed gives the same 2 MiB of junk in every run, so a failure can be repeated.
        QRandomGenerator random(14);
        random.fillRange(reinterpret_cast<quint32*>(junk.data()), junk.size() / sizeof(quint32));
        PutFile(ProfilePath(), junk);
        // Queued before Start, because the tip dialog appears while the browser is starting.
        Dialogs().OnNext<QDialog>([](QDialog& tip) { tip.reject(); });
        Start();
        WAIT_FOR_EQUAL(Dialogs().Messages().size(), 1);
        QVERIFY(Dialogs().Messages()[0].contains(ProfilePath() + ".damaged"));
        QCOMPARE(ReadFile(ProfilePath() + ".damaged"), junk);
        QVERIFY(Profile::Read(Settings::Sound));
        Profile::Write(Settings::ShowCleanDialog, false);
        Quit();
        // The junk is not carried over: the new file holds little more than settings, far below
        // the 2 MiB set aside.
        QVERIFY(QFileInfo(ProfilePath()).size() < 10'000);

        // Keeps the tip away from the second start, for which no answer is queued. That start
        // finds a sound file, so the count of messages must stay at one.
        Profile::Write(Settings::NoTipAtStartup, true);
        Start();
        Quit();
        QCOMPARE(Dialogs().Messages().size(), 1);
    }

    void settingsThatCannotBeKeptAreToldAtStart_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder"
                                  << "Something other than a file stands in its place.";
        QTest::newRow("a pipe") << "pipe"
                                << "Something other than a file stands in its place.";
    }

    // As a damaged file is: once at start, with the reason.
    void settingsThatCannotBeKeptAreToldAtStart()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QDir().mkpath(QFileInfo(ProfilePath()).path());
        // The name must be free, or neither the folder nor the pipe could be made there.
        QFile::remove(ProfilePath());
        if (kind == "folder")
            QVERIFY(QDir().mkdir(ProfilePath()));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(ProfilePath()).constData(), 0600), 0);
        Dialogs().OnNext<QDialog>([](QDialog& tip) { tip.reject(); });
        Start();
        WAIT_FOR_EQUAL(Dialogs().Messages().filter("The settings cannot be kept in " + ProfilePath()).size(),
                       1);
        QVERIFY(Dialogs().Messages().filter("cannot be kept")[0].contains(reason));
        // This write cannot reach the disk either, but it must not bring up the message a second
        // time.
        Profile::Write(Settings::Sound, false);
        QCOMPARE(Dialogs().Messages().filter("cannot be kept").size(), 1);
    }
};

REGISTER_TEST(ProfileTest);
#include "ProfileTest.moc"
