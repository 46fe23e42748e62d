// Makes folders among the favourites, and renames, moves and deletes them. Each change is made at once.
#pragma once

#include <QDialog>

class CFavoritesLoader;
class CFavoritesTree;

class COrganizeFavoritesDlg : public QDialog
{
    Q_OBJECT

public:
    // Shows what `favorites` read, and has it read again after each change, for the folders that Move
    // offers.
    COrganizeFavoritesDlg(CFavoritesLoader& favorites, QWidget* parent);

private:
    void OnLoaded();
    void OnMove();

    CFavoritesLoader& m_favorites;
    CFavoritesTree* m_tree;
    // Until then a reading that ends may fill the tree; after it, the tree shows its own changes.
    bool m_changed = false;
};
