#include "platform/engine/BrowserControl.h"

#include "platform/engine/Address.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TravelLog.h"
#include "platform/engine/WebSettings.h"
#include "platform/engine/detail/ContextMenu.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/engine/detail/EngineView.h"
#include "platform/engine/detail/RouteGate.h"
#include "platform/engine/detail/VisitRecorder.h"
#include "platform/kit/PlainText.h"

#include <QLabel>
#include <QPointer>
#include <QStackedLayout>
#include <QTimer>
#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>

namespace {

constexpr int FullProgress = 100;
// A script can change the address a thousand times a second, and each change costs the address box, the
// history and the stored pages.
constexpr int LocationIntervalMs = 250;

// Encoded, an address is one line that reads the same when it is loaded again.
QString TextOf(const QUrl& url)
{
    return url.isEmpty() ? QString(BlankAddress) : url.toString(QUrl::FullyEncoded);
}

// The engine loads these into a new window by itself. A window opened on any other keeps the document that
// it was made with, which its opener may write into.
bool LoadsInNewWindow(const QUrl& url)
{
    static const QStringList keepTheirDocument{"about", "javascript", "data"};
    return !url.isEmpty() && !keepTheirDocument.contains(url.scheme());
}

} // namespace

CBrowserControl::CBrowserControl(QWidget* parent)
    : QWidget(parent), m_page(std::make_unique<CEnginePage>(*this)), m_view(std::make_unique<CEngineView>()),
      m_locationHeld(LocationIntervalMs, [this] {
          Q_EMIT LocationChange();
          Q_EMIT SetSecureLockIcon(GetSecurityLevel());
      })
{
    m_view->setPage(m_page.get());
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view.get(), &QWidget::customContextMenuRequested, this, &CBrowserControl::ShowContextMenu);

    auto* stack = new QStackedLayout(this);
    stack->addWidget(m_view.get());
    setFocusProxy(m_view.get());

    ConnectPage();
    new CVisitRecorder(*this);
}

CBrowserControl::~CBrowserControl()
{
    m_closed = true;
    m_page->disconnect(this);
    // What works on this page, such as a link check, is its child and may speak to the page as it ends.
    // QWidget deletes its children only once this class is gone, so they go here, while the page is whole.
    for (const QPointer<QObject>& child : QList<QPointer<QObject>>(children().begin(), children().end())) {
        if (child && !child->isWidgetType() && !qobject_cast<QLayout*>(child))
            delete child;
    }
}

void CBrowserControl::ConnectPage()
{
    const CEnginePage* page = m_page.get();
    connect(page, &CEnginePage::loadingChanged, this, &CBrowserControl::OnLoadingChanged);
    connect(page, &CEnginePage::Reported, this, &CBrowserControl::OnReport);
    connect(page, &CEnginePage::newWindowRequested, this, &CBrowserControl::OnNewWindowRequested);
    connect(page, &CEnginePage::DialogEnded, this, &CBrowserControl::OnDialogEnded);
    connect(page, &CEnginePage::PdfEnded, this, [this] {
        if (m_closed && !m_page->IsInUse())
            DeleteSoon();
    });
    connect(page, &CEnginePage::windowCloseRequested, this, &CBrowserControl::WindowClosing);
    connect(page, &CEnginePage::titleChanged, this, &CBrowserControl::TitleChange);
    // The engine also reports the end of a hover that never began, as when a page first shows under the
    // pointer, and that would wipe what a command has just said.
    connect(page, &CEnginePage::linkHovered, this, [this](const QString& address) {
        if (std::exchange(m_hoveringLink, !address.isEmpty()) || !address.isEmpty())
            Q_EMIT StatusTextChange(address);
    });
    connect(page, &CEnginePage::ScriptError, this, &CBrowserControl::ScriptError);
    connect(page, &CEnginePage::MessageShowing, this, &CBrowserControl::MessageShowing);
    connect(page, &CEnginePage::DialogOpening, this, &CBrowserControl::DialogOpening);
    connect(page, &CEnginePage::DownloadsRefused, this, &CBrowserControl::DownloadsRefused);
    // The dialog is modal, so a page that asks again and again would lock the user out of the browser.
    connect(page, &CEnginePage::printRequested, this, [this] {
        if (std::exchange(m_mayPrint, false))
            Q_EMIT PrintRequested();
    });
    connect(page, &CEnginePage::urlChanged, this, [this] {
        OnMaybeCommitted();
        m_locationHeld.Request();
    });
    connect(page, &CEnginePage::loadProgress, this, [this](int progress) {
        if (IsNavigating())
            Q_EMIT ProgressChange(progress, FullProgress);
    });
    connect(page, &CEnginePage::MixedContentSeen, this, [this] {
        m_mixedContent = true;
        Q_EMIT SetSecureLockIcon(GetSecurityLevel());
    });
    connect(page, &CEnginePage::renderProcessTerminated, this,
            [this] { ShowFailure(tr("This page has stopped working. Refresh it to try again.")); });
}

