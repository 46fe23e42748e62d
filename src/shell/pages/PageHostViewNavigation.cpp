#include "common/AddressParts.h"
#include "common/CommandIds.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"

void CPageHostView::BindNavigationCommands()
{
    m_commands.Bind(Cmd::GoBack, this, &CPageHostView::OnGoBack);
    m_commands.BindState(Cmd::GoBack, this, &CPageHostView::OnUpdateGoBack);
    m_commands.Bind(Cmd::GoForward, this, &CPageHostView::OnGoForward);
    m_commands.BindState(Cmd::GoForward, this, &CPageHostView::OnUpdateGoForward);
    m_commands.Bind(Cmd::GoHome, this, &CPageHostView::OnGoHome);
    m_commands.Bind(Cmd::Stop, this, &CPageHostView::OnStop);
    m_commands.Bind(Cmd::Refresh, this, &CPageHostView::OnRefresh);
    m_commands.Bind(Cmd::StopAll, this, &CPageHostView::OnStopAll);
    m_commands.Bind(Cmd::RefreshAll, this, &CPageHostView::OnRefreshAll);
    m_commands.Bind(Cmd::UpOneLevel, this, &CPageHostView::OnUpOneLevel);
    m_commands.BindState(Cmd::UpOneLevel, this, &CPageHostView::OnUpdateUpOneLevel);
    m_commands.Bind(Cmd::UpLevels, this, &CPageHostView::OnUpLevel);
    m_commands.BindList(MenuListId::UpLevels, this, &CPageHostView::FillUpLevels);
}

void CPageHostView::OnGoBack()
{
    CurrentPage().GoBack();
}

void CPageHostView::OnGoForward()
{
    CurrentPage().GoForward();
}

void CPageHostView::OnGoHome()
{
    CurrentPage().GoHome();
}

void CPageHostView::OnStop()
{
    CurrentPage().Stop();
}

void CPageHostView::OnRefresh()
{
    CurrentPage().Refresh();
}

void CPageHostView::OnStopAll()
{
    for (CWebBrowser2* page : std::as_const(m_pages))
        page->Stop();
}

void CPageHostView::OnRefreshAll()
{
    for (CWebBrowser2* page : std::as_const(m_pages))
        page->Refresh();
}

void CPageHostView::RefreshForOptions()
{
    for (CWebBrowser2* page : std::as_const(m_pages)) {
        if (!page->ShowsFormAnswer())
            page->Refresh();
    }
}

void CPageHostView::OnUpOneLevel()
{
    GoUp(1);
}

void CPageHostView::OnUpLevel(CommandId id)
{
    GoUp(Cmd::UpLevels.IndexOf(id) + 1);
}

void CPageHostView::GoUp(int levels)
{
    const QString parent = ParentsOf(m_frame.GetAddressText()).value(levels - 1);
    if (parent.isEmpty())
        return;
    Navigate(parent);
    m_frame.SetAddressText(parent);
}

void CPageHostView::FillUpLevels(CCommandMenu& menu)
{
    int index = 0;
    for (const QString& parent : ParentsOf(m_frame.GetAddressText()))
        menu.AddItem(Cmd::UpLevels.At(index++), parent);
}

CommandState CPageHostView::OnUpdateUpOneLevel() const
{
    return EnabledIf(!ParentOf(m_frame.GetAddressText()).isEmpty());
}

// A page whose history cannot be read leaves the buttons as they are.
CommandState CPageHostView::OnUpdateGoBack() const
{
    m_canGoBack = CurrentPage().CanGoBack().value_or(m_canGoBack);
    return EnabledIf(m_canGoBack);
}

CommandState CPageHostView::OnUpdateGoForward() const
{
    m_canGoForward = CurrentPage().CanGoForward().value_or(m_canGoForward);
    return EnabledIf(m_canGoForward);
}
