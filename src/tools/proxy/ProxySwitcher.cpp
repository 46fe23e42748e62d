#include "tools/proxy/ProxySwitcher.h"

#include "common/CommandIds.h"
#include "common/HttpFetcher.h"
#include "platform/engine/ProcessProxy.h"
#include "platform/kit/Dialogs.h"
#include "tools/proxy/LoadingDlg.h"
#include "tools/proxy/ProxyList.h"
#include "tools/proxy/ProxyListReader.h"
#include "tools/proxy/ProxyOrganizerDlg.h"
#include "tools/proxy/ProxySettings.h"

namespace {

constexpr auto FailedText = "failed";

} // namespace

bool ApplyStoredProxy()
{
    ProcessProxy::SetDirect();
    const QString proxy = Profile::Read(ProxySettings::Current);
    return Profile::Read(ProxySettings::Enable) != 1 || proxy.isEmpty() || ProcessProxy::Set(proxy);
}

CProxySwitcher::CProxySwitcher(QWidget& owner)
    : QObject(&owner), m_owner(owner),
      m_list(new CProxyListReader(static_cast<int>(Cmd::Proxies.last - Cmd::Proxies.first + 1), this))
{
    connect(&m_rotationTimer, &QTimer::timeout, this, &CProxySwitcher::Rotate);
    connect(m_list, &CProxyListReader::Found, this, &CProxySwitcher::OnRotationFound);
    connect(m_list, &CProxyListReader::NothingFound, this, [this] { m_rotationPending = false; });

    // A user who turned the proxy off believes that nothing goes through one.
    if (Profile::Read(ProxySettings::Enable) != 1)
        Profile::Write(ProxySettings::Rotate, false);
    RunRotation(Profile::Read(ProxySettings::Rotate));
}

bool CProxySwitcher::CanRotate() const
{
    return Profile::Read(ProxySettings::Enable) == 1 || !ProcessProxy::Current().isEmpty();
}

const QStringList& CProxySwitcher::ListedProxies() const
{
    return m_list->FirstProxies();
}

void CProxySwitcher::ToggleProxy()
{
    const QString stored = Profile::Read(ProxySettings::Current);
    if (!ProcessProxy::Current().isEmpty()) {
        ProcessProxy::SetDirect();
        Profile::Write(ProxySettings::Enable, 0);
        Profile::Write(ProxySettings::Rotate, false);
        RunRotation(false);
    } else if (stored.trimmed().isEmpty()) {
        Organize();
    } else {
        const bool applied = Apply(stored);
        Profile::Write(ProxySettings::Enable, applied);
        if (!applied)
            PostMessage(&m_owner, FailedText);
    }
}

void CProxySwitcher::ToggleRotation()
{
    const bool rotate = !IsRotating() && CanRotate();
    Profile::Write(ProxySettings::Rotate, rotate);
    RunRotation(rotate);
}

void CProxySwitcher::ChooseFromList(int number)
{
    const QString proxy = ListedProxies().value(number);
    if (!proxy.isEmpty() && !Apply(proxy))
        PostMessage(&m_owner, FailedText);
}

void CProxySwitcher::Organize()
{
    m_rotationTimer.stop();
    if (CProxyOrganizerDlg(*m_list, &m_owner).exec() == QDialog::Accepted) {
        m_list->Refresh();
        if (!Profile::Read(ProxySettings::Enable)) {
            ProcessProxy::SetDirect();
            RunRotation(false);
            return;
        }
        if (!Apply(Profile::Read(ProxySettings::Current)))
            PostMessage(&m_owner, SetFailedText);
    }
    RunRotation(Profile::Read(ProxySettings::Rotate));
}

void CProxySwitcher::UpdateList()
{
    auto* loading = new CLoadingDlg(&m_owner);
    loading->SetTexts("Loading Proxy List...",
                      "Updating Proxy List...\r\nMake sure you are online now please.\r\n"
                      "If you are updating from proxy, please make sure the proxy works well.");
    loading->show();
    ProxyList::Download(*new CHttpFetcher(loading), [this, loading](bool replaced) {
        loading->hide();
        loading->deleteLater();
        m_list->Refresh();
        if (replaced)
            PostMessage(&m_owner, "Update Proxy List Successed!", QMessageBox::Information);
        else
            PostMessage(&m_owner, ProxyList::UpdateFailedText);
    });
}

bool CProxySwitcher::Apply(const QString& proxy)
{
    if (!ProcessProxy::Set(proxy))
        return false;
    Profile::Write(ProxySettings::Current, proxy);
    Q_EMIT Changed();
    return true;
}

void CProxySwitcher::RunRotation(bool run)
{
    if (run)
        m_rotationTimer.start(ProxySettings::ReadRotationPeriod());
    else
        m_rotationTimer.stop();
    Q_EMIT Changed();
}

void CProxySwitcher::Rotate()
{
    // A tick that comes while the list is still being read is passed over.
    if (std::exchange(m_rotationPending, true))
        return;
    m_list->FindFrom(Profile::Read(ProxySettings::RotationIndex));
}

void CProxySwitcher::OnRotationFound(const QString& proxy, int position)
{
    m_rotationPending = false;
    if (!IsRotating())
        return;
    Profile::Write(ProxySettings::RotationIndex, position + 1);
    if (!Apply(proxy))
        ReportRotationFailure(proxy);
}

// A bad line comes round again and again. The user hears of it once, and never has two messages to close.
void CProxySwitcher::ReportRotationFailure(const QString& proxy)
{
    if (!m_failureMessage && !m_reportedProxies.contains(proxy))
        m_failureMessage = PostMessage(&m_owner, SetFailedText);
    m_reportedProxies.insert(proxy);
}
