/*
 * Builds a menu afresh at each opening: aboutToShow runs Rebuild(), which empties the menu and
 * calls the filler. A layout is wrapped into such a filler, and the router supplies its generated
 * lists and the states of its commands. Sub-menus are menus of the same class, so each is filled
 * only when it opens itself. Items made by AddItem() do their work through a queued call, after
 * the click has been dealt with.
 */
#include "platform/kit/CommandMenu.h"

#include "platform/kit/CommandRouter.h"
#include "platform/kit/PlainText.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

constexpr int DefaultMaxWidth = 600;
// Bounds the work of measuring a text of any length, before it is cut to its width in pixels.
constexpr qsizetype LongestMeasuredText = 500;

} // namespace

CCommandMenu::CCommandMenu(CCommandRouter& router, Filler filler, QWidget* parent)
    : QMenu(parent), m_router(router), m_filler(std::move(filler)), m_maxWidth(DefaultMaxWidth)
{
    connect(this, &QMenu::aboutToShow, this, &CCommandMenu::Rebuild);
}

CCommandMenu::CCommandMenu(CCommandRouter& router, MenuLayout layout, QWidget* parent)
    : CCommandMenu(
          router, [layout = std::move(layout)](CCommandMenu& menu) { menu.AddLayout(layout); }, parent)
{}

void CCommandMenu::Popup(CCommandRouter& router, MenuLayout layout, const QPoint& screenPoint,
                         QWidget* parent)
{
    auto* menu = new CCommandMenu(router, std::move(layout), parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(screenPoint);
}

void CCommandMenu::Rebuild()
{
    // A sub-menu is a child widget with an action of its own, which clear() does not delete, so
    // old ones would pile up with each opening. The router's actions survive clear() too, as the
    // menu does not own them.
    for (QAction* action : actions()) {
        if (QMenu* subMenu = QMenu::menuInAction(action))
            subMenu->deleteLater();
    }
    clear();
    m_filler(*this);
}

void CCommandMenu::AddLayout(const MenuLayout& layout)
{
    for (const MenuEntry& entry : layout) {
        if (entry.list)
            m_router.FillList(*entry.list, *this);
        else if (!entry.title.isEmpty())
            addMenu(new CCommandMenu(m_router, entry.children, this))->setText(entry.title);
        else
            AddCommand(entry.id);
    }
}

void CCommandMenu::AddCommand(CommandId id)
{
    m_router.AddCommands(*this, {id});
}

QAction* CCommandMenu::AddItem(CommandId id, const QString& text, const QIcon& icon, const QString& tip)
{
    QAction* action = addAction(icon, AsMenuText(text));
    action->setData(id);
    // The tip is kept here and not in toolTip(), which falls back to the action's text when unset.
    // event() reads it back.
    action->setWhatsThis(tip);
    m_router.ApplyState(id, *action);

    // Queued, because the handler may run a dialog during which this menu is rebuilt.
    connect(
        action, &QAction::triggered, &m_router, [router = &m_router, id] { router->Execute(id); },
        Qt::QueuedConnection);
    return action;
}

QAction* CCommandMenu::AddItem(const QString& text, std::function<void()> run, const QIcon& icon,
                               const QString& tip)
{
    QAction* action = addAction(icon, AsMenuText(text));
    action->setWhatsThis(tip);
    // With the router as context the call still arrives when the menu has been deleted meanwhile,
    // and is dropped when the router has gone.
    connect(action, &QAction::triggered, &m_router, std::move(run), Qt::QueuedConnection);
    return action;
}

CCommandMenu* CCommandMenu::AddSubMenu(const QString& text, Filler filler, const QIcon& icon)
{
    auto* menu = new CCommandMenu(m_router, std::move(filler), this);
    // Copied now: a later SetMaxWidth() on this menu does not reach the sub-menu.
    menu->SetMaxWidth(m_maxWidth);
    menu->setTitle(AsMenuText(text));
    menu->setIcon(icon);
    addMenu(menu);
    return menu;
}

// QMenu's own tips would also repeat the name of every ordinary command.
bool CCommandMenu::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QMenu::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QAction* action = actionAt(help->pos());
    // Where there is no item or no tip, the empty text hides a tip that is still on show.
    QToolTip::showText(help->globalPos(), action ? PlainToolTip(action->whatsThis()) : QString(), this);
    return true;
}

// An empty menu would show as a speck that holds the mouse.
void CCommandMenu::showEvent(QShowEvent* event)
{
    QMenu::showEvent(event);
    // Queued, so that the menu has finished showing before it is closed.
    if (isEmpty())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

QString CCommandMenu::AsMenuText(const QString& text) const
{
    const QString line = SingleLine(text.left(LongestMeasuredText));
    // Doubled only after the cut, so that the width is measured on the text as seen and no pair is
    // split. "R&D" becomes "R&&D", which the menu shows as "R&D".
    return fontMetrics().elidedText(line, Qt::ElideRight, m_maxWidth).replace('&', "&&");
}
