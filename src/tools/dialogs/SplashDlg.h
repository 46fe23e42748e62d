// The logo that is shown while the program starts.
#pragma once

#include "platform/desktop/Profile.h"
#include "tools/dialogs/AnimPicture.h"

#include <future>

inline constexpr StringSetting LogoSetting{"option", "logo"};

struct Logo
{
    QString path;
    Film film;
};

// The user's logo, or else ours. Empty when neither loads.
Logo LoadLogo(const QString& chosenPath);

// A picture larger than the room is shrunk to fit it, keeping its shape.
Film FitInto(Film film, const QSize& room);

class CSplashDlg : public CAnimPicture
{
    Q_OBJECT

public:
    // Decodes the logo on another thread, while start-up goes on.
    CSplashDlg();

    // Also has it painted, since the event loop does not run yet. Without a logo nothing is shown.
    void Show();

    // At the end of start-up. A still logo goes at once. An animated one goes once it has played through,
    // since start-up holds the event loop until now; any input ends it sooner.
    void Finish();

Q_SIGNALS:
    void Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void End();

    std::future<Logo> m_logo;
    QTimer m_longest;
    int m_starts = 0; // of the film, counting the first
    bool m_ended = false;
};
