#include "tools/panels/FavoriteFiles.h"

#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Folders.h"

#include <QDir>

namespace {

QString MoveUnlessTaken(const QString& path, const QString& newPath)
{
    const QFileInfo target(newPath);
    return !target.exists() && !target.isSymLink() && QDir().rename(path, newPath) ? newPath : QString();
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
    if (QFileInfo(parent + '/' + name).isDir())
        return parent + '/' + name;
    const QString path = FreeFilePath(parent, name, {});
    return QDir().mkdir(path) ? path : QString();
}

QString RenameFavorite(const QString& path, const QString& name)
{
    if (name != MakeUsableFileName(name))
        return {};
    const QFileInfo entry(path);
    const QString extension = entry.isDir() ? QString() : QString(ShortcutExtension);
    return MoveUnlessTaken(path, entry.path() + '/' + name + extension);
}

QString MoveFavorite(const QString& path, const QString& folder)
{
    if ((folder + '/').startsWith(path + '/'))
        return {};
    return MoveUnlessTaken(path, folder + '/' + QFileInfo(path).fileName());
}

QStringList CollectFolderUrls(const QString& folder)
{
    QStringList addresses;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (IsInternetShortcut(file.fileName()))
            addresses.append(ReadInternetShortcut(file.filePath()));
    }
    return addresses;
}
