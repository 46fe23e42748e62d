// The pages that have been visited: one entry for each address, in a database of our own.
#pragma once

#include <QDateTime>
#include <QList>

#include <limits>
#include <optional>

// `from` is inside the period, and `to` just after it.
struct Period
{
    QDateTime from;
    QDateTime to;
};

struct HistoryEntry
{
    QString address;
    QString title; // empty when the page has none
};

// A visit, or without a time only a new title, which adds no entry.
struct HistoryChange
{
    QString address;
    QString title;
    QDateTime time;

    // Only web, FTP and file addresses are kept, and never a password that is part of one.
    static std::optional<HistoryChange> Kept(const QString& address, const QString& title,
                                             const QDateTime& time);
};

// The database itself: its calls wait on the file and on other programs' locks, so the program makes them on
// a worker (CHistory). The file is opened when first needed, and stays open until Close(), which lets other
// programs lock it. One that turns out damaged is set aside, and a new one begun.
class CUrlHistory
{
public:
    // `busyMs` is how long a call waits for another program's lock before it gives up.
    explicit CUrlHistory(QString path, int busyMs = 5000);
    ~CUrlHistory();
    CUrlHistory(const CUrlHistory&) = delete;
    CUrlHistory& operator=(const CUrlHistory&) = delete;

    // False when the changes did not reach the file, so that they are worth another try: another program
    // holds it, or it cannot be opened or written just now.
    bool Write(const QList<HistoryChange>& changes);
    // Leaves no file behind.
    void Clear();
    void Close();

    // Invalid when there is none. An invalid `time` sets no limit.
    QDateTime LastVisitBefore(const QDateTime& time);
    // A site is a host with its port. The site of local files is empty.
    QStringList Sites(const Period& period);
    // Newest first: `count` of them after the first `skip`.
    QList<HistoryEntry> Pages(const QList<Period>& periods, const QString& site, int skip = 0,
                              int count = std::numeric_limits<int>::max());
    // A few addresses that begin like the text, when neither's scheme or "www." is counted.
    QStringList AddressesLike(const QString& text);

    // What has gone wrong since the last call, for the user to be told: the path to which a damaged file
    // was moved, and why the history could not be written.
    std::optional<QString> TakeSetAside() { return std::exchange(m_setAside, std::nullopt); }
    std::optional<QString> TakeWriteFailure() { return std::exchange(m_writeFailure, std::nullopt); }

private:
    using Rows = QList<QVariantList>;

    Rows Select(const QString& statement, const QVariantList& values);
    Rows Run(const QString& statement, const QVariantList& values = {});
    void Open();
    void RemoveJournals() const;
    void SetAsideIfDamaged();
    QString DamagedCopy(int number) const;
    void NoteWriteFailure(const QString& reason);

    QString m_path;
    int m_busyMs;
    struct sqlite3* m_database = nullptr; // null while the file is closed
    bool m_damaged = false;
    std::optional<QString> m_setAside;
    std::optional<QString> m_writeFailure;
};
