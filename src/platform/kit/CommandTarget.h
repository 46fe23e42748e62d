// The commands that one object handles, with their states and the menu lists that it fills.
#pragma once

#include "platform/kit/Command.h"

#include <functional>
#include <map>
#include <vector>

class CCommandMenu;

// Names a part of a menu that is made anew each time the menu opens.
enum class MenuListId : int;

class CCommandTarget
{
public:
    using Handler = std::function<void(CommandId)>;
    using StateReader = std::function<CommandState(CommandId)>;
    using Filler = std::function<void(CCommandMenu&)>;

    // `ids` is a command or a range. `member` may take the id of the command, and so may a state's.
    void Bind(auto ids, auto* object, auto member)
    {
        m_handlers.emplace_back(RangeOf(ids), Adapt(object, member));
    }

    void BindState(auto ids, auto* object, auto member)
    {
        m_states.emplace_back(RangeOf(ids), Adapt(object, member));
    }

    void BindList(MenuListId list, auto* object, auto member)
    {
        m_fillers[list] = std::bind_front(member, object);
    }

    const Handler* FindHandler(CommandId id) const { return Find(m_handlers, id); }
    const StateReader* FindState(CommandId id) const { return Find(m_states, id); }
    const Filler* FindFiller(MenuListId list) const;

    std::vector<CommandRange> BoundRanges() const;

private:
    template <class Function>
    using Bindings = std::vector<std::pair<CommandRange, Function>>;

    static CommandRange RangeOf(CommandId id) { return {id, id}; }
    static CommandRange RangeOf(CommandRange range) { return range; }

    template <class Object, class Member>
    static auto Adapt(Object* object, Member member)
    {
        return [object, member]([[maybe_unused]] CommandId id) {
            if constexpr (std::is_invocable_v<Member, Object*, CommandId>)
                return std::invoke(member, object, id);
            else
                return std::invoke(member, object);
        };
    }

    template <class Function>
    static const Function* Find(const Bindings<Function>& bindings, CommandId id)
    {
        for (const auto& [range, function] : bindings) {
            if (range.Contains(id))
                return &function;
        }
        return nullptr;
    }

    Bindings<Handler> m_handlers;
    Bindings<StateReader> m_states;
    std::map<MenuListId, Filler> m_fillers;
};
