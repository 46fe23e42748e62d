#include "platform/engine/detail/ArchivePage.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/Profile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/ProxySignIn.h"

#include <QAuthenticator>
#include <QFileInfo>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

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
}

// The base class still raises signals while it goes.
CArchivePage::~CArchivePage()
{
    blockSignals(true);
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
void CArchivePage::End(const QByteArray& archive)
{
    if (!m_wasVisited)
        profile()->clearVisitedLinks({m_address, url()});
    Q_EMIT Ended(archive);
    blockSignals(true);
}
