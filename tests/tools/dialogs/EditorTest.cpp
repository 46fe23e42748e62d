#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/EditBoxDlg.h"

#include <QContextMenuEvent>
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
        m_helper.start("unshare",
                       {"--mount", "--propagation", "private", "sh", "-c",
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
            QSKIP("This machine cannot mount a small file system.");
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
        auto* text = Editor().findChild<QPlainTextEdit*>();
        for (const QString& command : {QString("&Save As..."), QString("&Open...")}) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), text->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(text->viewport(), &event);
            QMenu* menu = nullptr;
            WAIT_UNTIL((menu = text->findChild<QMenu*>()) && menu->isVisible());
            QString startedIn;
            QStringList selected;
            Dialogs().OnNext<QFileDialog>([&startedIn, &selected](QFileDialog& dialog) {
                startedIn = dialog.directory().path();
                selected = dialog.selectedFiles();
                static_cast<QDialog&>(dialog).reject();
            });
            const auto actions = menu->actions();
            const auto found = std::find_if(actions.begin(), actions.end(), [&command](QAction* action) {
                return action->text() == command;
            });
            QVERIFY(found != actions.end());
            (*found)->trigger();
            menu->close();
            WAIT_UNTIL(Dialogs().IsDone());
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
