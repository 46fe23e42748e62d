/*
 * Runs the browser among recording programs and checks which of them a command starts and with
 * which arguments. initTestCase installs the programs with their desktop entries; a test then
 * executes a command and reads the recorded start, a list with the program's name first and its
 * arguments after it. Further tests press the hot key through xdotool, and make the browser the
 * default one, reading the result back from mimeapps.list and xdg-mime.
 */
#include "platform/desktop/Files.h"
#include "platform/desktop/HotKey.h"
#include "support/BrowserTest.h"
#include "support/RecordingPrograms.h"

#include <QStandardPaths>
#include <QUrlQuery>

class DesktopTest : public CBrowserTest
{
    Q_OBJECT

    QUrl MailOf(CommandId id)
    {
        // Gives an empty URL unless the mailer was started with exactly one argument. Strict
        // parsing turns a badly encoded address into an invalid URL, where the tolerant mode would
        // mend it and hide the mistake.
        Execute(id);
        const QStringList start = NextRecordedStart();
        return start.size() == 2 && start[0] == "mailer" ? QUrl(start[1], QUrl::StrictMode) : QUrl();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // In a desktop entry %u stands for one URL and %f for one local file, so the designer can
        // be handed a page's address while the editor needs a file. An entry with neither takes no
        // argument.
        InstallRecordingProgram("mailer", "%u", "MimeType=x-scheme-handler/mailto;\nCategories=Email;");
        InstallRecordingProgram("reader", "%u", "Categories=News;");
        InstallRecordingProgram("contacts", "", "Categories=ContactManagement;");
        InstallRecordingProgram("other-browser", "%u", "MimeType=text/html;x-scheme-handler/http;");
        InstallRecordingProgram("designer", "%u", "Categories=WebDevelopment;");
        InstallRecordingProgram("editor", "%f", "MimeType=text/html;");
        // NoDisplay keeps an entry out of menus, so this program does not turn up among the mail
        // clients. The attachment tests read its arguments.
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
        // A recorded list of one item shows that the program got no argument at all: a %u with
        // nothing to fill it disappears, and is not passed on as text or as an empty string.
        for (const auto& [id, program] : programs.asKeyValueRange()) {
            Execute(id);
            QCOMPARE(NextRecordedStart(), QStringList(program));
        }
    }

    void editorsGetTheAddressOrTheSource()
    {
        // The title starts like an option and holds quotes and a command substitution, and the
        // query holds another. They come through unchanged only if no shell interprets them on the
        // way.
        const QString address = Server().ServePage("/", "<title>-rf \"$(x)\"</title>") + "?a=$(b)";
        Open(address + "#part");
        // Notepad heads the menu but lies outside the HtmlEditors range, so At(0) is the designer
        // and At(1) the editor. The viewer opens HTML too, yet is not listed as an editor.
        QCOMPARE(MenuTexts(MenuListId::HtmlEditors), QStringList({"Notepad", "designer", "editor"}));
        Execute(Cmd::HtmlEditors.At(0));
        // The address arrives as one argument, with its query but without "#part".
        QCOMPARE(NextRecordedStart(), QStringList({"designer", address}));

        // The editor takes files only, so it gets a local file that holds the page's source.
        Execute(Cmd::HtmlEditors.At(1));
        const QStringList start = NextRecordedStart();
        QCOMPARE(start.size(), 2);
        QCOMPARE(ReadFile(start[1]).value_or(""), "<title>-rf \"$(x)\"</title>");

        // What the user saved in the editor stays, whatever the page of that title shows later.
        QVERIFY(ReplaceFile(start[1], "edited"));
        // Opening the same page again has to produce a second file, because writing to the first
        // would destroy the edited text.
        Execute(Cmd::HtmlEditors.At(1));
        const QStringList again = NextRecordedStart();
        QCOMPARE(again.size(), 2);
        QVERIFY(again[1] != start[1]);
        QCOMPARE(ReadFile(again[1]).value_or(""), "<title>-rf \"$(x)\"</title>");
        QCOMPARE(ReadFile(start[1]), "edited");

        // A page that is already a local file is edited in place: the editor gets its own path,
        // not a copy. The blank in the name must not split the argument.
        const QString file = PutFile(QDir::homePath() + "/a b.htm", "text");
        Open(file);
        Execute(Cmd::HtmlEditors.At(1));
        QCOMPARE(NextRecordedStart(), QStringList({"editor", file}));
    }

