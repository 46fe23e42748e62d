#include "platform/engine/UrlHistory.h"

#include "platform/desktop/Files.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace {

constexpr qsizetype LongestAddress = 8192;
constexpr qsizetype LongestTitle = 500;
constexpr int MostSuggestions = 30;
constexpr auto DamagedSuffix = ".damaged";

constexpr const char* Schema[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS pages (address TEXT PRIMARY KEY, title TEXT, site TEXT, stem TEXT, "
    "visited INTEGER)",
    "CREATE INDEX IF NOT EXISTS pages_by_time ON pages (visited, site)",
    "CREATE INDEX IF NOT EXISTS pages_by_stem ON pages (stem)",
};

// As opposed to a full disk or a lock, which pass.
bool MeansDamage(const QSqlError& error)
{
    constexpr int ForeignSchema = 1;
    constexpr int Corrupt = 11;
    constexpr int NotADatabase = 26;
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == ForeignSchema || code == Corrupt || code == NotADatabase;
}

// Another program holds the file: the user need not hear of it, as the changes wait for the next try.
bool MeansBusy(const QSqlError& error)
{
    constexpr int Busy = 5;
    constexpr int Locked = 6;
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == Busy || code == Locked;
}

// The part of an address that people type.
QString StemOf(const QString& address)
{
    static const QRegularExpression lead(R"(^([a-z]+://)?(www\.)?)");
    return address.toLower().remove(lead);
}

} // namespace

std::optional<HistoryChange> HistoryChange::Kept(const QString& address, const QString& title,
                                                 const QDateTime& time)
{
    static const QStringList keptSchemes{"http", "https", "ftp", "file"};
    const QUrl url(address);
    if (!keptSchemes.contains(url.scheme()) || address.size() > LongestAddress)
        return std::nullopt;
    return HistoryChange{url.toString(QUrl::FullyEncoded | QUrl::RemoveUserInfo), title.left(LongestTitle),
                         time};
}

CUrlHistory::CUrlHistory(QString path, int busyMs) : m_path(std::move(path)), m_busyMs(busyMs) {}

CUrlHistory::~CUrlHistory()
{
    Close();
}

void CUrlHistory::Clear()
{
    Close();
    QFile::remove(m_path);
    for (int number = 0; Exists(DamagedCopy(number)); ++number)
        QFile::remove(DamagedCopy(number));
    RemoveJournals();
}

QDateTime CUrlHistory::LastVisitBefore(const QDateTime& time)
{
    const qint64 limit = time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const Rows rows = Select("SELECT visited FROM pages WHERE visited < ? ORDER BY 1 DESC LIMIT 1", {limit});
    const qint64 visited = rows.isEmpty() ? limit : rows[0][0].toLongLong();
    return visited < limit ? QDateTime::fromMSecsSinceEpoch(visited) : QDateTime();
}

QStringList CUrlHistory::Sites(const Period& period)
{
    QStringList sites;
    for (const auto& row : Select("SELECT DISTINCT site FROM pages WHERE visited >= ? AND visited < ?",
                                  {period.from.toMSecsSinceEpoch(), period.to.toMSecsSinceEpoch()}))
        sites.append(row[0].toString());
    return sites;
}

QList<HistoryEntry> CUrlHistory::Pages(const QList<Period>& periods, const QString& site, int skip, int count)
{
    if (periods.isEmpty())
        return {};
    QStringList ranges;
    QVariantList values{site};
    for (const Period& period : periods) {
        ranges.append("(visited >= ? AND visited < ?)");
        values << period.from.toMSecsSinceEpoch() << period.to.toMSecsSinceEpoch();
    }
    values << count << skip;
    QList<HistoryEntry> pages;
    for (const auto& row : Select("SELECT address, title FROM pages WHERE site = ifnull(?, '') AND (" +
                                      ranges.join(" OR ") + ") ORDER BY visited DESC LIMIT ? OFFSET ?",
                                  values))
        pages.append({row[0].toString(), row[1].toString()});
    return pages;
}

