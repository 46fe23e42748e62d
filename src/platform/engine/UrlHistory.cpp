/*
 * Keeps visited pages in an SQLite file, one row for each address, and finds them by time, site or
 * the beginning of the address. Reads pass through Select and changes through Write; both open the
 * file when needed and hand their statements to Run. A failed statement closes the file, and one
 * that means damage has it moved aside, so that a new file can take its place. The connection and
 * the damage flag have no lock, so one object must not be used by two threads at once.
 */
#include "platform/engine/UrlHistory.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/LateLibrary.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <sqlite3.h>

namespace {

// The database's own library, loaded by the worker on its first call, so that start-up does not pay for it.
struct Sqlite
{
    // The types come from the header's declarations, so calls are checked by the compiler, while
    // decltype alone does not make the program link to the library.
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&sqlite3_extended_result_codes) extended_result_codes = nullptr;
    decltype(&sqlite3_extended_errcode) extended_errcode = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_bind_null) bind_null = nullptr;
    decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&sqlite3_bind_double) bind_double = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_bind_blob) bind_blob = nullptr;
    decltype(&sqlite3_column_count) column_count = nullptr;
    decltype(&sqlite3_column_type) column_type = nullptr;
    decltype(&sqlite3_column_int64) column_int64 = nullptr;
    decltype(&sqlite3_column_double) column_double = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_column_blob) column_blob = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
};

const LateFunctions<Sqlite>& Library()
{
    // The attempt is made once for the process, and its outcome is kept even when it fails. The
    // first function that cannot be resolved ends the chain.
    static const auto loaded = LoadLateFunctions<Sqlite>("sqlite3", 0, [](CLateLibrary& library, Sqlite& f) {
        return library.Resolve(f.open_v2, "sqlite3_open_v2") && library.Resolve(f.close, "sqlite3_close") &&
               library.Resolve(f.busy_timeout, "sqlite3_busy_timeout") &&
               library.Resolve(f.extended_result_codes, "sqlite3_extended_result_codes") &&
               library.Resolve(f.extended_errcode, "sqlite3_extended_errcode") &&
               library.Resolve(f.errmsg, "sqlite3_errmsg") &&
               library.Resolve(f.prepare_v2, "sqlite3_prepare_v2") &&
               library.Resolve(f.finalize, "sqlite3_finalize") && library.Resolve(f.step, "sqlite3_step") &&
               library.Resolve(f.bind_null, "sqlite3_bind_null") &&
               library.Resolve(f.bind_int64, "sqlite3_bind_int64") &&
               library.Resolve(f.bind_double, "sqlite3_bind_double") &&
               library.Resolve(f.bind_text, "sqlite3_bind_text") &&
               library.Resolve(f.bind_blob, "sqlite3_bind_blob") &&
               library.Resolve(f.column_count, "sqlite3_column_count") &&
               library.Resolve(f.column_type, "sqlite3_column_type") &&
               library.Resolve(f.column_int64, "sqlite3_column_int64") &&
               library.Resolve(f.column_double, "sqlite3_column_double") &&
               library.Resolve(f.column_text, "sqlite3_column_text") &&
               library.Resolve(f.column_blob, "sqlite3_column_blob") &&
               library.Resolve(f.column_bytes, "sqlite3_column_bytes");
    });
    return loaded;
}

// A null text is stored as NULL, which the statements turn into an empty one where they must.
int Bind(const Sqlite& sqlite, sqlite3_stmt* statement, int index, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.isNull())
            return sqlite.bind_null(statement, index);
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once; the local array is gone before the
        // statement is stepped.
        return sqlite.bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()),
                                SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return bytes.isNull() ? sqlite.bind_null(statement, index)
                              : sqlite.bind_blob(statement, index, bytes.constData(),
                                                 static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Double:
        return sqlite.bind_double(statement, index, value.toDouble());
    case QMetaType::UnknownType:
        return sqlite.bind_null(statement, index);
    default:
        // Limits, offsets and times in milliseconds all go in as 64-bit integers.
        return sqlite.bind_int64(statement, index, value.toLongLong());
    }
}

QVariant ColumnOf(const Sqlite& sqlite, sqlite3_stmt* statement, int column)
{
    switch (sqlite.column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong{sqlite.column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite.column_double(statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite.column_text(statement, column)),
                                 sqlite.column_bytes(statement, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite.column_blob(statement, column)),
                          sqlite.column_bytes(statement, column));
    default:
        // NULL becomes an invalid QVariant, which reads as an empty string or zero.
        return {};
    }
}

// Both lengths count UTF-16 units, as QString does, and not bytes.
constexpr qsizetype LongestAddress = 8192;
constexpr qsizetype LongestTitle = 500;
constexpr int MostSuggestions = 30;
constexpr auto DamagedSuffix = ".damaged";