    void pagesCannotAddFieldsToAMail()
    {
        // Put into a mailto address unencoded, "&bcc=x" would begin a field of its own and "%0A"
        // would decode to a line break.
        const QString title = "A&bcc=x \"中\" %0A";
        OpenHtml("<title>" + title.toHtmlEscaped().toUtf8() +
                 "</title><a href='mailto:a@h?subject=x'>a</a>"
                 "<a href='mailto:b%3Fbcc=c&d%0D%0Ae'>b</a>");
        // Exactly two fields, subject and body, may come out. The title has to return whole within
        // the subject, followed by ".htm".
        const QUrlQuery link(MailOf(Cmd::SendLink));
        QCOMPARE(link.queryItems().size(), 2);
        QCOMPARE(link.queryItemValue("subject", QUrl::FullyDecoded), title + ".htm");
        QVERIFY(link.queryItemValue("body", QUrl::FullyDecoded).startsWith(Page().GetLocationURL() + "\r\n"));

        const QUrl invitation = MailOf(Cmd::TellFriend);
        // The first link loses its own subject field. The second decodes to "b?bcc=c&d", a line
        // break and "e"; the break is dropped and "?", "=" and "&" are encoded again, so that all
        // of it remains part of one recipient. Each recipient ends with a semicolon.
        QCOMPARE(invitation.path(QUrl::FullyEncoded), "a@h;b%3Fbcc%3Dc%26de;");
        QCOMPARE(QUrlQuery(invitation).queryItems().size(), 2);
    }

    void noMailGetsThePasswordOfAnAddress()
    {
        const QString address = Server().ServePage("/p", "<title>p</title>");
        Open(QString(address).replace("http://", "http://ann:secret@"));
        // The user name stays in the address that is sent; only the password is taken out.
        const QString shown = QString(address).replace("http://", "http://ann@");
        QVERIFY(
            QUrlQuery(MailOf(Cmd::SendLink)).queryItemValue("body", QUrl::FullyDecoded).startsWith(shown));
        QVERIFY(!MailOf(Cmd::SendPage).toString(QUrl::FullyDecoded).contains("secret"));
    }

    void aPageIsAttachedOnlyWhenItCouldBeArchived()
    {
        OpenHtml("No title");
        Execute(Cmd::SendPage);
        // The arguments are the program's name, "--utf8", "--attach" and the path, so the
        // attachment is item 3. A page without a title still needs a file name.
        QCOMPARE(QFileInfo(NextRecordedStart().value(3)).fileName(), "Untitled.mht");

        OpenHtml("<title>../it's</title>Attached text");
        Execute(Cmd::SendPage);
        const QStringList start = NextRecordedStart();
        QCOMPARE(start.mid(0, 3), QStringList({"xdg-email", "--utf8", "--attach"}));
        const QString archive = start.value(3);
        // From "../it's" the leading dots go, and the slash and the quote each become an
        // underscore. The title therefore cannot lead the archive into another directory.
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
        // A local page is attached as the file itself, without an archive being made.
        QCOMPARE(NextRecordedStart().last(), file);

        // A quote or a comma would end the attachment's field in some mail programs' commands.
        const QString quoted = PutFile(QDir::homePath() + "/it's, mine.htm", "own");
        Open(quoted);
        Execute(Cmd::SendPage);
        const QString copy = NextRecordedStart().value(3);
        // Only a name with such characters makes a copy necessary. In "it's, mine.htm" the quote
        // and the comma become underscores, while the blank stays.
        QCOMPARE(QFileInfo(copy).fileName(), "it_s_ mine.htm");
        QCOMPARE(ReadFile(copy).value_or(""), "own");
        // A mail program may still be composing at exit: the attachments go at the next run's first mail.
        Quit();
        QVERIFY(QFile::exists(archive) && QFile::exists(copy));
        Start();
        Open(file);
        Execute(Cmd::SendPage);
        QCOMPARE(NextRecordedStart().last(), file);
        // The first mail of the new run removes the earlier archive and copy, but must spare the
        // user's own files, which were attached or copied from where they lie.
        QVERIFY(!QFile::exists(archive) && !QFile::exists(copy));
        QVERIFY(QFile::exists(file) && QFile::exists(quoted));
    }

    void aPageThatNeverEndsLoadingIsSentAsItIs()
    {
        Start();
        Page().Navigate(Server().Trickle("/slow", std::chrono::milliseconds(20)));
        // Navigation is still going on and some text has arrived, so there is something to send
        // although the load never completes.
        WAIT_UNTIL(Page().IsNavigating() && Inspect("document.body?.innerText.length > 3").toBool());
        Execute(Cmd::SendPage);
        QVERIFY(ReadFile(NextRecordedStart().value(3))->contains("xxx"));
    }

