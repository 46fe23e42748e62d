#include "tools/panels/Favorites.h"

#include "common/CommandIds.h"
#include "common/InternetShortcut.h"
#include "platform/kit/CommandMenu.h"
#include "platform/kit/Icons.h"
#include "tools/panels/FavoriteFiles.h"

#include <QDirIterator>

struct CFavoriteItem::ScanState
{
    // A symbolic link is followed only into a tree that lies apart from all the others, so no folder
    // is read twice however the links are knotted.
    bool Enter(const QFileInfo& folder)
    {
        QString tree = folder.canonicalFilePath();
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

void CFavoriteItem::Scan(ScanState& state)
{
    if (!QDir(m_strPath).isReadable())
        return;

    for (QDirIterator entries(m_strPath, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
         entries.hasNext();) {
        const QFileInfo entry = entries.nextFileInfo();
        CFavoriteItem child;
        child.m_strName = entry.fileName();
        child.m_strPath = entry.filePath();
        if (entry.isDir() && (!entry.isSymLink() || state.Enter(entry))) {
            child.Scan(state);
        } else if (entry.isFile() && IsInternetShortcut(child.m_strName)) {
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
    state.Enter(QFileInfo(m_root.m_strPath));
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
