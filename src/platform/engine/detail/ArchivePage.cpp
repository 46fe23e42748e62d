#include "platform/engine/detail/ArchivePage.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Profile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/ProxySignIn.h"

#include <QAuthenticator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWebEngineCookieStore>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// More than any page that a person reads; the engine has held all of it in memory once already.
constexpr qint64 LargestArchive = 512 * 1024 * 1024;

constexpr StringSetting ArchiveUser{"archive", "user", "Wayfarer Browser"};
constexpr StringSetting ArchivePassword{"archive", "password", "Brisk elm"};

void Answer(QAuthenticator& authenticator, const Credentials& credentials)
{
    authenticator.setUser(credentials.user);
    authenticator.setPassword(credentials.password);
}

class CHostRecorder : public QWebEngineUrlRequestInterceptor
{
public:
    explicit CHostRecorder(QSet<QString>& hosts) : m_hosts(hosts) {}

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        m_hosts.insert(request.requestUrl().host().toLower());
    }

private:
    QSet<QString>& m_hosts;
};

bool IsOnOneOf(const QNetworkCookie& cookie, const QSet<QString>& hosts)
{
    const QString domain = cookie.domain().toLower().remove(QRegularExpression(R"(\A\.)"));
    return std::any_of(hosts.begin(), hosts.end(), [&domain](const QString& host) {
        return host == domain || host.endsWith('.' + domain);
    });
}

QByteArray ChangeKey(const QNetworkCookie& cookie, bool added)
{
    return (added ? '+' : '-') + cookie.toRawForm();
}

QUrl OriginOf(const QNetworkCookie& cookie)
{
    return QUrl((cookie.isSecure() ? "https://" : "http://") +
                cookie.domain().remove(QRegularExpression(R"(\A\.)")));
}

} // namespace

CArchivePage::CArchivePage(std::chrono::milliseconds stallTimeout, std::chrono::milliseconds deadline)
    : QWebEnginePage(&CEngine::Instance().WebProfile()), m_folder(Folders::Temporary() + "/archive")
{
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings()->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings()->setAttribute(QWebEngineSettings::AutoLoadImages, true);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    setAudioMuted(true);

    m_stallTimer.setInterval(stallTimeout);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { End(); });
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(deadline);
    connect(&m_deadline, &QTimer::timeout, this, [this] { End(); });
    connect(this, &QWebEnginePage::loadProgress, &m_stallTimer, qOverload<>(&QTimer::start));
    connect(this, &QWebEnginePage::loadFinished, this, &CArchivePage::OnLoadFinished);
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [this] { End(); });
    connect(this, &QWebEnginePage::authenticationRequired, this, &CArchivePage::SignInToSite);
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this, &CArchivePage::SignInToProxy);
    connect(profile(), &QWebEngineProfile::downloadRequested, this, &CArchivePage::OnDownloadRequested);

    // The loads send the user's cookies, as the user's own would, but what they set is no cookie of the
    // user's: a site that the user never opened could leave one that follows the user about.
    m_hostRecorder = std::make_unique<CHostRecorder>(m_hosts);
    setUrlRequestInterceptor(m_hostRecorder.get());
    connect(profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie& cookie) { KeepCookieChange(cookie, true); });
    connect(profile()->cookieStore(), &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie& cookie) { KeepCookieChange(cookie, false); });
}

// The base class still raises signals while it goes.
CArchivePage::~CArchivePage()
{
    UndoCookieChanges();
    blockSignals(true);
}

void CArchivePage::KeepCookieChange(const QNetworkCookie& cookie, bool added)
{
    if (m_address.isValid() && !m_ending)
        m_cookieChanges.append({cookie, added});
}

// Each cookie that the loads touched is put back as it was before the first of them: a cookie that they
// replaced or removed comes back, and one that they set goes. A page of the user's that sets a cookie on the
// same site meanwhile loses that change too.
void CArchivePage::UndoCookieChanges()
{
    QWebEngineCookieStore& store = *profile()->cookieStore();
    disconnect(&store, nullptr, this, nullptr);
    QHash<QByteArray, std::pair<std::optional<QNetworkCookie>, std::optional<QNetworkCookie>>> touched;
    QList<QByteArray> order;
    for (const auto& [cookie, added] : std::as_const(m_cookieChanges)) {
        if (!IsOnOneOf(cookie, m_hosts))
            continue;
        const QByteArray identity =
            cookie.name() + ';' + cookie.domain().toUtf8() + ';' + cookie.path().toUtf8();
        auto entry = touched.find(identity);
        if (entry == touched.end()) {
            entry = touched.insert(identity, {});
            order.append(identity);
            if (!added)
                entry->first = cookie; // as it was
        }
        entry->second = added ? std::optional(cookie) : std::nullopt; // as it is
    }
    m_cookieChanges.clear();
    for (const QByteArray& identity : std::as_const(order)) {
        const auto& [before, now] = touched[identity];
        if (now) {
            m_undoing.insert(ChangeKey(*now, false));
            store.deleteCookie(*now, OriginOf(*now));
        }
        if (before) {
            m_undoing.insert(ChangeKey(*before, true));
            store.setCookie(*before, OriginOf(*before));
        }
    }
}

