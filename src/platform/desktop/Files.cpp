#include "platform/desktop/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <filesystem>

std::optional<QByteArray> ReadFile(const QString& path)
{
    // Opening a pipe or a device could wait for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

QStringList SplitLines(const QByteArray& text)
{
    QStringDecoder decode(QStringDecoder::encodingForData(text).value_or(QStringDecoder::Utf8));
    QStringList lines = QString(decode(text)).split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

std::optional<QStringList> ReadLines(const QString& path)
{
    const auto content = ReadFile(path);
    return content ? std::optional(SplitLines(*content)) : std::nullopt;
}

bool HaveSameContent(const QString& path, const QString& otherPath)
{
    constexpr qint64 Block = 1 << 20;
    QFile file(path);
    QFile other(otherPath);
    for (QFile* each : {&file, &other}) {
        if (!QFileInfo(*each).isFile() || each->size() != file.size() || !each->open(QIODevice::ReadOnly))
            return false;
    }
    while (!file.atEnd()) {
        if (const QByteArray block = file.read(Block); block.isEmpty() || block != other.read(Block))
            return false;
    }
    return true;
}

bool ReplaceFile(const QString& path, const QByteArray& content, QString* error)
{
    // The flush is ours because commit() overlooks a failure of its own flush, as on a full disk.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.flush() &&
        file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

bool CreateNewFile(const QString& path, const QByteArray& content)
{
    QTemporaryFile file(QFileInfo(path).absolutePath() + "/.new-XXXXXX");
    if (!file.open() || file.write(content) != content.size() || !file.flush() || !file.rename(path))
        return false;
    file.setAutoRemove(false);
    return true;
}

bool DeleteDirectoryTree(const QString& path)
{
    if (path.isEmpty())
        return false;
    // With a final slash, the path of a link would name the folder behind it.
    std::error_code error;
    std::filesystem::remove_all(QFile::encodeName(QDir::cleanPath(path)).toStdString(), error);
    return !error;
}

void DeleteFilesInFolder(const QString& folder, const QString& pattern)
{
    if (folder.isEmpty() || QFileInfo(QDir::cleanPath(folder)).isSymLink())
        return;
    const auto everyKind = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList({pattern}, everyKind)) {
        if (entry.isDir() && !entry.isSymLink())
            DeleteFilesInFolder(entry.filePath(), pattern);
        else
            QFile::remove(entry.filePath());
    }
}