    // The system hands no program an argument of more than 128 KB.
    void mailsKeepWithinWhatAProgramCanBeHanded()
    {
        // Each recipient takes 18 characters plus the digits of its number, semicolon included.
        // For 0 to 7999 that is 144000 + 30890 = 174890 characters, well beyond the 131072 bytes
        // of 128 KB.
        QByteArray links;
        for (int i = 0; i < 8000; ++i)
            links += "<a href='mailto:someone" + QByteArray::number(i) + "@mail.test'>m</a>";
        OpenHtml(links);
        const QUrl invitation = MailOf(Cmd::TellFriend);
        QVERIFY(invitation.isValid());
        // One byte is left for the zero that ends an argument, which counts towards the system's
        // limit.
        QCOMPARE_LE(invitation.toEncoded().size(), 128 * 1024 - 1);
        QVERIFY(invitation.path().startsWith("someone0@mail.test;someone1@mail.test;"));
        QVERIFY(QUrlQuery(invitation).queryItemValue("subject", QUrl::FullyDecoded).startsWith("Invitation"));
        WAIT_UNTIL(!Dialogs().Messages().isEmpty());
        QVERIFY2(Dialogs().Messages().last().contains("did not fit into the mail were left out"),
                 qPrintable(Dialogs().Messages().last()));

        // A list of recipients can be cut short, but a single address of over 204800 characters
        // cannot. This mail is not sent at all, and its message is the second one of the test.
        Open(Server().ServePage("/long", "long") + "?" + QString(200 * 1024, 'a'));
        Execute(Cmd::SendLink);
        WAIT_UNTIL(Dialogs().Messages().size() == 2);
        QCOMPARE(Dialogs().Messages().last(),
                 "The e-mail could not be sent.\nThe mail is longer than a program can be handed (128 KB).");
    }

    void hotKeyHidesAndShowsWhateverLocksAreOn()
    {
        Start();
        // X counts Num Lock and Caps Lock as modifiers, and a key grabbed without them does not
        // match while they are on. The locks are not switched back between the rounds, so the
        // second round has both toggled.
        for (const char* lock : {"Num_Lock", "Caps_Lock"}) {
            OutputOf("xdotool", {"key", lock});
            OutputOf("xdotool", {"key", "ctrl+q"});
            // Once no window of the browser has the focus, the next key press can reach it only as
            // a hot key.
            WAIT_UNTIL(!Frame().isVisible() && !QGuiApplication::focusWindow());
            OutputOf("xdotool", {"key", "ctrl+q"});
            WAIT_UNTIL(Frame().isVisible());
            WAIT_UNTIL(Frame().isActiveWindow());
        }
        // Pressing each lock once more restores the keyboard for the tests that follow.
        OutputOf("xdotool", {"key", "Num_Lock", "Caps_Lock"});

        Execute(Cmd::Hide);
        // A second start ends by itself and brings the hidden frame of the first one back.
        QVERIFY(WaitForExit(*Launch()));
        WAIT_UNTIL(Frame().isVisible());

        std::unique_ptr<CHotKey> taken;
        // The frame may hold the key for a moment after it is shown, so registering is tried until
        // it succeeds. The object then keeps the key to the end of the test, which makes the
        // frame's own registration fail.
        WAIT_UNTIL(taken = CHotKey::Register('q'));
        Execute(Cmd::Hide);
        // A frame that hid without its hot key could not be brought back by it, so it has to
        // remain visible.
        QVERIFY(Frame().isVisible());
        QCOMPARE(Dialogs().Messages(), QStringList("Register Hot Key 'Ctrl + Q' error! Hide Failed."));
    }

