/*
 * Edits the buttons of one toolbar at a time, with a picker offering commands to add. The bars
 * themselves hold the state: the actions here change the chosen CCommandToolBar, and its
 * ButtonsChanged signal refills the list, as it also does after a drag on the bar. Entries in
 * m_barChoice and m_bars share one order, so the index of the choice selects the bar.
 */
#include "platform/kit/customize/ToolbarsPage.h"

#include "platform/kit/CommandToolBar.h"
#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

CToolbarsPage::CToolbarsPage(const CCommandRouter& router, CommandCategories categories,
                             QList<CCommandToolBar*> bars)
    : m_router(router), m_bars(bars.begin(), bars.end()), m_barChoice(new QComboBox),
      m_buttons(new QListWidget)
{
    for (CommandCategory& category : categories)
        category.commands.append(Separator);
    m_picker = new CCommandPicker(router, std::move(categories));
    for (CCommandToolBar* bar : bars) {
        bar->SetCustomizing(true);
        m_barChoice->addItem(bar->windowTitle());
        connect(bar, &CCommandToolBar::ButtonsChanged, this, &CToolbarsPage::ShowButtons);
    }

    auto* actions = new QVBoxLayout;
    actions->addStretch();
    AddPushButton(*actions, tr("&Add"), [this] { OnAdd(); });
    m_remove =
        AddPushButton(*actions, tr("&Remove"), [this] { Bar().RemoveButton(m_buttons->currentRow()); });
    m_up = AddPushButton(*actions, tr("Move &Up"), [this] { MoveCurrent(-1); });
    m_down = AddPushButton(*actions, tr("Move &Down"), [this] { MoveCurrent(1); });
    actions->addStretch();
    AddPushButton(*actions, tr("Re&set Toolbar"), [this] { Bar().Reset(); });

    auto* chosen = new QFormLayout;
    chosen->addRow(tr("&Toolbar:"), m_barChoice);
    chosen->addRow(m_buttons);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_picker, 0, 0);
    layout->addLayout(actions, 0, 1);
    layout->addLayout(chosen, 0, 2);
    layout->addWidget(NewPlainLabel(tr("You can also drag a command onto a toolbar, and a button along its "
                                       "toolbar or off it. While this window is closed, hold Alt to drag.")),
                      1, 0, 1, -1);

    // Connected only now, because filling the choice has already changed its index, while
    // m_remove, m_up and m_down were not yet set.
    connect(m_barChoice, &QComboBox::currentIndexChanged, this, &CToolbarsPage::ShowButtons);
    connect(m_buttons, &QListWidget::currentRowChanged, this, &CToolbarsPage::EnableButtons);
    ShowButtons();
}

CToolbarsPage::~CToolbarsPage()
{
    // The list is a child, destroyed by the QWidget destructor once this class's part is gone; a
    // row change signalled then must not reach EnableButtons.
    m_buttons->disconnect(this);
    for (CCommandToolBar* bar : std::as_const(m_bars)) {
        if (bar)
            bar->SetCustomizing(false);
    }
}

void CToolbarsPage::SelectBar(CCommandToolBar* bar)
{
    // The bar must be one of those given to the constructor, since indexOf gives -1 for another.
    m_barChoice->setCurrentIndex(static_cast<int>(m_bars.indexOf(bar)));
}

CCommandToolBar& CToolbarsPage::Bar() const
{
    return *m_bars[m_barChoice->currentIndex()];
}

void CToolbarsPage::ShowButtons()
{
    const int row = m_buttons->currentRow();
    m_buttons->clear();
    for (const CommandId id : Bar().Buttons())
        m_buttons->addItem(NewCommandRow(m_router, id));
    // After the last of five buttons is removed, row is 4 and count is 4, so row 3 is chosen. An
    // empty list gives -1, for which no signal comes, hence the direct call below.
    m_buttons->setCurrentRow(std::min(row, m_buttons->count() - 1));
    EnableButtons();
}

void CToolbarsPage::EnableButtons()
{
    const int row = m_buttons->currentRow();
    m_remove->setEnabled(row >= 0);
    m_up->setEnabled(row > 0);
    m_down->setEnabled(row >= 0 && row + 1 < m_buttons->count());
}

void CToolbarsPage::OnAdd()
{
    const int row = m_buttons->currentRow();
    const int place = row < 0 ? m_buttons->count() : row + 1;
    const CommandId id = m_picker->Current();
    Bar().InsertButton(place, id);
    // Separators share one id, so indexOf would stop at the first of several.
    m_buttons->setCurrentRow(id == Separator ? place : static_cast<int>(Bar().Buttons().indexOf(id)));
}

void CToolbarsPage::MoveCurrent(int step)
{
    const int row = m_buttons->currentRow();
    // The target is a gap counted with the button still in place: from row 2, up gives 1 and down
    // gives 4, which is row 3 once the button has left row 2.
    Bar().MoveButton(row, step < 0 ? row - 1 : row + 2);
    m_buttons->setCurrentRow(row + step);
}
