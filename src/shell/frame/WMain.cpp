#include "shell/frame/WMain.h"

#include "common/CommandIds.h"
#include "common/CommandTable.h"
#include "common/InternetShortcut.h"
#include "common/Product.h"
#include "platform/desktop/HotKey.h"
#include "platform/engine/WebSettings.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/controls/SideBar.h"
#include "shell/frame/FullScreenBars.h"
#include "shell/pages/StoredPageList.h"

#include <QApplication>
#include <QCloseEvent>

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

    // First, so that the pages' processes start while the bars are built.
    m_wndView->OnCreate();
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
        showMaximized();
    else
        showNormal();

    if (m_wndView->CurrentPage().IsBlank())
        OnFocusAddressBar();
    else
        setFocus();
}

void CWMain::OnOpenRequest(const QString& name)
{
    const auto address = ResolveShortcut(name);
    if (!QApplication::activeModalWidget() && !name.isEmpty() && address)
        OpenPage(*address, ReuseBlank);
    BringToFront();
}

void CWMain::BringToFront()
{
    m_hotKey.reset();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    QWidget* dialog = QApplication::activeModalWidget();
    QWidget* front = dialog ? dialog : this;
    front->raise();
    front->activateWindow();
}

void CWMain::CloseQuietly()
{
    m_closingQuietly = true;
    OnClose();
    hide();
}

void CWMain::closeEvent(QCloseEvent* event)
{
    OnClose();
    event->accept();
}

void CWMain::OnClose()
{
    const auto closedAlready = [this] { return m_wndView->Pages().isEmpty(); };
    if (closedAlready())
        return;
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
    CloseEditor();
    Q_EMIT Closed();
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
    m_wndStatusBar->Pane(CMainStatusBar::TextPane).SetText(text);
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
