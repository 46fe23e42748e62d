// Makes this program the user's web browser.
#pragma once

#include <QMap>
#include <QString>

namespace DefaultBrowser {

// For each type that the registration takes, the desktop entry that opens it now, where there is one and
// it is not ours.
QMap<QString, QString> OtherHandlers();

// Works without the program being installed. On failure `error` gets the reason.
bool Register(QString& error);

} // namespace DefaultBrowser
