/*
 * Raises SIGTERM in the test's own process while a dialog, a preview, a download or an upload is
 * open, and checks that the program finishes and still stores its pages. TerminateAt() runs the
 * event loop, opens what the case asks for and sends the signal once a widget of the expected
 * class is visible. The data functions supply the commands and the classes to wait for. One case
 * works without a signal and closes a page, or the whole window, while the page is being turned
 * into a PDF.
 */
#include "platform/engine/detail/EnginePage.h"
#include "shell/pages/StoredPageList.h"
#include "support/BrowserTest.h"

#include <QTimer>

#include <csignal>

// The signal takes the pages away from under whatever is open. The sanitizers see most of what can go wrong.
class TerminationTest : public CBrowserTest
{
    Q_OBJECT

    static bool IsShown(const char* className)
    {
        // inherits() also accepts derived classes, so "QDialog" matches whichever dialog a command
        // opens; hidden widgets do not count.
        return std::ranges::any_of(QApplication::allWidgets(), [className](const QWidget* widget) {
            return widget->isVisible() && widget->inherits(className);
        });
    }

    // Runs the event loop as main() does, and sends the signal once a widget of that class is shown.
    void TerminateAt(const char* className, const std::function<void()>& open)
    {
        // Noted before the signal, as the pages are gone by the time the stored list is compared.
        const QStringList addresses = Addresses();
        bool sent = false;
        QTimer poll;
        // A timer, because a modal dialog runs its own event loop inside open(): timers still fire
        // there, while code after the call would wait for the dialog to close. The flag keeps the
        // signal to a single one.
        connect(&poll, &QTimer::timeout, &poll, [&] {
            if (!sent && IsShown(className))
                sent = std::raise(SIGTERM) == 0;
        });
        poll.start(5);
        QTimer::singleShot(0, &poll, open);
        // If the widget never shows or the program never finishes, the loop ends with a failure
        // code instead of hanging the test run.
        QTimer::singleShot(PatienceMs, &poll, [] { QApplication::exit(EXIT_FAILURE); });
        connect(theApp, &CBrowserApp::Finished, [] { QApplication::exit(); });

        QCOMPARE(QApplication::exec(), EXIT_SUCCESS);
        QVERIFY(sent);
        Quit();
        QCOMPARE(StoredPageList::Load(), addresses);
    }

private Q_SLOTS:
    void duringACommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("shown");
        const auto row = [](const char* name, CommandId command, const char* shown = "QDialog") {
            QTest::newRow(name) << command << QByteArray(shown);
        };
        row("options", Cmd::Options);
        row("security", Cmd::SecurityDialog);
        row("customize", Cmd::Customize);
        row("add-favorite", Cmd::AddFavorite);
        row("favorites", Cmd::OrganizeFavorites);
        row("import", Cmd::ImportFavorites);
        row("proxies", Cmd::OrganizeProxies);
        row("preview-pending", Cmd::PrintPreview);
        // The row before this one strikes as soon as any dialog shows, perhaps with the sheets
        // still being made; this one waits until the finished PDF is on view.
        row("preview", Cmd::PrintPreview, "QPdfView");
        row("print", Cmd::Print);
        row("page-setup", Cmd::PageSetup);
        row("open", Cmd::Open);
        row("open-files", Cmd::OpenFiles);
        row("save", Cmd::Save);
        row("save-as-html", Cmd::SaveAsHtml);
        row("save-copy", Cmd::SaveCopy);
        row("save-all", Cmd::SaveAllPages);
        row("clone", Cmd::ClonePage);
        row("properties", Cmd::Properties);
        row("cookie", Cmd::EditCookie);
        row("find", Cmd::Find);
        row("ping", Cmd::PingServer);
        row("about", Cmd::AppAbout);
        row("speech", Cmd::ReadAloud, "CBalloon");
        row("clean-up", Cmd::Exit);
    }

    void duringACommand()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, shown);
        // Stands in for the speech program, first in PATH, and sleeps for ten minutes, so that
        // reading aloud is still going on when the signal comes.
        const QString synthesiser = PutFile(QDir::homePath() + "/bin/espeak-ng", "#!/bin/sh\nexec sleep 600");
        QFile::setPermissions(synthesiser, QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", QDir::homePath().toUtf8() + "/bin:" + qgetenv("PATH"));
        // Needed by the clean-up row, where Exit has to open a dialog for the signal to meet.
        Profile::Write(Settings::ShowCleanDialog, true);
        OpenHtml("<p>Some words.");
        TerminateAt(shown, [&] { Execute(command); });
    }

    void aPageClosesWhileItIsLaidOut_data()
    {
        QTest::addColumn<bool>("terminate");
        QTest::newRow("alone") << false;
        QTest::newRow("with the window") << true;
    }

    void aPageClosesWhileItIsLaidOut()
    {
        QFETCH(bool, terminate);
        // Long enough that laying it out outlasts a look or two.
        const QPointer page(&OpenHtml("<p>Some words." + QByteArray("<p>More words.").repeated(3000)));
        Execute(Cmd::PrintPreview);
        // Closing any earlier would miss the moment in question, when the engine is still working
        // on the page.
        WAIT_UNTIL(CEnginePage::IsAnyMakingPdf());
        if (terminate) {
            Frame().CloseQuietly();
            Quit();
        } else {
            View().ClosePage(0);
            // Carries out deleteLater() now instead of at the next return to the event loop, so
            // the page is deleted while the work may still be under way.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The QPointer turns null when the page object is destroyed, so a page that is kept for
        // good fails here.
        WAIT_UNTIL(!page);
    }

    void duringADownload_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("offered") << false;
        QTest::newRow("running") << true;
    }

    void duringADownload()
    {
        QFETCH(bool, accepted);
        // Promises 99999 bytes and sends 9999, so an accepted download keeps running until the
        // signal ends it.
        Server().Handle("/file", [](const HttpRequest&, QTcpSocket& socket) {
            socket.write("HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nContent-Length: 99999\r\n\r\n" +
                         QByteArray(9999, 'x'));
        });
        OpenHtml("<a href=/file download>file</a>");
        if (accepted)
            Dialogs().ChooseFile(QDir::homePath() + "/file.zip");
        TerminateAt(accepted ? "CDownloadDlg" : "QFileDialog", [this] { Click("a"); });
    }

    void duringAnUpload()
    {
        OpenHtml("<input type=file>");
        TerminateAt("QFileDialog", [this] { Click("input"); });
    }
};

REGISTER_TEST(TerminationTest);
#include "TerminationTest.moc"
