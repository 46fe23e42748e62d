// The web engine of the process, with the one persistent profile that all pages share.
#pragma once

#include "platform/engine/DownloadControl.h"

#include <QObject>
#include <QVersionNumber>

#include <memory>

class CRouteGate;
class CRequestFilter;
class CBrowsingData;
class CHistory;
class QWebEngineProfile;

QVersionNumber GetBrowserEngineVersion();

// There is one at a time, and it outlives every CBrowserControl.
class CEngine : public QObject
{
    Q_OBJECT

public:
    // Must run before the QApplication is constructed.
    static void PrepareProcess();
    static CEngine& Instance();
    static bool Exists();

    CEngine();
    ~CEngine() override;

    // Acts on what pages load from now on.
    void SetDownloadControl(DownloadControl flags);
    DownloadControl GetDownloadControl() const { return m_downloadControl; }

    // A proxy has come into force. In a run that began without one, WebRTC would go around it, so pages lose
    // WebRTC for the rest of the run.
    void OnProxyInForce();
    bool IsWebRtcWithdrawn() const { return m_webRtcWithdrawn; }

    // Stores the choice too, where IsOnline() finds it.
    void SetOffline(bool offline);

    // Lets the engine work until the first page's request of the run has left, or `longestMs` have passed.
    // The engine hands each request to this thread before it goes, behind what is queued here already: a
    // window shown at once would hold the first request back for as long as its first painting takes.
    void AwaitFirstPageRequest(int longestMs);

    CHistory& History() { return *m_history; }
    CBrowsingData& BrowsingData() { return *m_browsingData; }

    // For the other classes of this folder.
    QWebEngineProfile& WebProfile() { return *m_profile; }
    CRouteGate& RouteGate() { return *m_routeGate; }

Q_SIGNALS:
    void DownloadControlChanged();
    void WebRtcWithdrawn();

private:
    DownloadControl m_downloadControl;
    bool m_webRtcProxied = false;
    bool m_webRtcWithdrawn = false;
    std::unique_ptr<CRequestFilter> m_filter;
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<CHistory> m_history;
    std::unique_ptr<CBrowsingData> m_browsingData;
    std::unique_ptr<CRouteGate> m_routeGate;
};
