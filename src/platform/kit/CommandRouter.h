// Offers commands to their targets in turn, and owns the actions that stand for them in a window.
#pragma once

#include "platform/kit/CommandTarget.h"
#include "platform/kit/KeyboardManager.h"

#include <QHash>
#include <QTimer>

#include <span>

class QAction;
class QMenu;
class QWidget;

class CCommandRouter : public QObject
{
    Q_OBJECT

public:
    CCommandRouter(std::span<const CommandInfo> table, QWidget& window);

    // Targets are asked in the order in which they were added.
    void AddTarget(const CCommandTarget& target);
    const std::vector<const CCommandTarget*>& Targets() const { return m_targets; }

    // After this nothing is handled, and no state is asked for.
    void RemoveTargets();

    // Runs a command unless it is disabled, and tells whether it ran.
    bool Execute(CommandId id);
    bool IsHandled(CommandId id) const;
    CommandState StateOf(CommandId id) const;
    void FillList(MenuListId list, CCommandMenu& menu) const;

    // These lists stay empty until the next call.
    void SuspendLists(QList<MenuListId> lists) { m_suspendedLists = std::move(lists); }

    std::span<const CommandInfo> Table() const { return m_table; }
    const CommandInfo* Find(CommandId id) const;

    // The one action of a command of the table.
    QAction* ActionOf(CommandId id);
    void ApplyState(CommandId id, QAction& action) const;

    // Appends commands in their present state. NoCommand makes a separator.
    void AddCommands(QMenu& menu, const QList<CommandId>& ids);

    // Puts the keyboard manager's keys into force. They work wherever in the window the focus is.
    void InstallKeys();
    CKeyboardManager& Keyboard() { return m_keyboard; }
    QList<QKeySequence> KeysOf(CommandId id) const { return m_keyboard.KeysOf(id); }

    // Something has changed: brings buttons and keys up to date once the event loop is idle.
    void InvalidateStates();

Q_SIGNALS:
    void StatesRefreshed();

private:
    void RefreshStates();

    std::span<const CommandInfo> m_table;
    QWidget& m_window;
    CKeyboardManager m_keyboard{m_table};
    std::vector<const CCommandTarget*> m_targets;
    QHash<CommandId, QAction*> m_actions;
    QList<MenuListId> m_suspendedLists;
    QTimer m_refreshTimer;
};
