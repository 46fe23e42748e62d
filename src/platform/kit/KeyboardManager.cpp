#include "platform/kit/KeyboardManager.h"

#include "platform/desktop/Profile.h"

namespace {

constexpr auto StoredKeys = "UISettings/keys";

QList<QKeySequence> ParseKeys(const QString& text)
{
    return text.isEmpty() ? QList<QKeySequence>() : QKeySequence::listFromString(text);
}

bool IsDamaged(const QKeySequence& key)
{
    return key.count() != 1 || key[0].key() == Qt::Key_unknown;
}

} // namespace

CKeyboardManager::CKeyboardManager(std::span<const CommandInfo> table)
{
    for (const CommandInfo& command : table)
        m_defaults.insert(command.id, ParseKeys(command.keys));
    m_keys = m_defaults;

    const Profile::Section stored = Profile::ReadSection(Store::Profile, StoredKeys);
    for (const auto& [name, text] : stored.asKeyValueRange()) {
        const QList<QKeySequence> keys = ParseKeys(text);
        if (!m_keys.contains(name.toInt()) || std::ranges::any_of(keys, IsDamaged))
            continue;
        for (const QKeySequence& key : keys)
            Take(key);
        m_keys[name.toInt()] = keys;
    }
}

CommandId CKeyboardManager::OwnerOf(const QKeySequence& key) const
{
    for (const auto& [id, keys] : m_keys.asKeyValueRange()) {
        if (keys.contains(key))
            return id;
    }
    return NoCommand;
}

void CKeyboardManager::Assign(const QKeySequence& key, CommandId id)
{
    Take(key);
    m_keys[id].append(key);
    Save();
}

void CKeyboardManager::Remove(const QKeySequence& key)
{
    Take(key);
    Save();
}

void CKeyboardManager::ResetAll()
{
    m_keys = m_defaults;
    Save();
}

void CKeyboardManager::Take(const QKeySequence& key)
{
    for (QList<QKeySequence>& keys : m_keys)
        keys.removeAll(key);
}

void CKeyboardManager::Save() const
{
    Profile::Section changed;
    for (const auto& [id, keys] : m_keys.asKeyValueRange()) {
        if (keys != m_defaults.value(id))
            changed.insert(QString::number(id), QKeySequence::listToString(keys));
    }
    Profile::ReplaceSection(Store::Profile, StoredKeys, changed);
}
