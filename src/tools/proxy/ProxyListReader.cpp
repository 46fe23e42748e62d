#include "tools/proxy/ProxyListReader.h"

#include "platform/desktop/Files.h"
#include "tools/proxy/ProxyList.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

// A host name, a colon and a port, with some blanks.
constexpr qsizetype LongestProxyLine = 300;

} // namespace

struct ProxyListSnapshot
{
    // A list may hold millions of lines, so the proxies share one block of text.
    struct Entry
    {
        int position;
        qsizetype start;
        int length;
    };

    // What the file looked like when it was read.
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;

    QList<Entry> entries; // in file order
    QByteArray text;

    QString ProxyOf(const Entry& entry) const
    {
        return QString::fromLatin1(text.sliced(entry.start, entry.length));
    }

    bool IsOf(const QFileInfo& file) const
    {
        return exists == file.exists() && size == file.size() && modified == file.lastModified() &&
               changed == file.metadataChangeTime();
    }

    // False when the file is as it was.
    bool Update(const QString& path)
    {
        const QFileInfo file(path);
        if (IsOf(file))
            return false;
        exists = file.exists();
        size = file.size();
        modified = file.lastModified();
        changed = file.metadataChangeTime();
        entries.clear();
        text.clear();

        QFile list(path);
        if (!list.open(QIODevice::ReadOnly))
            return true;
        const auto consider = [this](int position, const QString& line) {
            if (ProxyList::IsProxyLine(line)) {
                entries.append({position, text.size(), static_cast<int>(line.size())});
                text += line.toLatin1();
            }
        };

        // Wide characters need the whole file decoded. Otherwise a proxy line is plain ASCII, and the bytes
        // of a line can be judged as they come, without holding the file twice.
        if (const QByteArray start = list.peek(2); start == "\xFF\xFE" || start == "\xFE\xFF") {
            const QStringList lines = SplitLines(list.readAll());
            for (int position = 0; position < lines.size(); ++position) {
                if (lines[position].size() <= LongestProxyLine)
                    consider(position, lines[position]);
            }
        }
        for (int position = 0; !list.atEnd(); ++position) {
            QByteArray line = list.readLine();
            if (position == 0 && line.startsWith("\xEF\xBB\xBF"))
                line.remove(0, 3);
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            if (line.size() <= LongestProxyLine)
                consider(position, QString::fromLatin1(line));
        }
        entries.squeeze();
        text.squeeze();
        return true;
    }

    const Entry* FirstFrom(int position) const
    {
        if (entries.isEmpty())
            return nullptr;
        const auto found = std::ranges::lower_bound(entries, position, {}, &Entry::position);
        return found == entries.end() ? &entries.first() : &*found;
    }

    QStringList First(int count) const
    {
        QStringList proxies;
        for (qsizetype n = 0; n < entries.size() && n < count; ++n)
            proxies.append(ProxyOf(entries[n]));
        return proxies;
    }
};

CProxyListReader::CProxyListReader(int menuSize, QObject* parent)
    : QObject(parent), m_menuSize(menuSize), m_worker(new QObject),
      m_snapshot(std::make_shared<ProxyListSnapshot>())
{
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();

    // A file that is replaced whole loses its watch, which the watch on its folder notices.
    m_watcher.addPath(QFileInfo(ProxyList::Path()).absolutePath());
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CProxyListReader::Refresh);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CProxyListReader::Refresh);
    Refresh();
}

CProxyListReader::~CProxyListReader()
{
    m_thread.quit();
    m_thread.wait();
}

template <typename Job>
void CProxyListReader::OnWorker(Job job)
{
    QMetaObject::invokeMethod(m_worker, [this, job = std::move(job), snapshot = m_snapshot,
                                         path = ProxyList::Path(), menuSize = m_menuSize] {
        // Only the worker touches the snapshot; `this` is only used from queued calls, which its
        // destruction joins first.
        const bool changed = snapshot->Update(path);
        if (changed)
            QMetaObject::invokeMethod(this, [this, first = snapshot->First(menuSize)] { Publish(first); });
        job(*snapshot);
    });
}

void CProxyListReader::FindFrom(int position)
{
    OnWorker([this, position](const ProxyListSnapshot& snapshot) {
        const ProxyListSnapshot::Entry* entry = snapshot.FirstFrom(position);
        if (!entry) {
            QMetaObject::invokeMethod(this, [this] { Q_EMIT NothingFound(); });
            return;
        }
        QMetaObject::invokeMethod(this, [this, proxy = snapshot.ProxyOf(*entry), at = entry->position] {
            Q_EMIT Found(proxy, at);
        });
    });
}

void CProxyListReader::Refresh()
{
    if (const QString path = ProxyList::Path(); !m_watcher.files().contains(path) && QFileInfo::exists(path))
        m_watcher.addPath(path);
    OnWorker([](const ProxyListSnapshot&) {});
}

void CProxyListReader::Publish(const QStringList& firstProxies)
{
    m_firstProxies = firstProxies;
    Q_EMIT Listed();
}
