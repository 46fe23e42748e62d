// The state of a page, and the picture on its tab.
#pragma once

enum PageState
{
    PageStateNormal,
    PageStatePopupPending, // made for a pop-up that has not begun to load
    PageStateFailed,
    PageStateLocked, // nothing closes it
};

enum TabImage
{
    TabImageLoading,
    TabImageNavigated,
    TabImageLoaded, // in the background, and not yet seen
    TabImageViewed,
    TabImageClose,
    TabImageCloseHot,
    TabImageFailed,
    TabImageLocked,
    TabImageUnlock,
    TabImageUnlockHot,
};
