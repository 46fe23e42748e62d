#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"

#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWebEngineView>

class ControlSiteTest : public CBrowserTest
{
    Q_OBJECT

    void DropText(const QString& text, Qt::KeyboardModifiers keys = {})
    {
        QMimeData data;
        data.setText(text);
        Drop(*Page().findChild<QWebEngineView*>(), data, {}, keys);
    }

    void DropFile(const QString& name, const QByteArray& content)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(PutFile(QDir::home().filePath(name), content))});
        Drop(*Page().findChild<QWebEngineView*>(), data);
    }

private Q_SLOTS:
    void scriptErrorsGoToTheStatusBarOrToOneDialog()
    {
        OpenHtml("<script>nothing()</script>");
        WAIT_FOR_EQUAL(PaneText(CMainStatusBar::TextPane), "Script Error!");
        Evaluate("alert('An ActiveX control')");
        QCOMPARE(PaneText(CMainStatusBar::TextPane), "ActiveX Denied!");
        QVERIFY(Dialogs().Messages().isEmpty());

        Execute(Cmd::Silent);
        Q_EMIT Page().ScriptError("first", {}, 1);
        Q_EMIT Page().ScriptError("second", {}, 2);
        QCOMPARE(Dialogs().Messages().size(), 1);
    }

    void aPageCanAskForAFavorite()
    {
        OpenHtml("");
        Evaluate("external.addFavorite(7); external.addFavorite('javascript:x');"
                 "external.AddFAVORITE('http://a.test/', 'First'); external.addFavorite('http://b.test/')");
        WAIT_UNTIL(QApplication::activeModalWidget());
        Evaluate("0");
        QCOMPARE(Frame().findChildren<QDialog*>().size(), 1);
        QCOMPARE(QApplication::activeModalWidget()->findChild<QLineEdit*>()->text(), "First");
    }

    void droppedTextOpensOrIsSaved()
    {
        Profile::Write(Settings::NoPromptDragSaving, true);
        OpenHtml("<title>News</title>");
        DropText("JavaScript:alert(1)");
        DropText(" a.test ");
        QCOMPARE(Addresses().mid(1), {"http://a.test"});
        QCOMPARE(PaneText(CMainStatusBar::TextPane), ""); // the drag's hint goes with it

        DropText("hello world", Qt::ControlModifier);
        DropText("hello world again", Qt::ControlModifier);
        WAIT_FOR_EQUAL(ReadFile(Folders::Documents() + "/News - hello wo...[1].txt"), "hello world again");
        QCOMPARE(ReadFile(Folders::Documents() + "/News - hello wo....txt"), "hello world");
    }

    void theDragHintIsShownWholeAndGoesWithTheDrop()
    {
        OpenHtml("");
        Frame().showNormal();
        Frame().resize(1100, 700); // as at the first start
        const CStatusPane& text = Frame().StatusBar().Pane(CMainStatusBar::TextPane);
        const CStatusPane& memory = Frame().StatusBar().Pane(CMainStatusBar::MemoryPane);
        WAIT_UNTIL(memory.width() == memory.FullWidth() && Frame().StatusBar().width() <= 1100);

        QMimeData data;
        data.setText("a.test");
        auto& view = *Page().findChild<QWebEngineView*>();
        QDragEnterEvent enter(view.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &enter);
        QVERIFY(text.Text().startsWith("Press 'CTRL'"));
        WAIT_UNTIL(text.TextRoom() > text.fontMetrics().horizontalAdvance(text.Text()));

        QDropEvent drop(view.rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&view, &drop);
        QCOMPARE(text.Text(), "");
        WAIT_UNTIL(memory.width() == memory.FullWidth());
    }

    void aFileFieldKeepsItsDrop()
    {
        OpenHtml("<input type=file style='width:300px;height:300px' onclick='return false'>");
        Click("input");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(PutFile(QDir::home().filePath("a.txt"), "text"))});
        QWidget* view = Page().findChild<QWebEngineView*>();
        const QPoint point(100, 100);
        const auto send = [view](QEvent&& event) { return QApplication::sendEvent(view, &event); };

        send(QDragEnterEvent(point, Qt::CopyAction, &data, Qt::LeftButton, {}));
        WAIT_UNTIL(send(QDragMoveEvent(point, Qt::CopyAction, &data, Qt::LeftButton, {})) &&
                   PaneText(CMainStatusBar::TextPane).isEmpty());
        send(QDropEvent(point, Qt::CopyAction, &data, Qt::LeftButton, {}));
        WAIT_FOR_EQUAL(Evaluate("document.querySelector('input').files[0]?.name"), "a.txt");
        QVERIFY(!QFileInfo::exists(Folders::Documents()));
    }

    void aDroppedPictureReplacesNoOther()
    {
        OpenHtml("");
        DropFile("photo[2].jpg", "one");
        DropFile("photo.jpg", "one");
        DropFile("photo[7].jpg", "two");
        const QDir pictures(Folders::Pictures());
        QCOMPARE(pictures.entryList(QDir::Files), QStringList({"photo.jpg", "photo[1].jpg"}));
        QCOMPARE(ReadFile(pictures.filePath("photo.jpg")), "one");
    }
};

REGISTER_TEST(ControlSiteTest);
#include "ControlSiteTest.moc"
