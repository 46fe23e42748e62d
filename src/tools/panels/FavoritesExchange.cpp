#include "tools/panels/FavoritesExchange.h"

#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "tools/panels/Bookmarks.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/Favorites.h"

#include <QFileDialog>

namespace {

// Far beyond the favourites of any browser. Each becomes a file of its own, written while the window waits.
constexpr qint64 LargestBookmarksFile = 32 << 20;
constexpr qsizetype MostImported = 100'000;

qsizetype CountOf(const Bookmarks& bookmarks)
{
    qsizetype count = 0;
    for (const Bookmark& bookmark : bookmarks)
        count += 1 + CountOf(bookmark.children);
    return count;
}

struct ImportCount
{
    int added = 0;
    int failed = 0;
};

void Store(const Bookmarks& bookmarks, const QString& folder, ImportCount& count)
{
    const QStringList addresses = CollectFolderUrls(folder);
    const QSet<QString> known(addresses.begin(), addresses.end());
    CFreeFilePaths names(folder, ShortcutExtension);
    for (const auto& [name, address, children] : bookmarks) {
        if (!address) {
            const QFileInfo named(folder + '/' + MakeUsableFileName(name));
            const bool existed = named.isDir() && !named.isSymLink();
            const QString subFolder = CreateFavoritesFolder(folder, name);
            if (subFolder.isEmpty()) {
                // Nothing inside a folder that could not be made is written either.
                count.failed += 1 + static_cast<int>(CountOf(children));
                continue;
            }
            const int failedBefore = count.failed;
            Store(children, subFolder, count);
            // A folder that is empty only because its entries failed is no favourite of the user's.
            constexpr auto everyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            if (!existed && count.failed > failedBefore && QDir(subFolder).isEmpty(everyEntry))
                QDir().rmdir(subFolder);
        } else if (!known.contains(*address)) {
            const QString path = CreateFavorite(names, name.isEmpty() ? *address : name, *address);
            ++(path.isEmpty() ? count.failed : count.added);
        }
    }
}

ImportCount StoreAll(const Bookmarks& bookmarks)
{
    const CWaitCursor wait;
    ImportCount count;
    Store(bookmarks, GetFavoritesFolder(), count);
    return count;
}

Bookmarks BookmarksOf(const CFavoriteItem& folder)
{
    Bookmarks bookmarks;
    for (const CFavoriteItem& item : folder.Children()) {
        if (item.Type() == FavoriteTypeFolder)
            bookmarks.push_back({item.Name(), std::nullopt, BookmarksOf(item)});
        else if (item.Type() == FavoriteTypeLink)
            bookmarks.push_back({item.Name(), item.Url()});
    }
    return bookmarks;
}

} // namespace

void FavoritesExchange::Import(QWidget* owner)
{
    const QString path = QFileDialog::getOpenFileName(owner, tr("Import Favorites"),
                                                      Folders::DocumentsForDialogs(), FileFilter());
    if (path.isEmpty())
        return;

    const QString tooLarge = tr("%1 holds more than a bookmarks file can: more than %2 MB or %3 entries. "
                                "Nothing was imported.")
                                 .arg(path)
                                 .arg(LargestBookmarksFile >> 20)
                                 .arg(QLocale().toString(MostImported));
    bool isTooLarge = false;
    const auto content = ReadFileOfAtMost(path, LargestBookmarksFile, &isTooLarge);
    if (isTooLarge) {
        ShowMessage(owner, tooLarge);
        return;
    }
    if (!content) {
        ShowMessage(owner, tr("%1 cannot be read.").arg(path));
        return;
    }
    const auto bookmarks = ParseBookmarks(*content);
    if (bookmarks && CountOf(*bookmarks) > MostImported) {
        ShowMessage(owner, tooLarge);
        return;
    }
    if (!bookmarks) {
        ShowMessage(owner, tr("%1 is not a bookmarks file, or is damaged. Nothing was imported.").arg(path));
        return;
    }

    const ImportCount count = StoreAll(*bookmarks);
    const QString added = tr("Favorites added: %1").arg(count.added);
    if (count.failed == 0)
        ShowMessage(owner, added, QMessageBox::Information);
    else
        ShowMessage(owner, added + '\n' + tr("Entries that could not be written: %1").arg(count.failed));
}

void FavoritesExchange::Export(QWidget* owner)
{
    const QString path = QFileDialog::getSaveFileName(
        owner, tr("Export Favorites"), Folders::DocumentsForDialogs() + "/bookmarks.html", FileFilter());
    if (path.isEmpty())
        return;

    CFavorites favorites;
    favorites.Load();
    QString error;
    if (!ReplaceFile(path, FormatBookmarks(BookmarksOf(favorites.Root())), &error))
        ShowMessage(owner, tr("%1 cannot be written: %2").arg(path, error));
}

QString FavoritesExchange::FileFilter()
{
    return tr("Bookmarks files (*.html *.htm);;All files (*)");
}
