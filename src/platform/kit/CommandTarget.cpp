/*
 * Hands out what has been bound: a pointer to the filler kept in the map, or null for a list
 * without one, and a copy of the handlers' ranges in the order of binding.
 */
#include "platform/kit/CommandTarget.h"

const CCommandTarget::Filler* CCommandTarget::FindFiller(MenuListId list) const
{
    const auto found = m_fillers.find(list);
    return found == m_fillers.end() ? nullptr : &found->second;
}

std::vector<CommandRange> CCommandTarget::BoundRanges() const
{
    std::vector<CommandRange> ranges;
    ranges.reserve(m_handlers.size());
    // Ranges that have only a state reader are not included, and a range bound twice appears
    // twice.
    for (const auto& binding : m_handlers)
        ranges.push_back(binding.first);
    return ranges;
}