void CArchivePage::Archive(const QUrl& address)
{
    m_address = address;
    m_wasVisited = profile()->visitedLinksContainsUrl(address);
    m_stallTimer.start();
    m_deadline.start();
    if (m_folder.isValid())
        load(address);
    else
        End();
}

// A page that refreshes itself must hold still while it is saved.
bool CArchivePage::acceptNavigationRequest(const QUrl&, NavigationType, bool)
{
    return !m_saving;
}

void CArchivePage::OnLoadFinished(bool loaded)
{
    if (m_saving)
        return;
    m_saving = loaded;
    if (loaded)
        save(ArchivePath(), QWebEngineDownloadRequest::MimeHtmlSaveFormat);
    else
        End();
}

void CArchivePage::OnDownloadRequested(QWebEngineDownloadRequest* download)
{
    if (download->page() != this || !download->isSavePageDownload())
        return;
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download] {
        const bool complete = download->state() == QWebEngineDownloadRequest::DownloadCompleted &&
                              QFileInfo(ArchivePath()).size() <= LargestArchive;
        End(complete ? ReadFile(ArchivePath()).value_or(QByteArray()) : QByteArray());
    });
}

void CArchivePage::SignInToSite(const QUrl& site, QAuthenticator* answer)
{
    if (IsFirstQuestionOf(site.authority() + ' ' + answer->realm()))
        Answer(*answer, {Profile::Read(ArchiveUser), Profile::Read(ArchivePassword)});
    else
        *answer = QAuthenticator();
}

void CArchivePage::SignInToProxy(const QUrl&, QAuthenticator* answer, const QString& proxyHost)
{
    // The proxy in force may be another one by now.
    const QString proxy = ProcessProxy::Current();
    const Credentials known = CProxySignIn::Known(proxy);
    const bool inForce = proxy.startsWith(proxyHost + ':', Qt::CaseInsensitive);
    if (inForce && !known.user.isEmpty() && IsFirstQuestionOf(proxy)) {
        Answer(*answer, known);
    } else {
        m_refusingProxy = proxy;
        *answer = QAuthenticator();
    }
}

// Whoever asks again has refused our answer.
bool CArchivePage::IsFirstQuestionOf(const QString& asker)
{
    const bool first = !m_askers.contains(asker);
    m_askers.insert(asker);
    return first;
}

QString CArchivePage::ArchivePath() const
{
    return m_folder.filePath("page.mht");
}

// The user has not seen this page: links to it must not look visited.
// The next load must not start before the store has taken the cookies back, or it would send them.
void CArchivePage::End(const QByteArray& archive)
{
    if (m_ending)
        return;
    m_ending = true;
    m_stallTimer.stop();
    m_deadline.stop();
    if (!m_wasVisited)
        profile()->clearVisitedLinks({m_address, url()});
    const auto finish = [this, archive] {
        disconnect(profile()->cookieStore(), nullptr, this, nullptr);
        Q_EMIT Ended(archive);
        blockSignals(true);
    };
    UndoCookieChanges();
    if (m_undoing.isEmpty())
        return finish();
    const auto echo = [this, finish](const QNetworkCookie& cookie, bool added) {
        m_undoing.remove(ChangeKey(cookie, added));
        if (m_undoing.isEmpty())
            finish();
    };
    QWebEngineCookieStore* store = profile()->cookieStore();
    connect(store, &QWebEngineCookieStore::cookieAdded, this,
            [echo](const QNetworkCookie& c) { echo(c, true); });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this,
            [echo](const QNetworkCookie& c) { echo(c, false); });
    constexpr int LongestUndoMs = 2000;
    QTimer::singleShot(LongestUndoMs, this, [this, finish] {
        if (!m_undoing.isEmpty()) {
            m_undoing.clear();
            finish();
        }
    });
}
