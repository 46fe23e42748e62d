/*
 * Checks the update check, the address lookup and the ping window against a server on this
 * machine. The first two answer with messages, which MessageOf collects; ping writes to the text
 * box of its own window. Tests that need real replies are skipped where no ICMP socket can be
 * opened.
 */
#include "common/Product.h"
#include "platform/desktop/EchoSocket.h"
#include "support/BrowserTest.h"
#include "tools/net/PingDlg.h"
#include "tools/net/PingSeries.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

// scripts/own-network gives the test a network in which it may ping, where user namespaces are on.
constexpr const char* CannotPing =
    "This user may not open an ICMP socket: add the group to the range of the setting "
    "net.ipv4.ping_group_range, or allow user namespaces (kernel.unprivileged_userns_clone).";

class NetworkToolsTest : public CBrowserTest
{
    Q_OBJECT

    CPingDlg* PingWindow() const { return Frame().findChild<CPingDlg*>(); }
    // Needs an open ping window, since the result of PingWindow is used without a check.
    QString PingOutput() const { return PingWindow()->findChild<QPlainTextEdit*>()->toPlainText(); }

    // Runs a command and returns the first message that came after it. If none comes in time the
    // result is an empty string, so the caller's comparison fails instead of reading past the
    // list.
    QString MessageOf(CommandId id)
    {
        const qsizetype count = Dialogs().Messages().size();
        Execute(id);
        std::ignore = WaitUntil([&] { return Dialogs().Messages().size() > count; });
        return Dialogs().Messages().value(count);
    }

private Q_SLOTS:
    void updateCheckComparesStamps()
    {
        // Points the update check at the test server, which has no /version.txt yet, so the first
        // check fails.
        const QString host = QUrl(Server().Url()).authority();
        Profile::Write(Settings::MakerHost, host);
        Start();
        const QString failed = "Connect to http://" + host + " failed!\nTry later please...";
        QCOMPARE(MessageOf(Cmd::CheckNewVersion), failed);
        // A network that wants a sign-in answers with a page of its own, which must not pass for a
        // version.
        Server().ServePage("/version.txt", "<p>Sign in to our network");
        QCOMPARE(MessageOf(Cmd::CheckNewVersion), failed);
        // The body never ends, so the check has to give up by itself.
        Server().Endless("/version.txt", "text/plain");
        QCOMPARE(MessageOf(Cmd::CheckNewVersion), failed);
        // Numbers that are no day would be read as a newer version.
        for (const char* notAStamp : {"99999999999999999999999", "+2099123101", "2099123", "20991231011",
                                      "2099133101", "2099023001", "-209912310", "2099 12 31"}) {
            // Length alone does not decide: "2099133101" has ten digits but month 13, "2099023001"
            // names 30 February, and "2099 12 31" has ten characters with spaces among them.
            Server().ServePage("/version.txt", notAStamp);
            QVERIFY2(MessageOf(Cmd::CheckNewVersion) == failed, notAStamp);
        }
        // A busy cursor left behind by one of the failed checks would show here.
        QVERIFY(!QApplication::overrideCursor());
        Server().ServePage("/version.txt", Product::BuildStamp);
        QVERIFY(MessageOf(Cmd::CheckNewVersion).endsWith("is the latest version."));

        // The line break after the stamp is accepted, and 2100010501 is shown as 2100, 01, 05. The
        // answer Yes then opens the download page.
        Server().ServePage("/version.txt", "2100010501\r\n");
        Dialogs().AnswerQuestion(QMessageBox::Yes);
        QVERIFY(
            MessageOf(Cmd::CheckNewVersion).startsWith("New version had been released on 2100, 01, 05\n"));
        WAIT_FOR_EQUAL(Addresses(), QStringList{Server().Url("/download/")});
        QVERIFY(!QApplication::overrideCursor());
    }

