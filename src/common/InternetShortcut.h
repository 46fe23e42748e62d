// Internet shortcuts: ".url" files, whose [InternetShortcut] section holds an address.
#pragma once

#include <QString>

inline constexpr QLatin1StringView ShortcutExtension(".url");

bool IsInternetShortcut(const QString& name);

// Empty when the file cannot be read or has no address.
QString ReadInternetShortcut(const QString& path);

// Line breaks in the address are dropped, so that it cannot add lines to the file.
bool WriteInternetShortcut(const QString& address, const QString& path);
// Fails when the file exists. With no old content to protect it need not wait for the disk, so it can be
// done thousands of times.
bool CreateInternetShortcut(const QString& address, const QString& path);

// The address in a shortcut file; any other file name or address as it is.
QString ResolveShortcut(const QString& name);
