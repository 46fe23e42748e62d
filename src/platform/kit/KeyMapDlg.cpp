/*
 * Lists the commands that have keys, in the order of the router's table, as they are when the
 * dialog is made; later changes do not show.
 */
#include "platform/kit/KeyMapDlg.h"

#include "platform/kit/CommandRouter.h"
#include "platform/kit/Dialogs.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr QSize DefaultSize(780, 520);

} // namespace

CKeyMapDlg::CKeyMapDlg(const CCommandRouter& router, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Keyboard Map"));
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setAlternatingRowColors(true);
    list->setHeaderLabels({tr("Command"), tr("Keys"), tr("Description")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    for (const CommandInfo& command : router.Table()) {
        const QString keys = QKeySequence::listToString(router.KeysOf(command.id), QKeySequence::NativeText);
        // The list owns the item, which adds itself as a row.
        if (!keys.isEmpty())
            new QTreeWidgetItem(list, {command.Label(), keys, command.Prompt()});
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    // Takes the place of OK and Cancel. Close has the reject role, so the connection to reject()
    // made by NewOkCancelButtons() still ends the dialog.
    buttons->setStandardButtons(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    resize(DefaultSize);
}
