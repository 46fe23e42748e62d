/*
 * Keeps the keys of each command and stores only the lists that differ from the defaults. m_keys
 * starts as a copy of m_defaults, has the stored lists laid over it and answers the lookups; each
 * change ends in Save().
 */
#include "platform/kit/KeyboardManager.h"

#include "platform/desktop/Profile.h"

namespace {

constexpr auto StoredKeys = "UISettings/keys";
// Far more than anyone gives one command. A longer list was not written here, and every key in it would be
// looked for at every key press.
constexpr qsizetype MostKeysOfACommand = 16;
constexpr qsizetype LongestKeyText = 40;

QList<QKeySequence> ParseKeys(const QString& text)
{
    return text.isEmpty() ? QList<QKeySequence>() : QKeySequence::listFromString(text);
}

bool IsDamaged(const QKeySequence& key)
{
    // Only single key combinations are allowed: "Ctrl+K, Ctrl+S" counts 2 and is refused.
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
        // A text over 16 * 40 = 640 characters is skipped before any parsing.
        if (!m_keys.contains(name.toInt()) || text.size() > MostKeysOfACommand * LongestKeyText)
            continue;
        const QList<QKeySequence> keys = ParseKeys(text);
        if (keys.size() > MostKeysOfACommand || std::ranges::any_of(keys, IsDamaged))
            continue;
        // A stored key is first taken from its present owner, often the command that has it by
        // default. If two entries name the same key, the later one gets it.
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
        // A command that lost all its default keys is stored with an empty text, which ParseKeys()
        // reads back as an empty list.
        if (keys != m_defaults.value(id))
            changed.insert(QString::number(id), QKeySequence::listToString(keys));
    }
    Profile::ReplaceSection(Store::Profile, StoredKeys, changed);
}
