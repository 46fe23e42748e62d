#include "common/CommandIds.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "shell/pages/PageHostView.h"
#include "tools/panels/AddFavoriteDlg.h"
#include "tools/panels/FavoritesExchange.h"
#include "tools/panels/OrganizeFavoritesDlg.h"

void CPageHostView::BindFavoritesCommands()
{
    m_commands.Bind(Cmd::AddFavorite, this, &CPageHostView::OnAddFavorite);
    m_commands.Bind(Cmd::AddTabToFavorites, this, &CPageHostView::OnAddTabToFavorites);
    m_commands.Bind(Cmd::OrganizeFavorites, this, &CPageHostView::OnOrganizeFavorites);
    m_commands.Bind(Cmd::ImportFavorites, this, &CPageHostView::OnImportFavorites);
    m_commands.Bind(Cmd::ExportFavorites, this, &CPageHostView::OnExportFavorites);
}

void CPageHostView::AddFavorite(const QString& address, const QString& title, CWebBrowser2* asker)
{
    if (m_pages.isEmpty() || m_frame.findChild<CAddFavoriteDlg*>({}, Qt::FindDirectChildrenOnly))
        return;
    if (asker && !asker->IsCurrent())
        SelectPage(asker->Index());

    auto* dialog = new CAddFavoriteDlg(address, title, theApp->Favorites(), &m_frame);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    // Even when it is cancelled, it may have made a folder.
    connect(dialog, &QDialog::finished, this,
            [] { theApp->SetFavoritesChanged(FavoritesChange::Elsewhere); });
    dialog->show();
}

void CPageHostView::OnAddFavorite()
{
    AddFavorite(CurrentPage().GetLocationURL(), CurrentPage().Title());
}

void CPageHostView::OnAddTabToFavorites()
{
    if (const CWebBrowser2* page = MenuPage())
        AddFavorite(page->GetLocationURL(), page->Title());
}

void CPageHostView::OnOrganizeFavorites()
{
    COrganizeFavoritesDlg(theApp->FavoritesLoader(), &m_frame).exec();
    theApp->SetFavoritesChanged(FavoritesChange::Elsewhere);
}

void CPageHostView::OnImportFavorites()
{
    FavoritesExchange::Import(&m_frame, [] { theApp->SetFavoritesChanged(FavoritesChange::Elsewhere); });
}

void CPageHostView::OnExportFavorites()
{
    FavoritesExchange::Export(&m_frame, theApp->FavoritesLoader());
}
