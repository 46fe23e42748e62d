#include "shell/frame/WMain.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "common/InternetShortcut.h"
#include "common/Product.h"
#include "platform/desktop/Activation.h"
#include "platform/desktop/HotKey.h"
#include "platform/desktop/Programs.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/controls/SideBar.h"
#include "shell/frame/FullScreenBars.h"
#include "shell/pages/StoredPageList.h"
#include "tools/dialogs/EditBoxDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

namespace {

// Acts on a window once it is on the screen. Qt makes the native window anew when the first page view needs
// another kind of surface, and the window manager takes the new one in at its normal size.
class CWhenShown : public QObject
{
public:
    CWhenShown(QWidget& window, std::function<void()> act)
        : QObject(&window), m_window(window), m_act(std::move(act))
    {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::WinIdChange && m_window.windowHandle()) {
            m_window.windowHandle()->installEventFilter(this);
        } else if (watched == m_window.windowHandle() && event->type() == QEvent::Expose &&
                   m_window.windowHandle()->isExposed()) {
            m_act();
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_act;
};

} // namespace

CWMain::CWMain()
    : m_router(CCommandTable::Rows(), *this), m_wndStatusBar(new CMainStatusBar(this)),
      m_wndAnimate(new CBusyAnimation), m_pAddressBox(new CXTFlatComboBox),
      m_wndTabStrip(new CPageTabStrip(*this)), m_wndView(new CPageHostView(*this))
{
    m_router.AddTarget(m_wndView->Commands());
    m_router.AddTarget(m_commands);
    m_router.AddTarget(theApp->Commands());
    BindCommands();
}

// The children talk to the frame's members, so they must not outlive those.
CWMain::~CWMain()
{
    m_completion.Save();
    m_router.RemoveTargets();
    m_wndView->DestroyPages();
    delete m_wndSideBar;
    delete m_wndView;
}

void CWMain::BindCommands()
{
    m_commands.Bind(Cmd::Exit, this, &CWMain::close);
    BindNetworkCommands();
    BindProxyCommands();
    BindAddressCommands();
    BindFavoritesCommands();
    BindPrivacyCommands();
    BindToolWindowCommands();
    BindWindowCommands();
    BindBarCommands();
    BindFindCommands();
    BindPageListCommands();
    BindServiceCommands();
    BindToggleCommands();
    BindLookCommands();
    BindDesktopCommands();
    BindSpeechCommands();
    m_commands.Bind(Cmd::Options, this, &CWMain::OnOptions);
}

void CWMain::OnCreate()
{
    LoadFrameSettings();
    setCentralWidget(m_wndView);
    setFocusProxy(m_wndView);
    setAcceptDrops(true);

    setStatusBar(m_wndStatusBar);
    m_wndStatusBar->ShowOnline(IsOnline());
    m_wndStatusBar->ShowPopupsBlocked(g_bKillPopup);
    connect(m_wndStatusBar, &CMainStatusBar::CommandRequested, &m_router, &CCommandRouter::Execute);
    connect(&m_router, &CCommandRouter::StatesRefreshed, this, &CWMain::OnUpdateMemoryPane);
    connect(m_wndStatusBar, &CMainStatusBar::MemoryDue, this, &CWMain::OnUpdateMemoryPane);

    m_wndView->OnCreate();
}

void CWMain::CreateBars()
{
    LoadTypedUrls();
    CreateMenuBar();
    CreateBands();
    CreateSideBar();
    RestoreLayout();
    SetBandGrippers(m_bToolbarLock);
    m_router.InstallKeys();
}

void CWMain::LoadFrameSettings()
{
    m_bNewOnAddress.Load();
    m_bToolbarLock.Load();
    m_nFontSize.Load();
    m_completion.Load();
    m_wndTabStrip->SetTabsOnTop(Profile::Read(Settings::TabsOnTop));
}

void CWMain::ShowAtStartup()
{
    m_wndStatusBar->ShowMemory();
    if (Profile::Read(Settings::FullScreen))
        OnFullScreen();
    else if (Profile::Read(Settings::Maximized))
        ShowMaximizedOnceMapped();
    else
        ShowNormalOnScreen();

    if (m_wndView->CurrentPage().IsBlank())
        OnFocusAddressBar();
    else
        setFocus();
}

void CWMain::ShowMaximizedOnceMapped()
{
    showNormal();
    new CWhenShown(*this, [this] { showMaximized(); });
}

// The frame's size is known only once the window manager has taken the window in.
void CWMain::ShowNormalOnScreen()
{
    showNormal();
    new CWhenShown(*this, [this] {
        if (windowState() == Qt::WindowNoState)
            FitToScreen();
    });
}

// What comes while a dialog is up waits, within bounds that a user's own starts do not reach and that a new
// start's command line can take at the close; the rest is dropped, as it would be without the wait.
void CWMain::OnOpenRequest(const OpenRequest& request)
{
    constexpr qsizetype MostWaiting = 100;
    constexpr qsizetype LongestWaiting = 32 * 1024;
    constexpr qsizetype MostWaitingCharacters = 256 * 1024;
    const bool waits = QApplication::activeModalWidget() != nullptr;
    for (const QString& name : request.names) {
        // A name that looks like a switch would be taken for one by the start that the close hands it to.
        if (waits && (name.size() > LongestWaiting || name.startsWith('-')))
            continue;
        if (m_openRequests.size() >= MostWaiting ||
            m_openRequestCharacters + name.size() > MostWaitingCharacters)
            break;
        m_openRequests.append(name);
        m_openRequestCharacters += name.size();
    }
    OpenRequestedPages();
    BringForward(request.activationToken, request.startupId);
}

// A modal dialog keeps the user's attention; what was asked for meanwhile opens once it has gone.
void CWMain::OpenRequestedPages()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
        m_openRequestCharacters = 0;
        for (const QString& name : std::exchange(m_openRequests, {})) {
            if (const auto address = ResolveShortcut(name))
                OpenPage(*address, ReuseBlank);
        }
    } else if (dialog != m_openWaitsFor) {
        m_openWaitsFor = dialog;
        dialog->installEventFilter(this);
        connect(dialog, &QObject::destroyed, this, &CWMain::OpenRequestedPages, Qt::QueuedConnection);
    }
}

