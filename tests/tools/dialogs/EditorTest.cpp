/*
 * Opens the notes window in a running browser, types into it, closes or quits, and compares the
 * files in the program folder with what was typed. Notes are read when the window opens and
 * written while it is in use and at the end, so many tests start the program twice and look at
 * what the second start shows. When "EditBox.txt" cannot be read or shown, it is left alone and
 * typed text goes to "EditBox[1].txt". Answers to dialogs are prepared before the step that opens
 * them.
 */
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "support/FullFolder.h"
#include "tools/dialogs/EditBoxCtrl.h"
#include "tools/dialogs/EditBoxDlg.h"

#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <cstring>

class EditorTest : public CBrowserTest
{
    Q_OBJECT

    static QString Notes(const QString& name = "EditBox.txt") { return Folders::Program() + '/' + name; }
    // The pane must have been opened before this is called, since the result of the search is used
    // without a check.
    CEditBoxDlg& Editor() const { return *Frame().findChild<CEditBoxDlg*>(); }

    // An item of the editor's own menu, chosen as the user would; it acts once the menu has gone.
    void Choose(const QString& command)
    {
        auto* text = Editor().findChild<QPlainTextEdit*>();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), text->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(text->viewport(), &event);
        QMenu* menu = nullptr;
        // The condition also fills `menu`, so the pointer is set once the wait succeeds.
        WAIT_UNTIL((menu = text->findChild<QMenu*>()) && menu->isVisible());
        // Each call of actions() returns a new list. One copy is kept, so that the iterator found
        // and the end belong to the same list.
        const auto actions = menu->actions();
        const auto found = std::ranges::find(actions, command, &QAction::text);
        QVERIFY(found != actions.end());
        (*found)->trigger();
        menu->close();
        // Waits until the prepared dialog answers have been used, so a caller can check the
        // results straight away.
        WAIT_UNTIL(Dialogs().IsDone());
    }

    void StartAndType(const QString& text)
    {
        Start();
        Execute(Cmd::EditorPane);
        // Keys go to the window that has the focus. Without the wait the text could land in the
        // browser. An empty text only opens the notes.
        WAIT_UNTIL(QGuiApplication::focusWindow() == Editor().windowHandle());
        Type(text);
    }

