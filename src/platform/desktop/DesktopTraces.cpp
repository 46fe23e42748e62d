#include "platform/desktop/DesktopTraces.h"

#include "platform/desktop/Files.h"

#include <QDir>
#include <QStandardPaths>

#include <gio/gio.h>

namespace {

struct KnownList
{
    DesktopList list;
    QStandardPaths::StandardLocation base;
    const char* path;
};

constexpr auto Cache = QStandardPaths::GenericCacheLocation;
constexpr auto Config = QStandardPaths::GenericConfigLocation;
constexpr auto Data = QStandardPaths::GenericDataLocation;

constexpr KnownList KnownLists[] = {
    {DesktopList::RecentDocuments, Data, "recently-used.xbel"},
    {DesktopList::RecentDocuments, Data, "RecentDocuments"},
    {DesktopList::RunCommands, Data, "krunnerstaterc"},
    {DesktopList::RunCommands, Cache, "xfce4/xfce4-appfinder/history"},
    {DesktopList::RunCommands, Cache, "xfce4/xfrun4/history"},
    {DesktopList::FileSearches, Config, "kfindrc"},
    {DesktopList::ComputerSearches, Config, "gtk-3.0/servers"},
    {DesktopList::ComputerSearches, Config, "gtk-4.0/servers"},
    {DesktopList::ComputerSearches, Data, "gtk-4.0/servers"},
};

// The folder stays, because file managers watch it.
void EmptyFolder(const QString& folder)
{
    if (QFileInfo(folder).isSymLink())
        return;
    const auto everyKind = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(everyKind))
        DeleteDirectoryTree(entry.filePath());
}

void EmptyTrashService()
{
    g_autoptr(GFile) trash = g_file_new_for_uri("trash:///");
    g_autoptr(GFileEnumerator) entries = g_file_enumerate_children(
        trash, G_FILE_ATTRIBUTE_STANDARD_NAME, G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr);
    GFile* entry = nullptr;
    while (entries && g_file_enumerator_iterate(entries, nullptr, &entry, nullptr, nullptr) && entry)
        g_file_delete(entry, nullptr, nullptr);
}

} // namespace

void ClearDesktopList(DesktopList list)
{
    for (const KnownList& known : KnownLists) {
        if (known.list != list)
            continue;
        const QString path = QStandardPaths::writableLocation(known.base) + '/' + known.path;
        if (QFileInfo(path).isDir())
            EmptyFolder(path);
        else
            QFile::remove(path);
    }
}

void EmptyTrash()
{
    const QString trash = QStandardPaths::writableLocation(Data) + "/Trash/";
    for (const char* folder : {"files", "info", "expunged"})
        EmptyFolder(trash + folder);
    QFile::remove(trash + "directorysizes");
    EmptyTrashService();
}
