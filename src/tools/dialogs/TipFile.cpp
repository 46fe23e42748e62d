#include "tools/dialogs/TipFile.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Profile.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

constexpr IntSetting FilePos{"Tip", "FilePos", 0};
constexpr StringSetting TimeStamp{"Tip", "TimeStamp"};
constexpr qsizetype LongestTip = 999;
// Thousands of tips. A file is decoded whole, not line by line, since a line of UTF-16 or GBK is no
// text by itself; beyond this much it would only hold up the start and every Next Tip.
constexpr qsizetype TipFileHead = 1 << 20;

bool IsTip(const QString& line)
{
    return !line.isEmpty() && !line.front().isSpace() && line.front() != ';';
}

} // namespace

CTipFile::CTipFile()
{
    const QString path = Folders::ProgramFile("tips.txt");
    m_text = ReadTextHead(path, TipFileHead);
    if (!m_text)
        return;

    // A position means nothing in a file that has been edited since. It counts characters of the text.
    const QString stamp = QFileInfo(path).metadataChangeTime().toUTC().toString(Qt::ISODateWithMs);
    if (stamp == Profile::Read(TimeStamp))
        m_position = std::clamp<qsizetype>(Profile::Read(FilePos), 0, m_text->size());
    Profile::Write(TimeStamp, stamp);
}

CTipFile::~CTipFile()
{
    if (m_text)
        Profile::Write(FilePos, static_cast<int>(m_position));
}

QString CTipFile::ReadNextTip()
{
    if (!m_text)
        return {};
    for (const qsizetype start : {m_position, qsizetype{0}}) {
        for (m_position = start; m_position < m_text->size();) {
            const qsizetype lineEnd = m_text->indexOf('\n', m_position);
            const qsizetype next = lineEnd < 0 ? m_text->size() : lineEnd + 1;
            QString line = m_text->sliced(m_position, next - m_position);
            m_position = next;
            line.chop(line.endsWith("\r\n") ? 2 : line.endsWith('\n') ? 1 : 0);
            if (IsTip(line))
                return line.left(LongestTip);
        }
    }
    return {};
}
