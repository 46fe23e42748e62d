#include "platform/desktop/Files.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <filesystem>

#include <unicode/ucsdet.h>

namespace {

// The detector reads all that it is given, and a few pages of text tell it as much as a whole file.
constexpr qsizetype DetectionSample = 64 * 1024;
// Kept before the first byte that is not ASCII, so that the sample starts at a line or so of context.
constexpr qsizetype SampleLead = 256;

// Where a text that starts with ASCII begins to say something about its character set.
QByteArrayView Sample(const QByteArray& text)
{
    const auto telling =
        std::ranges::find_if(text, [](char c) { return static_cast<uchar>(c) >= 0x80 || c == '\x1b'; });
    const qsizetype start = std::max<qsizetype>(0, (telling - text.begin()) - SampleLead);
    return QByteArrayView(text).sliced(start, std::min(DetectionSample, text.size() - start));
}

// The detector needs a few hundred characters to be sure of a Chinese text, and lists in GBK often hold a
// handful of names. Such a text pairs its bytes above 0xA0, and most of its characters are of the common
// level, whose first byte is 0xB0 to 0xD7; accented Latin letters are followed by ASCII instead.
bool LooksLikeShortChinese(QByteArrayView text)
{
    constexpr uchar PairByte = 0xa1;
    constexpr uchar CommonFirst = 0xb0;
    constexpr uchar CommonLast = 0xd7;
    qsizetype pairs = 0;
    qsizetype common = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto first = static_cast<uchar>(text[i]);
        if (first < 0x80)
            continue;
        if (i + 1 == text.size())
            break;
        const auto second = static_cast<uchar>(text[++i]);
        if (first < PairByte || first == 0xff || second < PairByte || second == 0xff)
            return false;
        ++pairs;
        common += first >= CommonFirst && first <= CommonLast;
    }
    return pairs > 0 && common * 3 >= pairs * 2;
}

// Below this the detector is guessing.
constexpr int SureConfidence = 50;

} // namespace

namespace {

std::optional<QByteArray> Read(const QString& path, qsizetype limit)
{
    // Opening a pipe or a device could wait for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = limit < 0 ? file.readAll() : file.read(limit);
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

QStringList SplitText(const QString& text)
{
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

std::optional<QByteArray> ReadFile(const QString& path)
{
    return Read(path, -1);
}

QByteArray DetectCharset(const QByteArray& text, bool markup)
{
    const QByteArrayView sample = markup ? QByteArrayView(text) : Sample(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCharsetDetectorPointer detector(ucsdet_open(&status));
    ucsdet_enableInputFilter(detector.getAlias(), markup);
    ucsdet_setText(detector.getAlias(), sample.constData(), static_cast<int>(sample.size()), &status);
    int count = 0;
    const UCharsetMatch* const* matches = ucsdet_detectAll(detector.getAlias(), &count, &status);
    if (U_FAILURE(status) || count == 0)
        return "utf-8";
    const auto isSure = [&status](const UCharsetMatch* match) {
        return ucsdet_getConfidence(match, &status) >= SureConfidence;
    };
    if (!markup && !isSure(matches[0]) && LooksLikeShortChinese(sample))
        return "gb18030";
    // A stray zero byte makes a guess of UTF-16 or UTF-32, which would garble the whole file.
    const auto* match = std::ranges::find_if(matches, matches + count, [&](const UCharsetMatch* each) {
        return markup || isSure(each) || !QByteArrayView(ucsdet_getName(each, &status)).startsWith("UTF-");
    });
    const char* name = match != matches + count ? ucsdet_getName(*match, &status) : nullptr;
    return U_SUCCESS(status) && name ? QByteArray(name).toLower() : "utf-8";
}

QString DecodeText(const QByteArray& text)
{
    if (const auto marked = QStringDecoder::encodingForData(text))
        return QStringDecoder(*marked)(text);
    if (text.isValidUtf8())
        return QString::fromUtf8(text);
    QStringDecoder decode(DetectCharset(text).constData());
    // Latin-1 names a character for every byte, so that nothing of a file is dropped.
    return decode.isValid() ? QString(decode(text)) : QString::fromLatin1(text);
}

QStringList SplitLines(const QByteArray& text)
{
    return SplitText(DecodeText(text));
}

std::optional<QStringList> ReadLines(const QString& path)
{
    const auto content = ReadFile(path);
    return content ? std::optional(SplitLines(*content)) : std::nullopt;
}

std::optional<QString> ReadTextHead(const QString& path, qsizetype limit)
{
    auto head = Read(path, limit + 1);
    if (!head || head->size() <= limit)
        return head ? std::optional(DecodeText(*head)) : std::nullopt;

    head->truncate(limit);
    // A character cut in two must not make valid UTF-8 look like another character set.
    for (qsizetype cut = 1; cut <= 3 && !head->isValidUtf8(); ++cut) {
        if (head->chopped(cut).isValidUtf8())
            head->chop(cut);
    }
    QString text = DecodeText(*head);
    if (const qsizetype lastEnd = text.lastIndexOf('\n'); lastEnd >= 0)
        text.truncate(lastEnd + 1);
    else if (text.endsWith(QChar::ReplacementCharacter))
        text.chop(1);
    return text;
}

std::optional<QStringList> ReadLineHead(const QString& path, qsizetype limit)
{
    const auto text = ReadTextHead(path, limit);
    return text ? std::optional(SplitText(*text)) : std::nullopt;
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
