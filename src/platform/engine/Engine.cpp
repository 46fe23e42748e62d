#include "platform/engine/Engine.h"

#include "platform/desktop/Folders.h"
#include "platform/desktop/System.h"
#include "platform/engine/BrowsingData.h"
#include "platform/engine/History.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/WebSettings.h"
#include "platform/engine/detail/Downloads.h"
#include "platform/engine/detail/RequestFilter.h"
#include "platform/engine/detail/RouteGate.h"
#include "platform/engine/detail/Scripts.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

CEngine* g_engine = nullptr;

QString AcceptedLanguages()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return "en-US,en;q=0.9";
    const QString name = locale.name().replace('_', '-');
    return name + ',' + name.section('-', 0, 0) + ";q=0.9";
}

// A named profile is persistent. The organisation and application names put its storage into the program
// folder, and its cache into ours.
std::unique_ptr<QWebEngineProfile> NewProfile(bool webRtcProxied)
{
    ClearedFiles::RemoveRemembered();

    // The engine has no setting for these, only switches that it reads when its first profile is made.
    constexpr auto Switches = "QTWEBENGINE_CHROMIUM_FLAGS";
    if (!Profile::Read(WebSettings::Animations))
        qputenv(Switches, qgetenv(Switches) + " --blink-settings=imageAnimationPolicy=2");
    // WebRTC sends its UDP straight to the network, around an HTTP proxy, and gives the page the public
    // address that a STUN server saw. This keeps it to paths through the proxy, over TCP. The names that
    // stand for local addresses are then of no use, and their responder would join a multicast group on every
    // link.
    if (webRtcProxied) {
        // The engine takes the last of two lists of features, so one that is there already gets ours.
        constexpr QByteArrayView FeatureSwitch = "--disable-features=";
        QByteArray switches =
            qgetenv(Switches) + " --force-webrtc-ip-handling-policy=disable_non_proxied_udp";
        if (const qsizetype list = switches.lastIndexOf(FeatureSwitch); list >= 0)
            switches.insert(list + FeatureSwitch.size(), "WebRtcHideLocalIpsWithMdns,");
        else
            switches += " " + FeatureSwitch.toByteArray() + "WebRtcHideLocalIpsWithMdns";
        qputenv(Switches, switches);
    }
    return std::make_unique<QWebEngineProfile>("Default");
}

void StopMedia(QWebEngineScriptCollection& scripts, const QString& element, bool stop)
{
    QWebEngineScript script = Scripts::InEveryFrame("stop-media", {element});
    script.setName("stop-" + element);
    scripts.remove(script);
    if (stop)
        scripts.insert(script);
}

} // namespace

QVersionNumber GetBrowserEngineVersion()
{
    return QVersionNumber::fromString(QLatin1StringView(qWebEngineChromiumVersion()));
}

void CEngine::PrepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // The sandbox refuses to start as root. Everybody else keeps it.
    if (IsSuperuser())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

CEngine& CEngine::Instance()
{
    Q_ASSERT(g_engine);
    return *g_engine;
}

bool CEngine::Exists()
{
    return g_engine != nullptr;
}

CEngine::CEngine()
    : m_webRtcProxied(!ProcessProxy::Current().isEmpty()), m_filter(std::make_unique<CRequestFilter>()),
      m_profile(NewProfile(m_webRtcProxied))
{
    g_engine = this;
    m_history = std::make_unique<CHistory>(Folders::Program() + "/History.sqlite");
    m_browsingData = std::make_unique<CBrowsingData>(*m_profile, *m_history);
    m_routeGate = std::make_unique<CRouteGate>(*m_profile);
    m_filter->SetOffline(!IsOnline());
    m_profile->setUrlRequestInterceptor(m_filter.get());
    m_profile->setHttpAcceptLanguage(AcceptedLanguages());
    m_profile->settings()->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    m_profile->settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    // Without a proxy, WebRTC names the machine by mDNS names and uses the interface of the default route
    // only, so that a page learns none of the local addresses.
    m_profile->settings()->setAttribute(QWebEngineSettings::WebRTCPublicInterfacesOnly, true);
    m_profile->settings()->setUnknownUrlSchemePolicy(
        QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    connect(m_profile.get(), &QWebEngineProfile::downloadRequested, this, &OfferDownload);
}

CEngine::~CEngine()
{
    m_routeGate.reset();
    m_profile.reset();
    m_browsingData->Cleared().Remove();
    g_engine = nullptr;
}

void CEngine::SetDownloadControl(DownloadControl flags)
{
    QWebEngineSettings* settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::AutoLoadImages, flags.testFlag(DownloadFlag::Images));
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, !flags.testFlag(DownloadFlag::NoScripts));
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, !flags.testFlag(DownloadFlag::NoActiveX));
    StopMedia(*m_profile->scripts(), "video", !flags.testFlag(DownloadFlag::Videos));
    StopMedia(*m_profile->scripts(), "audio", !flags.testFlag(DownloadFlag::Sounds));
    m_filter->SetDownloadControl(flags);
    m_downloadControl = flags;
    Q_EMIT DownloadControlChanged();
}

void CEngine::OnProxyInForce()
{
    if (m_webRtcProxied || m_webRtcWithdrawn)
        return;
    m_webRtcWithdrawn = true;
    Q_EMIT WebRtcWithdrawn();
}

void CEngine::AwaitFirstPageRequest(int longestMs)
{
    if (m_filter->HasPassedPageRequest())
        return;
    QEventLoop loop;
    connect(m_filter.get(), &CRequestFilter::PageRequested, &loop, &QEventLoop::quit);
    QTimer::singleShot(longestMs, &loop, &QEventLoop::quit);
    // What the user or another program sends waits for the window.
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void CEngine::SetOffline(bool offline)
{
    Profile::Write(WebSettings::Offline, offline);
    m_filter->SetOffline(offline);

    // An engine that sends nothing cannot have taken up a change of proxy.
    if (!offline)
        m_routeGate->OnRouteChanged();
}
