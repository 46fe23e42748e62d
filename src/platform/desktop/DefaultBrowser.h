// Makes this program the user's web browser.
#pragma once

#include <QString>

namespace DefaultBrowser {

// The desktop entry that opens HTML files now. Empty when there is none, or it is ours.
QString OtherHandler();

// Works without the program being installed. On failure `error` gets the reason.
bool Register(QString& error);

} // namespace DefaultBrowser
