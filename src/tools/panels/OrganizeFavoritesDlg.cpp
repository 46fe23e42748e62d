#include "tools/panels/OrganizeFavoritesDlg.h"

#include "platform/desktop/Files.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"
#include "tools/panels/FavoriteFiles.h"
#include "tools/panels/FavoriteFolderBox.h"
#include "tools/panels/FavoritesLoader.h"
#include "tools/panels/FavoritesTree.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QPushButton>

COrganizeFavoritesDlg::COrganizeFavoritesDlg(CFavoritesLoader& favorites, QWidget* parent)
    : QDialog(parent), m_favorites(favorites), m_tree(new CFavoritesTree(CFavoritesTree::Purpose::Organizing))
{
    constexpr QSize InitialSize(520, 420);
    setWindowTitle(tr("Organize Favorites"));
    resize(InitialSize);

    auto* buttons = new QVBoxLayout;
    auto* row = new QHBoxLayout(this);
    row->addWidget(m_tree, 1);
    row->addLayout(buttons);

    const auto addButton = [buttons](const QString& text, auto* receiver, auto handler) {
        auto* button = new QPushButton(text);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, receiver, handler);
        buttons->addWidget(button);
        return button;
    };
    addButton(tr("&New Folder"), m_tree, &CFavoritesTree::OnNewFolder);
    const QList needSelection{addButton(tr("&Rename"), m_tree, &CFavoritesTree::OnRename),
                              addButton(tr("&Move to Folder..."), this, &COrganizeFavoritesDlg::OnMove),
                              addButton(tr("&Delete"), m_tree, &CFavoritesTree::OnDelete)};
    QPushButton* properties = addButton(tr("&Properties..."), m_tree, &CFavoritesTree::OnProperties);
    buttons->addStretch();
    addButton(tr("&Close"), this, &QDialog::accept);

    const auto updateButtons = [=, this] {
        const QString path = m_tree->SelectedPath();
        for (QPushButton* button : needSelection)
            button->setEnabled(!path.isEmpty());
        properties->setEnabled(IsFile(path));
    };
    connect(m_tree, &QTreeWidget::itemSelectionChanged, properties, updateButtons);
    updateButtons();
    connect(m_tree, &CFavoritesTree::FilesChanged, this, [this] {
        m_changed = true;
        m_favorites.Reload();
    });
    connect(&m_favorites, &CFavoritesLoader::Loaded, this, &COrganizeFavoritesDlg::OnLoaded);
    OnLoaded();
}

// A reading that was under way when the dialog opened may still bring what was added just before.
void COrganizeFavoritesDlg::OnLoaded()
{
    if (!m_changed && m_favorites.Latest().IsLoaded())
        m_tree->FillTree(m_favorites.Latest());
}

void COrganizeFavoritesDlg::OnMove()
{
    const QFileInfo entry(m_tree->SelectedPath());
    QDialog question(this);
    question.setWindowTitle(tr("Move to Folder"));
    auto* folders = new CFavoriteFolderBox(m_favorites.Latest());
    auto* form = new QFormLayout(&question);
    form->addRow(tr("&Move to:"), folders);
    form->addRow(NewOkCancelButtons(question));
    if (question.exec() != QDialog::Accepted || folders->Folder() == entry.path())
        return;

    const QString newPath = MoveFavorite(entry.filePath(), folders->Folder());
    if (newPath.isEmpty()) {
        ShowMessage(this, tr("%1 cannot be moved there. The name may be taken, and a folder cannot go into "
                             "itself.")
                              .arg(SingleLine(ReadableName(entry.fileName()))));
        return;
    }
    m_tree->Move(entry.filePath(), newPath);
}
