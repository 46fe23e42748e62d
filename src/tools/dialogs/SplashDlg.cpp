#include "tools/dialogs/SplashDlg.h"

#include "platform/desktop/Folders.h"

#include <QCoreApplication>
#include <QScreen>

QString PlayLogo(CAnimPicture& picture)
{
    for (const QString& path : {Profile::Read(LogoSetting), Folders::ProgramFile("logo.gif")}) {
        if (picture.LoadFile(path)) {
            picture.Play();
            return path;
        }
    }
    return {};
}

CSplashDlg::CSplashDlg()
{
    if (Profile::ReadSection(Store::Profile, LogoSetting.section).isEmpty())
        Profile::Write(LogoSetting, "no");
    if (PlayLogo(*this).isEmpty())
        return;

    // Going round the window manager spares the wait for it.
    setWindowFlags(Qt::SplashScreen | Qt::BypassWindowManagerHint);
    move(screen()->geometry().center() - rect().center());
    show();
}

void CSplashDlg::LetPaint()
{
    if (isVisible())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
}
