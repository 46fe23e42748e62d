// The logo that is shown while the program starts.
#pragma once

#include "platform/desktop/Profile.h"
#include "tools/dialogs/AnimPicture.h"

inline constexpr StringSetting LogoSetting{"option", "logo"};

// Plays the user's logo, or else ours, and returns its path. Empty when neither loads.
QString PlayLogo(CAnimPicture& picture);

class CSplashDlg : public CAnimPicture
{
public:
    // Shows itself, unless there is no logo.
    CSplashDlg();

    // The event loop does not run yet, so start-up gives the splash its turn with this.
    void LetPaint();
};
