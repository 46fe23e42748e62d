// Reading, replacing and deleting the user's files.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);

// The character set that a text seems to be in, as a lower-case name that QStringDecoder knows. `markup`
// looks past the tags of a page.
QByteArray DetectCharset(const QByteArray& text, bool markup = false);

// The text of a whole file. A byte-order mark decides, then valid UTF-8 is taken as UTF-8, and any other
// text is decoded in the character set that it seems to be in, since old files come from systems that
// wrote their own code page.
QString DecodeText(const QByteArray& text);

// The lines of a text, decoded as by DecodeText, without their ends, which are LF or CR LF.
QStringList SplitLines(const QByteArray& text);
std::optional<QStringList> ReadLines(const QString& path);

// The text of the first `limit` bytes of a file, decoded as by DecodeText. When the file is longer, its
// last line is cut off where the bytes end, unless that line is the only one. Nothing when the file is
// missing or cannot be read.
std::optional<QString> ReadTextHead(const QString& path, qsizetype limit);
std::optional<QStringList> ReadLineHead(const QString& path, qsizetype limit);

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
