/*
 * Edits the tools held in m_tools, whose names m_list shows in the same order, so that a list row
 * is also an index into m_tools. Typing changes one member through SetField, while adding,
 * removing and moving change m_tools and rebuild the list through ShowTools. Both ways save the
 * whole list, and ShowCurrent brings the fields and buttons in line with the current row.
 */
#include "platform/kit/customize/ToolsPage.h"

#include "platform/kit/Dialogs.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

CToolsPage::CToolsPage() : m_list(new QListWidget), m_details(new QWidget)
{
    auto* actions = new QVBoxLayout;
    m_new = AddPushButton(*actions, tr("&New"), [this] { OnNew(); });
    m_delete = AddPushButton(*actions, tr("&Remove"), [this] { OnDelete(); });
    m_up = AddPushButton(*actions, tr("Move &Up"), [this] { MoveCurrent(-1); });
    m_down = AddPushButton(*actions, tr("Move &Down"), [this] { MoveCurrent(1); });
    actions->addStretch();

    auto* form = new QFormLayout(m_details);
    form->setContentsMargins({});
    AddField(*form, tr("Na&me:"), &UserTool::name);
    AddField(*form, tr("C&ommand:"), &UserTool::command,
             [this] { return QFileDialog::getOpenFileName(this); });
    AddField(*form, tr("&Arguments:"), &UserTool::arguments);
    AddField(*form, tr("&Folder:"), &UserTool::folder,
             [this] { return QFileDialog::getExistingDirectory(this); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0);
    layout->addLayout(actions, 0, 1);
    layout->addWidget(m_details, 1, 0, 1, -1);

    connect(m_list, &QListWidget::currentRowChanged, this, &CToolsPage::ShowCurrent);
    ShowTools(0);
}

void CToolsPage::AddField(QFormLayout& form, const QString& label, QString UserTool::*member,
                          const std::function<QString()>& browse)
{
    auto* edit = new QLineEdit;
    // textEdited comes only from the user's typing, so the setText calls in ShowCurrent do not
    // write back into a tool.
    connect(edit, &QLineEdit::textEdited, this,
            [this, member](const QString& text) { SetField(member, text); });
    m_fields.append({edit, member});

    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    if (browse) {
        AddPushButton(*row, "...", [this, member, browse] {
            // An empty path means that the dialog was cancelled, and the old value stays.
            if (const QString path = browse(); !path.isEmpty()) {
                SetField(member, path);
                ShowCurrent();
            }
        });
    }
    auto* caption = new QLabel(label);
    // QFormLayout sets no buddy for a field that is a layout, so the mnemonic is tied to the edit
    // here.
    caption->setBuddy(edit);
    form.addRow(caption, row);
}

void CToolsPage::SetField(QString UserTool::*member, const QString& text)
{
    // Needs a current row; ShowCurrent disables the fields while there is none.
    UserTool& tool = m_tools[m_list->currentRow()];
    tool.*member = text;
    m_list->currentItem()->setText(tool.name);
    UserTools::Save(m_tools);
}

void CToolsPage::ShowTools(int current)
{
    m_list->clear();
    for (const UserTool& tool : std::as_const(m_tools))
        m_list->addItem(tool.name);
    m_list->setCurrentRow(std::min(current, m_list->count() - 1));
    ShowCurrent();
}

void CToolsPage::ShowCurrent()
{
    const int row = m_list->currentRow();
    // value() accepts row -1 and gives a default-constructed tool, where indexing would be out of
    // range.
    const UserTool tool = m_tools.value(row);
    for (const Field& field : std::as_const(m_fields))
        field.edit->setText(tool.*field.member);
    m_details->setEnabled(row >= 0);
    m_new->setEnabled(m_tools.size() < UserTools::MostTools);
    m_delete->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_tools.size());
}

void CToolsPage::OnNew()
{
    m_tools.append({tr("New Tool")});
    UserTools::Save(m_tools);
    // The list is not refilled yet, so its count is the index of the tool just appended: 3 old
    // rows give row 3.
    ShowTools(m_list->count());
    m_fields.first().edit->setFocus();
    m_fields.first().edit->selectAll();
}

void CToolsPage::OnDelete()
{
    m_tools.removeAt(m_list->currentRow());
    UserTools::Save(m_tools);
    // The list still has the old current row, so the next tool takes the place of the removed one.
    // After the last of three, ShowTools lowers row 2 to 1.
    ShowTools(m_list->currentRow());
}

void CToolsPage::MoveCurrent(int step)
{
    const int row = m_list->currentRow();
    m_tools.move(row, row + step);
    UserTools::Save(m_tools);
    ShowTools(row + step);
}
