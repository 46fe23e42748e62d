#include "platform/desktop/Files.h"
#include "platform/desktop/HotKey.h"
#include "support/BrowserTest.h"
#include "support/RecordingPrograms.h"

#include <QUrlQuery>

class DesktopTest : public CBrowserTest
{
    Q_OBJECT

    QUrl MailOf(CommandId id)
    {
        Execute(id);
        const QStringList start = NextRecordedStart();
        return start.size() == 2 && start[0] == "mailer" ? QUrl(start[1], QUrl::StrictMode) : QUrl();
    }

private Q_SLOTS:
    void initTestCase()
    {
        InstallRecordingProgram("mailer", "%u", "MimeType=x-scheme-handler/mailto;\nCategories=Email;");
        InstallRecordingProgram("reader", "%u", "Categories=News;");
        InstallRecordingProgram("contacts", "", "Categories=ContactManagement;");
        InstallRecordingProgram("other-browser", "%u", "MimeType=text/html;x-scheme-handler/http;");
        InstallRecordingProgram("designer", "%u", "Categories=WebDevelopment;");
        InstallRecordingProgram("editor", "%f", "MimeType=text/html;");
        InstallRecordingProgram("xdg-email", "", "NoDisplay=true");
        // Known to the desktop's lists only as a program that opens HTML files.
        InstallRecordingProgram("viewer", "%u", "MimeType=text/html;\nCategories=Network;WebBrowser;");
    }

    void eachCommandStartsItsProgram()
    {
        Start();
        QCOMPARE(MenuTexts(MenuListId::MailClients), QStringList("mailer"));
        const QMap<CommandId, QString> programs{
            {Cmd::Mail, "mailer"}, {Cmd::NewsClients.At(0), "reader"}, {Cmd::AddressBook, "contacts"}};
        for (const auto& [id, program] : programs.asKeyValueRange()) {
            Execute(id);
            QCOMPARE(NextRecordedStart(), QStringList(program));
        }
    }

    void editorsGetTheAddressOrTheSource()
    {
        const QString address = Server().ServePage("/", "<title>-rf \"$(x)\"</title>") + "?a=$(b)";
        Open(address + "#part");
        QCOMPARE(MenuTexts(MenuListId::HtmlEditors), QStringList({"Notepad", "designer", "editor"}));
        Execute(Cmd::HtmlEditors.At(0));
        QCOMPARE(NextRecordedStart(), QStringList({"designer", address}));

        Execute(Cmd::HtmlEditors.At(1));
        const QStringList start = NextRecordedStart();
        QCOMPARE(start.size(), 2);
        QCOMPARE(ReadFile(start[1]).value_or(""), "<title>-rf \"$(x)\"</title>");

        const QString file = PutFile(QDir::homePath() + "/a b.htm", "text");
        Open(file);
        Execute(Cmd::HtmlEditors.At(1));
        QCOMPARE(NextRecordedStart(), QStringList({"editor", file}));
    }

    void pagesCannotAddFieldsToAMail()
    {
        const QString title = "A&bcc=x \"中\" %0A";
        OpenHtml("<title>" + title.toHtmlEscaped().toUtf8() +
                 "</title><a href='mailto:a@h?subject=x'>a</a>"
                 "<a href='mailto:b%3Fbcc=c&d%0D%0Ae'>b</a>");
        const QUrlQuery link(MailOf(Cmd::SendLink));
        QCOMPARE(link.queryItems().size(), 2);
        QCOMPARE(link.queryItemValue("subject", QUrl::FullyDecoded), title + ".htm");
        QVERIFY(link.queryItemValue("body", QUrl::FullyDecoded).startsWith(Page().GetLocationURL() + "\r\n"));

        const QUrl invitation = MailOf(Cmd::TellFriend);
        QCOMPARE(invitation.path(QUrl::FullyEncoded), "a@h;b%3Fbcc%3Dc%26de;");
        QCOMPARE(QUrlQuery(invitation).queryItems().size(), 2);
    }