private Q_SLOTS:
    void notesAndPlaceOutliveTheProgram()
    {
        // The bytes C2 A0 are a no-break space, which Qt's toPlainText() turns into an ordinary
        // one. It must reach the file again unchanged.
        PutFile(Notes(), "one\xC2\xA0\ntwo");
        StartAndType("a");
        QCOMPARE(Editor().pos(), QPoint(600, 400));
        Editor().close();
        // The letter lands at the start, where the cursor is when notes open. The last line had no
        // line end and gains one.
        QCOMPARE(ReadFile(Notes()), "aone\xC2\xA0\ntwo\n");

        Execute(Cmd::EditorPane);
        WAIT_UNTIL(QGuiApplication::focusWindow() == Editor().windowHandle());
        Type("b");
        Editor().resize(300, 200);
        Quit();
        QCOMPARE(ReadFile(Notes()), "abone\xC2\xA0\ntwo\n");

        StartAndType("");
        QCOMPARE(QRect(Editor().pos(), Editor().size()), QRect(600, 400, 300, 200));
    }

    void notesOfOtherSystemsAreReadAndWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        const QString chinese = "中文笔记\n第二行：提醒我\n";
        QTest::newRow("gbk") << QByteArray(
                                    QStringEncoder("gbk").encode(QString(chinese).replace("\n", "\r\n")))
                             << chinese;
        // The byte E9 followed by a space is not valid UTF-8, so the notes have to be recognised
        // as text in another encoding.
        QTest::newRow("latin-1") << QByteArray("Caf\xe9 cr\xe8me\nd\xe9j\xe0 vu\n")
                                 << "Café crème\ndéjà vu\n";
        QStringEncoder utf16("utf-16le", QStringEncoder::Flag::WriteBom);
        QTest::newRow("utf-16 with a mark") << QByteArray(utf16(chinese)) << chinese;
    }

    void notesOfOtherSystemsAreReadAndWrittenBack()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        PutFile(Notes(), content);
        StartAndType("a");
        QCOMPARE(Editor().findChild<QPlainTextEdit*>()->toPlainText(), "a" + text);
        Quit();
        // The line ends stay as the file had them.
        const bool crlf = content.contains("\r\n");
        // Whatever the encoding was, the notes are written as UTF-8.
        QCOMPARE(ReadFile(Notes()), QString("a" + text).replace("\n", crlf ? "\r\n" : "\n").toUtf8());
        QVERIFY(!QFile::exists(Notes("EditBox[1].txt")));
    }

    void aFileThatCannotBeReadSurvives()
    {
        // A folder takes the place of the notes file. It is not empty, so the test would notice if
        // it were removed or replaced.
        QDir().mkpath(Notes() + "/inside");
        StartAndType("a");
        Quit();
        QVERIFY(QFileInfo(Notes() + "/inside").isDir());
        QVERIFY(ReadFile(Notes("EditBox[1].txt")).value().startsWith('a'));
    }

    void notesTooLargeToShowAreKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("isShown");
        constexpr qsizetype Largest = CEditBoxCtrl::LargestFile;
        // A line has 17 bytes, so a sixteenth of the limit in lines goes over it by about 6
        // percent. A seventeenth, in the last row, just fits.
        QTest::newRow("many lines") << QByteArray("a line of notes\r\n").repeated(Largest / 16) << false;
        QTest::newRow("one endless line") << QByteArray(Largest + 1, 'x') << false;
        // The length is given because the text starts with a NUL, which would otherwise end it at
        // once. Five bytes for every four of the limit make it a quarter too large.
        QTest::newRow("binary junk") << QByteArray("\0\xff\xfe\x01\x80", 5).repeated(Largest / 4) << false;
        QTest::newRow("a line too long") << QByteArray(CEditBoxCtrl::LongestLine + 1, 'x') << false;
        QTest::newRow("the longest line shown") << QByteArray(CEditBoxCtrl::LongestLine, 'x') << true;
        QTest::newRow("long lines shown") << (QByteArray(CEditBoxCtrl::LongestLine / 10, 'x') + "\n")
                                                 .repeated(Largest * 9 / 10 / CEditBoxCtrl::LongestLine)
                                          << true;
        QTest::newRow("the most lines shown")
            << QByteArray("a line of notes\r\n").repeated(Largest / 17) << true;
    }

    void notesTooLargeToShowAreKept()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, isShown);
        PutFile(Notes(), content);
        const QByteArray hash = QCryptographicHash::hash(content, QCryptographicHash::Sha1);
        content.clear();
        Start();
        const qint64 before = ResidentBytes();
        Execute(Cmd::EditorPane);
        WAIT_UNTIL(QGuiApplication::focusWindow() == Editor().windowHandle());
        const QPlainTextEdit& text = *Editor().findChild<QPlainTextEdit*>();
        // An empty document still counts one character, its closing paragraph mark, so only more
        // than one means that text is shown.
        QCOMPARE(text.document()->characterCount() > 1, isShown);
        if (!isShown)
            WAIT_UNTIL(Dialogs().Messages().filter("too large to show").size() == 1);
        QCOMPARE_LT(PeakResidentBytes() - before, 400 * 1024 * 1024);
        Type("typed");
        Quit();
        if (!isShown) {
            // The notes that could not be shown must be the same byte for byte, and the typed text
            // stands in a file of its own.
            QCOMPARE(QCryptographicHash::hash(ReadFile(Notes()).value(), QCryptographicHash::Sha1), hash);
            QCOMPARE(ReadFile(Notes("EditBox[1].txt")), "typed");
        }
    }

    // What the notes cannot show leaves them as they are.
    void openShowsOnlyWhatFits_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
        // The division rounds down, so one more line of seven bytes always takes the file over the
        // limit.
        QTest::newRow("huge") << QByteArray("a line\n").repeated(CEditBoxCtrl::LargestFile / 7 + 1) << "kept";
        QTest::newRow("a line too long") << QByteArray(CEditBoxCtrl::LongestLine + 1, 'x') << "kept";
        QTest::newRow("gbk") << QByteArray(QStringEncoder("gbk").encode(QString("中文笔记\r\n")))
                             << "中文笔记\n";
    }

    void openShowsOnlyWhatFits()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, text);
        StartAndType("kept");
        Dialogs().ChooseFile(PutFile(QDir::homePath() + "/open.txt", content));
        content.clear();
        const qint64 before = ResidentBytes();
        Choose("&Open...");
        // The expected text also says what should happen: "kept" stands for a file that was
        // refused, which brings exactly one message.
        QCOMPARE(Dialogs().Messages().filter("too large to show").size(), text == "kept" ? 1 : 0);
        QCOMPARE(Editor().findChild<QPlainTextEdit*>()->toPlainText(), text);
        QCOMPARE_LT(PeakResidentBytes() - before, 200 * 1024 * 1024);
    }

    // Another program's change is taken while the window holds nothing unsaved, and asked about otherwise.
    void notesKeepAnotherProgramsChange()
    {
        PutFile(Notes(), "first\n");
        StartAndType("");
        const QPlainTextEdit& text = *Editor().findChild<QPlainTextEdit*>();
        QCOMPARE(text.toPlainText(), "first\n");
        PutFile(Notes(), "theirs\n");
        // Nothing has been typed, so the window takes the new text without a question.
        WAIT_FOR_EQUAL(text.toPlainText(), "theirs\n");

        // Finds the button by its text, with the "&" of its shortcut, and clicks it when the next
        // message box opens.
        const auto answer = [this](const QString& button) {
            Dialogs().OnNext<QMessageBox>([button](QMessageBox& box) {
                const auto buttons = box.buttons();
                const auto found = std::ranges::find(buttons, button, &QAbstractButton::text);
                QVERIFY(found != buttons.end());
                (*found)->click();
            });
        };
        answer("&Keep These Notes");
        Type("a");
        // The file changes right after the key, while the letter is still unsaved. That is what
        // makes the editor ask.
        PutFile(Notes(), "other\n");
        // The user's text, with "a" before "theirs", goes into the notes file, and the other
        // program's text is kept beside it.
        WAIT_FOR_EQUAL(ReadFile(Notes()).value_or(""), "atheirs\n");
        QCOMPARE(ReadFile(Notes("EditBox-kept.txt")), "other\n");

        answer("&Show the New Text");
        Type("b");
        PutFile(Notes(), "third\n");
        WAIT_FOR_EQUAL(text.toPlainText(), "third\n");
        // This time the other text wins and the user's own is put aside. "EditBox-kept.txt" is
        // already taken, so the next name gets a number.
        QCOMPARE(ReadFile(Notes("EditBox-kept[1].txt")), "abtheirs\n");
        Quit();
        QCOMPARE(ReadFile(Notes()), "third\n");
        // Only the two changes that met unsaved text brought a question, not the first one.
        QCOMPARE(Dialogs().Messages().size(), 2);
    }

    // The program must not write notes that its next start would call too large.
    void notesNearTheLimitStayShown()
    {
        const QByteArray line = QByteArray(99, 'x') + '\n';
        // Lines of 100 bytes, 41,900 of them, make 4,190,000 bytes. The four letters typed next
        // must still leave notes that can be shown.
        const QByteArray near = line.repeated(41'900);
        PutFile(Notes(), near);
        StartAndType("word");
        Quit();
        QCOMPARE(ReadFile(Notes()), "word" + near);
        StartAndType("");
        // The text ends with a line end, which opens one more, empty block.
        QCOMPARE(Editor().findChild<QPlainTextEdit*>()->document()->blockCount(), 41'901);
        QVERIFY(Dialogs().Messages().isEmpty());

        // Notes typed past the limit stay in the window and are not written.
        Quit();
        const QByteArray full = line.repeated(CEditBoxCtrl::LargestFile / line.size());
        // Fewer than seven bytes are left below the limit, so the seven letters of "toolong" are
        // sure to pass it.
        QCOMPARE_LT(CEditBoxCtrl::LargestFile - full.size(), 7);
        PutFile(Notes(), full);
        StartAndType("toolong");
        // Discarding lets the program end without writing, and the file keeps its former content.
        Dialogs().AnswerQuestion(QMessageBox::Discard);
        Quit();
        QCOMPARE(Dialogs().Messages().size(), 1);
        QVERIFY(Dialogs().Messages()[0].contains("could not show them at the next start"));
        QCOMPARE(ReadFile(Notes()), full);
    }

    // A file that really is too large keeps one overflow file, which the next start shows.
    void oneOverflowFileIsShownAtTheNextStart()
    {
        PutFile(Notes(), QByteArray(CEditBoxCtrl::LargestFile + 1, 'x'));
        for (const char* typed : {"one", "two"}) {
            // Messages add up over both rounds, so the count is taken before the start and must
            // grow by one.
            const qsizetype told = Dialogs().Messages().filter("EditBox[1].txt").size();
            StartAndType(typed);
            WAIT_UNTIL(Dialogs().Messages().filter("EditBox[1].txt").size() == told + 1);
            QVERIFY(Editor().findChild<QLabel*>()->text().contains("EditBox[1].txt"));
            Quit();
        }
        // The first round leaves "one" without a line end. The second start reads it back, gives
        // it a line end and puts "two" in front. With no line end in the file to follow, CR LF is
        // used.
        QCOMPARE(ReadFile(Notes("EditBox[1].txt")), "twoone\r\n");
        QVERIFY(!QFile::exists(Notes("EditBox[2].txt")));
    }

    void aKillAfterTypingKeepsTheNotes()
    {
        // A page that has loaded shows that the window takes keys.
        const auto program = Launch({Server().ServePage("/", "<title>Loaded</title>")});
        // The program runs as a process of its own, so real keys are sent to the active window.
        // Waiting for its title keeps them from going to the wrong one.
        const auto send = [](const QString& window, const QStringList& keys) {
            WAIT_UNTIL(OutputOf("xdotool", {"getactivewindow", "getwindowname"}).contains(window));
            OutputOf("xdotool", keys);
        };
        send("Loaded", {"key", "alt+v", "d"});
        send("Editor", {"type", "kept"});
        // The text has to reach the file while the window is still open, because kill() gives the
        // program no chance to save.
        WAIT_FOR_EQUAL(ReadFile(Notes()).value_or(""), "kept");
        program->kill();
        // The first program must be gone before this process opens the same notes.
        QVERIFY(program->waitForFinished());

        StartAndType("!");
        Quit();
        QCOMPARE(ReadFile(Notes()), "!kept\r\n");
    }

    // The user may try again, or keep the program open to save the notes elsewhere.
    void aFullDiskAtExitKeepsTheNotes()
    {
        const CFullFolder full;
        if (full.Path().isEmpty())
            QSKIP("No small file system could be mounted: user namespaces may be off here "
                  "(kernel.unprivileged_userns_clone, user.max_user_namespaces).");
        // A linked folder is the user's choice, while a linked file is refused.
        const QString target = full.Path() + "/EditBox.txt";
        // The program folder must not exist yet, only the folders above it, so that a link to the
        // full disk can take its name.
        QDir().mkpath(QFileInfo(Folders::Program()).path());
        QVERIFY(QFile::link(full.Path(), Folders::Program()));
        StartAndType("kept");
        Dialogs().AnswerQuestion(QMessageBox::Cancel);
        // Cancelling the message refuses the close, so the program and its unsaved notes stay.
        QVERIFY(!Frame().close());
        QVERIFY(Frame().isVisible() && Editor().isVisible());
        QCOMPARE(Dialogs().Messages().size(), 1);
        // The message must give the system's own reason, the text for a full disk.
        QVERIFY(Dialogs().Messages()[0].contains(std::strerror(ENOSPC)));

        // Room is made while the message is open, before Retry is clicked, so the second attempt
        // to write succeeds.
        Dialogs().OnNext<QMessageBox>([&](QMessageBox& box) {
            full.MakeRoom();
            box.button(QMessageBox::Retry)->click();
        });
        QVERIFY(Frame().close());
        QCOMPARE(Dialogs().Messages().size(), 2);
        QCOMPARE(ReadFile(target), "kept");
    }

    // A documents folder that is missing would be taken for a file: Save As would offer "Documents.txt".
    void fileDialogsStartInAFolderOfTheUser()
    {
        StartAndType("a");
        QVERIFY(!QFileInfo::exists(Folders::Documents()));
        for (const QString& command : {QString("&Save As..."), QString("&Open...")}) {
            QString startedIn;
            QStringList selected;
            Dialogs().OnNext<QFileDialog>([&startedIn, &selected](QFileDialog& dialog) {
                // Both values are read before the dialog is dismissed, and checked once the
                // command has returned.
                startedIn = dialog.directory().path();
                selected = dialog.selectedFiles();
                static_cast<QDialog&>(dialog).reject();
            });
            Choose(command);
            // The documents folder does not exist here, so both dialogs must begin in the home
            // folder.
            QCOMPARE(startedIn, QDir::homePath());
            QVERIFY2(selected.filter("Documents").isEmpty(), qPrintable(selected.join(' ')));
        }
    }

    void staysOpenWhenTheNotesCannotBeWritten()
    {
        StartAndType("a");
        // The folder takes the name of the notes after the letter was typed but before it was
        // saved, so writing on close must fail. The window then stays open with the only copy of
        // the text.
        QDir().mkdir(Notes());
        Editor().close();
        QCOMPARE(Dialogs().Messages().size(), 1);
        QVERIFY(Editor().isVisible());
    }
};

REGISTER_TEST(EditorTest);
#include "EditorTest.moc"
