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
    return index + 1 < history.count() && page.IsDecodedCopy(history.itemAt(index + 1).url());
}

std::optional<int> IndexOf(const CBrowserControl& control, TravelLog::Direction direction, int entry)
{
    const QWebEngineHistory& history = *control.EnginePage().history();
    int index = history.currentItemIndex();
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
    return WithoutPassword(
        (page.IsDecodedCopy(item.url()) ? page.history()->itemAt(index - 1) : item).url().toString());
}

} // namespace

QStringList TravelLog::Titles(const CBrowserControl& control, Direction direction, int most)
{
    QStringList titles;
    for (int entry = 0; entry < most; ++entry) {
        if (const auto index = IndexOf(control, direction, entry))
            titles.append(TitleOf(control.EnginePage(), *index));
    }
    return titles;
}

bool TravelLog::CanTravel(const CBrowserControl& control, Direction direction)
{
    return IndexOf(control, direction, 0).has_value();
}

void TravelLog::TravelTo(CBrowserControl& control, Direction direction, int entry)
{
    if (const auto index = IndexOf(control, direction, entry)) {
        control.StartWhenRouted([&control, target = control.EnginePage().history()->itemAt(*index)] {
            control.EnginePage().history()->goToItem(target);
        });
    }
}
