#include "tools/panels/Favorites.h"

#include "common/CommandIds.h"
#include "common/InternetShortcut.h"
#include "platform/desktop/Files.h"
#include "platform/kit/CommandMenu.h"
#include "platform/kit/Icons.h"
#include "tools/panels/FavoriteFiles.h"

struct CFavoriteItem::ScanState
{
    // A symbolic link is followed only into a tree that lies apart from all the others, so no folder
    // is read twice however the links are knotted.
    bool Enter(const QString& folder)
    {
        QString tree = CanonicalPath(folder);
        if (!tree.endsWith('/'))
            tree += '/';
        const auto overlaps = [&tree](const QString& other) {
            return tree.startsWith(other) || other.startsWith(tree);
        };
        if (std::ranges::any_of(trees, overlaps))
            return false;
        trees.append(tree);
        return true;
    }

    QStringList trees;
};

// A shortcut that gives nothing is remembered as well, lest a huge or broken file be read at every
// opening of the menu.
const QString& CFavoriteItem::Url() const
{
    if (!m_strUrl)
        m_strUrl = m_nType == FavoriteTypeLink ? ReadInternetShortcut(m_strPath) : QString();
    return *m_strUrl;
}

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
void CFavoriteItem::Scan(ScanState& state)
{
    const auto entries = ListFolder(m_strPath);
    if (!entries)
        return;

    for (const FolderEntry& entry : *entries) {
        CFavoriteItem child;
        child.m_strName = ReadableName(entry.path);
        child.m_strPath = entry.path;
        if (entry.isFolder && (!entry.isSymLink || state.Enter(entry.path))) {
            child.Scan(state);
        } else if (entry.isFile && IsInternetShortcut(entry.path)) {
            child.m_strName.chop(ShortcutExtension.size());
            child.m_nType = FavoriteTypeLink;
        } else {
            continue;
        }
        m_children.append(std::move(child));
    }

    CFavoriteItem& openAll = m_children.emplace_back();
    openAll.m_strName = tr("Open All in This Folder");
    openAll.m_strPath = m_strPath;
    openAll.m_strUrl = OpenAllPrefix + m_strPath + '/';
    openAll.m_nType = FavoriteTypeOpenAll;

    std::ranges::sort(m_children, [](const CFavoriteItem& a, const CFavoriteItem& b) {
        if (a.m_nType != b.m_nType)
            return a.m_nType < b.m_nType;
        return a.m_strName.compare(b.m_strName, Qt::CaseInsensitive) < 0;
    });
}

void CFavorites::Load()
{
    m_root = {};
    m_root.m_strPath = GetFavoritesFolder();
    CFavoriteItem::ScanState state;
    state.Enter(m_root.m_strPath);
    m_root.Scan(state);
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
