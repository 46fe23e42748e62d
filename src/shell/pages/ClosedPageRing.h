// The pages that were closed last. An entry is known by its slot, which a newer entry does not change.
#pragma once

#include <QList>
#include <QString>

#include <array>

class ClosedPageRing
{
public:
    static constexpr int SlotCount = 16; // one always stays free

    void Push(const QString& address, const QString& title);
    void Remove(int slot);

    // Newest first.
    QList<int> Slots() const;
    const QString& Address(int slot) const { return m_strClosedUrl[slot]; }
    const QString& Title(int slot) const { return m_strClosedTitle[slot]; }

private:
    std::array<QString, SlotCount> m_strClosedUrl;
    std::array<QString, SlotCount> m_strClosedTitle;
    int m_nClosedFirst = 0;
    int m_nClosedNext = 0;
};
