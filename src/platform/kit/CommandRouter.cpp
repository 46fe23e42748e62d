/*
 * Finds who answers for a command id, and keeps the window's actions in step with the answers.
 * Targets are searched in the order of adding, and the first match decides, separately for
 * handlers, states and lists. Execute() ends in InvalidateStates() when it has found a handler,
 * and a timer then lets one RefreshStates() serve many changes. Targets are held by pointer only,
 * so they must stay alive until RemoveTargets() is called or the router is no longer used.
 */
#include "platform/kit/CommandRouter.h"

#include "platform/kit/Icons.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

namespace {

// The other actions are seen in menus alone, and a menu refreshes its own when it opens.
// An open menu counts too: a state that is learnt from a page after the menu opened must show in it.
bool IsAlwaysAtHand(const QAction& action)
{
    // An action with a shortcut counts although it may not be seen, since its key works only while
    // the action is enabled.
    return !action.shortcut().isEmpty() ||
           std::ranges::any_of(action.associatedObjects(), [](QObject* place) {
               const auto* menu = qobject_cast<QMenu*>(place);
               return qobject_cast<QToolBar*>(place) != nullptr || (menu && menu->isVisible());
           });
}

} // namespace

CCommandRouter::CCommandRouter(std::span<const CommandInfo> table, QWidget& window)
    : m_table(table), m_window(window)
{
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &CCommandRouter::RefreshStates);
}

void CCommandRouter::AddTarget(const CCommandTarget& target)
{
    m_targets.push_back(&target);
}

void CCommandRouter::RemoveTargets()
{
    m_targets.clear();
}

bool CCommandRouter::Execute(CommandId id)
{
    for (const CCommandTarget* target : m_targets) {
        const auto* handler = target->FindHandler(id);
        if (!handler)
            continue;
        // StateOf() makes its own search, so the state may come from another target than the
        // handler. A disabled command ends the search; later targets are not tried.
        const bool enabled = StateOf(id).enabled;
        if (enabled)
            (*handler)(id);
        // Done after a refusal too, so that a button that still looked enabled is corrected.
        InvalidateStates();
        return enabled;
    }
    return false;
}

bool CCommandRouter::IsHandled(CommandId id) const
{
    return std::ranges::any_of(m_targets, [id](const auto* target) { return target->FindHandler(id); });
}

CommandState CCommandRouter::StateOf(CommandId id) const
{
    for (const CCommandTarget* target : m_targets) {
        if (const auto* state = target->FindState(id))
            return (*state)(id);
    }
    // Without a state reader a command is enabled exactly when some target handles it.
    return EnabledIf(IsHandled(id));
}

void CCommandRouter::FillList(MenuListId list, CCommandMenu& menu) const
{
    if (m_suspendedLists.contains(list))
        return;
    for (const CCommandTarget* target : m_targets) {
        if (const auto* filler = target->FindFiller(list)) {
            (*filler)(menu);
            return;
        }
    }
}

const CommandInfo* CCommandRouter::Find(CommandId id) const
{
    const auto row = std::ranges::find(m_table, id, &CommandInfo::id);
    return row == m_table.end() ? nullptr : &*row;
}

QAction* CCommandRouter::ActionOf(CommandId id)
{
    // Made on first use and then shared by menus, buttons and keys, so that one change of state
    // reaches them all.
    if (QAction* known = m_actions.value(id))
        return known;
    const CommandInfo* info = Find(id);
    if (!info)
        return nullptr;

    auto* action = new QAction(info->Text(), this);
    action->setData(id);
    action->setIconText(info->Label());
    action->setToolTip(info->Label());
    action->setStatusTip(info->Prompt());
    if (info->icon)
        action->setIcon(Icon(info->icon));
    connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
    m_actions.insert(id, action);
    return action;
}

void CCommandRouter::ApplyState(CommandId id, QAction& action) const
{
    const CommandState state = StateOf(id);
    action.setEnabled(state.enabled);
    // Must come before setChecked(), which has no effect on an action that is not checkable.
    action.setCheckable(state.mark != CommandState::Mark::None);
    action.setChecked(state.marked);
    // An empty text leaves the one that was applied last, so a state reader that varies the text
    // has to give one for each state.
    if (!state.text.isEmpty())
        action.setText(state.text);

    // Membership of an exclusive group is what makes a menu draw the round mark.
    if (state.mark == CommandState::Mark::Radio && !action.actionGroup())
        action.setActionGroup(new QActionGroup(&action));
}

void CCommandRouter::AddCommands(QMenu& menu, const QList<CommandId>& ids)
{
    // Each id must be NoCommand or in the table, since ActionOf() gives null for others.
    for (const CommandId id : ids) {
        if (id == NoCommand) {
            menu.addSeparator();
        } else {
            // RefreshStates() passes over actions that are only in closed menus, so the state may
            // be out of date by now.
            ApplyState(id, *ActionOf(id));
            menu.addAction(ActionOf(id));
        }
    }
}

void CCommandRouter::InstallKeys()
{
    for (const CommandInfo& info : m_table) {
        // A command without keys still goes on if it has an action, because a shortcut set by an
        // earlier call must be cleared from it.
        if (KeysOf(info.id).isEmpty() && !m_actions.contains(info.id))
            continue;
        QAction* action = ActionOf(info.id);
        action->setShortcuts(KeysOf(info.id));
        m_window.addAction(action);
    }
    InvalidateStates();
}

void CCommandRouter::InvalidateStates()
{
    // The timer has no interval and fires once. A start while it is pending replaces that shot, so
    // ten calls in a row give one refresh.
    m_refreshTimer.start();
}

void CCommandRouter::RefreshStates()
{
    // With no targets each command would read as disabled, so the actions keep their last state
    // and no signal is sent.
    if (m_targets.empty())
        return;
    for (const auto& [id, action] : m_actions.asKeyValueRange()) {
        if (IsAlwaysAtHand(*action))
            ApplyState(id, *action);
    }
    Q_EMIT StatesRefreshed();
}
