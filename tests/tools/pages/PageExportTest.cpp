#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"
#include "support/RecordingPrograms.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

class PageExportTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    // The desktop's only text editor cannot be started.
    void initTestCase()
    {
        InstallRecordingProgram("gone-editor", "%F", "MimeType=text/plain;");
        QFile::remove(qEnvironmentVariable("WAYFARER_SANDBOX") + "/bin/gone-editor");
    }

    void sourceAndTextOfWhatIsLoadedShowWithoutAnEditor()
    {
        const QString address = Server().Handle("/slow", [](const HttpRequest&, QTcpSocket& socket) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<title>Slow</title><p>So far");
        });
        Start();
        View().OpenPage(address, OpenInFront | ReuseBlank);
        WAIT_FOR_EQUAL(Page().Title(), "Slow");
        QVERIFY(Page().IsNavigating());
        Execute(Cmd::ViewSource);
        WAIT_FOR_EQUAL(View().PageCount(), 2);
        WaitForLoad(Page());
        const QString shown = Page().GetLocationURL();
        QVERIFY(shown.startsWith("view-source:file:"));
        QVERIFY(ReadFile(QUrl(shown.sliced(12)).toLocalFile()).value_or("").contains("<p>So far"));
        QCOMPARE(Server().RequestsFor("/slow").size(), 1);
        QCOMPARE(PaneText(CMainStatusBar::TextPane),
                 "The page was still loading: its source holds only what had arrived.");

        Execute(Cmd::ViewText);
        WAIT_FOR_EQUAL(View().PageCount(), 3);
        WaitForLoad(Page());
        QVERIFY(Page().GetLocationURL().endsWith(".txt"));
        QVERIFY(Evaluate("document.body.innerText").toString().contains("So far"));
        QVERIFY(Dialogs().Messages().isEmpty());
    }

    void theSaveDialogShowsItsColumnsWhole()
    {
        PutFile(Folders::DocumentsForDialogs() + "/small.mht", QByteArray(807, 'x'));
        OpenHtml("<title>Page</title>");
        QStringList cut;
        Dialogs().OnNext<QFileDialog>([&cut](QFileDialog& dialog) {
            auto* view = dialog.findChild<QTreeView*>("treeView");
            [&] { WAIT_UNTIL(view && view->model()->rowCount(view->rootIndex()) > 0); }();
            const QModelIndex row = view->model()->index(0, 0, view->rootIndex());
            for (int column = 1; column < view->header()->count(); ++column) {
                const QString text = row.siblingAtColumn(column).data().toString();
                if (view->columnWidth(column) < view->fontMetrics().horizontalAdvance(text) + 8)
                    cut.append(text);
            }
            dialog.reject();
        });
        Execute(Cmd::Save);
        WAIT_UNTIL(Dialogs().IsDone());
        QCOMPARE(cut, QStringList());
    }
};

REGISTER_TEST(PageExportTest);
#include "PageExportTest.moc"
