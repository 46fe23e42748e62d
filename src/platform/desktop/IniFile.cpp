#include "platform/desktop/IniFile.h"

#include "platform/desktop/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Some hundred times what the program writes, with hundreds of pages open. A larger file is not a profile,
// and would cost a start-up of seconds and a lot of memory.
constexpr qint64 LargestFile = 8 << 20;

// A text that a line cannot hold as it stands is written as a JSON string.
QString FormatValue(const QString& text)
{
    if (text == text.trimmed() && !text.startsWith('"') &&
        std::ranges::all_of(text, [](QChar c) { return c >= u' '; }))
        return text;
    return QString::fromUtf8(
        QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1));
}

QString ParseValue(const QString& text)
{
    return text.startsWith('"') ? QJsonDocument::fromJson('[' + text.toUtf8() + ']')[0].toString(text) : text;
}

bool IsComment(const QString& line)
{
    return line.startsWith(';') || line.startsWith('#');
}

// Random bytes, a binary file or one cut off in the middle of a character: no person wrote that.
bool IsDamaged(const QByteArray& content)
{
    const auto isControl = [](auto c) { return c < ' ' && c != '\t' && c != '\r' && c != '\n'; };
    if (content.size() > LargestFile)
        return true;
    if (content.isValidUtf8())
        return std::ranges::any_of(content, [&](char c) { return isControl(static_cast<uchar>(c)); });
    // Unless a byte-order mark names another encoding.
    const QStringList lines = SplitLines(content);
    return std::ranges::any_of(lines, [&](const QString& line) {
        return std::ranges::any_of(
            line, [&](QChar c) { return isControl(c.unicode()) || c == QChar::ReplacementCharacter; });
    });
}

// The name of a value, which a line spells as it likes.
QString NameOf(const QString& text)
{
    return text.section('=', 0, 0).trimmed().toLower();
}

} // namespace

CIniFile::Section CIniFile::ReadSection(const QString& name)
{
    Refresh();
    return m_sections.value(name);
}

void CIniFile::WriteSection(const QString& name, const Section& values)
{
    const bool isKnown = Refresh();
    if (m_sections.value(name) != values) {
        Replace(name, values);
        m_isAhead = true;
    }
    if (!m_isAhead)
        return;
    if (!isKnown) {
        m_writeFailure = QCoreApplication::translate("Files", "It cannot be read.");
        return;
    }
    const QByteArray content = Format();
    QString error = qt_error_string(EACCES);
    if (QDir().mkpath(QFileInfo(m_path).path()) && ReplaceFile(m_path, content, &error)) {
        m_stamp = StampOf(m_path);
        m_isAhead = false;
    } else {
        m_writeFailure = error;
    }
}

std::optional<QString> CIniFile::TakeWhyNotKept()
{
    // Told of once, unless it is another file now.
    const Stamp stamp = StampOf(m_path);
    if (m_toldNotKept == stamp)
        return std::nullopt;
    std::optional<QString> why = WhyNotReplaceable(m_path);
    if (!why && !Refresh())
        why = QCoreApplication::translate("Files", "It cannot be read.");
    const QString folder = QFileInfo(m_path).path();
    if (!why && IsFolder(folder) && ::access(NativePath(folder).constData(), W_OK) != 0)
        why = qt_error_string(errno);
    if (!why)
        why = m_writeFailure;
    if (why)
        m_toldNotKept = stamp;
    return why;
}

QByteArray CIniFile::Rewritten(const QByteArray& content, const QString& section, const Section& values)
{
    CIniFile file({});
    file.Parse(content);
    file.Replace(section, values);
    return file.Format();
}

QByteArray CIniFile::Without(const QByteArray& content, const QString& section,
                             const std::function<bool(const QString& name)>& drop)
{
    CIniFile file({});
    file.Parse(content);
    Section values = file.m_sections.value(section);
    values.removeIf([&](const auto& value) { return drop(value.key()); });
    file.Replace(section, values);
    return file.Format();
}

