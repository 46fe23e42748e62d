#include "tools/proxy/ProxyLines.h"

#include "platform/desktop/Files.h"
#include "tools/proxy/ProxyList.h"

#include <QFile>

namespace {

// A host name, a colon and a port, with some blanks.
constexpr qsizetype LongestProxyLine = 300;

// More than the longest proxy line with its line end and a byte-order mark, so that a longer line is known
// by its missing end.
constexpr qint64 ReadAtOnce = 1024;

constexpr QByteArrayView LineEnd = "\r\n";

} // namespace

std::shared_ptr<const CProxyLines> CProxyLines::Read(const QString& path)
{
    auto lines = std::make_shared<CProxyLines>();
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly))
        return lines;

    // Wide characters need the whole file decoded. Otherwise a proxy line is plain ASCII, and the bytes of a
    // line can be judged as they come, without holding the file twice.
    if (const QByteArray start = list.peek(2); start == "\xFF\xFE" || start == "\xFE\xFF") {
        const QStringList decoded = SplitLines(list.readAll());
        for (int position = 0; position < decoded.size(); ++position) {
            if (decoded[position].size() <= LongestProxyLine)
                lines->Consider(position, decoded[position].toLatin1());
        }
    } else {
        for (int position = 0; !list.atEnd(); ++position) {
            QByteArray line = list.readLine(ReadAtOnce);
            if (!line.endsWith('\n') && !list.atEnd()) {
                // A longer line is no proxy, and is passed over without being held whole.
                while (!list.readLine(ReadAtOnce).endsWith('\n') && !list.atEnd()) {
                }
                continue;
            }
            if (position == 0 && line.startsWith("\xEF\xBB\xBF"))
                line.remove(0, 3);
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (line.size() <= LongestProxyLine)
                lines->Consider(position, line);
        }
    }
    lines->m_entries.squeeze();
    lines->m_content.squeeze();
    return lines;
}

void CProxyLines::Consider(int position, QByteArrayView line)
{
    if (!ProxyList::IsProxyLine(QString::fromLatin1(line)))
        return;
    m_entries.append({position, static_cast<int>(line.size()), m_content.size()});
    m_content += line;
    m_content += LineEnd;
}

QString CProxyLines::At(qsizetype n) const
{
    const Entry& entry = m_entries[n];
    return QString::fromLatin1(m_content.sliced(entry.start, entry.length));
}

qsizetype CProxyLines::FirstFrom(int position) const
{
    if (m_entries.isEmpty())
        return -1;
    const auto found = std::ranges::lower_bound(m_entries, position, {}, &Entry::position);
    return found == m_entries.end() ? 0 : found - m_entries.begin();
}

QStringList CProxyLines::First(qsizetype count) const
{
    QStringList proxies;
    for (qsizetype n = 0; n < m_entries.size() && n < count; ++n)
        proxies.append(At(n));
    return proxies;
}