    void becomesTheDefaultAndRemembersTheOldOne()
    {
        Start();
        // In the second round the browser is already the default. The remembered programs must
        // still be the other browser's, and not be overwritten with its own entry.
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

    // The user's comments, spacing and other defaults stay byte for byte, however often it runs.
    void becomingTheDefaultChangesOnlyItsOwnLines()
    {
        const QString list =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
        // The list has blanks around an equals sign, an indented comment, an existing default and
        // a section that is of no concern here, each of which a plain rewrite of the file could
        // lose.
        const QByteArray before = "# kept by hand\n"
                                  "[Default Applications]\n"
                                  "image/png = viewer.desktop\n"
                                  "text/html=other-browser.desktop\n"
                                  "  # a spaced comment\n"
                                  "\n"
                                  "[Added Associations]\n"
                                  "text/html=editor.desktop;\n"
                                  "\n"
                                  "[Removed Associations]\n"
                                  "image/gif=editor.desktop;\n";
        PutFile(list, before);
        // Set explicitly, so that a replaced file with other permissions would be noticed.
        QVERIFY(QFile::setPermissions(list, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                QFile::ReadOther));
        // The order matters, as the added lines are expected in this sequence.
        const QStringList types{"text/html",
                                "application/xhtml+xml",
                                "application/x-mimearchive",
                                "multipart/related",
                                "application/x-mswinurl",
                                "x-scheme-handler/http",
                                "x-scheme-handler/https",
                                "x-scheme-handler/ftp"};
        QByteArray defaults;
        QByteArray associations;
        // The first type, text/html, has a line in both sections already. Its default is replaced
        // in place, and its association gains the browser in front of the editor. The remaining
        // seven types get new lines after the last entry of each section, before the comment or
        // blank line there.
        for (const QString& type : types.mid(1)) {
            defaults += type.toUtf8() + "=wayfarer.desktop\n";
            associations += type.toUtf8() + "=wayfarer.desktop;\n";
        }
        const QByteArray expected = "# kept by hand\n"
                                    "[Default Applications]\n"
                                    "image/png = viewer.desktop\n"
                                    "text/html=wayfarer.desktop\n" +
                                    defaults +
                                    "  # a spaced comment\n"
                                    "\n"
                                    "[Added Associations]\n"
                                    "text/html=wayfarer.desktop;editor.desktop;\n" +
                                    associations +
                                    "\n"
                                    "[Removed Associations]\n"
                                    "image/gif=editor.desktop;\n";
        Start();
        // A second run has to find its lines present and add none.
        for (int time = 0; time < 2; ++time) {
            Dialogs().AnswerQuestion(QMessageBox::Yes);
            Execute(Cmd::DefaultBrowser);
            QCOMPARE(ReadFile(list), expected);
        }
        // Qt reports the current user's rights next to the owner's, hence the two extra flags for
        // the same file mode.
        QCOMPARE(QFileInfo(list).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                    QFile::ReadOther | QFile::ReadUser | QFile::WriteUser);
        QCOMPARE(OutputOf("xdg-mime", {"query", "default", "x-scheme-handler/https"}), "wayfarer.desktop");
        QCOMPARE(Dialogs().Messages().size(), 2);
    }

    // A list that cannot be read as one is left as it is, and the user's own desktop entry is used.
    void aListThatCannotBeReadIsLeftAlone()
    {
        const QString list =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/mimeapps.list";
        // The second line is neither a section, a comment nor a key with a value, and the message
        // has to name it.
        const QByteArray broken =
            "[Default Applications]\nnot a line of a list\ntext/html=other-browser.desktop\n";
        PutFile(list, broken);
        const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              "/applications/wayfarer.desktop";
        // The entry starts the program through env, with a name of the user's choosing. It still
        // has to be accepted, and must not be replaced by a generated one.
        const QByteArray own = "[Desktop Entry]\nType=Application\nName=My Own\nExec=env LANG=C " +
                               QByteArray(WAYFARER_PROGRAM) + " %u\n";
        PutFile(entry, own);
        Start();
        Dialogs().AnswerQuestion(QMessageBox::Yes);
        Execute(Cmd::DefaultBrowser);
        QCOMPARE(ReadFile(list), broken);
        // The question comes first and the error second. The later run without the broken list
        // adds just its question, which makes three.
        QCOMPARE(Dialogs().Messages().size(), 2);
        QVERIFY2(Dialogs().Messages()[1].contains("Line 2"), qPrintable(Dialogs().Messages()[1]));

        QVERIFY(QFile::remove(list));
        Dialogs().AnswerQuestion(QMessageBox::Yes);
        Execute(Cmd::DefaultBrowser);
        QCOMPARE(Dialogs().Messages().size(), 3);
        QCOMPARE(ReadFile(entry), own);
        QCOMPARE(OutputOf("xdg-mime", {"query", "default", "x-scheme-handler/http"}), "wayfarer.desktop");
    }

    // The generic xdg-open takes the command apart at every blank, and knows no quotes.
    void linksFromOtherProgramsReachItWhereverItIs()
    {
        // A blank and a quote in the path test how the command is written into the desktop entry.
        const QString program = QDir::homePath() + "/odd dir/it's/wayfarer";
        QDir().mkpath(QFileInfo(program).path());
        QVERIFY(QFile::copy(WAYFARER_PROGRAM, program));
        QProcess running;
        running.start(program, {Server().ServePage("/", "<title>Loaded</title>")});
        // xdotool types into whichever window is active, so each key waits until the expected
        // window has come to the front.
        const auto send = [](const QString& window, const QString& key) {
            WAIT_UNTIL(OutputOf("xdotool", {"getactivewindow", "getwindowname"}).startsWith(window));
            OutputOf("xdotool", {"key", key});
        };
        send("Loaded", "alt+t");
        OutputOf("xdotool", {"key", "f"});
        send("Wayfarer", "Return");
        // The change is made in the other process, so it may take a while to appear.
        WAIT_FOR_EQUAL(OutputOf("xdg-mime", {"query", "default", "x-scheme-handler/http"}),
                       "wayfarer.desktop");

        // Both openers request the same page, so the server's count goes from one to two.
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
