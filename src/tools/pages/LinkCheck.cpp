#include "tools/pages/LinkCheck.h"

#include "platform/engine/BrowserControl.h"
#include "tools/pages/PlainHttp.h"

using namespace std::chrono_literals;

namespace {

// A page of many links must not look like an attack to its server, nor hold the user for long at any link.
constexpr int MostAtOnce = 6;
constexpr int MostPerServer = 2;
constexpr std::chrono::seconds LinkDeadline(15);
// Answers come faster than a busy page takes their marks; past this many waiting, no new request is sent.
constexpr qsizetype MostMarksWaiting = 2048;
constexpr qsizetype MostMarksAtOnce = 512;
// A page of many elements takes long to be laid out after any change of its text, 50 to 110 ms for one
// link of 50,000: the marks then come seldom enough that laying them out takes the page at most a fifth of
// its time.
constexpr int LayoutShare = 5;

QString ServerOf(const QUrl& address)
{
    return address.host() + ':' + QString::number(address.port(80));
}

} // namespace

void CLinkCheck::Start(CBrowserControl& page, const CDocument& document, const PageCookie& cookie,
                       StatusSink status)
{
    auto* check = new CLinkCheck(page, document, std::move(status));
    check->SetCookies(cookie);
    check->m_marker.Read(check, [check](const QList<PageLink>& links) { check->Plan(links); });
}

CLinkCheck* CLinkCheck::RunningOn(const CBrowserControl& page)
{
    return page.findChild<CLinkCheck*>(QString(), Qt::FindDirectChildrenOnly);
}

CLinkCheck::CLinkCheck(CBrowserControl& page, const CDocument& document, StatusSink status)
    : QObject(&page), m_marker(document), m_status(std::move(status))
{
    m_pace.setSingleShot(true);
    m_pace.callOnTimeout(this, [this] {
        m_writing = false;
        WriteMarks();
        FinishIfDone();
    });
    connect(&page, &CBrowserControl::BeforeNavigate2, this, &CLinkCheck::Stop);
}

void CLinkCheck::Stop()
{
    m_status(tr("Link check stopped."));
    delete this;
}

void CLinkCheck::SetCookies(const PageCookie& cookie)
{
    m_cookieOrigin = QUrl(cookie.origin);
    for (const QString& piece : cookie.text.split(';')) {
        const QString name = piece.section('=', 0, 0).trimmed();
        if (piece.contains('=') && !name.isEmpty())
            m_cookiePairs.append({name, piece.section('=', 1)});
    }
}

void CLinkCheck::Plan(const QList<PageLink>& links)
{
    QHash<QUrl, qsizetype> targetOf;
    for (qsizetype index = 0; index < links.size(); ++index) {
        if (!IsPlainHttp(links[index].address))
            continue;
        const QUrl address = QUrl(links[index].address).adjusted(QUrl::RemoveFragment);
        auto found = targetOf.find(address);
        if (found == targetOf.end()) {
            found = targetOf.insert(address, m_targets.size());
            m_targets.append({address, {}});
            m_waiting[ServerOf(address)].enqueue(*found);
        }
        m_targets[*found].links.append(index);
    }
    CheckMore();
}

void CLinkCheck::CheckMore()
{
    for (auto server = m_waiting.begin();
         server != m_waiting.end() && m_runningCount < MostAtOnce && m_marks.size() < MostMarksWaiting;) {
        while (!server->isEmpty() && m_running[server.key()] < MostPerServer && m_runningCount < MostAtOnce)
            Check(server->dequeue());
        server = server->isEmpty() ? m_waiting.erase(server) : std::next(server);
    }
    ShowProgress();
    FinishIfDone();
}

void CLinkCheck::FinishIfDone()
{
    if (m_runningCount == 0 && m_waiting.isEmpty() && m_marks.isEmpty() && !m_writing)
        deleteLater();
}

void CLinkCheck::Check(qsizetype target)
{
    ++m_runningCount;
    ++m_running[ServerOf(m_targets[target].address)];
    auto* fetcher = new CHttpFetcher(this);
    fetcher->SetDeadline(LinkDeadline);
    fetcher->SetStallTimeout(LinkDeadline);
    for (const auto& [name, value] : std::as_const(m_cookiePairs))
        fetcher->SetCookie(m_cookieOrigin, name, value);
    fetcher->Head(m_targets[target].address, [this, fetcher, target](const HttpResult& result) {
        fetcher->deleteLater();
        OnChecked(target, result);
    });
}

void CLinkCheck::OnChecked(qsizetype target, const HttpResult& result)
{
    --m_runningCount;
    --m_running[ServerOf(m_targets[target].address)];
    ++m_checkedCount;
    for (const qsizetype link : std::as_const(m_targets[target].links)) {
        if (result.IsSuccessOrChoice())
            m_marks.append({link, {}, '[' + result.summary + ']', QString()});
        else
            m_marks.append({link, "[X]", {}, result.summary.isNull() ? QString("") : result.summary});
    }
    WriteMarks();
    CheckMore();
}

// One batch at a time is in the page, so that the page's own work comes between them and a stopped run
// leaves nothing queued there.
void CLinkCheck::WriteMarks()
{
    if (m_writing || m_marks.isEmpty())
        return;
    m_writing = true;
    m_marker.Write(m_marks.first(std::min(m_marks.size(), MostMarksAtOnce)), this,
                   [this](qsizetype written, std::chrono::milliseconds layout) {
                       m_marks.remove(0, std::clamp<qsizetype>(written, 1, m_marks.size()));
                       m_pace.start(layout * (LayoutShare - 1));
                       CheckMore();
                   });
}

void CLinkCheck::ShowProgress() const
{
    if (m_checkedCount == m_targets.size())
        m_status(tr("Links checked: %1 addresses.").arg(m_targets.size()));
    else
        m_status(tr("Checking links: %1 of %2 addresses...").arg(m_checkedCount).arg(m_targets.size()));
}
