#include "platform/desktop/IniFile.h"

#include "platform/desktop/Files.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Sections = QMap<QString, CIniFile::Section>;

// A text that a line cannot hold as it stands is written as a JSON string.
QByteArray FormatValue(const QString& text)
{
    if (text == text.trimmed() && !text.startsWith('"') &&
        std::ranges::all_of(text, [](QChar c) { return c >= u' '; }))
        return text.toUtf8();
    return QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).sliced(1).chopped(1);
}

QString ParseValue(const QString& text)
{
    return text.startsWith('"') ? QJsonDocument::fromJson('[' + text.toUtf8() + ']')[0].toString(text) : text;
}

QByteArray Format(const Sections& sections)
{
    QByteArray content;
    for (const auto& [section, values] : sections.asKeyValueRange()) {
        if (values.isEmpty())
            continue;
        content += '[' + section.toUtf8() + "]\n";
        for (const auto& [name, value] : values.asKeyValueRange())
            content += name.toUtf8() + '=' + FormatValue(value) + '\n';
        content += '\n';
    }
    return content;
}

Sections Parse(const QByteArray& content)
{
    Sections sections;
    QString section;
    for (const QString& fullLine : SplitLines(content)) {
        const QString line = fullLine.trimmed();
        if (line.startsWith('['))
            section = line.sliced(1).section(']', 0, 0).trimmed().toLower();
        else if (const qsizetype sign = line.indexOf('='); sign > 0 && !line.startsWith(';'))
            sections[section].insert(line.first(sign).trimmed().toLower(),
                                     ParseValue(line.sliced(sign + 1).trimmed()));
    }
    return sections;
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
    m_isAhead = m_isAhead || m_sections.value(name) != values;
    m_sections.insert(name, values);
    if (!m_isAhead || !isKnown)
        return;
    const QByteArray content = Format(m_sections);
    if (QDir().mkpath(QFileInfo(m_path).path()) && ReplaceFile(m_path, content)) {
        m_stored = content;
        m_isAhead = false;
    }
}

// Takes in what others have done to the file. False when it is there but cannot be read: then it must not
// be replaced.
bool CIniFile::Refresh()
{
    const auto content = ReadFile(m_path);
    if (!content && QFileInfo::exists(m_path))
        return false;
    if (const QByteArray stored = content.value_or(QByteArray()); stored != m_stored) {
        m_stored = stored;
        m_sections = Parse(stored);
        m_isAhead = false;
    }
    return true;
}
