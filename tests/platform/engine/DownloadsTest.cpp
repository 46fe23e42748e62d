/*
 * Lets pages and a local server start downloads, and checks the proposed name, the question to the
 * user and the files on disk. A download is received into a folder of its own under the temporary
 * folder while the question is up; an answer moves it to the chosen path, and a cancel or the
 * closing of the page removes it. Question, Questions and FilesWaiting read that state from
 * outside, through the open windows and the disk, so the tests poll them. The cases with a flood
 * page also check how often one page may ask.
 */
#include "platform/engine/detail/Downloads.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "support/BrowserTest.h"

#include <QFileDialog>
#include <QLineEdit>

// Files that pages and servers send, with pages written to flood, trap or aim the browser through them.
class DownloadsTest : public CBrowserTest
{
    Q_OBJECT

    // A page that starts a download every 100 ms by itself, none of which the user asked for.
    QString ServeFlood(const QByteArray& name = "file.bin")
    {
        // The name is captured by value, because the handler goes on answering after this function
        // has returned. The page adds a running number as the query, giving /dl?0, /dl?1 and so
        // on, and all of them count as requests for /dl.
        Server().Handle("/dl", [name](const HttpRequest&, QTcpSocket& socket) {
            CLoopbackServer::Reply(socket, {"bytes",
                                            "application/octet-stream",
                                            "200 OK",
                                            {"Content-Disposition: attachment; filename=\"" + name + "\""}});
        });
        return Server().ServePage("/flood",
                                  "<title>Flood</title><p>flood</p><script>var n = 0; setInterval(() => {"
                                  "  const f = document.createElement('iframe');"
                                  "  f.src = '/dl?' + (n++); document.body.appendChild(f);"
                                  "}, 100)</script>");
    }

    // Returns the first visible file dialog, or null. Visibility counts because a dialog that has
    // been answered can exist for a while before it is deleted.
    static QFileDialog* Question()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    static int Questions()
    {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += qobject_cast<QFileDialog*>(window) && window->isVisible();
        return count;
    }

    // Looks two levels down, at the files within each folder under the root. A folder that cannot
    // be listed counts as empty, so the result is also empty before the first download.
    static QStringList FilesWaiting()
    {
        const QString root = Folders::Temporary() + "/Downloads";
        QStringList files;
        for (const FolderEntry& folder : ListFolder(root).value_or(QList<FolderEntry>())) {
            for (const FolderEntry& entry : ListFolder(folder.path).value_or(QList<FolderEntry>()))
                files.append(entry.path);
        }
        return files;
    }

    void Answer(QFileDialog& question, const QString& path)
    {
        question.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog makes accept protected, while QDialog has it public. The call is virtual, so
        // the file dialog's own version still runs, with its checks of the path.
        static_cast<QDialog&>(question).accept();
    }

private Q_SLOTS:
    void proposedNamesStayInTheFolderAndInSight_data()
    {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "report.pdf"
                               << "report.pdf";
        // The last part of the path is .bashrc, and without its leading dot it becomes bashrc.
        QTest::newRow("climbs out to a login script") << "../../.bashrc"
                                                      << "bashrc";
        QTest::newRow("hidden") << ".xsessionrc"
                                << "xsessionrc";
        QTest::newRow("dots and blanks in front") << " . .. profile"
                                                  << "profile";
        QTest::newRow("absolute path") << "/etc/cron.d/job"
                                       << "job";
        QTest::newRow("backslashes") << "..\\..\\.profile"
                                     << "profile";
        // Nothing follows the last slash, so the fixed name takes over, as it does for dots alone
        // and for an empty name.
        QTest::newRow("ends in a slash") << "folder/"
                                         << "download";
        QTest::newRow("only dots") << "..."
                                   << "download";
        QTest::newRow("empty") << ""
                               << "download";
        QTest::newRow("control characters") << QString("a\nb\tc\x7f.txt") << "abc.txt";
        // U+202E makes the text after it run from right to left, so this name would be shown as
        // invoiceexe.pdf although it ends in .exe.
        QTest::newRow("turned direction") << QString::fromUtf8("invoice\u202Efdp.exe") << "invoicefdp.exe";
        QTest::newRow("isolates and marks")
            << QString::fromUtf8("\u2066a\u200Fb\u2069\u200B.txt") << "ab.txt";
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << "ab";
        QTest::newRow("non-ASCII kept")
            << QString::fromUtf8("Übersicht 報告.txt") << QString::fromUtf8("Übersicht 報告.txt");
    }

