#include "tools/proxy/ProxyListReader.h"

#include "platform/desktop/Files.h"
#include "tools/proxy/ProxyList.h"

#include <QDateTime>
#include <QFileInfo>

struct ProxyListSnapshot
{
    // What the file looked like when it was read.
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QDateTime changed;

    std::shared_ptr<const CProxyLines> lines = std::make_shared<CProxyLines>();

    bool IsOf(const QFileInfo& file) const
    {
        return exists == file.exists() && size == file.size() && modified == file.lastModified() &&
               changed == file.metadataChangeTime();
    }

    void Describe(const QFileInfo& file)
    {
        exists = file.exists();
        size = file.size();
        modified = file.lastModified();
        changed = file.metadataChangeTime();
    }

    // False when the file is as it was.
    bool Update(const QString& path)
    {
        const QFileInfo file(path);
        if (IsOf(file))
            return false;
        Describe(file);
        lines = CProxyLines::Read(path);
        return true;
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
    // A list given to Replace() must reach the file, so the worker ends after the jobs before it.
    QMetaObject::invokeMethod(m_worker, [thread = &m_thread] { thread->quit(); });
    m_thread.wait();
}

template <typename Job>
void CProxyListReader::OnWorker(Job job)
{
    QMetaObject::invokeMethod(m_worker, [this, job = std::move(job), snapshot = m_snapshot,
                                         path = ProxyList::Path(), menuSize = m_menuSize]() mutable {
        // Only the worker touches the snapshot; `this` is only used from queued calls, which its
        // destruction joins first.
        if (snapshot->Update(path)) {
            QMetaObject::invokeMethod(this,
                                      [this, first = snapshot->lines->First(menuSize)] { Publish(first); });
        }
        job(snapshot->lines);
    });
}

void CProxyListReader::FindFrom(int position)
{
    OnWorker([this, position](const Lines& lines) {
        const qsizetype found = lines->FirstFrom(position);
        if (found < 0) {
            QMetaObject::invokeMethod(this, [this] { Q_EMIT NothingFound(); });
            return;
        }
        QMetaObject::invokeMethod(this, [this, proxy = lines->At(found), at = lines->PositionOf(found)] {
            Q_EMIT Found(proxy, at);
        });
    });
}

void CProxyListReader::Take(QObject* context, Handler done)
{
    OnWorker([this, answer = Answer(context, std::move(done))](const Lines& lines) mutable {
        QMetaObject::invokeMethod(this, [answer = std::move(answer), lines] { answer(lines); });
    });
}

void CProxyListReader::TakeFrom(const QString& path, QObject* context, Handler done)
{
    QMetaObject::invokeMethod(m_worker, [this, path, answer = Answer(context, std::move(done))]() mutable {
        QMetaObject::invokeMethod(
            this, [answer = std::move(answer), lines = CProxyLines::Read(path)] { answer(lines); });
    });
}

void CProxyListReader::Replace(Lines proxies, std::function<void(const QString&)> failed)
{
    QMetaObject::invokeMethod(m_worker, [this, proxies = std::move(proxies), failed = std::move(failed),
                                         snapshot = m_snapshot, path = ProxyList::Path(),
                                         menuSize = m_menuSize]() mutable {
        QString error;
        if (!ReplaceFile(path, proxies->Content(), &error)) {
            QMetaObject::invokeMethod(this, [failed = std::move(failed), error] { failed(error); });
            return;
        }
        // The file now holds these proxies, and nothing else, so there is nothing to read.
        snapshot->Describe(QFileInfo(path));
        snapshot->lines = std::move(proxies);
        QMetaObject::invokeMethod(this, [this, first = snapshot->lines->First(menuSize)] { Publish(first); });
    });
}

// The answer is given on this object's thread, and only while `context` lives.
CProxyListReader::Handler CProxyListReader::Answer(QObject* context, Handler done)
{
    return [context = QPointer(context), done = std::move(done)](const Lines& lines) {
        if (context)
            done(lines);
    };
}

void CProxyListReader::Refresh()
{
    if (const QString path = ProxyList::Path(); !m_watcher.files().contains(path) && QFileInfo::exists(path))
        m_watcher.addPath(path);
    OnWorker([](const Lines&) {});
}

void CProxyListReader::Publish(const QStringList& firstProxies)
{
    m_firstProxies = firstProxies;
    Q_EMIT Listed();
}
