// A drop-down list of the Favorites folder and all the folders in it.
#pragma once

#include <QComboBox>

class CFavoriteItem;
class CFavorites;

class CFavoriteFolderBox : public QComboBox
{
    Q_OBJECT

public:
    // The folders are those of a model already read, so that the box never waits on the disk.
    explicit CFavoriteFolderBox(const CFavorites& favorites, QWidget* parent = nullptr);

    QString Folder() const { return currentData().toString(); }
    // Lists a folder just made inside the chosen one, and chooses it.
    void AddFolder(const QString& path);

private:
    void AddSubFolders(const CFavoriteItem& folder, const QString& indent);
};
