#include "platform/engine/detail/VisitRecorder.h"

#include "platform/engine/BrowserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/History.h"

namespace {

constexpr int TitleWaitMs = 250;

} // namespace

CVisitRecorder::CVisitRecorder(CBrowserControl& control)
    : QObject(&control), m_control(control), m_titleWait(TitleWaitMs, [this] { RecordTitle(); })
{
    connect(&control, &CBrowserControl::NavigateComplete2, this, &CVisitRecorder::OnArrival);
    connect(&control, &CBrowserControl::NavigateError, this, [this] { m_address.clear(); });
    connect(&control, &CBrowserControl::LocationChange, this, &CVisitRecorder::OnLocationChange);
    connect(&control, &CBrowserControl::TitleChange, this, &CVisitRecorder::OnTitleChange);
}

void CVisitRecorder::OnArrival()
{
    m_titleWait.Drop();
    m_address = m_control.GetLocationURL();
    CEngine::Instance().History().AddVisit(m_address, Title());
}

// A script can move to another address without any load.
void CVisitRecorder::OnLocationChange()
{
    if (!m_address.isEmpty() && !m_control.IsNavigating() && m_control.GetLocationURL() != m_address)
        OnArrival();
}

// A page may retitle itself thousands of times a second, faster than each title could be weighed. The first
// title is taken at once, since the user may leave the page before any other comes.
void CVisitRecorder::OnTitleChange()
{
    m_titleWait.Request();
}

void CVisitRecorder::RecordTitle()
{
    if (m_control.GetLocationURL() == m_address)
        CEngine::Instance().History().SetTitle(m_address, Title());
}

// The engine names a page without a title after its address.
QString CVisitRecorder::Title() const
{
    const QString title = m_control.GetLocationName();
    const auto plain = [](const QUrl& url) {
        return url.adjusted(QUrl::RemoveScheme | QUrl::RemoveUserInfo).toDisplayString().remove('/');
    };
    return plain(QUrl::fromUserInput(title)) == plain(QUrl(m_address)) ? QString() : title;
}
