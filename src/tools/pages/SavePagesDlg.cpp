/*
 * Shows the rows in a list where each can be ticked and renamed, and yields the ticked ones with a
 * folder. The list and m_rows run side by side: item n stands for row n, so the list must not be
 * sorted or have items moved. An edit goes through OnEndLabelEdit into m_rows, whose stored name
 * is put back into the item; ChosenRows reads the ticks from the list and the names from m_rows.
 */
#include "tools/pages/SavePagesDlg.h"

#include "platform/desktop/Folders.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

namespace {

constexpr int LongestFolder = 260;
constexpr QSize DefaultSize(520, 440);

} // namespace

CSavePagesDlg::CSavePagesDlg(CSaveRows rows, const QString& folder, QWidget* parent)
    : QDialog(parent), m_rows(std::move(rows)), m_wndList(new QTreeWidget), m_folder(new QLineEdit(folder))
{
    setWindowTitle(tr("Save Pages"));
    m_folder->setMaxLength(LongestFolder);
    CreateLayout();
    FillList();
    connect(m_wndList, &QTreeWidget::itemChanged, this, &CSavePagesDlg::OnEndLabelEdit);
}

void CSavePagesDlg::CreateLayout()
{
    auto* folderLabel = new QLabel(tr("Save &in:"));
    folderLabel->setBuddy(m_folder);
    auto* browse = new QToolButton;
    browse->setText("...");
    browse->setToolTip(tr("Choose a folder"));
    connect(browse, &QToolButton::clicked, this, &CSavePagesDlg::OnBrowse);

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_wndList);
    layout->addLayout(folderRow);
    layout->addWidget(NewPlainLabel(
        tr("A folder that does not exist is created. Files of the same name are overwritten.")));
    layout->addWidget(
        NewPlainLabel(tr("Each page is saved as one .MHT file, with its pictures and embedded objects.")));
    layout->addWidget(NewOkCancelButtons(*this));
    resize(DefaultSize);
}

void CSavePagesDlg::FillList()
{
    QList<QTreeWidgetItem*> items;
    for (const SaveRow& row : m_rows.Rows()) {
        auto* item = items.emplace_back(new QTreeWidgetItem(QStringList(row.name)));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setCheckState(0, Qt::Checked);
        item->setToolTip(0, PlainToolTip(row.address));
    }
    m_wndList->setHeaderLabel(tr("File Name(*.mht)"));
    m_wndList->setRootIsDecorated(false);
    m_wndList->setUniformRowHeights(true);
    m_wndList->setAlternatingRowColors(true);
    m_wndList->setEditTriggers(m_wndList->editTriggers() | QAbstractItemView::SelectedClicked);
    m_wndList->addTopLevelItems(items);
}

QList<SaveRow> CSavePagesDlg::ChosenRows() const
{
    QList<SaveRow> chosen;
    for (int index = 0; index < m_wndList->topLevelItemCount(); ++index) {
        if (m_wndList->topLevelItem(index)->checkState(0) == Qt::Checked)
            chosen.append(m_rows.Rows()[index]);
    }
    return chosen;
}

// The working folder of the process means nothing to the user.
QString CSavePagesDlg::Folder() const
{
    // A relative text lands under Documents: `webs/../news` gives `news` there. An absolute path
    // keeps its place.
    return QDir::cleanPath(QDir(Folders::Documents()).absoluteFilePath(m_folder->text()));
}

// itemChanged also comes for a tick, and again from the setText below when the text differs.
// Rename frees the row's old name before it claims one, so a row is not numbered against itself;
// `news` typed while another row holds it can come back as `news2`.
void CSavePagesDlg::OnEndLabelEdit(QTreeWidgetItem* item)
{
    static const QRegularExpression forbidden(R"([:><?|"*/\\])");

    const int index = m_wndList->indexOfTopLevelItem(item);
    const QString name = item->text(0);
    if (name.contains(forbidden))
        PostMessage(this, R"(Don't input  /\*?:"><  in your file name!)");
    else if (name.trimmed().isEmpty() || name.startsWith('.')) // nothing but an extension, or a hidden file
        PostMessage(this, tr("A file name cannot be empty or begin with a dot."));
    else
        m_rows.Rename(index, item->text(0));
    item->setText(0, m_rows.Rows()[index].name);
}

void CSavePagesDlg::OnBrowse()
{
    // Starts at the parent, as the folder itself may not have been made yet. Cancel gives an empty
    // string and leaves the field alone.
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select a directory to save cloned files"), QFileInfo(Folder()).path());
    if (!folder.isEmpty())
        m_folder->setText(folder);
}

// The ticks are tested first, so that no folder is made for an empty choice. An empty field has to
// be caught here, since Folder() would turn it into Documents itself; mkpath also succeeds on a
// folder that exists.
void CSavePagesDlg::accept()
{
    if (ChosenRows().isEmpty())
        PostMessage(this, "You must select a file!");
    else if (m_folder->text().isEmpty() || !QDir().mkpath(Folder()))
        PostMessage(this, "Create Directory failed!\r\nDon't input  /\\*?:\"><  in your diectory name!");
    else
        QDialog::accept();
}
