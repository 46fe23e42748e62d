#include "common/CommandIds.h"
#include "platform/kit/Dialogs.h"
#include "shell/frame/WMain.h"
#include "tools/pages/LinkCheck.h"
#include "tools/pages/PageCloning.h"

namespace {

PageLink LinkTo(const CWebBrowser2& page)
{
    return {page.GetLocationURL(), page.GetLocationName()};
}

} // namespace

void CPageHostView::BindCloningCommands()
{
    BindPageCommand(Cmd::ClonePage, &CPageHostView::OnClonePage);
    m_commands.Bind(Cmd::SaveAllPages, this, &CPageHostView::OnSaveAllPages);
    m_commands.Bind(Cmd::ScanLinks, this, &CPageHostView::OnScanLinks);
}

void CPageHostView::OnClonePage()
{
    ClonePage(LinkTo(CurrentPage()), CurrentPage().GetDocument(), m_frame);
}

void CPageHostView::OnSaveAllPages()
{
    QList<PageLink> pages;
    for (const CWebBrowser2* page : std::as_const(m_pages))
        pages.append(LinkTo(*page));
    SaveAllPages(pages, m_frame);
}

// The command again, while a run goes on, stops it.
void CPageHostView::OnScanLinks()
{
    CWebBrowser2& page = CurrentPage();
    if (CLinkCheck* running = CLinkCheck::RunningOn(page)) {
        running->Stop();
        return;
    }
    const CDocument document = page.GetDocument();
    ReadPageCookie(document, &page, [this, &page, document](const std::optional<PageCookie>& cookie) {
        if (!cookie)
            PostMessage(&m_frame, CookieFailure);
        CLinkCheck::Start(page, document, cookie.value_or(PageCookie()), [this, &page](const QString& text) {
            if (&page == &CurrentPage())
                m_frame.SetStatusText(text);
        });
    });
}
