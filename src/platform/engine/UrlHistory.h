// The pages that have been visited: one entry for each address, in a database of our own.
#pragma once

#include <QDateTime>
#include <QTimer>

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

// The file is opened when first needed. One that turns out damaged is set aside, and a new one begun.
class CUrlHistory : public QObject
{
    Q_OBJECT

public:
    explicit CUrlHistory(QString path);
    ~CUrlHistory() override;

    // Only web, FTP and file addresses are kept, and never a password that is part of one.
    void AddVisit(const QString& address, const QString& title,
                  const QDateTime& time = QDateTime::currentDateTime());
    // Adds no entry.
    void SetTitle(const QString& address, const QString& title);
    // Leaves no file behind.
    void Clear();

    // Invalid when there is none. An invalid `time` sets no limit.
    QDateTime LastVisitBefore(const QDateTime& time);
    // A site is a host with its port. The site of local files is empty.
    QStringList Sites(const Period& period);
    // Newest first.
    QList<HistoryEntry> Pages(const Period& period, const QString& site);
    // A few addresses that begin like the text, when neither's scheme or "www." is counted.
    QStringList AddressesLike(const QString& text);

Q_SIGNALS:
    void Cleared();
    // Each once a run: a damaged file was moved to `copy`, or the history cannot be kept.
    void SetAside(const QString& copy);
    void CannotWrite(const QString& reason);

private:
    using Rows = QList<QVariantList>;

    // A visit, or without a time only a new title.
    struct Change
    {
        QString address;
        QString title;
        QDateTime time;
    };

    void Queue(const Change& change);
    void Flush();
    Rows Select(const char* statement, const QVariantList& values);
    Rows Run(const char* statement, const QVariantList& values = {});
    void Open();
    void Close();
    void RemoveJournals() const;
    void SetAsideIfDamaged();
    QString DamagedCopy(int number) const;
    void TellCannotWrite(const QString& reason);

    QString m_path; // also the name of the connection
    QList<Change> m_pending;
    QTimer m_flushTimer;
    bool m_open = false;
    bool m_damaged = false;
    bool m_toldOfDamage = false;
    bool m_toldCannotWrite = false;
};
