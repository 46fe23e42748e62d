// What the kit knows of a command: its id, its row of the command table and its state.
#pragma once

#include <QString>

using CommandId = int;

inline constexpr CommandId NoCommand = 0;

// The ids of the items of a generated list. One handler serves them all.
struct CommandRange
{
    CommandId first;
    CommandId last;

    constexpr bool Contains(CommandId id) const { return first <= id && id <= last; }
    constexpr int IndexOf(CommandId id) const { return id - first; }
    constexpr int Size() const { return last - first + 1; }

    // An item beyond the range gets no id, lest it run the command that owns the next one.
    constexpr CommandId At(qsizetype index) const
    {
        return index >= 0 && index <= last - first ? first + static_cast<int>(index) : NoCommand;
    }
};

// One row of the command table. Texts are translated in the context "CCommandTable".
struct CommandInfo
{
    CommandId id;
    const char* text;
    const char* prompt;
    const char* icon = nullptr;
    const char* keys = nullptr; // separated by "; "

    QString Text() const;
    QString Prompt() const;

    // The text without its access key and its dots, as buttons and lists show it.
    QString Label() const;
};

struct CommandState
{
    enum class Mark
    {
        None,
        Check,
        Radio,
    };

    bool enabled = true;
    Mark mark = Mark::None;
    bool marked = false;
    QString text; // when not empty, it replaces the table's text
};

inline CommandState EnabledIf(bool enabled)
{
    return {.enabled = enabled};
}

inline CommandState CheckedIf(bool checked)
{
    return {.mark = CommandState::Mark::Check, .marked = checked};
}

inline CommandState ChosenIf(bool chosen)
{
    return {.mark = CommandState::Mark::Radio, .marked = chosen};
}

// A menu text without its access key and its dots.
QString LabelOf(QString menuText);
