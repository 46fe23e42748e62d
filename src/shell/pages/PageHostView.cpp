#include "shell/pages/PageHostView.h"

#include "common/CommandIds.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "shell/pages/StoredPageList.h"
#include "tools/agent/AgentClient.h"
#include "tools/mail/PageMailer.h"

namespace {

// A burst of changes, as when many pages open at once, costs one write.
constexpr int SessionSaveDelayMs = 1000;
constexpr int LongestClickMs = 1000;
// Each page is an engine view of its own, and all of them load at once. A longer list is cut there.
constexpr qsizetype MostStartupPages = 100;
// Far more than that many addresses take, and read in a moment however large the file is.
constexpr qsizetype StartupListHead = 1 << 20;

} // namespace

CPageHostView::CPageHostView(CWMain& frame) : QWidget(&frame), m_frame(frame)
{
    m_sessionSaver.setSingleShot(true);
    m_sessionSaver.setInterval(SessionSaveDelayMs);
    connect(&m_sessionSaver, &QTimer::timeout, this, &CPageHostView::SaveSession);
    m_clickExpiry.setSingleShot(true);
    m_clickExpiry.setInterval(LongestClickMs);
    connect(&m_clickExpiry, &QTimer::timeout, this, &CPageHostView::ForgetLastClick);
    LoadDownloadFlags();
    BindFavoritesCommands();
    BindCloningCommands();
    BindDesktopCommands();
    BindSpeechCommands();
    BindPageListCommands();
    BindNavigationCommands();
    BindDocumentCommands();
    BindEditCommands();
    BindOpenCommands();
    BindTabMenuCommands();
}

CPageHostView::~CPageHostView() = default;

void CPageHostView::OnCreate()
{
    const QStringList lastVisit = StoredPageList::Load();
    for (const QString& address : lastVisit.mid(0, ClosedPageRing::SlotCount))
        m_frame.ClosedPages().Push(address, address);

    int current = 0;
    if (theApp->m_nStartupType == StartupLastPages) {
        // In the order and with the current tab that they had at exit.
        const StoredPageList::Pages stored = StoredPageList::LoadInTabOrder();
        m_unopenedPages = stored.addresses.mid(MostStartupPages);
        OpenStartupPages(stored.addresses, !m_unopenedPages.isEmpty());
        current = stored.current < PageCount() ? stored.current : 0;
    } else if (theApp->m_nStartupType == StartupHomePage) {
        InsertPage(0, LoadingTabText).GoHome();
    } else if (theApp->m_nStartupType == StartupAddressList) {
        OpenStartupList();
    }

    if (m_pages.isEmpty())
        CreateFirstPage();
    else
        ShowPage(current);
}

void CPageHostView::OpenStartupList()
{
    const QString path = Folders::ProgramFile("startuplist.txt");
    const auto addresses = ReadLineHead(path, StartupListHead);
    if (!addresses) {
        // Once the window is up, so that the message does not lie behind it.
        QTimer::singleShot(0, this, [this] {
            PostMessage(this, Folders::Program() + "/startuplist.txt not found.\r\nYou may had delete it!");
        });
        return;
    }
    OpenStartupPages(*addresses,
                     addresses->size() > MostStartupPages || QFileInfo(path).size() > StartupListHead);
}

void CPageHostView::OpenStartupPages(const QStringList& addresses, bool isCut)
{
    const QStringList opened = addresses.mid(0, MostStartupPages);
    for (const QString& address : opened)
        InsertPage(PageCount(), LoadingTabText).Navigate(address);
    if (isCut) {
        QTimer::singleShot(0, this, [this, count = opened.size()] {
            PostMessage(this, tr("There were more pages to open at start than the browser opens at once. "
                                 "Only the first %1 were opened.")
                                  .arg(count));
        });
    }
}

void CPageHostView::SaveSession() const
{
    // The pages not opened at start stay after the tabs.
    QStringList addresses;
    for (const CWebBrowser2* page : m_pages)
        addresses.append(page->GetLocationURL());
    addresses.append(m_unopenedPages);
    StoredPageList::Save(addresses, m_nCurrent);
}

void CPageHostView::SaveSessionSoon()
{
    if (!m_sessionSaver.isActive())
        m_sessionSaver.start();
}

void CPageHostView::DestroyPages()
{
    m_sessionSaver.stop();
    setFocusProxy(nullptr);
    while (!m_pages.isEmpty()) {
        m_frame.TabStrip().DeleteItem(PageCount() - 1);
        m_pages.takeLast()->Close();
    }
}

CWebBrowser2* CPageHostView::OpenPage(const QString& address, OpenFlags flags, const QString& tabText)
{
    // A dialog that was open when the window closed may still ask for a page.
    if (m_pages.isEmpty())
        return nullptr;
    if (flags.testFlag(ReuseBlank) && CurrentPage().IsBlank()) {
        Navigate(address);
        return nullptr;
    }
    CWebBrowser2& page = AddPage(flags, tabText);
    page.Navigate(address);
    return &page;
}

CWebBrowser2& CPageHostView::AddPage(OpenFlags flags, const QString& tabText)
{
    CWebBrowser2& page = InsertPage(theApp->m_bNewWindowFollow ? m_nCurrent + 1 : PageCount(), tabText);
    if (flags.testFlag(OpenInFront) || theApp->m_bNewWindowActive)
        SelectPage(page.Index());
    return page;
}

void CPageHostView::Navigate(const QString& address)
{
    if (!m_pages.isEmpty())
        CurrentPage().Navigate(address);
}

