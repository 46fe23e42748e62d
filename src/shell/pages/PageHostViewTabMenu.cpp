#include "common/AddressParts.h"
#include "common/CommandIds.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"

void CPageHostView::BindTabMenuCommands()
{
    m_commands.Bind(Cmd::CloseTab, this, &CPageHostView::OnCloseTab);
    m_commands.Bind(Cmd::CloseSameDomain, this, &CPageHostView::OnCloseSameDomain);
    m_commands.Bind(Cmd::CloseAllButThis, this, &CPageHostView::OnCloseAllButThis);
    m_commands.Bind(Cmd::CloseErrorPages, this, &CPageHostView::OnCloseErrorPages);
    m_commands.Bind(Cmd::RefreshTab, this, &CPageHostView::OnRefreshTab);
    m_commands.Bind(Cmd::StopTab, this, &CPageHostView::OnStopTab);
    m_commands.Bind(Cmd::LockTab, this, &CPageHostView::OnLockTab);
    m_commands.BindState(Cmd::LockTab, this, &CPageHostView::OnUpdateLockTab);
    m_commands.Bind(Cmd::TabProperties, this, &CPageHostView::OnTabProperties);
}

// Null when the page has closed since the right click.
CWebBrowser2* CPageHostView::MenuPage() const
{
    return m_pages.value(m_frame.TabStrip().m_nMenuTab);
}

void CPageHostView::OnCloseTab()
{
    ClosePageAt(m_frame.TabStrip().m_nMenuTab);
}

void CPageHostView::OnCloseSameDomain()
{
    const QString site = MenuPage() ? MenuPage()->GetLocationURL() : QString();
    for (int i = PageCount() - 1; i >= 0; --i) {
        if (IsInDomainOf(m_pages[i]->GetLocationURL(), site))
            ClosePageAt(i);
    }
}

void CPageHostView::OnCloseAllButThis()
{
    if (const CWebBrowser2* page = MenuPage())
        CloseAllBut(page->Index());
}

void CPageHostView::OnCloseErrorPages()
{
    for (int i = PageCount() - 1; i >= 0; --i) {
        if (m_pages[i]->State() == PageStateFailed)
            ClosePage(i);
    }
}

void CPageHostView::OnRefreshTab()
{
    if (CWebBrowser2* page = MenuPage())
        page->Refresh();
}

void CPageHostView::OnStopTab()
{
    if (CWebBrowser2* page = MenuPage())
        page->Stop();
}

void CPageHostView::OnLockTab()
{
    if (CWebBrowser2* page = MenuPage())
        page->SetLocked(!page->IsLocked());
}

CommandState CPageHostView::OnUpdateLockTab() const
{
    return CheckedIf(MenuPage() && MenuPage()->IsLocked());
}

void CPageHostView::OnTabProperties()
{
    if (CWebBrowser2* page = MenuPage())
        ShowProperties(*page);
}
