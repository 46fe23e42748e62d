#include "tools/panels/Favorites.h"

#include "common/CommandIds.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/kit/CommandMenu.h"
#include "platform/kit/Icons.h"
#include "tools/panels/FavoriteFiles.h"

#include <QDir>

namespace {

// Far beyond any real favourites, and twice the largest import, which a bookmarks file of 100,000 entries
// may fill; a link into a large tree of the user's own still ends.
constexpr int DeepestFolder = 32;
constexpr qsizetype MostEntries = 200'000;

QString AsTree(const QString& folder)
{
    const QString path = CanonicalPath(folder);
    return path.endsWith('/') ? path : path + '/';
}

} // namespace

struct CFavoriteItem::ScanState
{
    // A tree is read only when it lies apart from all the others, so no folder is read twice however the
    // links are knotted.
    bool Claim(const QString& folder)
    {
        const QString tree = AsTree(folder);
        const auto overlaps = [&tree](const QString& other) {
            return tree.startsWith(other) || other.startsWith(tree);
        };
        if (tree == "/" || std::ranges::any_of(trees, overlaps))
            return false;
        trees.append(tree);
        return true;
    }

    // A link leads into the user's own folders only: never into the system's trees, whose listing of
    // every process and device would take minutes and show what is not the user's.
    bool EnterLink(const QString& folder)
    {
        static const QStringList systemTrees{"/proc/", "/sys/", "/dev/", "/run/"};
        const QString tree = AsTree(folder);
        if (!tree.startsWith(home) || std::ranges::any_of(systemTrees, [&tree](const QString& system) {
                return tree.startsWith(system);
            }))
            return false;
        return Claim(folder);
    }

    QString home = AsTree(QDir::homePath());
    QStringList trees;
    qsizetype entries = 0;
    bool cut = false;
};

void CFavoriteItem::BuildMenu(CCommandMenu& menu, const Opener& open) const
{
    const QIcon folderIcon = Icon("folder");
    const QIcon linkIcon = Icon("link");
    for (const CFavoriteItem& child : m_children) {
        if (child.m_nType == FavoriteTypeFolder) {
            menu.AddSubMenu(
                child.m_strName, [child, open](CCommandMenu& sub) { child.BuildMenu(sub, open); },
                folderIcon);
        } else {
            menu.AddItem(
                child.m_strName, [child, open] { open(child); }, linkIcon, child.Url());
        }
    }
}

// Names in another system's encoding are shown decoded, while the path still names the file.
void CFavoriteItem::Scan(ScanState& state, int depth)
{
    const auto entries = ListFolder(m_strPath, MostEntries - state.entries + 1);
    if (!entries)
        return;

    for (const FolderEntry& entry : *entries) {
        if (++state.entries > MostEntries) {
            state.cut = true;
            break;
        }
        CFavoriteItem child;
        child.m_strName = ReadableName(entry.path);
        child.m_strPath = entry.path;
        if (entry.isFolder && depth >= DeepestFolder) {
            state.cut = true;
            continue;
        }
        if (entry.isFolder && (!entry.isSymLink || state.EnterLink(entry.path))) {
            child.Scan(state, depth + 1);
        } else if (entry.isFile && IsInternetShortcut(entry.path)) {
            child.m_strName.chop(ShortcutExtension.size());
            child.m_nType = FavoriteTypeLink;
            child.m_strUrl = ReadInternetShortcut(entry.path);
        } else {
            continue;
        }
        m_children.append(std::move(child));
    }

    CFavoriteItem& openAll = m_children.emplace_back();
    openAll.m_strName = tr("Open All in This Folder");
    openAll.m_strPath = m_strPath;
    // Only shown: the entry opens its folder by its kind.
    openAll.m_strUrl =
        OpenAllPrefix + ReadablePath(m_strPath).sliced(m_strPath.startsWith('/') ? 1 : 0) + '/';
    openAll.m_nType = FavoriteTypeOpenAll;

    std::ranges::sort(m_children, [](const CFavoriteItem& a, const CFavoriteItem& b) {
        if (a.m_nType != b.m_nType)
            return a.m_nType < b.m_nType;
        return a.m_strName.compare(b.m_strName, Qt::CaseInsensitive) < 0;
    });
    QStringList links;
    for (const CFavoriteItem& child : std::as_const(m_children)) {
        if (child.m_nType == FavoriteTypeLink)
            links.append(child.m_strUrl);
    }
    // The open-all entry sorts first.
    m_children.first().m_folderUrls = links;
}

void CFavorites::Load()
{
    m_root = {};
    m_root.m_strPath = GetFavoritesFolder();
    CFavoriteItem::ScanState state;
    state.Claim(m_root.m_strPath);
    m_root.Scan(state, 0);
    m_cut = state.cut;
}

QString CFavorites::CutText()
{
    return tr("The Favorites folder holds more than %1 entries, or folders more than %2 deep. Only the "
              "first are shown.")
        .arg(MostEntries)
        .arg(DeepestFolder);
}

void CFavorites::BuildMenu(CCommandMenu& menu, const CFavoriteItem::Opener& open) const
{
    menu.AddLayout({
        Cmd::AddFavorite,
        Cmd::OrganizeFavorites,
        {tr("&Import and Export"), {Cmd::ImportFavorites, Cmd::ExportFavorites}},
        Separator,
    });
    m_root.BuildMenu(menu, open);
}
