#include "platform/desktop/DesktopTraces.h"

#include "platform/desktop/Files.h"
#include "platform/desktop/Gio.h"
#include "platform/desktop/IniFile.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// How a list is kept, and so how its entries go while the rest of the file stays.
enum class Keeping
{
    Folder,    // a file for each entry
    Bookmarks, // an XBEL file, which holds nothing else
    Lines,     // a line for each entry
    Settings,  // values of a settings file
};

struct KnownList
{
    DesktopList list;
    QStandardPaths::StandardLocation base;
    const char* path;
    Keeping keeping;
    const char* group = nullptr; // of the settings
    const char* value = nullptr; // all of the group's when none
};

constexpr auto Cache = QStandardPaths::GenericCacheLocation;
constexpr auto Config = QStandardPaths::GenericConfigLocation;
constexpr auto Data = QStandardPaths::GenericDataLocation;

constexpr KnownList KnownLists[] = {
    {DesktopList::RecentDocuments, Data, "recently-used.xbel", Keeping::Bookmarks},
    {DesktopList::RecentDocuments, Data, "RecentDocuments", Keeping::Folder},
    {DesktopList::RunCommands, Data, "krunnerstaterc", Keeping::Settings, "General", "history"},
    {DesktopList::RunCommands, Data, "krunnerstaterc", Keeping::Settings, "PlasmaRunnerManager",
     "LaunchCounts"},
    {DesktopList::RunCommands, Cache, "xfce4/xfce4-appfinder/history", Keeping::Lines},
    {DesktopList::RunCommands, Cache, "xfce4/xfrun4/history", Keeping::Lines},
    {DesktopList::FileSearches, Config, "kfindrc", Keeping::Settings, "History"},
    {DesktopList::ComputerSearches, Config, "gtk-3.0/servers", Keeping::Bookmarks},
    {DesktopList::ComputerSearches, Config, "gtk-4.0/servers", Keeping::Bookmarks},
    {DesktopList::ComputerSearches, Data, "gtk-4.0/servers", Keeping::Bookmarks},
};

constexpr auto EmptyBookmarks = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<xbel version=\"1.0\"/>\n";

// A value may carry a locale or flags, as in "history[$e]".
bool IsValueOf(const QString& name, const KnownList& known)
{
    const QString value = QString(known.value).toLower();
    return !known.value || name == value || name.startsWith(value + '[');
}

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
    const Gio::Functions* gio = Gio::Get();
    if (!gio)
        return;
    const Gio::Owned<GFile> trash(gio->file_new_for_uri("trash:///"));
    const Gio::Owned<GFileEnumerator> entries(gio->file_enumerate_children(
        trash.get(), G_FILE_ATTRIBUTE_STANDARD_NAME, G_FILE_QUERY_INFO_NOFOLLOW_SYMLINKS, nullptr, nullptr));
    GFile* entry = nullptr;
    while (entries && gio->file_enumerator_iterate(entries.get(), nullptr, &entry, nullptr, nullptr) && entry)
        gio->file_delete(entry, nullptr, nullptr);
}

} // namespace

void ClearDesktopList(DesktopList list)
{
    for (const KnownList& known : KnownLists) {
        const QString path = QStandardPaths::writableLocation(known.base) + '/' + known.path;
        if (known.list != list || !QFileInfo::exists(path))
            continue;
        switch (known.keeping) {
        case Keeping::Folder:
            EmptyFolder(path);
            break;
        case Keeping::Bookmarks:
            ReplaceFile(path, EmptyBookmarks);
            break;
        case Keeping::Lines:
            ReplaceFile(path, {});
            break;
        case Keeping::Settings:
            if (const auto content = ReadFile(path)) {
                const QByteArray kept =
                    CIniFile::Without(*content, QString(known.group).toLower(),
                                      [&](const QString& name) { return IsValueOf(name, known); });
                if (kept != *content)
                    ReplaceFile(path, kept);
            }
            break;
        }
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