CWebBrowser2& CPageHostView::InsertPage(int index, const QString& tabText)
{
    auto* page = new CWebBrowser2(m_frame, *this);
    page->setGeometry(rect());
    page->hide();
    m_pages.insert(index, page);
    RenumberPages();
    CPageTabStrip& tabs = m_frame.TabStrip();
    tabs.InsertItem(index, tabText, TabImageLoading);
    if (tabs.m_nMenuTab >= index)
        ++tabs.m_nMenuTab;

    WatchInput(*page);
    m_site.Host(*page);
    connect(page, &CWebBrowser2::WindowClosing, this, [this, page] { ClosePage(page->Index()); });
    connect(page, &CWebBrowser2::LocationChange, this, &CPageHostView::SaveSessionSoon);
    SaveSessionSoon();
    WatchPrintRequests(*page);
    return *page;
}

void CPageHostView::CreateFirstPage()
{
    m_frame.TabStrip().m_nPrevTab = 0;
    InsertPage(0, LoadingTabText);
    ShowPage(0);
    Navigate(BlankAddress);
}

void CPageHostView::SelectPage(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    m_frame.TabStrip().m_nPrevTab = m_nCurrent;
    ShowPage(index);
}

// The one routine that makes a page current. Hidden pages cost the engine less than covered ones.
void CPageHostView::ShowPage(int index)
{
    QWidget* previous = focusProxy();
    CWebBrowser2* page = m_pages[index];
    m_nCurrent = index;
    ForgetLastClick();

    page->setGeometry(rect());
    page->show();
    page->raise();
    setFocusProxy(page);
    page->setFocus();
    if (previous && previous != page)
        previous->hide();

    m_frame.TabStrip().SelectTab(index);
    page->ShowInFrame();
    SaveSessionSoon(); // the current tab comes back after a crash too
}

// The one routine that closes a page.
void CPageHostView::ClosePage(int index)
{
    CWebBrowser2* page = m_pages.value(index);
    if (!page || page->IsLocked())
        return;
    RememberClosedPage(index);
    ForgetLastClick();
    RemovePageWindow(index);
    page->Close();
}

void CPageHostView::ClosePageAt(int index)
{
    if (index < 0 || index >= PageCount() || m_pages[index]->IsLocked())
        return;
    if (index != m_nCurrent) {
        const bool currentIsLast = m_nCurrent == PageCount() - 1;
        m_frame.TabStrip().m_nPrevTab = currentIsLast ? m_nCurrent - 1 : m_nCurrent;
    }
    ClosePage(index);
}

void CPageHostView::CloseAllBut(int index)
{
    for (int i = PageCount() - 1; i >= 0; --i) {
        if (i != index)
            ClosePage(i);
    }
}

void CPageHostView::RememberClosedPage(int index)
{
    const CWebBrowser2& page = *m_pages[index];
    const QString address = page.GetLocationURL();
    if (address != BlankAddress)
        m_frame.ClosedPages().Push(
            address, ShowsNothing(page.Title()) || page.Title() == BlankAddress ? address : page.Title());
}

void CPageHostView::RemovePageWindow(int index)
{
    CPageTabStrip& tabs = m_frame.TabStrip();
    tabs.DeleteItem(index);
    m_pages.removeAt(index);
    RenumberPages();
    SaveSessionSoon();
    if (tabs.m_nPrevTab >= index && tabs.m_nPrevTab > 0)
        --tabs.m_nPrevTab;
    if (tabs.m_nMenuTab >= index)
        tabs.m_nMenuTab = tabs.m_nMenuTab == index ? -1 : tabs.m_nMenuTab - 1;

    if (m_pages.isEmpty())
        CreateFirstPage();
    else if (m_nCurrent == index)
        ShowPage(std::min(tabs.m_nPrevTab, PageCount() - 1));
    else if (m_nCurrent > index)
        --m_nCurrent;
}

void CPageHostView::RenumberPages()
{
    for (int i = 0; i < PageCount(); ++i)
        m_pages[i]->SetIndex(i);
}

void CPageHostView::ReopenClosedPage(int slot)
{
    ClosedPageRing& ring = m_frame.ClosedPages();
    if (!ring.Slots().contains(slot))
        return;
    OpenPage(ring.Address(slot), ReuseBlank);
    ring.Remove(slot);
}

void CPageHostView::resizeEvent(QResizeEvent*)
{
    for (CWebBrowser2* page : std::as_const(m_pages))
        page->setGeometry(rect());
}

void CPageHostView::BindPageListCommands()
{
    m_commands.Bind(Cmd::NewPage, this, &CPageHostView::OnNewWindow);
    m_commands.Bind(Cmd::ClosePage, this, &CPageHostView::OnClosePage);
    m_commands.Bind(Cmd::CloseAll, this, &CPageHostView::OnCloseAll);
    m_commands.Bind(Cmd::CloseOthers, this, &CPageHostView::OnCloseOthers);
    m_commands.Bind(Cmd::ReopenClosed, this, &CPageHostView::OnReopenClosed);
}

void CPageHostView::OnNewWindow()
{
    OpenPage(BlankAddress, OpenInFront);
    theApp->PlaySound(Sound::New);
}

void CPageHostView::OnClosePage()
{
    ClosePage(m_nCurrent);
}

void CPageHostView::OnCloseAll()
{
    for (int i = PageCount() - 1; i >= 0; --i)
        ClosePage(i);
}

void CPageHostView::OnCloseOthers()
{
    m_frame.TabStrip().m_nPrevTab = m_nCurrent;
    CloseAllBut(m_nCurrent);
}

void CPageHostView::OnReopenClosed()
{
    const QList<int> newestFirst = m_frame.ClosedPages().Slots();
    if (!newestFirst.isEmpty())
        ReopenClosedPage(newestFirst.first());
}
