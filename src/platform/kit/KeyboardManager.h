// Which keys run which command: those of the command table, as far as the user has not changed them.
#pragma once

#include "platform/kit/Command.h"

#include <QKeySequence>
#include <QMap>

#include <span>

class CKeyboardManager
{
public:
    explicit CKeyboardManager(std::span<const CommandInfo> table);

    QList<QKeySequence> KeysOf(CommandId id) const { return m_keys.value(id); }

    // NoCommand when the key is free.
    CommandId OwnerOf(const QKeySequence& key) const;

    // Each change is stored at once. A key has one owner, and is taken from the one that it had.
    void Assign(const QKeySequence& key, CommandId id);
    void Remove(const QKeySequence& key);
    void ResetAll();

private:
    void Take(const QKeySequence& key);
    void Save() const;

    QMap<CommandId, QList<QKeySequence>> m_defaults;
    QMap<CommandId, QList<QKeySequence>> m_keys;
};
