#include "common/CommandIds.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/kit/CommandMenu.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/proxy/ProxySettings.h"
#include "tools/proxy/ProxySwitcher.h"

#include <QApplication>
#include <QRegularExpression>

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

// Only a proxy in force is shown: one that could not be applied carries nothing.
void CWMain::OnProxyApplied()
{
    m_wndStatusBar->ShowProxy(ProcessProxy::Current(), m_pProxySwitcher->IsRotating());
}

void CWMain::OnEnableProxy()
{
    theApp->PlaySound(Sound::UserSelect);
    m_pProxySwitcher->ToggleProxy();
}

namespace {

// A proxy written by hand into the profile may be of any length.
constexpr int LongestProxyInMenu = 300;

} // namespace

CommandState CWMain::OnUpdateEnableProxy() const
{
    CommandState state = CheckedIf(!ProcessProxy::Current().isEmpty());
    const QString proxy = QFontMetrics(QApplication::font("QMenu"))
                              .elidedText(SingleLine(Profile::Read(ProxySettings::Current).left(1000)),
                                          Qt::ElideRight, LongestProxyInMenu)
                              .replace('&', "&&");

    // A translation may end with its access key in brackets, which stays at the end.
    QString text = m_router.Find(Cmd::EnableProxy)->Text();
    static const QRegularExpression accessKey(R"(\(&\w\)\z)");
    const QRegularExpressionMatch key = accessKey.match(text);
    const qsizetype end = key.hasMatch() ? key.capturedStart() : text.size();
    state.text = text.insert(end, '(' + proxy + ')');
    return state;
}

void CWMain::OnAutoChangeProxy()
{
    m_pProxySwitcher->ToggleRotation();
}

CommandState CWMain::OnUpdateAutoChangeProxy() const
{
    CommandState state = CheckedIf(m_pProxySwitcher->IsRotating());
    state.enabled = state.marked || m_pProxySwitcher->CanRotate();
    return state;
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
    const QStringList& proxies = m_pProxySwitcher->ListedProxies();
    for (qsizetype n = 0; n < proxies.size() && Cmd::Proxies.At(n) != NoCommand; ++n)
        menu.AddItem(Cmd::Proxies.At(n), proxies[n]);
}