    void ipOfThePage()
    {
        // Ordered from no address at all to one that can be looked up; the port and path of the
        // last play no part in the result.
        const std::pair<QString, QString> cases[] = {
            {"", "Address is empty."},
            {"some words", "Parse URL in Address Bar error."},
            {"file:///a.htm", "URL in Address Bar is invalid internet address!"},
            {"https://localhost:8/a", "localhost's IP is:\n127.0.0.1\nYou can Paste it from clipboard."},
        };
        Start();
        for (const auto& [address, message] : cases) {
            Frame().AddressBox().setEditText(address);
            QCOMPARE(MessageOf(Cmd::PageIp), message);
        }
        // Left by the last case, with the line break that follows the address.
        QCOMPARE(QApplication::clipboard()->text(), "127.0.0.1\n");
    }

    void pingReportsEachReplyOrWhyItCannot()
    {
        Open(Server().Url());
        Execute(Cmd::PingServer);
        WAIT_FOR_EQUAL(PingWindow()->windowTitle(), "Completed!");
        // Either outcome is accepted, depending on whether this user may open the socket: four
        // numbered replies, or the reason why there are none.
        const QString middle =
            CEchoSocket().Error().isEmpty()
                ? R"(Pinging 127.0.0.1 \[127.0.0.1\] with 32 bytes of data:\n)"
                  R"((Reply\[[1-4]\] from: 127.0.0.1: bytes=32 time=\d+ms TTL=[1-9]\d*\n){4})"
                : R"(The ICMP socket could not be opened: .+\n)";
        const QRegularExpression expected("^\nLoading server address: 127.0.0.1\n" + middle + "Complete!\n$");
        QVERIFY2(PingOutput().contains(expected), qPrintable(PingOutput()));
    }

    void busyWindowNeitherDelaysNorLosesReplies()
    {
        if (!CEchoSocket().Error().isEmpty())
            QSKIP(CannotPing);
        CPingSeries series("127.0.0.1", 2);
        QStringList lines;
        connect(&series, &CPingSeries::Line, this, [&](const QString& line) {
            lines.append(line);
            // Right after each request has left, the thread is held up beyond the time-out.
            if (lines.size() == 2 || lines.size() == 3)
                QTimer::singleShot(0, &series, [] { QThread::msleep(1100); });
        });
        series.Start();
        WAIT_UNTIL(lines.size() == 4);
        QVERIFY2(lines[2].startsWith("Reply[1]"), qPrintable(lines[2]));
        // At most three digits means under 1000 ms. Since the thread slept for 1100 ms, the time
        // must be that of the arrival, not of the moment the reply was handled.
        QVERIFY2(lines[3].contains(QRegularExpression(R"(time=\d{1,3}ms)")), qPrintable(lines[3]));
    }

    void stopEndsOneSeriesOnly()
    {
        if (!CEchoSocket().Error().isEmpty())
            QSKIP(CannotPing);
        const IntSetting pingTimes{"option", "pingtimes"};
        // So many that the series cannot run out during the test; only the button ends it.
        Profile::Write(pingTimes, 2000000000);
        Open(Server().Url());
        Execute(Cmd::PingServer);
        WAIT_UNTIL(PingOutput().contains("Reply"));

        auto* button = PingWindow()->findChild<QPushButton*>();
        QCOMPARE(button->text(), "Stop");
        button->click();
        WAIT_FOR_EQUAL(button->text(), "Ping");
        // Emptied so that the replies counted below belong to the second series alone.
        PingWindow()->findChild<QPlainTextEdit*>()->clear();
        PingWindow()->findChildren<QLineEdit*>().last()->setText("1000000000");
        button->click();
        // Several replies show that the stop of the first series does not reach into the second.
        WAIT_UNTIL(PingOutput().count("Reply") > 2);

        // Closed while the series runs. The window has to go all the same, and the new count has
        // to be stored.
        PingWindow()->close();
        WAIT_UNTIL(!PingWindow());
        QCOMPARE(Profile::Read(pingTimes), 1000000000);
    }
};

REGISTER_TEST(NetworkToolsTest);
#include "NetworkToolsTest.moc"
