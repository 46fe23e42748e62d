// Removes what the engine has stored of the user's browsing.
#pragma once

#include <QObject>
#include <QStringList>

class CHistory;
class QWebEngineProfile;

// The engine's files that a clearing has made obsolete.
struct ClearedFiles
{
    QString cacheFolder; // empty when the cache stays
    QString storageFolder;
    QStringList storagePatterns;

    void Remove() const;

    // Until they are removed, they are also written down, so that a crash or a kill does not keep them: the
    // next start removes them before the engine opens its storage.
    void Remember() const;
    static void RemoveRemembered();
};

// The engine clears in its own time and never says when it has finished, so the files concerned are also
// removed once it has let go of them.
class CBrowsingData : public QObject
{
public:
    CBrowsingData(QWebEngineProfile& profile, CHistory& history);

    // The cookies, and all that sites keep of their own: local and session storage, IndexedDB, caches and
    // service workers. Sites can read the latter until the program ends.
    void ClearCookies();
    void ClearCache();
    // Our history, and the engine's visited links and notes about hosts.
    void ClearHistory();

    // The user has stopped browsing: no cookie that arrives after a clearing is worth keeping.
    void BeginShutdown() { m_shuttingDown = true; }
    ClearedFiles Cleared() const;

private:
    QWebEngineProfile& m_profile;
    CHistory& m_history;
    ClearedFiles m_cleared;
    bool m_noCookieWanted = false; // they were cleared, and none has been set since
    bool m_shuttingDown = false;
};
