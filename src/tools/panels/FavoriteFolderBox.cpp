#include "tools/panels/FavoriteFolderBox.h"

#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"
#include "tools/panels/Favorites.h"

CFavoriteFolderBox::CFavoriteFolderBox(QWidget* parent) : QComboBox(parent)
{
    constexpr int WidthInLetters = 28;
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(WidthInLetters);
    Reload({});
}

void CFavoriteFolderBox::Reload(const QString& folder)
{
    CFavorites favorites;
    favorites.Load();
    clear();
    addItem(Icon("favorites"), tr("Favorites"), favorites.Root().Path());
    AddSubFolders(favorites.Root(), {});
    setCurrentIndex(std::max(findData(folder), 0));
}

void CFavoriteFolderBox::AddSubFolders(const CFavoriteItem& folder, const QString& indent)
{
    for (const CFavoriteItem& child : folder.Children()) {
        if (child.Type() == FavoriteTypeFolder) {
            addItem(Icon("folder"), indent + SingleLine(child.Name()), child.Path());
            AddSubFolders(child, indent + "    ");
        }
    }
}
