#include "platform/engine/BrowsingData.h"

#include "platform/desktop/Files.h"
#include "platform/engine/UrlHistory.h"

#include <QDir>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

void ClearedFiles::Remove() const
{
    DeleteDirectoryTree(cacheFolder);
    if (storageFolder.isEmpty() || storagePatterns.isEmpty())
        return;
    for (const QFileInfo& entry : QDir(storageFolder).entryInfoList(storagePatterns))
        DeleteDirectoryTree(entry.filePath());
}

CBrowsingData::CBrowsingData(QWebEngineProfile& profile, CUrlHistory& history)
    : m_profile(profile), m_history(history), m_cleared{.storageFolder = profile.persistentStoragePath()}
{
    connect(profile.cookieStore(), &QWebEngineCookieStore::cookieAdded, this, [this] {
        if (!m_shuttingDown)
            m_noCookieWanted = false;
    });
}

void CBrowsingData::ClearCookies()
{
    m_profile.cookieStore()->deleteAllCookies();
    m_noCookieWanted = true;
}

void CBrowsingData::ClearCache()
{
    if (!m_shuttingDown)
        m_profile.clearHttpCache();
    m_cleared.cacheFolder = m_profile.cachePath();
    m_cleared.storagePatterns << "Code Cache"
                              << "Service Worker"
                              << "blob_storage";
}

void CBrowsingData::ClearHistory()
{
    m_history.Clear();
    m_profile.clearAllVisitedLinks();
    m_cleared.storagePatterns << "Favicons*"
                              << "History*"
                              << "Network Persistent State"
                              << "Reporting and NEL*"
                              << "Session Storage";
    if (m_shuttingDown)
        m_cleared.storagePatterns << "Visited Links";
}

ClearedFiles CBrowsingData::Cleared() const
{
    ClearedFiles files = m_cleared;
    if (m_noCookieWanted)
        files.storagePatterns << "Cookies*";
    return files;
}
