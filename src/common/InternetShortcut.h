// Internet shortcuts: ".url" files, whose [InternetShortcut] section holds an address.
#pragma once

#include <QString>

#include <optional>

inline constexpr QLatin1StringView ShortcutExtension(".url");

bool IsInternetShortcut(const QString& name);

// Empty when the file cannot be read or has no address.
QString ReadInternetShortcut(const QString& path);

// Line breaks in the address are dropped, so that it cannot add lines to the file.
bool WriteInternetShortcut(const QString& address, const QString& path);
// Fails when the file exists. With no old content to protect it need not wait for the disk, so it can be
// done thousands of times.
bool CreateInternetShortcut(const QString& address, const QString& path);

// What a name handed in from outside stands for: the address in a shortcut file, or any other file name or
// address as it is. Nothing for an address that would run a script, which no other program or file may make
// a page do.
std::optional<QString> ResolveShortcut(const QString& name);
