// Keeps what proxylist.txt holds, for rotation and the Proxies menu. A list may be large, so it is read on a
// worker thread, once, and again only when the file has changed.
#pragma once

#include <QFileSystemWatcher>
#include <QStringList>
#include <QThread>

#include <memory>

struct ProxyListSnapshot;

class CProxyListReader : public QObject
{
    Q_OBJECT

public:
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

Q_SIGNALS:
    void Found(const QString& proxy, int position);
    void NothingFound();
    void Listed();

private:
    // Runs on the worker, with the snapshot that only the worker touches.
    template <typename Job>
    void OnWorker(Job job);
    void Publish(const QStringList& firstProxies);

    int m_menuSize;
    QStringList m_firstProxies;
    QFileSystemWatcher m_watcher;
    QThread m_thread;
    QObject* m_worker; // lives on m_thread
    std::shared_ptr<ProxyListSnapshot> m_snapshot;
};
