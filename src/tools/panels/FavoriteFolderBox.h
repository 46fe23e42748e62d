// A drop-down list of the Favorites folder and all the folders in it.
#pragma once

#include <QComboBox>

class CFavoriteItem;

class CFavoriteFolderBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CFavoriteFolderBox(QWidget* parent = nullptr);

    QString Folder() const { return currentData().toString(); }
    // Lists the folders anew, and chooses that one.
    void Reload(const QString& folder);

private:
    void AddSubFolders(const CFavoriteItem& folder, const QString& indent);
};
