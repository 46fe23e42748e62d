#include "platform/engine/detail/EnginePage.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/engine/ProxySignIn.h"
#include "platform/engine/detail/ScriptDialog.h"
#include "platform/engine/detail/Scripts.h"
#include "platform/kit/SignInDlg.h"

#include <QAuthenticator>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QJsonArray>
#include <QUuid>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineNavigationRequest>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInterceptor>

namespace {

int g_pdfJobs = 0;

// The question that calm-dialogs.js asks when a dialog has come back at once: whether the page is muted. A
// page that learns it can only ask the same.
const QString& MutedQuestion()
{
    static const QString question = QUuid::createUuid().toString(QUuid::Id128);
    return question;
}

QByteArray Fingerprint(const QUrl& address)
{
    return QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha256);
}

// With pictures off, the engine still draws those that it has in a cache. The pages that are saved as
// archives keep theirs, and so have no such filter.
class CPictureFilter : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        if (request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeImage &&
            !CEngine::Instance().GetDownloadControl().testFlag(DownloadFlag::Images))
            request.block(true);
    }
};

} // namespace

CEnginePage::CEnginePage(QWidget& owner) : QWebEnginePage(&CEngine::Instance().WebProfile()), m_owner(owner)
{
    const auto followSoundFlag = [this] {
        setAudioMuted(!CEngine::Instance().GetDownloadControl().testFlag(DownloadFlag::Sounds));
    };
    followSoundFlag();

    // The page's own, because a renderer that the engine starts again after a crash gets none of the
    // profile's.
    scripts().insert(Scripts::Watcher("watch-input"));
    scripts().insert(Scripts::Watcher("watch-external"));
    for (const auto& [name, arguments] :
         {std::pair("offer-external", QJsonArray()), std::pair("calm-title", QJsonArray()),
          std::pair("calm-dialogs", QJsonArray{MutedQuestion()})}) {
        QWebEngineScript script = Scripts::InEveryFrame(name, arguments);
        script.setWorldId(QWebEngineScript::MainWorld);
        scripts().insert(script);
    }
    connect(&CEngine::Instance(), &CEngine::DownloadControlChanged, this, followSoundFlag);
    if (CEngine::Instance().IsWebRtcWithdrawn())
        WithdrawWebRtc();
    else
        connect(&CEngine::Instance(), &CEngine::WebRtcWithdrawn, this, &CEnginePage::WithdrawWebRtc);
    static CPictureFilter pictureFilter;
    setUrlRequestInterceptor(&pictureFilter);

    connect(this, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl& site, QAuthenticator* answer) {
                CSignInDlg dialog(CSignInDlg::Asker::Site, site.host(QUrl::FullyEncoded), m_owner.window());
                SignIn(dialog, *answer);
            });
    connect(this, &QWebEnginePage::proxyAuthenticationRequired, this,
            [this](const QUrl&, QAuthenticator* answer, const QString& proxy) {
                CSignInDlg dialog(CSignInDlg::Asker::Proxy, proxy, m_owner.window());
                SignIn(dialog, *answer);

                // The program's own requests go through the same proxy, and need not ask the user again.
                const QString inForce = ProcessProxy::Current();
                if (!answer->user().isEmpty() && inForce.startsWith(proxy + ':', Qt::CaseInsensitive))
                    CProxySignIn::Remember(inForce, {answer->user(), answer->password()});
            });
    connect(this, &QWebEnginePage::certificateError, this,
            [](QWebEngineCertificateError error) { error.rejectCertificate(); });
    connect(this, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl& origin, Feature feature) {
                setFeaturePermission(origin, feature, PermissionDeniedByUser);
            });
    connect(this, &QWebEnginePage::navigationRequested, this,
            [this](const QWebEngineNavigationRequest& request) {
                if (!request.isMainFrame())
                    return;
                m_lastAsked = request.url();
                // A redirect keeps what began the load; a reload sends again what the document came from.
                using enum QWebEngineNavigationRequest::NavigationType;
                const auto type = request.navigationType();
                if (type != RedirectNavigation)
                    m_formAnswerIsComing =
                        type == FormSubmittedNavigation || (type == ReloadNavigation && m_showsFormAnswer);
            });
    // Downloads come one at a time, and a burst of them is told as one.
    constexpr int RefusalNoticeMs = 500;
    m_refusalNotice.setSingleShot(true);
    m_refusalNotice.setInterval(RefusalNoticeMs);
    connect(&m_refusalNotice, &QTimer::timeout, this, [this] {
        m_refusalTold = true;
        Q_EMIT DownloadsRefused(m_refusedDownloads);
    });

    connect(this, &CEnginePage::Reported, this, [this](const QString& kind) {
        if (kind == "click" && !m_askingDownload)
            AllowDownloadQuestion();
        if (kind == "document") {
            m_showsFormAnswer = std::exchange(m_formAnswerIsComing, false);
            m_scriptDialogCount = 0;
            m_scriptDialogsMuted = false;
            if (std::exchange(m_decodedIsComing, false))
                m_decodedCopies.insert(Fingerprint(history()->currentItem().url()));
            else
                m_originalSource.reset();
        }
    });
}

