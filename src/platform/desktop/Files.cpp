#include "platform/desktop/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

#include <filesystem>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr char16_t FirstEscape = 0xdc80;
constexpr char16_t LastEscape = 0xdcff;

bool HasEscapes(const QString& path)
{
    return std::ranges::any_of(
        path, [](QChar c) { return c.unicode() >= FirstEscape && c.unicode() <= LastEscape; });
}

std::filesystem::path FileSystemPath(const QString& path)
{
    return NativePath(path).toStdString();
}

QString FromFileSystem(const std::filesystem::path& path)
{
    return PathFromNative(QByteArray::fromStdString(path.native()));
}

// Opening a pipe or a device could wait for ever: only a plain file is opened.
bool OpenPlainFile(QFile& file, const QString& path)
{
    if (!HasEscapes(path))
        return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
    const int descriptor = ::open(NativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat status
    {
    };
    if (descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    if (descriptor >= 0)
        ::close(descriptor);
    return false;
}

// Some file systems cannot refuse to replace in the same step, so there the check comes first.
bool RenameUnlessTaken(const QByteArray& path, const QByteArray& newPath)
{
    if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, newPath.constData(), RENAME_NOREPLACE) == 0)
        return true;
    struct stat status
    {
    };
    return (errno == EINVAL || errno == ENOSYS) && ::lstat(newPath.constData(), &status) != 0 &&
           ::rename(path.constData(), newPath.constData()) == 0;
}

std::optional<QByteArray> Read(const QString& path, qsizetype limit)
{
    QFile file(HasEscapes(path) ? QString() : path);
    if (!OpenPlainFile(file, path))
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

QString PathFromNative(const QByteArray& path)
{
    QString text;
    for (qsizetype i = 0; i < path.size();) {
        const auto lead = static_cast<uchar>(path[i]);
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        const QByteArrayView sequence = QByteArrayView(path).sliced(i, std::min(length, path.size() - i));
        if (sequence.size() == length && sequence.isValidUtf8()) {
            text += QString::fromUtf8(sequence);
            i += length;
        } else {
            text += QChar(char16_t(0xdc00 + lead));
            ++i;
        }
    }
    return text;
}

QByteArray NativePath(const QString& path)
{
    if (!HasEscapes(path))
        return QFile::encodeName(path);
    QByteArray bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const char16_t c = path[i].unicode();
        const bool paired = i > 0 && QChar::isHighSurrogate(path[i - 1].unicode());
        if (c >= FirstEscape && c <= LastEscape && !paired) {
            bytes += path.sliced(start, i - start).toUtf8();
            bytes += char(c - 0xdc00);
            start = i + 1;
        }
    }
    return bytes + path.sliced(start).toUtf8();
}

QString ReadableName(const QString& path)
{
    const QString name = path.sliced(path.lastIndexOf('/') + 1);
    return HasEscapes(name) ? DecodeText(NativePath(name)) : name;
}

QString ReadablePath(const QString& path)
{
    QStringList names = path.split('/');
    for (QString& name : names)
        name = ReadableName(name);
    return names.join('/');
}

std::optional<QDateTime> ModificationTime(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(NativePath(path).constData(), &status) != 0)
        return std::nullopt;
    constexpr qint64 NanosecondsInMillisecond = 1'000'000;
    return QDateTime::fromMSecsSinceEpoch(qint64{status.st_mtim.tv_sec} * 1000 +
                                          status.st_mtim.tv_nsec / NanosecondsInMillisecond);
}

std::optional<QList<FolderEntry>> ListFolder(const QString& folder, qsizetype most)
{
    QList<FolderEntry> entries;
    std::error_code error;
    std::filesystem::directory_iterator each(FileSystemPath(folder), error);
    if (error)
        return std::nullopt;
    for (const std::filesystem::directory_iterator end; !error && each != end && entries.size() < most;
         each.increment(error)) {
        const std::filesystem::path& path = each->path();
        std::error_code ignored;
        entries.append({FromFileSystem(path), std::filesystem::is_directory(path, ignored),
                        std::filesystem::is_regular_file(path, ignored), each->is_symlink(ignored)});
    }
    return entries;
}

bool IsFile(const QString& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(FileSystemPath(path), error);
}

bool IsFolder(const QString& path)
{
    std::error_code error;
    return std::filesystem::is_directory(FileSystemPath(path), error);
}

bool Exists(const QString& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(FileSystemPath(path), error));
}

QString CanonicalPath(const QString& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(FileSystemPath(path), error);
    return error ? QString() : FromFileSystem(canonical);
}

bool MakeFolder(const QString& path)
{
    std::error_code error;
    return std::filesystem::create_directory(FileSystemPath(path), error);
}

bool RemoveFile(const QString& path)
{
    return ::unlink(NativePath(path).constData()) == 0;
}

bool MoveEntry(const QString& path, const QString& newPath)
{
    return RenameUnlessTaken(NativePath(path), NativePath(newPath));
}

std::optional<QByteArray> ReadFile(const QString& path)
{
    return Read(path, -1);
}

