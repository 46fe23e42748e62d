// Reading, replacing and deleting the user's files.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

// The lines of a text without their ends. It is UTF-8 unless a byte-order mark says otherwise, and its
// lines end with LF or CR LF.
QStringList SplitLines(const QByteArray& text);
std::optional<QStringList> ReadLines(const QString& path);

// False when either cannot be read.
bool HaveSameContent(const QString& path, const QString& otherPath);

// Leaves either the whole new content or the old file. On failure `error` gets the system's reason.
bool ReplaceFile(const QString& path, const QByteArray& content, QString* error = nullptr);

// Leaves either the whole content or no file. Fails when the name is taken.
bool CreateNewFile(const QString& path, const QByteArray& content);

// Deletes a folder with all that is in it, and tells whether it is gone. A symbolic link is deleted,
// never followed.
bool DeleteDirectoryTree(const QString& path);

// Deletes the files that match a wildcard pattern, in the folder and in its matching sub-folders.
// Folders stay, and no symbolic link is followed.
void DeleteFilesInFolder(const QString& folder, const QString& pattern);