    void proposedNamesStayInTheFolderAndInSight()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, name);
        QCOMPARE(SafeDownloadName(proposed), name);
    }

    void longNamesKeepTheirExtension()
    {
        // The character takes 3 bytes in UTF-8, so the name has 907 bytes and must lose most of
        // them. The limit of 200 counts bytes, not characters, and the last extension has to
        // survive the cut.
        const QString name = SafeDownloadName(QString(300, QChar(0x5831)) + ".tar.gz");
        QVERIFY(name.endsWith(".gz"));
        QVERIFY(name.toUtf8().size() <= 200);
        QVERIFY(!name.back().isHighSurrogate());
        // Each emoji is 4 bytes in UTF-8 and a pair of units in a QString. A cut between the two
        // units would leave half a character at the end.
        const QString emoji = SafeDownloadName(QString::fromUtf8("😀").repeated(100));
        QVERIFY(emoji.toUtf8().size() <= 200);
        QVERIFY(!emoji.back().isHighSurrogate());
        // A server names the file, as long as its headers or the address allow. Cut a character at a time,
        // such a name took time that grew with the square of its length.
        const QString huge = SafeDownloadName(QString(2'000'000, 'a') + ".txt");
        // Exactly 200: the 4 bytes of the extension and 196 of the letters before it.
        QCOMPARE(huge.toUtf8().size(), 200);
        QVERIFY(huge.endsWith("a.txt"));
    }

    // Without a download folder the question once proposed the home folder itself, where one Enter wrote
    // a login script.
    void theServerNamesNoHiddenFileOutsideTheDownloadFolder()
    {
        // The folder is removed first, so that the check further down shows that it is made again
        // for the question.
        QDir(QDir::homePath() + "/Downloads").removeRecursively();
        Server().Handle("/dl", [](const HttpRequest&, QTcpSocket& socket) {
            CLoopbackServer::Reply(socket, {"echo pwned",
                                            "text/plain",
                                            "200 OK",
                                            {"Content-Disposition: attachment; filename=\"../../.bashrc\""}});
        });
        OpenHtml("<a href=/dl>get</a>");
        Click("a");
        WAIT_UNTIL(Question());
        QFileDialog& question = *Question();
        QCOMPARE(QDir(question.directory()), QDir(QDir::homePath() + "/Downloads"));
        QCOMPARE(question.findChild<QLineEdit*>("fileNameEdit")->text(), "bashrc");
        QVERIFY(QFileInfo(QDir::homePath() + "/Downloads").isDir());

        // As the user's Enter would.
        static_cast<QDialog&>(question).accept();
        WAIT_UNTIL(ReadFile(QDir::homePath() + "/Downloads/bashrc") == "echo pwned");
        QVERIFY(!Exists(QDir::homePath() + "/.bashrc"));
        WAIT_UNTIL(FilesWaiting().isEmpty());
    }

    // The page is closed in each way and at each moment, while downloads of its own are still coming: one
    // such order ended the program.
    void closingAFloodingPageBetweenItsQuestionsIsSafe_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("cancel, then close") << "cancel";
        QTest::newRow("close while asking") << "close";
        QTest::newRow("answer, then close") << "answer";
        QTest::newRow("close in the page's next task") << "soon";
    }

    void closingAFloodingPageBetweenItsQuestionsIsSafe()
    {
        QFETCH(QString, order);
        const QString flood = ServeFlood();
        OpenHtml("<p>stays");
        // Each round opens and closes one flooding page, over a first page that has to outlast
        // them all. With the order "answer" the rounds save saved0.bin to saved3.bin, and the last
        // is checked at the end.
        for (int round = 0; round < 4; ++round) {
            const int pages = View().PageCount();
            View().OpenPage(flood, OpenInFront);
            WAIT_UNTIL(Question());
            const QPointer<QFileDialog> question = Question();
            // Ctrl+W goes to the window that has the focus. Pressed before the main window has it
            // back, it would miss the page, so both the end of the dialog and the focus are
            // awaited.
            const auto answered = [&question, this] {
                return !(question && question->isVisible()) &&
                       QGuiApplication::focusWindow() == Frame().windowHandle();
            };
            if (order == "cancel") {
                question->reject();
                WAIT_UNTIL(answered());
                Press(QKeySequence("Ctrl+W"));
            } else if (order == "close") {
                // The question is still up here, and the page has to take it along.
                View().ClosePage(View().CurrentIndex());
            } else if (order == "answer") {
                Answer(*question, QDir::homePath() + QString("/saved%1.bin").arg(round));
                WAIT_UNTIL(answered());
                Press(QKeySequence("Ctrl+W"));
            } else {
                question->reject();
                // A timer of zero runs once control is back in the event loop, so the page closes
                // just after the cancel and not within it.
                QTimer::singleShot(0, &View(), [this] { View().ClosePage(View().CurrentIndex()); });
            }
            WAIT_FOR_EQUAL(View().PageCount(), pages);
            WAIT_UNTIL(!Question());
        }
        QCOMPARE(Page().GetLocationURL().endsWith("/flood"), false);
        WAIT_UNTIL(FilesWaiting().isEmpty());
        if (order == "answer")
            WAIT_UNTIL(ReadFile(QDir::homePath() + "/saved3.bin") == "bytes");
    }

    // After one question the page could ask again within a second, for ever, with the window held by it.
    void aPageAsksOnceUntilTheUserClicksInIt()
    {
        OpenHtml("<p>first");
        View().OpenPage(ServeFlood(), OpenInFront);
        WAIT_UNTIL(Question());
        Question()->reject();
        WAIT_UNTIL(!Question());

        // Counting requests shows that the page is still trying. At one every 100 ms, more than 10
        // further ones take about a second, during which no question may appear.
        const qsizetype asked = Server().RequestsFor("/dl").size();
        WAIT_UNTIL(Server().RequestsFor("/dl").size() > asked + 10);
        QCOMPARE(Questions(), 0);
        WAIT_UNTIL(PaneText(CMainStatusBar::TextPane).startsWith("This page tried to download "));
        const QString told = PaneText(CMainStatusBar::TextPane);
        QVERIFY2(told.endsWith(" more files."), qPrintable(told));

        // Told once: the refusals go on, the message does not.
        Frame().SetStatusText({});
        const qsizetype later = Server().RequestsFor("/dl").size();
        WAIT_UNTIL(Server().RequestsFor("/dl").size() > later + 10);
        QCOMPARE(PaneText(CMainStatusBar::TextPane), "");
        QCOMPARE(Questions(), 0);

        // A click by the user allows the page one more question, and the flood that is still
        // running uses it at once.
        Click("p");
        WAIT_UNTIL(Question());
        Question()->reject();
        WAIT_UNTIL(!Question());
        QCOMPARE(Questions(), 0);
        WAIT_UNTIL(FilesWaiting().isEmpty());
    }

    // While the question is up the engine goes on: the download arrives, other pages load, and the asking
    // page's own timers run. Only the answer moves the file into its place.
    void theQuestionHoldsNoPage()
    {
        int ticks = 0;
        Server().Handle("/tick", [&ticks](const HttpRequest&, QTcpSocket& socket) {
            ++ticks;
            CLoopbackServer::Reply(socket, {"", "text/plain"});
        });
        // This page keeps ticking from behind the one that asks, and so stands for the other
        // pages.
        OpenHtml("<script>setInterval(() => fetch('/tick'), 200)</script>");
        WAIT_UNTIL(ticks > 0);

        Server().Serve("/file.bin", {"whole file", "application/octet-stream"});
        OpenHtml("<a href=/file.bin>get</a><script>var beats = 0; setInterval(() => ++beats, 50)</script>");
        Click("a");
        WAIT_UNTIL(Question());
        // The file is complete in its waiting place before the user has answered.
        WAIT_UNTIL(FilesWaiting().size() == 1 && ReadFile(FilesWaiting().first()) == "whole file");
        const int ticksBefore = ticks;
        const int beatsBefore = Evaluate("beats").toInt();
        // Both counters have to move on by 5 with the question still open: about a second of the
        // other page's fetches, and a quarter of one for the asking page's timer.
        WAIT_UNTIL(ticks >= ticksBefore + 5 && Evaluate("beats").toInt() >= beatsBefore + 5);
        QVERIFY(Question());

        const QString target = QDir::homePath() + "/kept.bin";
        PutFile(target, "old");
        // Queued before the answer, because the target exists and accepting its path raises the
        // question whether to replace it.
        Dialogs().AnswerQuestion(QMessageBox::Yes); // to replace it
        Answer(*Question(), target);
        WAIT_UNTIL(ReadFile(target) == "whole file");
        WAIT_UNTIL(FilesWaiting().isEmpty());
    }

    // The user's file keeps every byte when the question is cancelled, and ours goes.
    void cancellingLeavesNothingBehind()
    {
        Server().Serve("/file.bin", {"unwanted", "application/octet-stream"});
        OpenHtml("<a href=/file.bin>get</a>");
        Click("a");
        WAIT_UNTIL(Question());
        // Waits for the file to arrive, since otherwise the cancel would have nothing to remove
        // and the next check would pass by itself.
        WAIT_UNTIL(FilesWaiting().size() == 1);
        Question()->reject();
        WAIT_UNTIL(FilesWaiting().isEmpty());
        QCOMPARE(ListFolder(DownloadFolder())->size(), 0);
    }

    // A page that closes takes its unanswered question with it, even over a transfer that never ends.
    void aClosedPageCancelsItsQuestion()
    {
        Server().Endless("/endless", "application/octet-stream");
        OpenHtml("<p>stays");
        // The frame starts the download without a click; a page's first question does not need
        // one.
        View().OpenPage(Server().ServePage("/asks", "<iframe src=/endless></iframe>"), OpenInFront);
        WAIT_UNTIL(Question());
        WAIT_UNTIL(FilesWaiting().size() == 1);
        View().ClosePage(View().CurrentIndex());
        WAIT_UNTIL(!Question());
        WAIT_UNTIL(FilesWaiting().isEmpty());
        QCOMPARE(View().PageCount(), 1);
    }
};

REGISTER_TEST(DownloadsTest);
#include "DownloadsTest.moc"