std::optional<QByteArray> ReadFileOfAtMost(const QString& path, qsizetype largest, bool* isLarger)
{
    QFile file(HasEscapes(path) ? QString() : path);
    if (!OpenPlainFile(file, path))
        return std::nullopt;
    // A file that grows meanwhile holds more than its size said.
    QByteArray content = file.size() > largest ? QByteArray() : file.read(largest + 1);
    const bool larger = file.size() > largest || content.size() > largest;
    if (isLarger)
        *isLarger = larger;
    if (larger || file.error() != QFile::NoError)
        return std::nullopt;
    return content;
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
    // A guess that drops bytes loses to the code page of most old Western files, and to Latin-1, which
    // names a character for every byte.
    for (const QByteArray& charset : {DetectCharset(text), QByteArray("windows-1252")}) {
        QStringDecoder decode(charset.constData());
        if (QString decoded = decode(text); decode.isValid() && !decode.hasError())
            return decoded;
    }
    return QString::fromLatin1(text);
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

namespace {

// What a file gets that the process makes anew: read and written by all, less what the user's mask takes.
// The mask can only be read by setting it, which would race other threads, so it is read from the kernel.
mode_t NewFileMode()
{
    static const mode_t mode = [] {
        constexpr mode_t Everyone = 0666;
        constexpr mode_t Usual = 0022;
        QFile status("/proc/self/status");
        if (!status.open(QIODevice::ReadOnly))
            return Everyone & ~Usual;
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool valid = false;
                const uint mask = line.mid(6).trimmed().toUInt(&valid, 8);
                return Everyone & ~(valid ? mask : Usual);
            }
        }
        return Everyone & ~Usual;
    }();
    return mode;
}

// A new file beside the path, written whole by `write`, given `mode` and flushed, and then moved into place
// by `place`. A rename replaces whatever stands at the path, a link too, so nothing is written through one.
bool WriteBeside(const QString& path, const std::function<bool(QFile&)>& write, mode_t mode,
                 const std::function<bool(const char*)>& place, QString* error)
{
    const QByteArray target = NativePath(path);
    QByteArray temporary = target.left(target.lastIndexOf('/') + 1) + ".new-XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        if (error)
            *error = qt_error_string(errno);
        return false;
    }
    QFile file;
    errno = 0;
    const bool written = file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
                         write(file) && file.flush() && ::fchmod(descriptor, mode) == 0 &&
                         ::fsync(descriptor) == 0;
    const bool placed = written && place(temporary.constData());
    const int reason = errno != 0 ? errno : EIO;
    file.close();
    if (placed)
        return true;
    ::unlink(temporary.constData());
    if (error)
        *error = qt_error_string(reason);
    return false;
}

std::function<bool(QFile&)> WriterOf(const QByteArray& content)
{
    return [&content](QFile& file) { return file.write(content) == content.size(); };
}

} // namespace

QString CutToBytes(QString name, qsizetype bytes)
{
    // Each character takes at least one byte, so the loop below runs at most `bytes` times.
    name.truncate(bytes);
    while (name.toUtf8().size() > bytes || (!name.isEmpty() && name.back().isHighSurrogate()))
        name.chop(1);
    return name;
}

std::optional<QString> WhyNotReplaceable(const QString& path)
{
    struct stat status
    {
    };
    if (::lstat(NativePath(path).constData(), &status) != 0)
        return errno == ENOENT ? std::nullopt : std::optional(qt_error_string(errno));
    if (S_ISLNK(status.st_mode))
        return QCoreApplication::translate("Files", "A symbolic link stands in its place.");
    if (!S_ISREG(status.st_mode))
        return QCoreApplication::translate("Files", "Something other than a file stands in its place.");
    return std::nullopt;
}

bool ReplaceFile(const QString& path, const QByteArray& content, QString* error)
{
    if (const auto refusal = WhyNotReplaceable(path)) {
        if (error)
            *error = *refusal;
        return false;
    }
    // The old file's mode stays, as a reader that it was shared with still needs it.
    struct stat status
    {
    };
    const mode_t mode =
        ::lstat(NativePath(path).constData(), &status) == 0 ? status.st_mode & 07777 : NewFileMode();
    return WriteBeside(
        path, WriterOf(content), mode,
        [&path](const char* written) { return ::rename(written, NativePath(path).constData()) == 0; }, error);
}

bool PlaceFile(const QString& written, const QString& path, QString* error)
{
    if (const auto refusal = WhyNotReplaceable(path)) {
        if (error)
            *error = *refusal;
        return false;
    }
    if (::rename(NativePath(written).constData(), NativePath(path).constData()) == 0)
        return true;
    if (error)
        *error = qt_error_string(errno);
    return false;
}

bool CreateNewFile(const QString& path, const QByteArray& content)
{
    return WriteBeside(
        path, WriterOf(content), NewFileMode(),
        [&path](const char* written) { return RenameUnlessTaken(written, NativePath(path)); }, nullptr);
}

bool CopyToNewFile(const QString& source, const QString& path, QString* error)
{
    QFile from(HasEscapes(source) ? QString() : source);
    if (!OpenPlainFile(from, source)) {
        if (error)
            *error = from.errorString().isEmpty() ? qt_error_string(ENOENT) : from.errorString();
        return false;
    }
    const auto copy = [&from](QFile& to) {
        constexpr qint64 Block = 1 << 20;
        while (!from.atEnd()) {
            const QByteArray block = from.read(Block);
            if (block.isEmpty() || to.write(block) != block.size())
                return false;
        }
        return from.error() == QFile::NoError;
    };
    return WriteBeside(
        path, copy, NewFileMode(),
        [&path](const char* written) { return RenameUnlessTaken(written, NativePath(path)); }, error);
}

bool DeleteDirectoryTree(const QString& path)
{
    if (path.isEmpty())
        return false;
    // With a final slash, the path of a link would name the folder behind it.
    std::error_code error;
    std::filesystem::remove_all(FileSystemPath(QDir::cleanPath(path)), error);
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
