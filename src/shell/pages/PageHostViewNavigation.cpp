#include "common/CommandIds.h"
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

CommandState CPageHostView::OnUpdateGoBack() const
{
    return EnabledIf(CurrentPage().CanGoBack());
}

CommandState CPageHostView::OnUpdateGoForward() const
{
    return EnabledIf(CurrentPage().CanGoForward());
}
