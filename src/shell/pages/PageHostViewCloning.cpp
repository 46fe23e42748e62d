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

void CPageHostView::OnScanLinks()
{
    const CDocument document = CurrentPage().GetDocument();
    ReadPageCookie(document, this, [this, document](const std::optional<PageCookie>& cookie) {
        if (!cookie)
            PostMessage(&m_frame, CookieFailure);
        CLinkCheck::Start(document, cookie.value_or(PageCookie()), this);
    });
}
