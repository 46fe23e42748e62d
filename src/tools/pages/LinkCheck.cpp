#include "tools/pages/LinkCheck.h"

#include "platform/engine/BrowserControl.h"
#include "tools/pages/PlainHttp.h"

using namespace std::chrono_literals;

namespace {

// A page of many links must not look like an attack to its server, nor hold the user for long at any link.
constexpr int MostAtOnce = 6;
constexpr int MostPerServer = 2;
constexpr std::chrono::seconds LinkDeadline(15);
// Answers can come faster than a busy page takes their marks; past this many waiting, no new request is sent.
constexpr qsizetype MostMarksWaiting = 16384;
// What one batch may offer the page: it takes as many as it has time for, and the next offer is fitted to
// that, so that a batch grows as long as the page keeps up.
constexpr qsizetype FewestMarksAtOnce = 64;
constexpr qsizetype MostMarksAtOnce = 4096;
// How soon to ask again whether the page, after a batch, has been laid out and has had time of its own.
constexpr std::chrono::milliseconds IdleCheck(4);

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
    // The page reads the links' texts ahead while the first requests go.
    m_marker.Write({}, this, [](qsizetype, bool) {});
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

bool CLinkCheck::IsDone() const
{
    return m_runningCount == 0 && m_waiting.isEmpty() && m_marks.isEmpty() && !m_writing;
}

void CLinkCheck::FinishIfDone()
{
    if (IsDone())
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
    // One text for all the links to the address, shared rather than copied.
    const QString alive = '[' + result.summary + ']';
    const QString title = result.summary.isNull() ? QString("") : result.summary;
    for (const qsizetype link : std::as_const(m_targets[target].links)) {
        if (result.IsSuccessOrChoice())
            m_marks.append({link, {}, alive, QString()});
        else
            m_marks.append({link, "[X]", {}, title});
    }
    m_unsorted = true;
    WriteMarks();
    CheckMore();
}

// One batch at a time is in the page, so that the page's own work comes between them and a stopped run
// leaves nothing queued there. A batch goes only when the page says that it is ready, which is the page's
// own pace: it lays out and draws the marks before it takes many more, and its timers, its input and its
// scripts come first. The marks go in the order of the links, so that a batch changes one part of the page.
void CLinkCheck::WriteMarks()
{
    if (m_writing || m_marks.isEmpty())
        return;
    m_writing = true;
    if (m_unsorted) {
        std::ranges::stable_sort(m_marks, {}, &LinkMark::link);
        m_unsorted = false;
    }
    const qsizetype offered = m_pageReady ? std::min(m_marks.size(), m_batchSize) : 0;
    m_marker.Write(m_marks.first(offered), this, [this, offered](qsizetype written, bool ready) {
        if (written > 0) {
            m_marks.remove(0, std::min(written, m_marks.size()));
            m_batchSize = std::clamp(written == offered ? 2 * m_batchSize : 2 * written, FewestMarksAtOnce,
                                     MostMarksAtOnce);
        }
        m_pageReady = ready;
        if (ready || m_marks.isEmpty()) {
            m_writing = false;
            WriteMarks();
        } else {
            m_pace.start(IdleCheck);
        }
        CheckMore();
    });
}

void CLinkCheck::ShowProgress() const
{
    // The run is over for the user once its last mark is in the page.
    if (IsDone())
        m_status(tr("Links checked: %1 addresses.").arg(m_targets.size()));
    else
        m_status(tr("Checking links: %1 of %2 addresses...").arg(m_checkedCount).arg(m_targets.size()));
}
