#include "platform/engine/History.h"

#include <ranges>

namespace {

// Writing a little later keeps the disk out of a page's load, and gathers a page's changes into one.
constexpr int FlushDelayMs = 2000;
// Short, so that the worker stays free for reads while another program holds the file.
constexpr int BusyMs = 100;
constexpr int RetryMs = 1000;
constexpr int ExitBusyMs = 2000;

// Far beyond what a user visits while another program holds the file for a while; what comes beyond them
// is dropped, so that a page that changes its address all the time cannot fill the memory.
constexpr qsizetype MostWaitingChanges = 50'000;
constexpr qsizetype MostWaitingCharacters = 16 * 1024 * 1024;

qsizetype CharactersOf(const HistoryChange& change)
{
    return change.address.size() + change.title.size();
}

} // namespace

// Owns the database and the changes that another program's lock keeps out of it. Between calls it holds
// no lock on the file, so that other programs may read or lock it.
class CHistoryWorker : public QObject
{
public:
    // `tell` runs on the worker, with a damaged file's new path or the reason why nothing can be written.
    using Teller = std::function<void(const std::optional<QString>& setAside,
                                      const std::optional<QString>& writeFailure)>;

    CHistoryWorker(QString path, Teller tell) : m_path(std::move(path)), m_tell(std::move(tell))
    {
        m_retry.setSingleShot(true);
        m_retry.setInterval(RetryMs);
        connect(&m_retry, &QTimer::timeout, this, &CHistoryWorker::TryWrite);
    }

    void Run(const std::function<void(CUrlHistory&)>& job)
    {
        job(Store());
        Store().Close();
        Tell();
    }

    void Write(const QList<HistoryChange>& changes)
    {
        for (const HistoryChange& change : changes) {
            if (m_unwritten.size() >= MostWaitingChanges ||
                m_unwrittenCharacters + CharactersOf(change) > MostWaitingCharacters)
                break;
            m_unwritten.append(change);
            m_unwrittenCharacters += CharactersOf(change);
        }
        if (!m_retry.isActive())
            TryWrite();
    }

    void Clear()
    {
        m_retry.stop();
        m_unwritten.clear();
        m_unwrittenCharacters = 0;
        Store().Clear();
        Tell();
    }

    // The last chance for what waits, with a longer patience than a running program can afford.
    void Finish()
    {
        m_retry.stop();
        if (!m_unwritten.isEmpty()) {
            m_store = std::make_unique<CUrlHistory>(m_path, ExitBusyMs);
            m_store->Write(m_unwritten);
        }
        m_store.reset();
    }

private:
    CUrlHistory& Store()
    {
        if (!m_store)
            m_store = std::make_unique<CUrlHistory>(m_path, BusyMs);
        return *m_store;
    }

    void TryWrite()
    {
        if (Store().Write(m_unwritten)) {
            m_unwritten.clear();
            m_unwrittenCharacters = 0;
        } else {
            m_retry.start();
        }
        Store().Close();
        Tell();
    }

    // Once a run each, so that a history that cannot be kept does not flood the desktop.
    void Tell()
    {
        auto setAside = Store().TakeSetAside();
        auto writeFailure = Store().TakeWriteFailure();
        if (std::exchange(m_toldOfDamage, m_toldOfDamage || setAside.has_value()))
            setAside.reset();
        if (std::exchange(m_toldWriteFailure, m_toldWriteFailure || writeFailure.has_value()))
            writeFailure.reset();
        if (setAside || writeFailure)
            m_tell(setAside, writeFailure);
    }

    QString m_path;
    Teller m_tell;
    bool m_toldOfDamage = false;
    bool m_toldWriteFailure = false;
    std::unique_ptr<CUrlHistory> m_store; // made on the worker, which the database's connection is bound to
    QList<HistoryChange> m_unwritten;
    qsizetype m_unwrittenCharacters = 0;
    QTimer m_retry{this};
};

CHistory::CHistory(QString path)
    : m_path(std::move(path)),
      m_worker(new CHistoryWorker(
          m_path, [this](const std::optional<QString>& setAside, const std::optional<QString>& writeFailure) {
              Reply([this, setAside, writeFailure] {
                  if (setAside)
                      Q_EMIT SetAside(*setAside);
                  if (writeFailure)
                      Q_EMIT CannotWrite(*writeFailure);
              });
          }))
{
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(FlushDelayMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &CHistory::Flush);
}

CHistory::~CHistory()
{
    Flush();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, thread = &m_thread] {
        worker->Finish();
        thread->quit();
    });
    m_thread.wait();
}

void CHistory::AddVisit(const QString& address, const QString& title, const QDateTime& time)
{
    Queue(HistoryChange::Kept(address, title, time));
}

void CHistory::SetTitle(const QString& address, const QString& title)
{
    Queue(HistoryChange::Kept(address, title, {}));
}

void CHistory::Queue(const std::optional<HistoryChange>& change)
{
    if (!change)
        return;
    // A page may retitle itself thousands of times a second: only its last title is worth the wait.
    if (!change->time.isValid()) {
        const auto last =
            std::ranges::find(m_pending | std::views::reverse, change->address, &HistoryChange::address);
        if (last != m_pending.rend()) {
            last->title = change->title;
            return;
        }
    }
    m_pending.append(*change);
    if (m_pending.size() >= MostWaitingChanges)
        Flush();
    else if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void CHistory::Flush()
{
    m_flushTimer.stop();
    if (m_pending.isEmpty())
        return;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, changes = std::exchange(m_pending, {})] { worker->Write(changes); });
}

void CHistory::Clear()
{
    m_flushTimer.stop();
    m_pending.clear();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->Clear(); });
    Q_EMIT Cleared();
}

void CHistory::OnWorker(std::function<void(CUrlHistory&)> job)
{
    Flush();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, job = std::move(job)] { worker->Run(job); });
}

void CHistory::Reply(std::function<void()> answer)
{
    QMetaObject::invokeMethod(this, std::move(answer), Qt::QueuedConnection);
}