// Takes in what others have done to the file. False when it is there but cannot be read: then it must not
// be replaced.
bool CIniFile::Refresh()
{
    const Stamp stamp = StampOf(m_path);
    if (stamp == m_stamp)
        return true;
    const auto content = ReadFile(m_path);
    if (!content && stamp.exists)
        return false;
    m_stamp = stamp;
    m_isAhead = false;
    if (content && IsDamaged(*content)) {
        SetAside();
        Parse({});
    } else {
        Parse(content.value_or(QByteArray()));
    }
    return true;
}

void CIniFile::SetAside()
{
    QString target = m_path + ".damaged";
    for (int number = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++number)
        target = m_path + ".damaged." + QString::number(number);
    if (QFile::rename(m_path, target))
        m_setAside = target;
    m_stamp = StampOf(m_path);
}

void CIniFile::Parse(const QByteArray& content)
{
    m_lines.clear();
    m_sections.clear();
    m_crLf = content.contains("\r\n");
    QString section;
    for (const QString& text : SplitLines(content)) {
        Line line{text, section};
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith('[')) {
            section = line.section = trimmed.sliced(1).section(']', 0, 0).trimmed().toLower();
            line.isHeader = true;
        } else if (const qsizetype sign = trimmed.indexOf('='); sign > 0 && !IsComment(trimmed)) {
            line.isValue = true;
            m_sections[section].insert(trimmed.first(sign).trimmed().toLower(),
                                       ParseValue(trimmed.sliced(sign + 1).trimmed()));
        }
        m_lines.append(line);
    }
}

QByteArray CIniFile::Format() const
{
    const QByteArray end = m_crLf ? "\r\n" : "\n";
    QByteArray content;
    for (const Line& line : m_lines)
        content += line.text.toUtf8() + end;
    return content;
}

// A value keeps its line, and the spelling and spacing before its new text. A new value goes after the
// section's last value, and a new section at the end.
void CIniFile::Replace(const QString& section, const Section& values)
{
    const Section old = m_sections.value(section);
    Section missing = values;
    qsizetype insertAt = -1;
    for (qsizetype index = m_lines.size() - 1; index >= 0; --index) {
        Line& line = m_lines[index];
        if (line.section != section || !line.isValue) {
            if (line.isHeader && line.section == section && insertAt < 0)
                insertAt = EndOfBlock(index);
            continue;
        }
        if (insertAt < 0)
            insertAt = index + 1;
        const QString name = NameOf(line.text);
        const auto value = missing.constFind(name);
        if (value == missing.cend()) {
            // Gone from the section. An earlier line of a value that a later line gives is left alone.
            if (!values.contains(name)) {
                m_lines.removeAt(index);
                --insertAt;
            }
            continue;
        }
        if (old.value(name) != *value) {
            const qsizetype sign = line.text.indexOf('=');
            qsizetype blanks = 0;
            while (sign + 1 + blanks < line.text.size() && line.text[sign + 1 + blanks].isSpace())
                ++blanks;
            line.text = line.text.first(sign + 1 + blanks) + FormatValue(*value);
        }
        missing.remove(name);
    }

    QStringList added;
    for (const auto& [name, value] : missing.asKeyValueRange())
        added.append(name + '=' + FormatValue(value));
    if (!added.isEmpty() && insertAt < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().text.trimmed().isEmpty())
            m_lines.append(Line{});
        m_lines.append(Line{'[' + section + ']', section, false, true});
        insertAt = m_lines.size();
    }
    for (const QString& text : added)
        m_lines.insert(insertAt++, {text, section, true});
    m_sections.insert(section, values);
    if (values.isEmpty())
        m_sections.remove(section);
}

// After the last line that is not blank, before the next header.
qsizetype CIniFile::EndOfBlock(qsizetype header) const
{
    qsizetype end = header + 1;
    for (qsizetype index = end; index < m_lines.size() && !m_lines[index].isHeader; ++index) {
        if (!m_lines[index].text.trimmed().isEmpty())
            end = index + 1;
    }
    return end;
}

CIniFile::Stamp CIniFile::StampOf(const QString& path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {true,
            status.st_dev,
            status.st_ino,
            status.st_size,
            status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * 1'000'000'000 + status.st_ctim.tv_nsec};
}
