// Turns what a user typed, dropped or stored into an address that the engine can load.
#pragma once

#include <QUrl>

inline constexpr QLatin1StringView BlankAddress("about:blank");

// What a user typed or pasted, read as the URL standard reads an address: tabs and line breaks anywhere are
// dropped, and so are blanks and control characters at either end. Blank text becomes empty.
QString CleanAddressText(const QString& text);

// A bare host name gets "http://", a path becomes a file address and an empty text the blank page.
// The result is invalid when the text is none of these.
QUrl ResolveAddress(const QString& text);

bool NeedsNetwork(const QUrl& url);

// The address as it may be shown, stored or handed to anyone: a password in it is for its server alone. The
// user name stays, and so does the rest of the text as it was written.
QString WithoutPassword(const QString& address);