void CEnginePage::WithdrawWebRtc()
{
    QWebEngineScript script = Scripts::InEveryFrame("withdraw-webrtc");
    script.setWorldId(QWebEngineScript::MainWorld);
    scripts().insert(script);
    runJavaScript(script.sourceCode(), QWebEngineScript::MainWorld);
}

void CEnginePage::EndDialogs()
{
    m_dialogsEnded = true;
    m_refusalNotice.stop();
    for (QDialog* dialog : std::as_const(m_dialogs))
        dialog->reject();
    Q_EMIT Closing();
}

bool CEnginePage::TakeDownloadQuestion()
{
    if (m_dialogsEnded || !std::exchange(m_mayAskDownload, false))
        return false;
    m_askingDownload = true;
    m_refusedDownloads = 0;
    m_refusalTold = false;
    m_refusalNotice.stop();
    return true;
}

void CEnginePage::EndDownloadQuestion()
{
    m_askingDownload = false;
    if (m_refusedDownloads > 0 && !m_refusalTold && !m_dialogsEnded)
        m_refusalNotice.start();
}

void CEnginePage::RefuseDownload()
{
    ++m_refusedDownloads;
    if (!m_askingDownload && !m_refusalTold && !m_dialogsEnded && !m_refusalNotice.isActive())
        m_refusalNotice.start();
}

void CEnginePage::AllowDownloadQuestion()
{
    m_mayAskDownload = true;
}

bool CEnginePage::IsDecodedCopy(const QUrl& entry) const
{
    return entry.scheme() == "data" && m_decodedCopies.contains(Fingerprint(entry));
}

void CEnginePage::ShowDecoded(const QByteArray& source, const QByteArray& content, const QString& type)
{
    m_originalSource = source;
    m_decodedIsComing = true;
    setContent(content, type, url());
}

// A muted page may go on calling in a loop, so each call costs no more than the question whether it is muted.
void CEnginePage::javaScriptAlert(const QUrl& origin, const QString& text)
{
    if (m_scriptDialogsMuted || m_dialogsEnded)
        return;
    bool suppress = false;
    Q_EMIT MessageShowing(text, suppress);
    if (suppress)
        return;
    CScriptDialog dialog(CScriptDialog::Kind::Alert, origin, text, m_owner.window());
    RunScriptDialog(dialog);
}

bool CEnginePage::javaScriptConfirm(const QUrl& origin, const QString& text)
{
    if (m_scriptDialogsMuted || m_dialogsEnded)
        return false;
    CScriptDialog dialog(CScriptDialog::Kind::Confirm, origin, text, m_owner.window());
    return RunScriptDialog(dialog);
}

