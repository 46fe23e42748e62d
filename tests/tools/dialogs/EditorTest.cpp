#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/EditBoxDlg.h"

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

    void aFileThatCannotBeReadSurvives()
    {
        PutFile(Notes(), "\xD6\xD0\xCE\xC4");
        StartAndType("a");
        Quit();
        QCOMPARE(ReadFile(Notes()), "\xD6\xD0\xCE\xC4");
        QVERIFY(ReadFile(Notes("EditBox[1].txt")).value().startsWith('a'));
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
