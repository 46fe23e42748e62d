#include "common/CommandIds.h"
#include "platform/kit/Dialogs.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/WMain.h"
#include "tools/panels/Favorites.h"

namespace {

constexpr qsizetype MostOpenedUnasked = 40;
constexpr int FavoritesMenuWidth = 230;

} // namespace

void CWMain::BindFavoritesCommands()
{
    m_commands.BindList(MenuListId::Favorites, this, &CWMain::FillFavoritesMenu);
}

void CWMain::FillFavoritesMenu(CCommandMenu& menu)
{
    menu.SetMaxWidth(FavoritesMenuWidth);
    theApp->Favorites().BuildMenu(menu, [this](const CFavoriteItem& item) { OnFavorite(item); });
}

// By the item's kind: a shortcut whose address looks like an open-all entry's is still one link. The
// addresses are those that the model read, so that a folder on a slow disk does not hold the window.
void CWMain::OnFavorite(const CFavoriteItem& item)
{
    const QStringList addresses =
        item.Type() == FavoriteTypeOpenAll ? item.FolderUrls() : QStringList(item.Url());
    if (addresses.size() > MostOpenedUnasked &&
        !AskYesNo(this, tr("This folder holds more than %1 links. Open them all?").arg(MostOpenedUnasked)))
        return;

    const CWaitCursor wait;
    OpenFlags flags = ReuseBlank;
    for (const QString& link : addresses)
        OpenPage(link, std::exchange(flags, OpenBehind));
    setFocus();
}
