/*
 * Build resolves the address and has a page of its own archive it once the route gate opens. The
 * page's end leads to the file being written, to a failure, or to a proxy sign-in followed by
 * another fetch. Each outcome goes through Finish, which reports it from the event loop.
 */
#include "platform/engine/ArchiveBuilder.h"

#include "platform/desktop/Files.h"
#include "platform/engine/Address.h"
#include "platform/engine/Engine.h"
#include "platform/engine/detail/ArchivePage.h"
#include "platform/engine/detail/RouteGate.h"

CArchiveBuilder::CArchiveBuilder(QObject* parent) : QObject(parent) {}

CArchiveBuilder::~CArchiveBuilder() = default;

void CArchiveBuilder::Build(const QString& address, const QString& path, Callback done)
{
    // Outdates a result that Finish has queued but not yet delivered.
    ++m_buildNumber;
    m_url = ResolveAddress(address);
    m_path = path;
    m_done = std::move(done);
    if (m_url.isValid())
        Fetch();
    else
        Finish(false);
}

void CArchiveBuilder::Abort()
{
    ++m_buildNumber;
    m_page.reset();
    m_done = {};
}

void CArchiveBuilder::Fetch()
{
    m_page = std::make_unique<CArchivePage>(m_stallTimeout, m_deadline);
    CArchivePage* page = m_page.get();

    // Queued, because the page cannot be deleted while the engine is calling it.
    connect(page, &CArchivePage::Ended, this, &CArchiveBuilder::OnPageEnded, Qt::QueuedConnection);
    CEngine::Instance().RouteGate().WhenOpen(page, [page, url = m_url] { page->Archive(url); });
}

void CArchiveBuilder::OnPageEnded(const QByteArray& archive)
{
    // The page is destroyed at the end of this statement, before a new fetch can make the next
    // one.
    const QString refusingProxy = std::exchange(m_page, nullptr)->RefusingProxy();
    // A file that cannot be written counts as a failed archive.
    if (!archive.isEmpty())
        Finish(ReplaceFile(m_path, archive));
    else if (refusingProxy.isEmpty())
        Finish(false);
    else
        m_signIn.Ask(refusingProxy, [this](bool entered) { entered ? Fetch() : Finish(false); });
}

void CArchiveBuilder::Finish(bool saved)
{
    // The callback is moved out of the member first, so it can call Build again without its
    // successor being overwritten.
    QMetaObject::invokeMethod(
        this,
        [this, done = std::exchange(m_done, {}), saved, number = m_buildNumber] {
            if (done && number == m_buildNumber)
                done(saved);
        },
        Qt::QueuedConnection);
}
