// The pop-up blocker's rules.
#pragma once

#include "platform/engine/BrowserControl.h"

// Whether a click on this element may open a window: it has the focus, or is part of a link that has.
bool ClickAllowsPopup(const ClickedElement& clicked);

// The tab text of a pop-up, from the text of the element that opened it.
QString PopupCaption(const QString& elementText);