// The window is closing for good: one start opens them all, once this process has let go of the profile.
void CWMain::HandOnRequestedPages()
{
    m_openRequestCharacters = 0;
    if (!m_openRequests.isEmpty())
        Programs::Run(QCoreApplication::applicationFilePath(), std::exchange(m_openRequests, {}));
}

bool CWMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_openWaitsFor && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        m_openWaitsFor = nullptr;
        QMetaObject::invokeMethod(this, &CWMain::OpenRequestedPages, Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CWMain::BringToFront()
{
    BringForward({}, {});
}

void CWMain::BringForward(const QByteArray& activationToken, const QByteArray& startupId)
{
    m_hotKey.reset();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    QWidget* dialog = QApplication::activeModalWidget();
    Activation::BringForward(dialog ? *dialog : *this, activationToken, startupId);
}

void CWMain::CloseQuietly()
{
    m_closingQuietly = true;
    OnClose();
    hide();
}

void CWMain::closeEvent(QCloseEvent* event)
{
    if (m_pEditBoxDlg && !m_pEditBoxDlg->SaveBeforeExit()) {
        event->ignore();
        return;
    }
    OnClose();
    event->accept();
}

void CWMain::OnClose()
{
    const auto closedAlready = [this] { return m_wndView->Pages().isEmpty(); };
    if (closedAlready())
        return;
    // Its part is done, and it would only stand behind the clean-up dialog.
    CloseEditor();
    const bool historyCleaned = CleanAtClose().contains(Cmd::CleanHistory);
    if (closedAlready()) // by a signal, while the clean-up dialog was open
        return;

    m_router.RemoveTargets();
    // The open pages are history too, unless the user wants to start with them.
    if (historyCleaned && theApp->m_nStartupType != StartupLastPages)
        StoredPageList::Save({});
    else
        m_wndView->SaveSession();
    m_wndView->DestroyPages();
    Profile::Write(Settings::Maximized, isMaximized() || IsInFullScreen());
    SaveTypedUrls();
    SaveLayout();
    m_wndSideBar->hide();
    Q_EMIT Closed();
    HandOnRequestedPages();
}

bool CWMain::event(QEvent* event)
{
    if (event->type() != QEvent::StatusTip)
        return QMainWindow::event(event);
    SetStatusText(static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CWMain::OpenPage(const QString& address, OpenFlags flags, const QString& tabText)
{
    m_wndView->OpenPage(address, flags, tabText);
}

void CWMain::Navigate(const QString& address)
{
    m_wndView->Navigate(address);
}

CDocument CWMain::CurrentDocument()
{
    return m_wndView->CurrentPage().GetDocument();
}

void CWMain::SetStatusText(const QString& text)
{
    m_wndStatusBar->ShowText(text);
}

void CWMain::SetProgress(int progress, int maximum)
{
    m_wndStatusBar->Pane(CMainStatusBar::MemoryPane).SetProgress(progress, maximum);
}

void CWMain::SetTabImage(TabImage image, int tab)
{
    m_wndTabStrip->SetItemImage(tab, image);
}

void CWMain::SetCaption(const QString& pageTitle)
{
    // Qt takes "[*]" for the place of a modified mark, and a doubled one for itself.
    setWindowTitle(SingleLine(pageTitle).replace("[*]", "[*][*]") + " - " + Product::FullName);
}

void CWMain::OnUpdateMemoryPane()
{
    const bool busy = m_wndView->CurrentPage().IsNavigating();
    m_wndAnimate->SetRunning(busy);
    if (!busy)
        m_wndStatusBar->ShowMemory();
}
