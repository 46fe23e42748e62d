// Asks for the name and the folder of a new favourite, and writes it on OK.
#pragma once

#include <QDialog>

class CFavoriteFolderBox;
class CFavorites;
class QLineEdit;

class CAddFavoriteDlg : public QDialog
{
    Q_OBJECT

public:
    // A page may have chosen both texts. The folders are those of `favorites`.
    CAddFavoriteDlg(const QString& address, const QString& title, const CFavorites& favorites,
                    QWidget* parent);

    void accept() override;

private:
    void OnNewFolder();

    QString m_address;
    QLineEdit* m_name;
    CFavoriteFolderBox* m_folders;
};
