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

bool IsTip(const QString& line)
{
    return !line.isEmpty() && !line.front().isSpace() && line.front() != ';';
}

} // namespace

CTipFile::CTipFile()
{
    const QString path = Folders::ProgramFile("tips.txt");
    m_text = ReadFile(path);
    if (!m_text)
        return;

    // A position means nothing in a file that has been edited since.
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
            const QString line = SplitLines(m_text->sliced(m_position, next - m_position)).value(0);
            m_position = next;
            if (IsTip(line))
                return line.left(LongestTip);
        }
    }
    return {};
}
