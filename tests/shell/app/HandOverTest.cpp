#include "platform/desktop/Folders.h"
#include "platform/desktop/SingleInstance.h"
#include "support/BrowserTest.h"
#include "tools/dialogs/SplashDlg.h"

#include <QDirIterator>
#include <QLocalSocket>

#include <csignal>

namespace {

// A later start as the running program hears it, spoken without waiting, so that a browser of this
// process can answer. The request's fields are the two tokens, the number of names, and the names.
class CSender : public QObject
{
public:
    CSender(const QStringList& names, bool confirms) : m_confirms(confirms)
    {
        QByteArray message = QByteArray("\0\0", 2) + QByteArray::number(names.size()) + '\0';
        for (const QString& name : names)
            message += name.toUtf8() + '\0';
        connect(&m_socket, &QLocalSocket::connected, this, [this, message] { m_socket.write(message); });
        connect(&m_socket, &QLocalSocket::readyRead, this, [this] {
            m_answered = m_socket.read(1) == "\x06";
            if (m_answered && m_confirms)
                m_socket.write("\x06");
            m_socket.disconnectFromServer();
        });
        m_socket.connectToServer(Folders::Program() + "/.socket");
    }

    bool IsDone() const { return m_socket.state() == QLocalSocket::UnconnectedState; }
    bool WasAnswered() const { return m_answered; }

private:
    QLocalSocket m_socket;
    bool m_confirms;
    bool m_answered = false;
};

// Sends bytes that are no request until the program cuts it off, a piece at a time so that this process
// holds little of them.
class CFlood : public QObject
{
public:
    explicit CFlood(qint64 bytes) : m_left(bytes)
    {
        connect(&m_socket, &QLocalSocket::connected, this, &CFlood::More);
        connect(&m_socket, &QLocalSocket::bytesWritten, this, &CFlood::More);
        m_socket.connectToServer(Folders::Program() + "/.socket");
    }

    bool IsDone() const { return m_socket.state() == QLocalSocket::UnconnectedState || m_left == 0; }

private:
    void More()
    {
        static const QByteArray piece(64 * 1024, 'g');
        if (m_left > 0 && m_socket.bytesToWrite() == 0) {
            m_left -= piece.size();
            m_socket.write(piece);
        }
    }

    QLocalSocket m_socket;
    qint64 m_left;
};

// The processes of the real program that run now, with their arguments, by their ids.
QMap<int, QStringList> RunningPrograms()
{
    QMap<int, QStringList> programs;
    for (QDirIterator each("/proc", QDir::Dirs | QDir::NoDotAndDotDot); each.hasNext();) {
        const QString folder = each.next();
        if (QFileInfo(folder + "/exe").symLinkTarget() != QFileInfo(WAYFARER_PROGRAM).canonicalFilePath())
            continue;
        QFile cmdline(folder + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly)) {
            programs.insert(QFileInfo(folder).fileName().toInt(),
                            QString::fromUtf8(cmdline.readAll()).split(QChar(0), Qt::SkipEmptyParts));
        }
    }
    return programs;
}

} // namespace

class HandOverTest : public CBrowserTest
{
    Q_OBJECT

private Q_SLOTS:
    // Each held what it was sent, and a dialog held every hand-over: gigabytes.
    void floodsAndHandOversDuringADialogLeaveMemoryBounded()
    {
        Start();
        QVERIFY((Folders::Program() + "/.socket").size() < 100);
        Execute(Cmd::ShowTip);
        WAIT_UNTIL(QApplication::activeModalWidget());
        const qint64 before = ResidentBytes();

        std::vector<std::unique_ptr<CFlood>> floods;
        for (int i = 0; i < 400; ++i)
            floods.push_back(std::make_unique<CFlood>(4 * 1024 * 1024));
        WAIT_UNTIL(std::ranges::all_of(floods, &CFlood::IsDone));
        floods.clear();

        const QString large = "http://large.test/?" + QString(4 * 1024 * 1024, 'q');
        for (int i = 0; i < 400; ++i) {
            const CSender sender({large}, true);
            WAIT_UNTIL(sender.IsDone());
            QVERIFY(sender.WasAnswered());
        }
        const QString small = Server().ServePage("/small", "");
        const CSender sender({small}, true);
        WAIT_UNTIL(sender.IsDone());
        QCOMPARE_LT(PeakResidentBytes() - before, qint64{200} * 1024 * 1024);

        QApplication::activeModalWidget()->close();
        WAIT_FOR_EQUAL(Addresses(), QStringList(small));
    }

    // The start gave up and told its user so: a page opening later would come twice when the user tries
    // again.
    void aRequestWhoseSenderHungUpIsDropped()
    {
        Start();
        const QString withdrawn = Server().ServePage("/withdrawn", "");
        const CSender gaveUp({withdrawn}, false);
        WAIT_UNTIL(gaveUp.IsDone());
        QVERIFY(gaveUp.WasAnswered());
        const QString kept = Server().ServePage("/kept", "");
        const CSender waited({kept}, true);
        WAIT_UNTIL(waited.IsDone());
        WAIT_FOR_EQUAL(Addresses(), QStringList(kept));
        QVERIFY(Server().RequestsFor("/withdrawn").isEmpty());
    }

    // Each started a program of its own: 35 processes and gigabytes within a second.
    void aCloseWithManyWaitingStartsOneProgram()
    {
        Profile::Write(Settings::NoTipAtStartup, false);
        // The tip waits for the splash, which a still logo leaves at once.
        const QString still = QDir::home().filePath("still.png");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(still));
        Profile::Write(LogoSetting, still);
        const auto program = Launch();
        // A name that came before the tip would be opened at once rather than wait.
        WAIT_UNTIL(!OutputOf("xdotool", {"search", "--onlyvisible", "--name", "^Tip of the Day$"}).isEmpty());
        QStringList names;
        for (int i = 0; i < 120; ++i)
            names.append(QString("%1/missing%2.url").arg(QDir::homePath()).arg(i));
        QList<std::shared_ptr<CSender>> senders;
        for (const QString& name : names) {
            // Until the program listens.
            const auto sent = [&] {
                auto sender = std::make_shared<CSender>(QStringList(name), true);
                std::ignore = WaitUntil([&] { return sender->IsDone(); });
                return sender->WasAnswered();
            };
            QVERIFY(WaitUntil(sent));
        }
        program->terminate();
        QVERIFY(WaitForExit(*program));

        const auto handedOn = [] {
            QMap<int, QStringList> programs = RunningPrograms();
            programs.removeIf(
                [](const auto& program) { return !program.value().value(1).contains("missing"); });
            return programs;
        };
        WAIT_UNTIL(!handedOn().isEmpty());
        const QMap<int, QStringList> started = handedOn();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().mid(1), names.first(100));

        // It opens none of them, since no such shortcut exists.
        ::kill(started.firstKey(), SIGTERM);
        WAIT_UNTIL(handedOn().isEmpty());
    }
};

REGISTER_TEST(HandOverTest);
#include "HandOverTest.moc"
