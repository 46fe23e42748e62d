#include "tools/dialogs/SplashDlg.h"

#include "platform/desktop/Folders.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int LongestWaitForDisplayMs = 20;

} // namespace

Logo LoadLogo(const QString& chosenPath)
{
    for (const QString& path : {chosenPath, Folders::ProgramFile("logo.gif")}) {
        if (Film film = Film::FromFile(path); !film.frames.isEmpty())
            return {path, std::move(film)};
    }
    return {};
}

CSplashDlg::CSplashDlg()
{
    if (Profile::ReadSection(Store::Profile, LogoSetting.section).isEmpty())
        Profile::Write(LogoSetting, "no");
    m_logo = std::async(std::launch::async, LoadLogo, Profile::Read(LogoSetting));
}

void CSplashDlg::Show()
{
    if (!Load(m_logo.get().film))
        return;
    Play();

    // Going round the window manager spares the wait for it.
    setWindowFlags(Qt::SplashScreen | Qt::BypassWindowManagerHint);
    move(screen()->geometry().center() - rect().center());
    show();
    for (const QDeadlineTimer wait(LongestWaitForDisplayMs);
         !windowHandle()->isExposed() && !wait.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
}