bool CEnginePage::javaScriptPrompt(const QUrl& origin, const QString& text, const QString& proposal,
                                   QString* result)
{
    if (text == MutedQuestion()) {
        if (!m_scriptDialogsMuted)
            return false;
        *result = text;
        return true;
    }
    if (m_scriptDialogsMuted || m_dialogsEnded)
        return false;
    CScriptDialog dialog(CScriptDialog::Kind::Prompt, origin, text, m_owner.window());
    dialog.SetAnswer(proposal);
    if (!RunScriptDialog(dialog))
        return false;
    *result = dialog.Answer();
    return true;
}

void CEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                           int line, const QString& source)
{
    // The console is the only place where the engine tells of mixed content. A page that fakes the
    // message gains nothing: it can only make itself look less secure.
    if (const auto report = Scripts::ReadReport(message))
        Q_EMIT Reported(report->value("kind").toString(), *report);
    else if (message.startsWith("Mixed Content:"))
        Q_EMIT MixedContentSeen();
    else if (level == ErrorMessageLevel && message.startsWith("Uncaught"))
        Q_EMIT ScriptError(message, source, line);
}

QStringList CEnginePage::chooseFiles(FileSelectionMode mode, const QStringList& oldFiles, const QStringList&)
{
    QFileDialog dialog(m_owner.window());
    switch (mode) {
    case FileSelectOpen:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case FileSelectOpenMultiple:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case FileSelectUploadFolder:
        dialog.setFileMode(QFileDialog::Directory);
        break;
    case FileSelectSave:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.selectFile(QFileInfo(oldFiles.value(0)).fileName());
        break;
    }
    return RunDialog(dialog) ? dialog.selectedFiles() : QStringList();
}

void CEnginePage::MakePdf(const QPageLayout& layout, const QPageRanges& ranges,
                          std::function<void(const QByteArray&)> done)
{
    ++m_pdfJobs;
    ++g_pdfJobs;
    const auto count = [this] {
        --m_pdfJobs;
        Q_EMIT PdfEnded();
    };
    const auto pending = std::make_shared<bool>(true);
    const auto finish = [this, count, pending, done = std::move(done)](const QByteArray& pdf) {
        if (!std::exchange(*pending, false))
            return;
        --g_pdfJobs;
        done(pdf);
        // Queued, because the answer may come from the page's destructor.
        QMetaObject::invokeMethod(this, count, Qt::QueuedConnection);
    };
    // The engine does not always answer when the renderer dies.
    connect(this, &QWebEnginePage::renderProcessTerminated, this, [finish] { finish({}); });
    printToPdf(finish, layout, ranges);
}

bool CEnginePage::IsAnyMakingPdf()
{
    return g_pdfJobs > 0;
}

bool CEnginePage::RunDialog(QDialog& dialog)
{
    if (m_dialogsEnded)
        return false;
    Q_EMIT DialogOpening();
    if (m_dialogsEnded) // the page has been closed meanwhile
        return false;
    m_dialogs.append(&dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_dialogs.removeOne(&dialog);
    Q_EMIT DialogEnded(accepted);
    return accepted;
}

// The dialogs are modal, so a page that shows them in a loop would lock the user out of the browser.
bool CEnginePage::RunScriptDialog(CScriptDialog& dialog)
{
    if (m_scriptDialogsMuted)
        return false;
    if (m_scriptDialogCount++ > 0)
        dialog.OfferToMute();
    const bool accepted = RunDialog(dialog);
    m_scriptDialogsMuted = dialog.IsMuteChosen();
    return accepted;
}

void CEnginePage::SignIn(CSignInDlg& dialog, QAuthenticator& authenticator)
{
    if (RunDialog(dialog)) {
        authenticator.setUser(dialog.User());
        authenticator.setPassword(dialog.Password());
    } else {
        authenticator = QAuthenticator();
    }
}
