#include "platform/engine/BrowsingData.h"

#include "platform/desktop/Files.h"
#include "platform/engine/UrlHistory.h"

#include <QDir>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

CBrowsingData::CBrowsingData(QWebEngineProfile& profile, CUrlHistory& history)
    : m_profile(profile), m_history(history), m_storageFolder(profile.persistentStoragePath())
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
    m_clearedCache = m_profile.cachePath();
    m_clearedPatterns << "Code Cache"
                      << "Service Worker"
                      << "blob_storage";
}

void CBrowsingData::ClearHistory()
{
    m_history.Clear();
    m_profile.clearAllVisitedLinks();
    m_clearedPatterns << "Favicons*"
                      << "History*"
                      << "Network Persistent State"
                      << "Reporting and NEL*"
                      << "Session Storage";
    if (m_shuttingDown)
        m_clearedPatterns << "Visited Links";
}

void CBrowsingData::RemoveClearedFiles() const
{
    DeleteDirectoryTree(m_clearedCache);
    QStringList patterns = m_clearedPatterns;
    if (m_noCookieWanted)
        patterns << "Cookies*";
    if (patterns.isEmpty() || m_storageFolder.isEmpty())
        return;
    for (const QFileInfo& entry : QDir(m_storageFolder).entryInfoList(patterns))
        DeleteDirectoryTree(entry.filePath());
}
