/*
 * Keeps the addresses of the open pages as UTF-8 lines in one stored value, and the current tab as
 * a separate number. Save writes the last tab first and LoadInTabOrder reverses that, so the
 * number counts in tab order on both sides.
 */
#include "shell/pages/StoredPageList.h"

#include "common/Settings.h"

namespace {

// The tab that was current, counted in tab order.
constexpr IntSetting LastCurrent{"navigate", "lastcurrent", 0};

} // namespace

QStringList StoredPageList::Load()
{
    const QByteArray stored = Profile::Read(Settings::LastVisit);
    // Read as a C string, so the text ends at the first zero byte and whatever is stored after it
    // is ignored.
    const QString upToTerminator = QString::fromUtf8(stored.constData());
    return upToTerminator.split('\n', Qt::SkipEmptyParts);
}

StoredPageList::Pages StoredPageList::LoadInTabOrder()
{
    QStringList addresses = Load();
    std::ranges::reverse(addresses);
    const int current = Profile::Read(LastCurrent);
    // An index outside the list becomes 0, even when the list is empty, so a caller must check the
    // list before using it.
    return {addresses, current >= 0 && current < addresses.size() ? current : 0};
}

void StoredPageList::Save(const QStringList& addressesInTabOrder, int current)
{
    // Starts with the terminator and puts each address in front: tabs A and B are stored as B,
    // newline, A, newline, zero byte.
    QByteArray stored(1, '\0');
    for (const QString& address : addressesInTabOrder)
        stored.prepend(address.toUtf8() + '\n');
    Profile::Write(Settings::LastVisit, stored);
    Profile::Write(LastCurrent, current);
}
