/*
 * Keeps the closed pages in a ring of two parallel arrays, where m_nClosedFirst is the oldest
 * entry, m_nClosedNext the slot to write next, and equal marks mean an empty ring.
 */
#include "shell/pages/ClosedPageRing.h"

namespace {

int After(int slot)
{
    return (slot + 1) % ClosedPageRing::SlotCount;
}

} // namespace

void ClosedPageRing::Push(const QString& address, const QString& title)
{
    m_strClosedUrl[m_nClosedNext] = address;
    m_strClosedTitle[m_nClosedNext] = title;
    m_nClosedNext = After(m_nClosedNext);
    // The ring is full, so the oldest entry is given up; otherwise the equal marks would read as
    // empty. At most 15 of the 16 slots are in use.
    if (m_nClosedNext == m_nClosedFirst)
        m_nClosedFirst = After(m_nClosedFirst);
}

void ClosedPageRing::Remove(int slot)
{
    if (!Slots().contains(slot))
        return;
    // Closes the gap by moving every newer entry back one slot, so slot numbers obtained before
    // the call may now name other entries.
    for (; After(slot) != m_nClosedNext; slot = After(slot)) {
        m_strClosedUrl[slot] = m_strClosedUrl[After(slot)];
        m_strClosedTitle[slot] = m_strClosedTitle[After(slot)];
    }
    m_nClosedNext = slot;
}

QList<int> ClosedPageRing::Slots() const
{
    QList<int> used;
    for (int slot = m_nClosedFirst; slot != m_nClosedNext; slot = After(slot))
        used.prepend(slot);
    return used;
}
