// The favourites model: a picture in memory of the Favorites folder, in the order of the menu.
#pragma once

#include <QString>

#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>

class CCommandMenu;

enum FavoriteItemType
{
    FavoriteTypeOpenAll = -1,
    FavoriteTypeFolder = 0,
    FavoriteTypeLink = 1,
};

// The address of an open-all entry is this, followed by the path of its folder.
inline constexpr QLatin1StringView OpenAllPrefix("folder:///");

// A value that is cheap to copy, so that an open menu need not point into a model that may be replaced.
class CFavoriteItem
{
    Q_DECLARE_TR_FUNCTIONS(CFavoriteItem)

public:
    const QString& Name() const { return m_strName; }
    const QString& Path() const { return m_strPath; }
    FavoriteItemType Type() const { return m_nType; }
    // Shortcuts are read with their folder, off the interface thread, so that neither a menu nor an open
    // reads a file. The path of an open-all entry is its folder's.
    const QString& Url() const { return m_strUrl; }
    // Of an open-all entry: the addresses of the links in its folder, in the order of the menu.
    const QStringList& FolderUrls() const { return m_folderUrls; }
    // The open-all entry, the folders by name, then the links by name.
    const QList<CFavoriteItem>& Children() const { return m_children; }

    using Opener = std::function<void(const CFavoriteItem&)>;
    // Each item opens itself through `open`, so that no range of ids limits how many there are.
    void BuildMenu(CCommandMenu& menu, const Opener& open) const;

private:
    friend class CFavorites;
    struct ScanState;

    void Scan(ScanState& state, int depth);

    QString m_strName;
    QString m_strPath;
    QString m_strUrl;
    QStringList m_folderUrls;
    FavoriteItemType m_nType = FavoriteTypeFolder;
    QList<CFavoriteItem> m_children;
};

class CFavorites
{
    Q_DECLARE_TR_FUNCTIONS(CFavorites)

public:
    // Follows a folder link only into the user's home, and stops at a depth and a number of entries that no
    // real favourites reach.
    void Load();
    // Before Load() there is no folder.
    bool IsLoaded() const { return !m_root.m_strPath.isEmpty(); }
    // Load() stopped at a bound, which CutText() tells the user.
    bool IsCut() const { return m_cut; }
    static QString CutText();

    const CFavoriteItem& Root() const { return m_root; }
    // The commands that manage the favourites, then the favourites.
    void BuildMenu(CCommandMenu& menu, const CFavoriteItem::Opener& open) const;

private:
    CFavoriteItem m_root;
    bool m_cut = false;
};
