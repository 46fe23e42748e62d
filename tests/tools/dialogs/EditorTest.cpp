#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/EditBoxDlg.h"

#include <QPlainTextEdit>
#include <QStringEncoder>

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
