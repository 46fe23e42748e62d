#include "common/CommandIds.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/kit/CommandMenu.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/proxy/ProxyList.h"
#include "tools/proxy/ProxySettings.h"
#include "tools/proxy/ProxySwitcher.h"

void CWMain::BindProxyCommands()
{
    m_pProxySwitcher = new CProxySwitcher(*this);
    connect(m_pProxySwitcher, &CProxySwitcher::Changed, this, &CWMain::OnProxyApplied);
    OnProxyApplied();

    m_commands.Bind(Cmd::EnableProxy, this, &CWMain::OnEnableProxy);
    m_commands.BindState(Cmd::EnableProxy, this, &CWMain::OnUpdateEnableProxy);
    m_commands.Bind(Cmd::AutoChangeProxy, this, &CWMain::OnAutoChangeProxy);
    m_commands.BindState(Cmd::AutoChangeProxy, this, &CWMain::OnUpdateAutoChangeProxy);
    m_commands.Bind(Cmd::OrganizeProxies, this, &CWMain::OnOrganizeProxies);
    m_commands.Bind(Cmd::UpdateProxyList, this, &CWMain::OnUpdateProxyList);
    m_commands.Bind(Cmd::CheckAnonymity, this, &CWMain::OnCheckAnonymity);
    m_commands.Bind(Cmd::Proxies, this, &CWMain::OnProxyListItem);
    m_commands.BindList(MenuListId::Proxies, this, &CWMain::FillProxyMenu);
}

void CWMain::OnProxyApplied()
{
    m_wndStatusBar->ShowProxy(ProcessProxy::Current(), m_pProxySwitcher->IsRotating());
}

void CWMain::OnEnableProxy()
{
    theApp->PlaySound(Sound::UserSelect);
    m_pProxySwitcher->ToggleProxy();
}

CommandState CWMain::OnUpdateEnableProxy() const
{
    CommandState state = CheckedIf(!ProcessProxy::Current().isEmpty());
    const QString proxy = SingleLine(Profile::Read(ProxySettings::Current)).replace('&', "&&");
    state.text = m_router.Find(Cmd::EnableProxy)->Text() + '(' + proxy + ')';
    return state;
}

void CWMain::OnAutoChangeProxy()
{
    m_pProxySwitcher->ToggleRotation();
}

CommandState CWMain::OnUpdateAutoChangeProxy() const
{
    return CheckedIf(Profile::Read(ProxySettings::Rotate));
}

void CWMain::OnOrganizeProxies()
{
    m_pProxySwitcher->Organize();
}

void CWMain::OnUpdateProxyList()
{
    m_pProxySwitcher->UpdateList();
}

void CWMain::OnCheckAnonymity()
{
    OpenPage("http://" + Profile::Read(ProxySettings::ClientInfoHost) + "/clientinfo/", ReuseBlank,
             "Check Anonymity...");
}

void CWMain::OnProxyListItem(CommandId id)
{
    m_pProxySwitcher->ChooseFromList(Cmd::Proxies.IndexOf(id));
}

void CWMain::FillProxyMenu(CCommandMenu& menu) const
{
    menu.addSeparator();
    const QStringList proxies = ProxyList::Read();
    for (qsizetype n = 0; n < proxies.size() && Cmd::Proxies.At(n) != NoCommand; ++n)
        menu.AddItem(Cmd::Proxies.At(n), proxies[n]);
}