    void noMailGetsThePasswordOfAnAddress()
    {
        const QString address = Server().ServePage("/p", "<title>p</title>");
        Open(QString(address).replace("http://", "http://ann:secret@"));
        const QString shown = QString(address).replace("http://", "http://ann@");
        QVERIFY(
            QUrlQuery(MailOf(Cmd::SendLink)).queryItemValue("body", QUrl::FullyDecoded).startsWith(shown));
        QVERIFY(!MailOf(Cmd::SendPage).toString(QUrl::FullyDecoded).contains("secret"));
    }

    void aPageIsAttachedOnlyWhenItCouldBeArchived()
    {
        OpenHtml("No title");
        Execute(Cmd::SendPage);
        QCOMPARE(QFileInfo(NextRecordedStart().value(3)).fileName(), "Untitled.mht");

        OpenHtml("<title>../it's</title>Attached text");
        Execute(Cmd::SendPage);
        const QStringList start = NextRecordedStart();
        QCOMPARE(start.mid(0, 3), QStringList({"xdg-email", "--utf8", "--attach"}));
        const QString archive = start.value(3);
        QCOMPARE(QFileInfo(archive).fileName(), "_it_s.mht");
        QVERIFY(ReadFile(archive)->contains("Attached text"));

        // What is loaded goes, as Save As keeps it: the server is not asked again.
        Server().Stop();
        Execute(Cmd::SendPage);
        QVERIFY(ReadFile(NextRecordedStart().value(3))->contains("Attached text"));
        QCOMPARE(Dialogs().Messages(), QStringList());

        const QString file = PutFile(QDir::homePath() + "/a b.htm", "text");
        Open(file);
        Execute(Cmd::SendPage);
        QCOMPARE(NextRecordedStart().last(), file);

        // A quote or a comma would end the attachment's field in some mail programs' commands.
        const QString quoted = PutFile(QDir::homePath() + "/it's, mine.htm", "own");
        Open(quoted);
        Execute(Cmd::SendPage);
        const QString copy = NextRecordedStart().value(3);
        QCOMPARE(QFileInfo(copy).fileName(), "it_s_ mine.htm");
        QCOMPARE(ReadFile(copy).value_or(""), "own");
        Quit();
        QVERIFY(!QFile::exists(archive) && !QFile::exists(copy));
        QVERIFY(QFile::exists(file) && QFile::exists(quoted));
    }

    void aPageThatNeverEndsLoadingIsSentAsItIs()
    {
        Start();
        Page().Navigate(Server().Trickle("/slow", std::chrono::milliseconds(20)));
        WAIT_UNTIL(Page().IsNavigating() && Inspect("document.body?.innerText.length > 3").toBool());
        Execute(Cmd::SendPage);
        QVERIFY(ReadFile(NextRecordedStart().value(3))->contains("xxx"));
    }

    // The system hands no program an argument of more than 128 KB.
    void mailsKeepWithinWhatAProgramCanBeHanded()
    {
        QByteArray links;
        for (int i = 0; i < 8000; ++i)
            links += "<a href='mailto:someone" + QByteArray::number(i) + "@mail.test'>m</a>";
        OpenHtml(links);
        const QUrl invitation = MailOf(Cmd::TellFriend);
        QVERIFY(invitation.isValid());
        QCOMPARE_LE(invitation.toEncoded().size(), 128 * 1024 - 1);
        QVERIFY(invitation.path().startsWith("someone0@mail.test;someone1@mail.test;"));
        QVERIFY(QUrlQuery(invitation).queryItemValue("subject", QUrl::FullyDecoded).startsWith("Invitation"));
        WAIT_UNTIL(!Dialogs().Messages().isEmpty());
        QVERIFY2(Dialogs().Messages().last().contains("did not fit into the mail were left out"),
                 qPrintable(Dialogs().Messages().last()));

        Open(Server().ServePage("/long", "long") + "?" + QString(200 * 1024, 'a'));
        Execute(Cmd::SendLink);
        WAIT_UNTIL(Dialogs().Messages().size() == 2);
        QCOMPARE(Dialogs().Messages().last(),
                 "The e-mail could not be sent.\nThe mail is longer than a program can be handed (128 KB).");
    }

