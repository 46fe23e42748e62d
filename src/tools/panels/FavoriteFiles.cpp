/*
 * Keeps favourites as shortcut files and folders on the disk. Titles are made into usable file
 * names before a path is built from them, and each function that creates, renames or moves reports
 * failure by an empty path.
 */
#include "tools/panels/FavoriteFiles.h"

#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/desktop/Folders.h"

#include <QDir>

namespace {

QString MoveUnlessTaken(const QString& path, const QString& newPath)
{
    return MoveEntry(path, newPath) ? newPath : QString();
}

} // namespace

QString GetFavoritesFolder()
{
    QString folder = Folders::ProgramFile("Favorites");
    QDir().mkpath(folder);
    return folder;
}

QString CreateFavorite(const QString& folder, const QString& title, const QString& address)
{
    // Serves this one favourite; a caller with many keeps one such object for all of them.
    CFreeFilePaths names(folder, ShortcutExtension);
    return CreateFavorite(names, title, address);
}

QString CreateFavorite(CFreeFilePaths& names, const QString& title, const QString& address)
{
    const QString path = names.Take(MakeUsableFileName(title));
    return CreateInternetShortcut(address, path) ? path : QString();
}

QString CreateFavoritesFolder(const QString& parent, const QString& title)
{
    const QString name = MakeUsableFileName(title);
    // A link to a folder would take the favourites somewhere else.
    if (IsFolder(parent + '/' + name) && !QFileInfo(parent + '/' + name).isSymLink())
        return parent + '/' + name;
    // Reached also when the name belongs to a link, so the new folder gets a free name beside it.
    const QString path = FreeFilePath(parent, name, {});
    return MakeFolder(path) ? path : QString();
}

QString RenameFavorite(const QString& path, const QString& name)
{
    // A name that would have to be altered is refused, so the entry never gets another name than
    // the one asked for.
    if (name != MakeUsableFileName(name))
        return {};
    const QString extension = IsFolder(path) ? QString() : QString(ShortcutExtension);
    return MoveUnlessTaken(path, path.first(path.lastIndexOf('/') + 1) + name + extension);
}

QString MoveFavorite(const QString& path, const QString& folder)
{
    // Refuses to move a folder into itself or below itself. The added slashes keep whole names
    // apart: /a/b may go into /a/bc, but not into /a/b/c.
    if ((folder + '/').startsWith(path + '/'))
        return {};
    // The slice keeps its slash: /a/x moved to /b becomes /b/x.
    return MoveUnlessTaken(path, folder + path.sliced(path.lastIndexOf('/')));
}

QStringList CollectFolderUrls(const QString& folder)
{
    QStringList addresses;
    // A folder that cannot be listed gives no addresses.
    for (const FolderEntry& entry : ListFolder(folder).value_or(QList<FolderEntry>())) {
        if (entry.isFile && IsInternetShortcut(entry.path))
            addresses.append(ReadInternetShortcut(entry.path));
    }
    return addresses;
}
