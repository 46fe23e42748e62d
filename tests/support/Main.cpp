/*
 * Runs one test class per process, looked up by name in a registry that RegisterTest() fills.
 * main() goes on only inside the sandbox home, prepares the process before the application object
 * exists, and leaves the rest to QtTest. The helpers for waiting, files and memory figures that
 * tests share are here as well.
 */
#include "support/Test.h"

#include "shell/app/BrowserApp.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTimer>

namespace {

// A static inside a function is built on first use, so registering during static initialization
// works whatever the order of the files.
auto& Registry()
{
    static QMap<QByteArray, std::function<std::unique_ptr<QObject>()>> registry;
    return registry;
}

// The tests delete files and rewrite desktop settings.
bool IsInSandbox()
{
    const QString sandbox = qEnvironmentVariable("WAYFARER_SANDBOX");
    return !sandbox.isEmpty() && QDir::homePath() == sandbox + "/home";
}

qint64 StatusFigure(const QByteArray& name)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read the memory use");
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel reports kilobytes: "VmRSS: 2048 kB" becomes 2048 * 1024 = 2097152 bytes.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace

qint64 ResidentBytes()
{
    // The peak starts afresh here, so that what a step adds is not hidden by what came before it.
    QFile peak("/proc/self/clear_refs");
    if (peak.open(QIODevice::WriteOnly))
        peak.write("5");
    return StatusFigure("VmRSS");
}

// Call ResidentBytes() before the step to be measured. The difference between the two is what the
// step added at its height.
qint64 PeakResidentBytes()
{
    return StatusFigure("VmHWM");
}

// QTest::qWaitFor() sleeps between any two events, which slows the engine down tenfold.
bool WaitUntil(const std::function<bool()>& condition)
{
    constexpr int PollMs = 5;
    // The condition is asked before the deadline, so one that already holds returns without
    // running any events, and the last round still gets its check.
    for (const QDeadlineTimer deadline(PatienceMs); !condition();) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(PollMs, &loop, &QEventLoop::quit);
        loop.exec();
        // Qt can hold back deleteLater() in nested loops like this one, so deferred deletions are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool RegisterTest(const char* name, std::function<std::unique_ptr<QObject>()> create)
{
    Registry().insert(name, std::move(create));
    return true;
}

// Deletes the whole home folder, which is why main() insists on the sandbox.
void ResetHome()
{
    QDir::home().removeRecursively();
    QDir().mkpath(QDir::homePath());
}

double PeakMemoryMb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        qFatal("Cannot read the process's status");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    qFatal("The process's status has no peak");
}

QString PutFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("Cannot write %s", qPrintable(path));
    return path;
}

int main(int argc, char* argv[])
{
    if (!IsInSandbox() || argc < 2 || !Registry().contains(argv[1])) {
        qCritical("Usage: scripts/sandbox FOLDER wayfarer_tests CLASS [FUNCTION...]");
        return EXIT_FAILURE;
    }

    CBrowserApp::PrepareProcess();
    // QApplication sees only the program's name and keeps a reference to this count, so the
    // variable has to outlive it.
    int qtArgumentCount = 1;
    const QApplication qt(qtArgumentCount, argv);
    // Shifted by one, the class name takes the place of the program name, and any function names
    // follow as QtTest expects.
    return QTest::qExec(Registry()[argv[1]]().get(), argc - 1, argv + 1);
}
