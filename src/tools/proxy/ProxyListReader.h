// Keeps what proxylist.txt holds, for rotation, the Proxies menu and the organiser, reads the lists that the
// organiser imports and writes the one that it keeps. A list may be large, so it is read and written on a
// worker thread, and read once, and again only when the file has changed.
#pragma once

#include "tools/proxy/ProxyLines.h"

#include <QFileSystemWatcher>
#include <QThread>

#include <functional>

struct ProxyListSnapshot;

class CProxyListReader : public QObject
{
    Q_OBJECT

public:
    using Lines = std::shared_ptr<const CProxyLines>;
    using Handler = std::function<void(const Lines&)>;

    // At most this many proxies are kept for the menu.
    explicit CProxyListReader(int menuSize, QObject* parent = nullptr);
    ~CProxyListReader() override;

    // The first proxies of the list as last read, in file order.
    const QStringList& FirstProxies() const { return m_firstProxies; }

    // Looks for the first proxy line at `position` or after it, going round from the last line to the first,
    // and answers with Found(). A position counts every line of the file, whatever it holds.
    void FindFrom(int position);

    // Reads the file again if it has changed.
    void Refresh();

    // Hands the whole list to `done`, read again first if the file has changed, or the proxy lines of another
    // file. The answer comes on this object's thread, and not once `context` has gone.
    void Take(QObject* context, Handler done);
    void TakeFrom(const QString& path, QObject* context, Handler done);

    // Replaces the file by `proxies`, after the jobs asked before, and before this object has gone. A failure
    // is told to `failed`, on this object's thread.
    void Replace(Lines proxies, std::function<void(const QString& error)> failed);

Q_SIGNALS:
    void Found(const QString& proxy, int position);
    void NothingFound();
    void Listed();

private:
    // Runs on the worker, with the snapshot that only the worker touches.
    template <typename Job>
    void OnWorker(Job job);
    void Publish(const QStringList& firstProxies);
    static Handler Answer(QObject* context, Handler done);

    int m_menuSize;
    QStringList m_firstProxies;
    QFileSystemWatcher m_watcher;
    QThread m_thread;
    QObject* m_worker; // lives on m_thread
    std::shared_ptr<ProxyListSnapshot> m_snapshot;
};
