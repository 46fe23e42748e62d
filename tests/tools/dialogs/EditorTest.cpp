#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/EditBoxCtrl.h"
#include "tools/dialogs/EditBoxDlg.h"

#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <cstring>

namespace {

// A folder on a small file system that is full. It is mounted in the mount namespace of a helper process
// and reached through that process's root, so nothing stays mounted however the test ends.
class CFullFolder
{
public:
    CFullFolder()
    {
        const QString mountPoint = QDir::homePath() + "/full";
        QDir().mkpath(mountPoint);
        // A namespace of our own gives the right to mount without being root.
        m_helper.start("unshare",
                       {"--user", "--map-root-user", "--mount", "--propagation", "private", "sh", "-c",
                        R"(mount -t tmpfs -o size=64k tmpfs "$0" && echo mounted && read _)", mountPoint});
        if (!m_helper.waitForReadyRead(PatienceMs))
            return;
        m_path = QString("/proc/%1/root%2").arg(m_helper.processId()).arg(mountPoint);
        QFile filler(Filler());
        const QByteArray block(4096, 'x');
        constexpr int MostBlocks = 1000;
        for (int blocks = 0; filler.open(QIODevice::Append) && blocks < MostBlocks; ++blocks) {
            if (filler.write(block) != block.size() || !filler.flush())
                return;
            filler.close();
        }
        m_path.clear(); // the file system takes more than it should
    }

    ~CFullFolder()
    {
        m_helper.closeWriteChannel();
        m_helper.waitForFinished();
    }

    // Empty when no file system could be mounted.
    const QString& Path() const { return m_path; }
    void MakeRoom() const { QFile::remove(Filler()); }

private:
    QString Filler() const { return m_path + "/filler"; }

    QProcess m_helper;
    QString m_path;
};

} // namespace

class EditorTest : public CBrowserTest
{
    Q_OBJECT

    static QString Notes(const QString& name = "EditBox.txt") { return Folders::Program() + '/' + name; }
    CEditBoxDlg& Editor() const { return *Frame().findChild<CEditBoxDlg*>(); }

    // An item of the editor's own menu, chosen as the user would; it acts once the menu has gone.
    void Choose(const QString& command)
    {
        auto* text = Editor().findChild<QPlainTextEdit*>();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), text->mapToGlobal(QPoint(5, 5)));
        QCoreApplication::sendEvent(text->viewport(), &event);
        QMenu* menu = nullptr;
        WAIT_UNTIL((menu = text->findChild<QMenu*>()) && menu->isVisible());
        const auto actions = menu->actions();
        const auto found = std::ranges::find(actions, command, &QAction::text);
        QVERIFY(found != actions.end());
        (*found)->trigger();
        menu->close();
        WAIT_UNTIL(Dialogs().IsDone());
    }

    void StartAndType(const QString& text)
    {
        Start();
        Execute(Cmd::EditorPane);
        WAIT_UNTIL(QGuiApplication::focusWindow() == Editor().windowHandle());
        Type(text);
    }

private Q_SLOTS:
    void notesAndPlaceOutliveTheProgram()
    {
        PutFile(Notes(), "one\xC2\xA0\ntwo");
        StartAndType("a");
        QCOMPARE(Editor().pos(), QPoint(600, 400));
        Editor().close();
        QCOMPARE(ReadFile(Notes()), "aone\xC2\xA0\r\ntwo\r\n");

        Execute(Cmd::EditorPane);
        WAIT_UNTIL(QGuiApplication::focusWindow() == Editor().windowHandle());
        Type("b");
        Editor().resize(300, 200);
        Quit();
        QCOMPARE(ReadFile(Notes()), "abone\xC2\xA0\r\ntwo\r\n");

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
        QCOMPARE(ReadFile(Notes()), QString("a" + text).replace("\n", "\r\n").toUtf8());
        QVERIFY(!QFile::exists(Notes("EditBox[1].txt")));
    }

    void aFileThatCannotBeReadSurvives()
    {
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
        QTest::newRow("many lines") << QByteArray("a line of notes\r\n").repeated(Largest / 16) << false;
        QTest::newRow("one endless line") << QByteArray(Largest + 1, 'x') << false;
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
        QCOMPARE(text.document()->characterCount() > 1, isShown);
        if (!isShown)
            WAIT_UNTIL(Dialogs().Messages().filter("too large to show").size() == 1);
        QCOMPARE_LT(PeakResidentBytes() - before, 400 * 1024 * 1024);
        Type("typed");
        Quit();
        if (!isShown) {
            QCOMPARE(QCryptographicHash::hash(ReadFile(Notes()).value(), QCryptographicHash::Sha1), hash);
            QCOMPARE(ReadFile(Notes("EditBox[1].txt")), "typed");
        }
    }

    // What the notes cannot show leaves them as they are.
    void openShowsOnlyWhatFits_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("text");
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
        QCOMPARE(Dialogs().Messages().filter("too large to show").size(), text == "kept" ? 1 : 0);
        QCOMPARE(Editor().findChild<QPlainTextEdit*>()->toPlainText(), text);
        QCOMPARE_LT(PeakResidentBytes() - before, 200 * 1024 * 1024);
    }

    void aKillAfterTypingKeepsTheNotes()
    {
        // A page that has loaded shows that the window takes keys.
        const auto program = Launch({Server().ServePage("/", "<title>Loaded</title>")});
        const auto send = [](const QString& window, const QStringList& keys) {
            WAIT_UNTIL(OutputOf("xdotool", {"getactivewindow", "getwindowname"}).contains(window));
            OutputOf("xdotool", keys);
        };
        send("Loaded", {"key", "alt+v", "d"});
        send("Editor", {"type", "kept"});
        WAIT_FOR_EQUAL(ReadFile(Notes()).value_or(""), "kept");
        program->kill();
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
        const QString target = full.Path() + "/EditBox.txt";
        QDir().mkpath(Folders::Program());
        QVERIFY(QFile::link(target, Notes()));
        StartAndType("kept");
        Dialogs().AnswerQuestion(QMessageBox::Cancel);
        QVERIFY(!Frame().close());
        QVERIFY(Frame().isVisible() && Editor().isVisible());
        QCOMPARE(Dialogs().Messages().size(), 1);
        QVERIFY(Dialogs().Messages()[0].contains(std::strerror(ENOSPC)));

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
                startedIn = dialog.directory().path();
                selected = dialog.selectedFiles();
                static_cast<QDialog&>(dialog).reject();
            });
            Choose(command);
            QCOMPARE(startedIn, QDir::homePath());
            QVERIFY2(selected.filter("Documents").isEmpty(), qPrintable(selected.join(' ')));
        }
    }

    void staysOpenWhenTheNotesCannotBeWritten()
    {
        StartAndType("a");
        QDir().mkdir(Notes());
        Editor().close();
        QCOMPARE(Dialogs().Messages().size(), 1);
        QVERIFY(Editor().isVisible());
    }
};

REGISTER_TEST(EditorTest);
#include "EditorTest.moc"
