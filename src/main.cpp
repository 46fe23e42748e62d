#include "platform/desktop/System.h"
#include "shell/app/BrowserApp.h"

#include <QApplication>
#include <QScopeGuard>

int main(int argc, char* argv[])
{
    CBrowserApp::PrepareProcess();
    std::function<void()> finish = [] {};
    const auto afterApplication = qScopeGuard([&finish] { finish(); });
    const QApplication qt(argc, argv); // takes out the arguments that are Qt's

    CBrowserApp app;
    if (const auto exitCode = app.InitInstance(ArgumentsOf(argc, argv)))
        return *exitCode;

    // Unlike quit(), exit() ends the event loops of open dialogs too, and asks no window for its consent.
    QObject::connect(&app, &CBrowserApp::Finished, [] { QApplication::exit(); });
    const int exitCode = QApplication::exec();
    finish = app.ExitInstance();
    return exitCode;
}