void CBrowserControl::Close()
{
    m_closed = true;
    hide();
    blockSignals(true);
    m_page->EndDialogs();
    if (!m_page->IsInUse())
        DeleteSoon();
}

// The engine announces a download with a pointer to its page, which it does not clear when the page goes: a
// download that a page began just before it closed would be announced with a page that is gone, and asking
// for that page ends the program. A closed page is frozen, so that it begins nothing more, and kept for a
// while, refusing what comes.
void CBrowserControl::DeleteSoon()
{
    constexpr int DownloadsArrivedMs = 2000;
    if (std::exchange(m_deleting, true))
        return;
    if (!m_page->isVisible())
        m_page->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
    QTimer::singleShot(DownloadsArrivedMs, this, &QObject::deleteLater);
}

void CBrowserControl::Navigate(const QString& address)
{
    // What the user opens may well be a file.
    m_page->AllowDownloadQuestion();
    const QUrl url = ResolveAddress(address);
    if (!url.isValid()) {
        BeginLoad();
        m_unopenedAddress = address;
        ShowFailure(tr("\"%1\" is not an address.").arg(address));
    } else if (m_unused && url == QUrl(BlankAddress)) {
        // A new control is blank as it is. Loading that would only cost time and leave a Back entry.
        ShowOwnBlank();
    } else if (m_unused && url.scheme() == "javascript") {
        // The script runs in the blank document, and no load is reported for it. What it writes or opens
        // is reported as ever.
        ShowOwnBlank();
        m_unused = false;
        StartWhenRouted([this, url] { m_page->load(url); });
    } else {
        if (!StaysInDocument(url)) {
            m_requestedAddress = TextOf(url);
            BeginLoad();
        }
        m_unused = false;
        StartWhenRouted([this, url] { m_page->load(url); });
    }
}

void CBrowserControl::ShowOwnBlank()
{
    BeginLoad();
    OnDocumentArrived();
    Q_EMIT TitleChange(BlankAddress);
    EndLoad(false);
}

// Just after a change of proxy a navigation has to wait. A later one takes its place, and Stop() drops it.
void CBrowserControl::StartWhenRouted(std::function<void()> start)
{
    m_unpromptedFavoritesLeft = UnpromptedFavorites;
    m_settling = false; // what the user asks for now takes the place of the copy
    m_heldStart = std::move(start);
    CEngine::Instance().RouteGate().WhenOpen(this, [this] {
        if (const auto held = std::exchange(m_heldStart, {}); held && !m_closed)
            held();
    });
}

// The engine reports no load for these, so none must be waited for.
bool CBrowserControl::StaysInDocument(const QUrl& url) const
{
    return url.scheme() == "javascript" ||
           (url.hasFragment() && !m_failed && url.matches(m_page->url(), QUrl::RemoveFragment));
}

void CBrowserControl::GoBack()
{
    TravelLog::TravelTo(*this, TravelLog::Direction::Back, 0);
}

void CBrowserControl::GoForward()
{
    TravelLog::TravelTo(*this, TravelLog::Direction::Forward, 0);
}

void CBrowserControl::GoHome()
{
    Navigate(Profile::Read(WebSettings::HomePage));
}

void CBrowserControl::Stop()
{
    if (m_unused)
        return;
    m_heldStart = {};
    m_keepsAddress = m_empty && !m_requestedAddress.isEmpty();
    m_stopped = true;
    m_page->triggerAction(QWebEnginePage::Stop);
    if (IsNavigating() && !m_page->isLoading())
        EndLoad(false);
}

void CBrowserControl::Refresh()
{
    if (m_unused)
        Navigate(BlankAddress);
    else if (!m_requestedAddress.isEmpty())
        Navigate(m_requestedAddress);
    else if (m_page->OriginalSource()) // The engine would only show the decoded copy again.
        Navigate(TextOf(m_page->url().adjusted(QUrl::RemoveFragment)));
    else // A page whose renderer has just died cannot be reloaded from the same call stack.
        QTimer::singleShot(0, this, [this] {
            // The engine would draw the pictures that it holds in memory, whatever the option says.
            const bool pictures = CEngine::Instance().GetDownloadControl().testFlag(DownloadFlag::Images);
            const auto reload = pictures ? QWebEnginePage::Reload : QWebEnginePage::ReloadAndBypassCache;
            StartWhenRouted([this, reload] { m_page->triggerAction(reload); });
        });
}

void CBrowserControl::SetZoom(double factor)
{
    m_page->setZoomFactor(factor);
}

