// Makes this program the user's web browser.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace DefaultBrowser {

// For each type that the registration takes, the desktop entry that opens it now, where there is one and
// it is not ours.
QMap<QString, QString> OtherHandlers();

// Works without the program being installed. A desktop entry of the program's name that the user wrote is
// kept and used. On failure `error` gets the reason.
bool Register(QString& error);

// A list of the desktop's default applications with `id` made the default for `types`: only the lines of
// those types change, or are added, and every other byte stays. Nothing, with the reason in `error`, for
// what cannot be read as such a list, which is then best left alone.
std::optional<QByteArray> WithDefaults(const QByteArray& list, const QString& id, const QStringList& types,
                                       QString& error);

} // namespace DefaultBrowser
