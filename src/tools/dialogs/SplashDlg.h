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

class CSplashDlg : public CAnimPicture
{
public:
    // Decodes the logo on another thread, while start-up goes on.
    CSplashDlg();

    // Also has it painted, since the event loop does not run yet. Without a logo nothing is shown.
    void Show();

private:
    std::future<Logo> m_logo;
};
