// Makes folders among the favourites, and renames, moves and deletes them. Each change is made at once.
#pragma once

#include <QDialog>

class CFavoritesTree;

class COrganizeFavoritesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COrganizeFavoritesDlg(QWidget* parent);

private:
    void Reload();
    void OnMove();

    CFavoritesTree* m_tree;
};
