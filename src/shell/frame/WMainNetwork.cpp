#include "common/CommandIds.h"
#include "shell/frame/WMain.h"
#include "tools/net/IpLookup.h"
#include "tools/net/PingDlg.h"
#include "tools/panels/AnalyzeBar.h"

void CWMain::BindNetworkCommands()
{
    m_commands.Bind(Cmd::MyIp, this, &CWMain::OnMyIp);
    m_commands.Bind(Cmd::PageIp, this, &CWMain::OnPageIp);
    m_commands.Bind(Cmd::PingServer, this, &CWMain::OnPingServer);
    m_commands.Bind(Cmd::AnalyzePage, this, &CWMain::OnAnalyzePage);
}

void CWMain::OnMyIp()
{
    ShowMyIp(*this);
}

void CWMain::OnPageIp()
{
    ShowIpOfAddress(GetAddressText(), *this);
}

void CWMain::OnPingServer()
{
    if (!m_pPingDlg)
        m_pPingDlg = new CPingDlg(this);
    m_pPingDlg->showNormal();
    m_pPingDlg->raise();
    m_pPingDlg->activateWindow();
    m_pPingDlg->PingServerOf(GetAddressText());
}

void CWMain::OnAnalyzePage()
{
    if (!m_pAnalyzeBar) {
        m_pAnalyzeBar = new CAnalyzeBar(*this);
        addDockWidget(Qt::BottomDockWidgetArea, m_pAnalyzeBar);
    }
    m_pAnalyzeBar->show();
    CWebBrowser2& page = m_wndView->CurrentPage();
    m_pAnalyzeBar->Tree().Analyze(page.Title(), page);
}
