/*
 * Lists the entries on either side of the current one and travels to them, leaving out those
 * covered by a copy in another character set. IndexOf turns a count from the nearest entry into an
 * index in the whole history, and the other functions build on it. Travelling waits for the
 * control's route, so the history may change between the request and the jump.
 */
#include "platform/engine/TravelLog.h"

#include "platform/engine/Address.h"
#include "platform/engine/BrowserControl.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/kit/PlainText.h"

#include <QWebEngineHistory>

namespace {

// Showing a page in another character set adds an entry of the same address. The one that it covers
// holds the page in the wrong characters, and is not offered.
bool IsCovered(const CEnginePage& page, int index)
{
    const QWebEngineHistory& history = *page.history();
    // The newest entry has nothing after it and so is never covered.
    return index + 1 < history.count() && page.IsDecodedCopy(history.itemAt(index + 1).url());
}

std::optional<int> IndexOf(const CBrowserControl& control, TravelLog::Direction direction, int entry)
{
    const QWebEngineHistory& history = *control.EnginePage().history();
    int index = history.currentItemIndex();
    // Covered entries are stepped over without being counted. With the current entry at 3, a
    // decoded copy of 2, going back to entry 0 passes 2 and returns 1.
    for (int left = entry + 1; left > 0;) {
        index += static_cast<int>(direction);
        if (index < 0 || index >= history.count())
            return std::nullopt;
        if (!IsCovered(control.EnginePage(), index))
            --left;
    }
    return index;
}

// A copy's own address holds the whole page.
QString TitleOf(const CEnginePage& page, int index)
{
    const QWebEngineHistoryItem item = page.history()->itemAt(index);
    if (!ShowsNothing(item.title()))
        return item.title();
    // A copy comes right after the entry it covers, so the address to show is the one before it.
    return WithoutPassword(
        (page.IsDecodedCopy(item.url()) ? page.history()->itemAt(index - 1) : item).url().toString());
}

} // namespace

QList<TravelLog::Entry> TravelLog::Entries(const CBrowserControl& control, Direction direction, int most)
{
    QList<Entry> entries;
    for (int entry = 0; entry < most; ++entry) {
        // Each entry is counted afresh from the current one. Those past the end of the history add
        // nothing, so the list can be shorter than `most`.
        if (const auto index = IndexOf(control, direction, entry))
            entries.append({*index, control.EnginePage().history()->itemAt(*index).url(),
                            TitleOf(control.EnginePage(), *index)});
    }
    return entries;
}

QStringList TravelLog::Titles(const CBrowserControl& control, Direction direction, int most)
{
    QStringList titles;
    for (const Entry& entry : Entries(control, direction, most))
        titles.append(entry.title);
    return titles;
}

bool TravelLog::CanTravel(const CBrowserControl& control, Direction direction)
{
    return IndexOf(control, direction, 0).has_value();
}

void TravelLog::TravelTo(CBrowserControl& control, Direction direction, int entry)
{
    if (const auto index = IndexOf(control, direction, entry)) {
        // The item is fixed now: the same count could lead elsewhere by the time the route is
        // ready.
        control.StartWhenRouted([&control, target = control.EnginePage().history()->itemAt(*index)] {
            control.EnginePage().history()->goToItem(target);
        });
    }
}

void TravelLog::TravelTo(CBrowserControl& control, const Entry& entry)
{
    const QWebEngineHistory& history = *control.EnginePage().history();
    // The address is compared as well as the index, since another page may have taken that place.
    if (entry.index < 0 || entry.index >= history.count() || entry.index == history.currentItemIndex() ||
        history.itemAt(entry.index).url() != entry.address)
        return;
    control.StartWhenRouted([&control, entry] {
        // Checked again, as the history can have changed during the wait.
        QWebEngineHistory& now = *control.EnginePage().history();
        if (entry.index < now.count() && now.itemAt(entry.index).url() == entry.address)
            now.goToItem(now.itemAt(entry.index));
    });
}
