// The history as the interface thread sees it. The database waits on the disk and on other programs' locks,
// so every call into it runs on a worker of its own, in the order asked; visits wait in memory meanwhile.
#pragma once

#include "platform/engine/UrlHistory.h"

#include <QPointer>
#include <QThread>
#include <QTimer>

#include <functional>

class CHistory : public QObject
{
    Q_OBJECT

public:
    explicit CHistory(QString path);
    // Writes what waits, unless another program has held the file for longer than an exit may wait.
    ~CHistory() override;

    void AddVisit(const QString& address, const QString& title,
                  const QDateTime& time = QDateTime::currentDateTime());
    // Adds no entry.
    void SetTitle(const QString& address, const QString& title);
    // Leaves no file behind, and forgets the visits that wait. Cleared() comes at once.
    void Clear();

    // Runs `read` on the worker, after every change made before, and hands its result to `done` on this
    // object's thread, unless `context` has gone by then. A read finds nothing while another program
    // holds the file.
    template <typename Result>
    void Read(QObject* context, std::function<Result(CUrlHistory&)> read, std::function<void(Result)> done)
    {
        OnWorker([this, read = std::move(read),
                  answer = Answer<Result>(context, std::move(done))](CUrlHistory& store) mutable {
            Reply([result = read(store), answer] { answer(result); });
        });
    }

Q_SIGNALS:
    void Cleared();
    // Each once a run: a damaged file was moved to `copy`, or the history cannot be kept.
    void SetAside(const QString& copy);
    void CannotWrite(const QString& reason);

private:
    template <typename Result>
    static std::function<void(const Result&)> Answer(QObject* context, std::function<void(Result)> done)
    {
        return [context = QPointer(context), done = std::move(done)](const Result& result) {
            if (context)
                done(result);
        };
    }

    void Queue(const std::optional<HistoryChange>& change);
    void Flush();
    void OnWorker(std::function<void(CUrlHistory&)> job);
    void Reply(std::function<void()> answer);

    QString m_path;
    QList<HistoryChange> m_pending; // not yet handed to the worker
    QTimer m_flushTimer;
    QThread m_thread;
    class CHistoryWorker* m_worker; // lives on m_thread
};
