/*
 * Shows the commands of one category at a time. Each row carries its command id in the user role,
 * and both the current choice and a drag read it from there. Choosing another category refills the
 * list and selects its first row, which reaches listeners as CurrentChanged.
 */
#include "platform/kit/customize/CommandPicker.h"

#include "platform/kit/CommandRouter.h"
#include "platform/kit/CommandToolBar.h"
#include "platform/kit/Icons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QListWidget>

namespace {

constexpr int ListColumns = 46;

CommandId CommandOf(const QListWidgetItem* row)
{
    return row ? row->data(Qt::UserRole).toInt() : NoCommand;
}

class CDraggableCommandList : public QListWidget
{
protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& rows) const override
    {
        // value(0) gives null for an empty list, which CommandOf turns into NoCommand.
        return CCommandToolBar::NewDragData(CommandOf(rows.value(0)));
    }

    // With copying as the only action, a drag never takes the row out of the list.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
};

} // namespace

QListWidgetItem* NewCommandRow(const CCommandRouter& router, CommandId id)
{
    const CommandInfo* command = router.Find(id);
    auto* row = new QListWidgetItem(Icon(command && command->icon ? command->icon : "none"),
                                    command ? command->Label() : CCommandPicker::tr("(Separator)"));
    row->setData(Qt::UserRole, id);
    if (command)
        row->setToolTip(command->Prompt());
    return row;
}

CCommandPicker::CCommandPicker(const CCommandRouter& router, CommandCategories categories)
    : m_list(new CDraggableCommandList)
{
    auto* category = new QComboBox;
    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    form->addRow(tr("Cate&gory:"), category);
    form->addRow(m_list);
    m_list->setDragEnabled(true);
    m_list->setMinimumWidth(ListColumns * fontMetrics().horizontalAdvance('x'));
    connect(m_list, &QListWidget::currentRowChanged, this, &CCommandPicker::CurrentChanged);

    for (const CommandCategory& each : std::as_const(categories))
        category->addItem(each.name);
    // The names are read before this line because the list is moved into the lambda. The router is
    // held by reference and must outlive the picker.
    const auto showCategory = [this, &router, categories = std::move(categories)](int index) {
        m_list->clear();
        for (const CommandId id : categories[index].commands)
            m_list->addItem(NewCommandRow(router, id));
        m_list->setCurrentRow(0);
    };
    connect(category, &QComboBox::currentIndexChanged, this, showCategory);
    // The combo box chose its first entry before the connection existed, so the first fill is made
    // by hand. It needs at least one category.
    showCategory(0);
}

CommandId CCommandPicker::Current() const
{
    return CommandOf(m_list->currentItem());
}
