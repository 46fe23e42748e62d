#include "common/CommandIds.h"
#include "platform/kit/Dialogs.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/Favorites.h"

namespace {

constexpr qsizetype MostOpenedUnasked = 40;
constexpr int FavoritesMenuWidth = 230;

} // namespace

void CWMain::BindFavoritesCommands()
{
    m_commands.BindList(MenuListId::Favorites, this, &CWMain::FillFavoritesMenu);
    m_commands.Bind(Cmd::Favorites, this, &CWMain::OnFavorite);
}

void CWMain::FillFavoritesMenu(CCommandMenu& menu)
{
    menu.SetMaxWidth(FavoritesMenuWidth);
    theApp->Favorites().BuildMenu(menu);
}

void CWMain::OnFavorite(CommandId id)
{
    const QString address = theApp->Favorites().GetUrl(id);
    const QStringList addresses = address.startsWith(OpenAllPrefix)
                                      ? CollectFolderUrls(address.sliced(OpenAllPrefix.size()))
                                      : QStringList(address);
    if (addresses.size() > MostOpenedUnasked &&
        !AskYesNo(this, tr("This folder holds more than %1 links. Open them all?").arg(MostOpenedUnasked)))
        return;

    const CWaitCursor wait;
    OpenFlags flags = ReuseBlank;
    for (const QString& link : addresses)
        OpenPage(link, std::exchange(flags, OpenBehind));
    setFocus();
}
