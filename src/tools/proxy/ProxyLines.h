// The proxy lines of a list file, in file order. A list may hold millions of lines, so the proxies share one
// block of text; and since a list is not changed once read, threads may share it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>

class CProxyLines
{
public:
    // Any thread may read a list. A file that cannot be read has no proxy lines.
    static std::shared_ptr<const CProxyLines> Read(const QString& path);

    qsizetype Count() const { return m_entries.size(); }
    QString At(qsizetype n) const;

    // The position in the file of the n-th proxy, counting every line, whatever it holds.
    int PositionOf(qsizetype n) const { return m_entries[n].position; }

    // The first proxy at `position` or after it, going round from the last line to the first; -1 when the
    // list has none.
    qsizetype FirstFrom(int position) const;

    QStringList First(qsizetype count) const;

    // The proxies each as it stood in the file, on a line of its own ended by CR LF.
    const QByteArray& Content() const { return m_content; }

private:
    struct Entry
    {
        int position;
        int length;
        qsizetype start;
    };

    void Consider(int position, QByteArrayView line);

    QList<Entry> m_entries;
    QByteArray m_content;
};
