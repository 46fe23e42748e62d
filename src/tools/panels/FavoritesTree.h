// The tree of the favourites. It works on the files themselves, and shows its own changes at once.
#pragma once

#include "tools/panels/ClickTree.h"

class CFavoriteItem;
class CFavorites;

class CFavoritesTree : public CClickTree
{
    Q_OBJECT

public:
    enum class Purpose
    {
        Browsing, // a click that would neither open nor toggle anything does not select either
        Organizing,
    };

    explicit CFavoritesTree(Purpose purpose, QWidget* parent = nullptr);

    // Folders that were open stay so.
    void FillTree(const CFavorites& favorites);
    // Empty when nothing is selected.
    QString SelectedPath() const;
    void Select(const QString& path);
    // Shows an entry that has been moved on the disk in its new folder, and selects it.
    void Move(const QString& path, const QString& newPath);

    // These act on the selected item. A new folder goes into it, or beside it when it is a link.
    void OnDelete();
    void OnRename();
    void OnProperties();
    void OnNewFolder();

Q_SIGNALS:
    void LinkClicked(const QString& address);
    void FilesChanged();

protected:
    void OnClick(QTreeWidgetItem& leaf) override;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QTreeWidgetItem* NewItem(const QString& path, bool isFolder) const;
    void AddChildren(const CFavoriteItem& folder, QTreeWidgetItem& parent) const;
    QTreeWidgetItem* AddEntry(QTreeWidgetItem* folder, const QString& path, bool isFolder);
    QString PathOf(const QTreeWidgetItem* item) const;
    // Null when nothing shows that path; the top level for the Favorites folder itself.
    QTreeWidgetItem* ItemAt(const QString& path) const;
    void OnEndLabelEdit(QTreeWidgetItem* item);

    Purpose m_purpose;
    QString m_folder;
    QIcon m_folderIcon;
    QIcon m_linkIcon;
};
