/*
 * Takes an address and a suggested title, and on OK writes an Internet shortcut into the folder
 * picked. The address is fixed on opening and shown read-only. The name is made usable as a file
 * name twice, for the first suggestion and again on OK, since the user may have changed it. A
 * failed write leaves the dialog open for another try.
 */
#include "tools/panels/AddFavoriteDlg.h"

#include "common/FileNames.h"
#include "common/InternetShortcut.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/FavoriteFolderBox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddFavoriteDlg::CAddFavoriteDlg(const QString& address, const QString& title, const CFavorites& favorites,
                                 QWidget* parent)
    : QDialog(parent), m_address(SingleLine(address).trimmed()),
      m_name(new QLineEdit(MakeUsableFileName(title.isEmpty() ? m_address : title))),
      m_folders(new CFavoriteFolderBox(favorites))
{
    setWindowTitle(tr("Add Favorite"));
    m_name->selectAll();

    auto* newFolder = new QPushButton(tr("New &Folder..."));
    // Otherwise this button could take the Enter key from OK.
    newFolder->setAutoDefault(false);
    connect(newFolder, &QPushButton::clicked, this, &CAddFavoriteDlg::OnNewFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folders, 1);
    folderRow->addWidget(newFolder);
    auto* folderLabel = new QLabel(tr("Create &in:"));
    folderLabel->setBuddy(m_folders);

    auto* form = new QFormLayout(this);
    form->addRow(tr("&Name:"), m_name);
    form->addRow(tr("&Address:"), NewReadOnlyField(m_address));
    form->addRow(folderLabel, folderRow);
    form->addRow(NewOkCancelButtons(*this));
}

void CAddFavoriteDlg::accept()
{
    const QString folder = m_folders->Folder();
    const QString name = MakeUsableFileName(m_name->text());
    // The same address under the same name counts as done, so adding a page twice leaves one file.
    const bool isThere = ReadInternetShortcut(folder + '/' + name + ShortcutExtension) == m_address;
    if (isThere || !CreateFavorite(folder, name, m_address).isEmpty())
        QDialog::accept();
    else
        ShowMessage(this, tr("The favorite cannot be written to %1.").arg(folder));
}

void CAddFavoriteDlg::OnNewFolder()
{
    const QString name = QInputDialog::getText(this, tr("New Folder"), tr("Folder &name:")).trimmed();
    if (name.isEmpty())
        return;
    // The folder is made at once inside the selected one, and stays even if the dialog is then
    // cancelled.
    const QString folder = CreateFavoritesFolder(m_folders->Folder(), name);
    if (folder.isEmpty())
        ShowMessage(this, tr("The folder %1 cannot be made.").arg(name));
    else
        m_folders->AddFolder(folder);
}