void CBrowserControl::SetDropHandler(PageDropHandler* handler)
{
    m_view->SetDropHandler(handler);
}

std::optional<bool> CBrowserControl::CanGoBack() const
{
    if (AwaitsFirstDocument())
        return std::nullopt;
    return TravelLog::CanTravel(*this, TravelLog::Direction::Back);
}

std::optional<bool> CBrowserControl::CanGoForward() const
{
    if (AwaitsFirstDocument())
        return std::nullopt;
    return TravelLog::CanTravel(*this, TravelLog::Direction::Forward);
}

QString CBrowserControl::GetLocationURL() const
{
    return WithoutPassword(m_requestedAddress.isEmpty() ? TextOf(m_page->url()) : m_requestedAddress);
}

QString CBrowserControl::GetLocationName() const
{
    return m_page->title();
}

SecurityLevel CBrowserControl::GetSecurityLevel() const
{
    // While an address is only requested, the document on show is still another one.
    if (m_failed || !m_requestedAddress.isEmpty() || m_page->url().scheme() != "https")
        return SecurityNone;
    return m_mixedContent ? SecurityMixed : SecurityEncrypted;
}

bool CBrowserControl::ShowsFormAnswer() const
{
    return m_page->ShowsFormAnswer();
}

bool CBrowserControl::HasDocument() const
{
    return !m_failure;
}

void CBrowserControl::BeginLoad()
{
    delete std::exchange(m_failure, nullptr);
    m_unopenedAddress.clear();
    if (m_placeholder)
        static_cast<QStackedLayout*>(layout())->setCurrentWidget(m_placeholder);
    m_keepsAddress = false;
    m_stopped = false;
    if (std::exchange(m_phase, Phase::Requested) != Phase::Idle)
        return;
    Q_EMIT BeforeNavigate2();
    Q_EMIT StatusTextChange({});
}

void CBrowserControl::OnDocumentArrived()
{
    m_requestedAddress.clear();
    m_unopenedAddress.clear();
    m_empty = m_unused;
    m_keepsAddress = false;
    m_mayPrint = true;
    m_failed = false;
    m_mixedContent = false;
    if (IsNavigating()) {
        m_phase = Phase::Arrived;
        Q_EMIT NavigateComplete2();
    }
    Q_EMIT SetSecureLockIcon(GetSecurityLevel());
    // What was asked of the document before may never be answered.
    if (std::exchange(m_unansweredScripts, 0) > 0)
        Q_EMIT ScriptsAnswered();
}

void CBrowserControl::OnScriptAnswered()
{
    if (m_unansweredScripts > 0 && --m_unansweredScripts == 0)
        Q_EMIT ScriptsAnswered();
}

void CBrowserControl::EndLoad(bool failed)
{
    // An error status with a page of the server's own is a failed load, but over a sound connection.
    if (failed && m_phase != Phase::Arrived)
        m_failed = true;
    if (m_keepsAddress)
        Q_EMIT TitleChange(m_requestedAddress);
    else
        m_requestedAddress.clear();
    if (failed) {
        m_empty = false;
        Q_EMIT NavigateError();
    }
    m_phase = Phase::Idle;
    Q_EMIT LocationChange();
    Q_EMIT SetSecureLockIcon(GetSecurityLevel());
    Q_EMIT DocumentComplete();
}

void CBrowserControl::ShowFailure(const QString& text)
{
    delete m_failure;
    m_failure = NewPlainLabel(text);
    m_failure->setAlignment(Qt::AlignCenter);
    auto* stack = static_cast<QStackedLayout*>(layout());
    stack->setCurrentIndex(stack->addWidget(m_failure));
    EndLoad(true);
}

// Until then the engine of Qt 6.4 crashes the program when it gives the window's view a size, which any
// resize or first showing does. So the view stays hidden.
void CBrowserControl::AwaitFirstDocument()
{
    m_placeholder = new QWidget;
    m_placeholder->setAutoFillBackground(true);
    m_loadedOwnDocument = false;
    auto* stack = static_cast<QStackedLayout*>(layout());
    stack->setCurrentIndex(stack->addWidget(m_placeholder));
}

// An entry in the history is not enough: the engine's own blank document, which the opener may write
// into, and a state that the opener pushes onto what it wrote each make one.
void CBrowserControl::OnMaybeCommitted()
{
    if (!m_placeholder || !m_loadedOwnDocument || m_page->history()->count() == 0)
        return;
    m_settling = false;
    delete std::exchange(m_placeholder, nullptr);
    if (!m_failure)
        static_cast<QStackedLayout*>(layout())->setCurrentWidget(m_view.get());
}