QStringList CUrlHistory::AddressesLike(const QString& text)
{
    const QString stem = StemOf(text);
    QStringList addresses;
    for (const auto& row :
         Select("SELECT address FROM pages WHERE stem >= ? AND stem < ? ORDER BY stem LIMIT ?",
                {stem, stem + QChar(QChar::ReplacementCharacter), MostSuggestions}))
        addresses.append(row[0].toString());
    return addresses;
}

bool CUrlHistory::Write(const QList<HistoryChange>& changes)
{
    if (changes.isEmpty())
        return true;

    Open();
    Run("BEGIN");
    for (const auto& [address, title, time] : changes) {
        if (time.isValid()) {
            const QUrl url(address);
            Run("INSERT OR REPLACE INTO pages VALUES (?, ?, ifnull(?, ''), ?, ?)",
                {address, title, url.isLocalFile() ? QString() : url.authority(QUrl::FullyEncoded),
                 StemOf(address), time.toMSecsSinceEpoch()});
        } else {
            Run("UPDATE pages SET title = ? WHERE address = ?", {title, address});
        }
    }
    Run("COMMIT");
    // A file that cannot be opened, such as a folder in its place or one made read-only, lost the changes
    // as surely as a lock; a failed statement closed the file.
    const bool written = m_open;
    SetAsideIfDamaged();
    return written;
}

CUrlHistory::Rows CUrlHistory::Select(const QString& statement, const QVariantList& values)
{
    if (!m_open && !QFile::exists(m_path))
        return {};
    Open();
    const Rows rows = Run(statement, values);
    SetAsideIfDamaged();
    return rows;
}

// A failure closes the file: the statements that follow do nothing, and the next use begins afresh.
CUrlHistory::Rows CUrlHistory::Run(const QString& statement, const QVariantList& values)
{
    if (!m_open)
        return {};

    Rows rows;
    QSqlError error;
    {
        QSqlQuery query(QSqlDatabase::database(m_path));
        query.setForwardOnly(true);
        if (query.prepare(statement)) {
            for (const QVariant& value : values)
                query.addBindValue(value);
            query.exec();
        }
        const int columns = query.record().count();
        while (query.isActive() && query.next()) {
            QVariantList& row = rows.emplace_back();
            for (int column = 0; column < columns; ++column)
                row.append(query.value(column));
        }
        error = query.lastError();
    }
    if (error.isValid()) {
        m_damaged = MeansDamage(error);
        if (!m_damaged && !MeansBusy(error))
            NoteWriteFailure(error.text());
        Close();
    }
    return rows;
}

void CUrlHistory::Open()
{
    const auto connectToFile = [this] {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_path);
            database.setDatabaseName(m_path);
            database.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyMs));
            m_open = database.open();
            if (!m_open)
                NoteWriteFailure(database.lastError().text());
        }
        if (!m_open)
            QSqlDatabase::removeDatabase(m_path);
        for (const char* statement : Schema)
            Run(statement);
    };
    if (!m_open)
        connectToFile();
    if (m_damaged) {
        SetAsideIfDamaged();
        connectToFile();
    }
}

void CUrlHistory::Close()
{
    if (std::exchange(m_open, false))
        QSqlDatabase::removeDatabase(m_path);
}

void CUrlHistory::RemoveJournals() const
{
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(m_path + suffix);
}

// Each damaged file is kept under a number of its own, since it may hold what the user wants back.
QString CUrlHistory::DamagedCopy(int number) const
{
    return m_path + DamagedSuffix + (number > 0 ? '.' + QString::number(number) : QString());
}

void CUrlHistory::SetAsideIfDamaged()
{
    if (!std::exchange(m_damaged, false))
        return;
    int number = 0;
    while (Exists(DamagedCopy(number)))
        ++number;
    const QString copy = DamagedCopy(number);
    const bool moved = MoveEntry(m_path, copy);
    RemoveJournals();
    if (moved)
        m_setAside = copy;
}

void CUrlHistory::NoteWriteFailure(const QString& reason)
{
    m_writeFailure = reason;
}