// Run at each opening, so every statement must be harmless on a file that already has the tables.
// A table of another layout is left as it is, and shows itself when an index or a later statement
// names a column that it lacks.
constexpr const char* Schema[] = {
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS pages (address TEXT PRIMARY KEY, title TEXT, site TEXT, stem TEXT, "
    "visited INTEGER)",
    "CREATE INDEX IF NOT EXISTS pages_by_time ON pages (visited, site)",
    "CREATE INDEX IF NOT EXISTS pages_by_stem ON pages (stem)",
};

// The primary code, without the detail that an extended one adds.
int PrimaryCode(int code)
{
    // SQLite keeps the primary code in the low eight bits: SQLITE_BUSY_SNAPSHOT is 517, or 2 * 256
    // + 5, and gives 5, SQLITE_BUSY.
    return code & 0xFF;
}

// As opposed to a full disk or a lock, which pass. A plain error is a table of another layout.
bool MeansDamage(int code)
{
    return PrimaryCode(code) == SQLITE_ERROR || PrimaryCode(code) == SQLITE_CORRUPT ||
           PrimaryCode(code) == SQLITE_NOTADB;
}

// Another program holds the file: the user need not hear of it, as the changes wait for the next try.
bool MeansBusy(int code)
{
    return PrimaryCode(code) == SQLITE_BUSY || PrimaryCode(code) == SQLITE_LOCKED;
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
    // User name and password are taken out before the address gets anywhere near the file. The
    // encoded form also serves as the key of the row.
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
    // Closed first, since Windows does not delete a file that SQLite holds open.
    Close();
    QFile::remove(m_path);
    // Stops at the first unused number, which matches the way SetAsideIfDamaged hands out the
    // lowest free one.
    for (int number = 0; Exists(DamagedCopy(number)); ++number)
        QFile::remove(DamagedCopy(number));
    RemoveJournals();
}

QDateTime CUrlHistory::LastVisitBefore(const QDateTime& time)
{
    // An invalid time stands for no limit, so the latest visit of all is found.
    const qint64 limit = time.isValid() ? time.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const Rows rows = Select("SELECT visited FROM pages WHERE visited < ? ORDER BY 1 DESC LIMIT 1", {limit});
    // Without a row the limit itself stands in, and the comparison below turns it into an invalid
    // time. A real row is always smaller than the limit.
    const qint64 visited = rows.isEmpty() ? limit : rows[0][0].toLongLong();
    return visited < limit ? QDateTime::fromMSecsSinceEpoch(visited) : QDateTime();
}

QStringList CUrlHistory::Sites(const Period& period)
{
    QStringList sites;
    // A period includes its start but not its end, so a visit on the border of two adjoining
    // periods belongs to the later one.
    for (const auto& row : Select("SELECT DISTINCT site FROM pages WHERE visited >= ? AND visited < ?",
                                  {period.from.toMSecsSinceEpoch(), period.to.toMSecsSinceEpoch()}))
        sites.append(row[0].toString());
    return sites;
}

QList<HistoryEntry> CUrlHistory::Pages(const QList<Period>& periods, const QString& site, int skip, int count)
{
    // Without this the statement would contain "AND ()", a syntax error, which Run reports as
    // SQLITE_ERROR and MeansDamage takes for a damaged file: a sound history would be set aside.
    if (periods.isEmpty())
        return {};
    QStringList ranges;
    // The values must follow the order of the question marks: site, a pair for each period, then
    // count before skip. Two periods make 1 + 4 + 2 = 7 values. A null site finds the pages stored
    // with an empty one, such as local files.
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

    // If this fails there is no connection, the statements below do nothing, and the result is
    // false.
    Open();
    // One transaction for the whole list: it is stored completely or not at all. When a statement
    // fails, Run closes the file, which rolls back what came before, and the remaining calls,
    // COMMIT among them, have no effect.
    Run("BEGIN");
    for (const auto& [address, title, time] : changes) {
        // A valid time means a visit, which replaces the whole row of that address, title
        // included. Without one the change is a new title, and an address that has no row stays
        // unrecorded.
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
    const bool written = m_database != nullptr;
    // After damage this moves the file away without opening another. The list just given is not
    // stored, so the caller learns false and may write it again, to a new file.
    SetAsideIfDamaged();
    return written;
}

CUrlHistory::Rows CUrlHistory::Select(const QString& statement, const QVariantList& values)
{
    // Opening would create the file, so a read without one answers with no rows and leaves the
    // disk alone.
    if (!m_database && !QFile::exists(m_path))
        return {};
    Open();
    const Rows rows = Run(statement, values);
    SetAsideIfDamaged();
    return rows;
}

// A failure closes the file: the statements that follow do nothing, and the next use begins afresh.
CUrlHistory::Rows CUrlHistory::Run(const QString& statement, const QVariantList& values)
{
    if (!m_database)
        return {};

    const Sqlite& sqlite = *Library().functions;
    Rows rows;
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite.prepare_v2(m_database, statement.toUtf8().constData(), -1, &prepared, nullptr);
    // SQLite counts parameters from one, the list from zero. The first value that cannot be bound
    // ends the loop with its error in `result`.
    for (int index = 0; result == SQLITE_OK && index < values.size(); ++index)
        result = Bind(sqlite, prepared, index + 1, values[index]);
    if (result == SQLITE_OK) {
        const int columns = sqlite.column_count(prepared);
        // Ends with SQLITE_DONE when the rows run out; a statement that yields none gets there on
        // the first step.
        while ((result = sqlite.step(prepared)) == SQLITE_ROW) {
            QVariantList& row = rows.emplace_back();
            for (int column = 0; column < columns; ++column)
                row.append(ColumnOf(sqlite, prepared, column));
        }
    }
    if (result != SQLITE_DONE && result != SQLITE_OK) {
        // The code and the message belong to the connection, so both are read before it is closed.
        const int code = sqlite.extended_errcode(m_database);
        // Only noted here. The callers move the file afterwards, once it is closed.
        m_damaged = MeansDamage(code);
        if (!m_damaged && !MeansBusy(code))
            NoteWriteFailure(QString::fromUtf8(sqlite.errmsg(m_database)));
        // Must come before Close: sqlite3_close refuses a connection that still has an unfinalized
        // statement. Finalizing a null one does nothing.
        sqlite.finalize(prepared);
        Close();
        // Rows read before the failure are still returned, so a result can be incomplete.
        return rows;
    }
    sqlite.finalize(prepared);
    return rows;
}

void CUrlHistory::Open()
{
    const auto connectToFile = [this] {
        const auto& [functions, whyMissing] = Library();
        if (!functions) {
            NoteWriteFailure(whyMissing);
            return;
        }
        const int result = functions->open_v2(NativePath(m_path).constData(), &m_database,
                                              SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result != SQLITE_OK) {
            // A handle comes even when the file cannot be opened, and holds the reason.
            NoteWriteFailure(m_database ? QString::fromUtf8(functions->errmsg(m_database))
                                        : qt_error_string(ENOMEM));
            functions->close(std::exchange(m_database, nullptr));
            return;
        }
        // Set before the first statement, as switching the journal mode can already meet another
        // program's lock.
        functions->busy_timeout(m_database, m_busyMs);
        functions->extended_result_codes(m_database, 1);
        // After a failure Run has closed the file, so the rest of the schema is passed over and
        // m_database is null.
        for (const char* statement : Schema)
            Run(statement);
    };
    if (!m_database)
        connectToFile();
    // The schema may be what reveals the damage. One more attempt follows on a new file, and no
    // loop, so a file that cannot be moved does not hold the caller here. Damage found again stays
    // noted for the caller's own SetAsideIfDamaged.
    if (m_damaged) {
        SetAsideIfDamaged();
        connectToFile();
    }
}

void CUrlHistory::Close()
{
    // Nulled in the same step, which makes a second Close harmless and tells Run that there is no
    // file.
    if (m_database)
        Library().functions->close(std::exchange(m_database, nullptr));
}

void CUrlHistory::RemoveJournals() const
{
    // SQLite finds these by the name of the database, so ones left behind would be taken for those
    // of the next file at this path.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(m_path + suffix);
}

// Each damaged file is kept under a number of its own, since it may hold what the user wants back.
QString CUrlHistory::DamagedCopy(int number) const
{
    // Number 0 gives the path with ".damaged", number 1 the same with ".damaged.1".
    return m_path + DamagedSuffix + (number > 0 ? '.' + QString::number(number) : QString());
}

void CUrlHistory::SetAsideIfDamaged()
{
    // Reading the flag clears it, so each finding of damage is dealt with once and calls without
    // damage cost nothing.
    if (!std::exchange(m_damaged, false))
        return;
    int number = 0;
    while (Exists(DamagedCopy(number)))
        ++number;
    const QString copy = DamagedCopy(number);
    const bool moved = MoveEntry(m_path, copy);
    // The journals belong to the old content and do not go with the copy.
    RemoveJournals();
    // Names a copy that exists: after a failed move the earlier value stays.
    if (moved)
        m_setAside = copy;
}

void CUrlHistory::NoteWriteFailure(const QString& reason)
{
    // The latest reason replaces the one before.
    m_writeFailure = reason;
}