// A window that will load nothing by itself, or whose load came to nothing, is given what it shows as a
// document of its own. It is no site's, so it gets the blank address.
void CBrowserControl::SettleWrittenDocument()
{
    if (!m_placeholder || std::exchange(m_settling, true))
        return;
    // The opener's script that wrote into the window has ended by the time that the window's renderer,
    // which is the opener's, gets to this.
    m_page->toHtml([control = QPointer(this)](const QString& html) {
        if (!control || control->m_closed || !control->m_placeholder || !control->m_settling)
            return;
        if (control->m_loadedOwnDocument && control->m_page->history()->count() > 0)
            control->OnMaybeCommitted();
        else
            control->m_page->setHtml(html, QUrl(BlankAddress));
    });
}

// The engine shows no page for an address that it would not open. The address stays, as it does under an
// error page, so that the user sees what was refused and can mend it or try again.
void CBrowserControl::ShowRefusal(const QUrl& url)
{
    m_keepsAddress = !m_requestedAddress.isEmpty();
    ShowFailure(tr("This browser cannot open addresses that begin with \"%1:\".").arg(url.scheme()));
}

void CBrowserControl::OnLoadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.url().scheme() != "about")
        m_loadedOwnDocument = true;
    OnMaybeCommitted();
    if (m_placeholder && info.status() != QWebEngineLoadingInfo::LoadStartedStatus)
        SettleWrittenDocument();
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_unused = false;
        if (m_phase != Phase::Arrived)
            BeginLoad();
        break;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        // Some documents, such as a viewer's, run no watcher that could announce them.
        if (m_phase == Phase::Requested)
            OnDocumentArrived();
        [[fallthrough]];
    case QWebEngineLoadingInfo::LoadStoppedStatus:
    case QWebEngineLoadingInfo::LoadFailedStatus:
        if (!IsNavigating())
            break;
        // The engine's own page would blame the site for what our filter refused.
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && !IsOnline() &&
            NeedsNetwork(info.url()))
            ShowFailure(tr("You are working offline. Go online in the File menu, and refresh this page."));
        else if (info.status() == QWebEngineLoadingInfo::LoadStoppedStatus && !m_stopped &&
                 !m_page->WasAskedAbout(info.url()))
            ShowRefusal(info.url());
        else
            EndLoad(info.status() == QWebEngineLoadingInfo::LoadFailedStatus);
        break;
    }
}

void CBrowserControl::OnReport(const QString& kind, const QJsonObject& details)
{
    if (kind == "document") {
        OnDocumentArrived();
    } else if (kind == "click") {
        m_mayPrint = true;
        Q_EMIT ElementClicked({details["opensWindows"].toBool(), details["text"].toString()});
    } else if (kind == "forget-click") {
        Q_EMIT ClickForgotten();
    } else if (kind == "submit") {
        Q_EMIT ClickForgotten();
        Q_EMIT FormSubmittedByKey();
    } else if (kind == "add-favorite" && (details["prompted"].toBool() || m_unpromptedFavoritesLeft-- > 0)) {
        Q_EMIT AddFavoriteCalled(details["address"].toString(), details["title"].toString());
    }
}

void CBrowserControl::OnNewWindowRequested(QWebEngineNewWindowRequest& request)
{
    using enum NewWindowRequest::Cause;
    NewWindowRequest answer{request.isUserInitiated() ? UserGesture : Script};
    Q_EMIT NewWindow2(answer);
    if (!answer.target)
        return;

    CBrowserControl& target = *answer.target;
    target.m_unused = false;
    const bool loads = LoadsInNewWindow(request.requestedUrl());
    if (loads) {
        target.m_requestedAddress = TextOf(request.requestedUrl());
        target.BeginLoad();
    }
    target.AwaitFirstDocument();
    request.openIn(target.m_page.get());
    if (!loads)
        target.SettleWrittenDocument();
}

void CBrowserControl::OnDialogEnded(bool accepted)
{
    if (m_closed && !m_page->IsInUse()) {
        DeleteSoon();
    } else if (!accepted && IsNavigating() && !m_page->isLoading()) {
        // The user chose to stay on a page that asks before it is left, and the load never began.
        EndLoad(false);
    }
}

void CBrowserControl::ShowContextMenu(const QPoint& point)
{
    const QWebEngineContextMenuRequest* request = m_view->lastContextMenuRequest();
    if (!request)
        return;

    auto* menu = new CContextMenu(*m_page, *request, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &CContextMenu::OpenLinkChosen, this, [this](const QUrl& address, const QString& text) {
        NewWindowRequest answer{NewWindowRequest::Cause::UserCommand, text};
        Q_EMIT NewWindow2(answer);
        if (answer.target)
            answer.target->Navigate(TextOf(address));
    });
    if (menu->IsAboutPage())
        Q_EMIT PageMenuOpening(*menu);
    menu->popup(m_view->mapToGlobal(point));
}
