#include "support/Test.h"

#include "shell/app/BrowserApp.h"

#include <QApplication>
#include <QDir>

namespace {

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

} // namespace

bool WaitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, PatienceMs);
}

bool RegisterTest(const char* name, std::function<std::unique_ptr<QObject>()> create)
{
    Registry().insert(name, std::move(create));
    return true;
}

void ResetHome()
{
    QDir::home().removeRecursively();
    QDir().mkpath(QDir::homePath());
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
    int qtArgumentCount = 1;
    const QApplication qt(qtArgumentCount, argv);
    return QTest::qExec(Registry()[argv[1]]().get(), argc - 1, argv + 1);
}