    void hotKeyHidesAndShowsWhateverLocksAreOn()
    {
        Start();
        for (const char* lock : {"Num_Lock", "Caps_Lock"}) {
            OutputOf("xdotool", {"key", lock});
            OutputOf("xdotool", {"key", "ctrl+q"});
            WAIT_UNTIL(!Frame().isVisible() && !QGuiApplication::focusWindow());
            OutputOf("xdotool", {"key", "ctrl+q"});
            WAIT_UNTIL(Frame().isVisible());
            WAIT_UNTIL(Frame().isActiveWindow());
        }
        OutputOf("xdotool", {"key", "Num_Lock", "Caps_Lock"});

        Execute(Cmd::Hide);
        QVERIFY(WaitForExit(*Launch()));
        WAIT_UNTIL(Frame().isVisible());

        std::unique_ptr<CHotKey> taken;
        WAIT_UNTIL(taken = CHotKey::Register('q'));
        Execute(Cmd::Hide);
        QVERIFY(Frame().isVisible());
        QCOMPARE(Dialogs().Messages(), QStringList("Register Hot Key 'Ctrl + Q' error! Hide Failed."));
    }

    void becomesTheDefaultAndRemembersTheOldOne()
    {
        Start();
        for (int time = 0; time < 2; ++time) {
            Dialogs().AnswerQuestion(QMessageBox::Yes);
            Execute(Cmd::DefaultBrowser);
            QCOMPARE(OutputOf("xdg-mime", {"query", "default", "x-scheme-handler/https"}),
                     "wayfarer.desktop");
            QCOMPARE(Profile::Read(StringSetting{"Settings", "oldshell"}), "other-browser.desktop");
            const Profile::Section old = Profile::ReadSection(Store::Profile, "oldhandlers");
            QCOMPARE(old.value("text/html"), "other-browser.desktop");
            QCOMPARE(old.value("x-scheme-handler/http"), "other-browser.desktop");
        }
        QCOMPARE(Dialogs().Messages().size(), 2);
    }

    // The generic xdg-open takes the command apart at every blank, and knows no quotes.
    void linksFromOtherProgramsReachItWhereverItIs()
    {
        const QString program = QDir::homePath() + "/odd dir/it's/wayfarer";
        QDir().mkpath(QFileInfo(program).path());
        QVERIFY(QFile::copy(WAYFARER_PROGRAM, program));
        QProcess running;
        running.start(program, {Server().ServePage("/", "<title>Loaded</title>")});
        const auto send = [](const QString& window, const QString& key) {
            WAIT_UNTIL(OutputOf("xdotool", {"getactivewindow", "getwindowname"}).startsWith(window));
            OutputOf("xdotool", {"key", key});
        };
        send("Loaded", "alt+t");
        OutputOf("xdotool", {"key", "f"});
        send("Wayfarer", "Return");
        WAIT_FOR_EQUAL(OutputOf("xdg-mime", {"query", "default", "x-scheme-handler/http"}),
                       "wayfarer.desktop");

        OutputOf("xdg-open", {Server().Url("/opened")});
        WAIT_UNTIL(Server().RequestsFor("/opened").size() == 1);
        OutputOf("gio", {"open", Server().Url("/opened")});
        WAIT_UNTIL(Server().RequestsFor("/opened").size() == 2);
        running.terminate();
        QVERIFY(WaitForExit(running));
    }
};

REGISTER_TEST(DesktopTest);
#include "DesktopTest.moc"
