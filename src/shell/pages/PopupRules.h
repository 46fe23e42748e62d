// The pop-up blocker's rules.
#pragma once

#include <QString>

// The tab text of a pop-up, from the text of the element that opened it.
QString PopupCaption(const QString& elementText);
