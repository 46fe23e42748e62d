// Reading, replacing and deleting the user's files.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <limits>
#include <optional>

// Names that are not UTF-8, as in a folder copied from another system, are skipped or garbled by Qt's
// file classes. In a QString path each byte of such a name that is not UTF-8 is kept as a lone surrogate
// (U+DC80 to U+DCFF), and every helper here takes such a path to the file that the file system names.
QString PathFromNative(const QByteArray& path);
QByteArray NativePath(const QString& path);
// The last name of such a path as a person reads it, decoded by detection. Any other name is itself.
QString ReadableName(const QString& path);
QString ReadablePath(const QString& path);
// The longest start of a name that takes at most `bytes` in UTF-8 (file systems allow 255), not cut
// between the halves of a character.
QString CutToBytes(QString name, qsizetype bytes);
// Nothing when the path names nothing.
std::optional<QDateTime> ModificationTime(const QString& path);

struct FolderEntry
{
    QString path;
    bool isFolder = false;
    bool isFile = false;
    bool isSymLink = false;
};

// Every entry but "." and "..", hidden ones too, in the file system's order. A link is followed for the
// kind. Nothing when the folder cannot be read. No more than `most` entries.
std::optional<QList<FolderEntry>> ListFolder(const QString& folder,
                                             qsizetype most = std::numeric_limits<qsizetype>::max());
bool IsFile(const QString& path);
bool IsFolder(const QString& path);
// A broken link exists too.
bool Exists(const QString& path);
// Empty when the path names nothing.
QString CanonicalPath(const QString& path);
bool MakeFolder(const QString& path);
bool RemoveFile(const QString& path);
// Fails when the new path is taken.
bool MoveEntry(const QString& path, const QString& newPath);

// Nothing when the file is missing or cannot be read.
std::optional<QByteArray> ReadFile(const QString& path);
// The same for a file of at most `largest` bytes. A larger one is not read, and sets `isLarger`.
std::optional<QByteArray> ReadFileOfAtMost(const QString& path, qsizetype largest, bool* isLarger = nullptr);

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

// Why a file could not be replaced at the path: a link or anything but a regular file stands there. A
// folder that is not ours alone may hold a link planted to redirect a write, so every writer asks this.
// Nothing when the path is free or names a regular file.
std::optional<QString> WhyNotReplaceable(const QString& path);

// Leaves either the whole new content, with the old file's mode, or the old file. Refuses what
// WhyNotReplaceable refuses. On failure `error` gets the reason.
bool ReplaceFile(const QString& path, const QByteArray& content, QString* error = nullptr);

// Moves a whole file of ours, on the same file system, into the path, as ReplaceFile would.
bool PlaceFile(const QString& written, const QString& path, QString* error = nullptr);

// Leaves either the whole content or no file. Fails when the name is taken, by a link too.
bool CreateNewFile(const QString& path, const QByteArray& content);
// The same for a copy of a regular file.
bool CopyToNewFile(const QString& source, const QString& path, QString* error = nullptr);

// Deletes a folder with all that is in it, and tells whether it is gone. A symbolic link is deleted,
// never followed.
bool DeleteDirectoryTree(const QString& path);

// Deletes the files that match a wildcard pattern, in the folder and in its matching sub-folders.
// Folders stay, and no symbolic link is followed.
void DeleteFilesInFolder(const QString& folder, const QString& pattern);
