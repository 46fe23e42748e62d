/*
 * Lists the folders as one flat column in which leading spaces show the depth, while the data of
 * each entry holds its path. The root stands at index 0, and AddFolder() relies on that.
 */
#include "tools/panels/FavoriteFolderBox.h"

#include "platform/desktop/Files.h"
#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/Favorites.h"

namespace {

// Spaces only, since AddFolder() counts them to find the depth of an entry.
const QString Indent = "    ";

} // namespace

CFavoriteFolderBox::CFavoriteFolderBox(const CFavorites& favorites, QWidget* parent) : QComboBox(parent)
{
    constexpr int WidthInLetters = 28;
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(WidthInLetters);
    // Before the first reading has ended, the folder itself is still known.
    const QString root = favorites.IsLoaded() ? favorites.Root().Path() : GetFavoritesFolder();
    addItem(Icon("favorites"), tr("Favorites"), root);
    AddSubFolders(favorites.Root(), {});
}

void CFavoriteFolderBox::AddFolder(const QString& path)
{
    // CreateFavoritesFolder() may return a folder that existed before, which is then chosen and
    // not listed twice.
    if (const int known = findData(path); known >= 0)
        return setCurrentIndex(known);
    const int parent = std::max(currentIndex(), 0);
    const QString parentText = itemText(parent);
    const qsizetype depth =
        std::ranges::find_if(parentText, [](QChar c) { return c != ' '; }) - parentText.begin();
    // Folders directly under the root have no indent, as in AddSubFolders(). Under a parent with 4
    // leading spaces the new entry gets 8.
    const QString indent = parent == 0 ? QString() : parentText.first(depth) + Indent;
    insertItem(parent + 1, Icon("folder"), indent + SingleLine(ReadableName(path)), path);
    setCurrentIndex(parent + 1);
}

void CFavoriteFolderBox::AddSubFolders(const CFavoriteItem& folder, const QString& indent)
{
    // Each folder is followed at once by those inside it, so the indent alone shows what belongs
    // where.
    for (const CFavoriteItem& child : folder.Children()) {
        if (child.Type() == FavoriteTypeFolder) {
            addItem(Icon("folder"), indent + SingleLine(child.Name()), child.Path());
            AddSubFolders(child, indent + Indent);
        }
    }
}
