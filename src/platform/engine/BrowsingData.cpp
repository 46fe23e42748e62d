/*
 * Clears cookies, cache or history in the running engine and gathers the files on disk that this
 * makes obsolete. Each clearing adds its name patterns to one list and writes the list, as it then
 * stands, into a profile section. Remove() deletes what is listed and empties the section, while
 * RemoveRemembered() rebuilds a list from the section and puts it through the same removal.
 */
#include "platform/engine/BrowsingData.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Profile.h"
#include "platform/engine/History.h"

#include <QDir>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace {

constexpr auto PendingSection = "pendingremoval";
// Where the engine keeps its profiles, in our program folder and in our cache.
constexpr auto EngineFolder = "/QtWebEngine";

// A remembered pattern counts only if it equals an entry of these four lists, so one renamed here
// is ignored when an earlier run wrote it down.
const QStringList SiteData{"Local Storage", "Session Storage", "IndexedDB",    "Service Worker", "WebStorage",
                           "databases",     "File System",     "blob_storage", "shared_proto_db"};
const QStringList CacheData{"Code Cache", "Service Worker", "blob_storage"};
const QStringList HistoryData{"Favicons*",          "History*",        "Network Persistent State",
                              "Reporting and NEL*", "Session Storage", "Visited Links"};
const QStringList CookieData{"Cookies*"};

bool IsBelow(const QString& path, const QString& folder)
{
    // The added slash keeps out a sibling such as "/QtWebEngineOld", and the folder itself.
    return QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + '/') && !path.contains("/../");
}

} // namespace

void ClearedFiles::Remember() const
{
    if (cacheFolder.isEmpty() && storagePatterns.isEmpty()) {
        Profile::ReplaceSection(Store::Web, PendingSection, {});
        return;
    }
    Profile::ReplaceSection(
        Store::Web, PendingSection,
        {{"cache", cacheFolder}, {"storage", storageFolder}, {"patterns", storagePatterns.join('\n')}});
}

// What the file says is checked, since the user may have written it: nothing goes outside our own folders,
// and only the engine's own entries.
void ClearedFiles::RemoveRemembered()
{
    const Profile::Section pending = Profile::ReadSection(Store::Web, PendingSection);
    if (pending.isEmpty())
        return;
    ClearedFiles files;
    if (IsBelow(pending.value("cache"), Folders::Cache() + EngineFolder))
        files.cacheFolder = pending.value("cache");
    if (IsBelow(pending.value("storage"), Folders::Program() + EngineFolder)) {
        files.storageFolder = pending.value("storage");
        const QStringList known = SiteData + CacheData + HistoryData + CookieData;
        for (const QString& pattern : pending.value("patterns").split('\n', Qt::SkipEmptyParts)) {
            if (known.contains(pattern))
                files.storagePatterns.append(pattern);
        }
    }
    files.Remove();
}

void ClearedFiles::Remove() const
{
    DeleteDirectoryTree(cacheFolder);
    // Both tests matter: QDir takes an empty path for the working directory, and an empty list of
    // name filters matches every entry.
    if (!storageFolder.isEmpty() && !storagePatterns.isEmpty()) {
        const auto everyKind = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QFileInfo& entry : QDir(storageFolder).entryInfoList(storagePatterns, everyKind))
            DeleteDirectoryTree(entry.filePath());
    }
    // Comes last, so that a removal cut short is still written down for the next start.
    Profile::ReplaceSection(Store::Web, PendingSection, {});
}

CBrowsingData::CBrowsingData(QWebEngineProfile& profile, CHistory& history)
    : m_profile(profile), m_history(history), m_cleared{.storageFolder = profile.persistentStoragePath()}
{
    // A cookie set after a clearing is wanted, so Cleared() must stop listing the cookie files.
    // The exchange makes only the first such cookie rewrite the section.
    connect(profile.cookieStore(), &QWebEngineCookieStore::cookieAdded, this, [this] {
        if (!m_shuttingDown && std::exchange(m_noCookieWanted, false))
            Cleared().Remember();
    });
}

void CBrowsingData::ClearCookies()
{
    m_profile.cookieStore()->deleteAllCookies();
    m_noCookieWanted = true;
    m_cleared.storagePatterns << SiteData;
    Cleared().Remember();
}

void CBrowsingData::ClearCache()
{
    if (!m_shuttingDown)
        m_profile.clearHttpCache();
    m_cleared.cacheFolder = m_profile.cachePath();
    m_cleared.storagePatterns << CacheData;
    Cleared().Remember();
}

void CBrowsingData::ClearHistory()
{
    m_history.Clear();
    m_profile.clearAllVisitedLinks();
    m_cleared.storagePatterns << HistoryData;
    // Links visited after this belong to the file that the engine goes on using, so it is kept
    // unless the user has stopped browsing.
    if (!m_shuttingDown)
        m_cleared.storagePatterns.removeOne("Visited Links");
    Cleared().Remember();
}

ClearedFiles CBrowsingData::Cleared() const
{
    ClearedFiles files = m_cleared;
    if (m_noCookieWanted)
        files.storagePatterns << CookieData;
    // Clearings add up and their lists overlap: cookies, then cache, give 9 + 3 patterns and
    // "Cookies*", of which 11 remain.
    files.storagePatterns.removeDuplicates();
    return files;
}
