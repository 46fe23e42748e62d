#include "tools/dialogs/SplashDlg.h"

#include "platform/desktop/Folders.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

constexpr int LongestWaitForDisplayMs = 20;
constexpr int LongestPlayAfterStartMs = 3000;

} // namespace

Logo LoadLogo(const QString& chosenPath)
{
    for (const QString& path : {chosenPath, Folders::ProgramFile("logo.gif")}) {
        if (Film film = Film::FromFile(path); !film.frames.isEmpty())
            return {path, std::move(film)};
    }
    return {};
}

Film FitInto(Film film, const QSize& room)
{
    if (film.size.isEmpty() || room.isEmpty() ||
        (film.size.width() <= room.width() && film.size.height() <= room.height()))
        return film;
    const QSize fitted = film.size.scaled(room, Qt::KeepAspectRatio).expandedTo({1, 1});
    const double across = double(fitted.width()) / film.size.width();
    const double down = double(fitted.height()) / film.size.height();
    for (GifFrame& frame : film.frames) {
        const QRectF area(frame.m_area.x() * across, frame.m_area.y() * down, frame.m_area.width() * across,
                          frame.m_area.height() * down);
        frame.m_area = area.toAlignedRect().intersected(QRect(QPoint(), fitted));
        if (!frame.m_area.isEmpty())
            frame.m_picture =
                frame.m_picture.scaled(frame.m_area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    film.size = fitted;
    return film;
}

CSplashDlg::CSplashDlg()
{
    if (Profile::ReadSection(Store::Profile, LogoSetting.section).isEmpty())
        Profile::Write(LogoSetting, "no");
    // Shrunk while it is decoded, so that a large logo neither covers the screen nor is scaled at every
    // frame.
    const QSize room = QGuiApplication::primaryScreen()->availableSize();
    m_logo = std::async(std::launch::async, [room, path = Profile::Read(LogoSetting)] {
        Logo logo = LoadLogo(path);
        logo.film = FitInto(std::move(logo.film), room);
        return logo;
    });

    m_longest.setSingleShot(true);
    m_longest.setInterval(LongestPlayAfterStartMs);
    connect(&m_longest, &QTimer::timeout, this, &CSplashDlg::End);
    connect(this, &CAnimPicture::FrameDrawn, this, [this](int index) {
        if (index == 0 && ++m_starts > 1 && m_longest.isActive())
            End();
    });
}

void CSplashDlg::Show()
{
    if (!Load(m_logo.get().film))
        return;
    Play();

    // Going round the window manager spares the wait for it.
    setWindowFlags(Qt::SplashScreen | Qt::BypassWindowManagerHint);
    move(screen()->availableGeometry().center() - rect().center());
    show();
    for (const QDeadlineTimer wait(LongestWaitForDisplayMs);
         !windowHandle()->isExposed() && !wait.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
}

void CSplashDlg::Finish()
{
    if (!isVisible() || !IsAnimatedGif() || m_starts > 1) {
        End();
        return;
    }
    qApp->installEventFilter(this);
    m_longest.start();
}

bool CSplashDlg::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        End();
        break;
    case QEvent::Show:
        // It stays above every window, and a message that comes meanwhile would go unseen under it.
        if (qobject_cast<QMessageBox*>(watched))
            End();
        break;
    default:
        break;
    }
    return CAnimPicture::eventFilter(watched, event);
}

void CSplashDlg::End()
{
    if (std::exchange(m_ended, true))
        return;
    qApp->removeEventFilter(this);
    m_longest.stop();
    StopPlaying();
    hide();
    Q_EMIT Finished();
}
