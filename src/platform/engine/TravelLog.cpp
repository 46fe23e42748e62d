#include "platform/engine/TravelLog.h"

#include "platform/engine/BrowserControl.h"
#include "platform/engine/detail/EnginePage.h"

#include <QWebEngineHistory>

namespace {

std::optional<QWebEngineHistoryItem> ItemOf(const CBrowserControl& control, TravelLog::Direction direction,
                                            int entry)
{
    const QWebEngineHistory& history = *control.EnginePage().history();
    const int index = history.currentItemIndex() + static_cast<int>(direction) * (entry + 1);
    return index >= 0 && index < history.count() ? std::optional(history.itemAt(index)) : std::nullopt;
}

} // namespace

QStringList TravelLog::Titles(const CBrowserControl& control, Direction direction, int most)
{
    QStringList titles;
    for (int entry = 0; entry < most; ++entry) {
        if (const auto item = ItemOf(control, direction, entry))
            titles.append(item->title().isEmpty() ? item->url().toString() : item->title());
    }
    return titles;
}

void TravelLog::TravelTo(CBrowserControl& control, Direction direction, int entry)
{
    if (const auto item = ItemOf(control, direction, entry))
        control.StartWhenRouted(
            [&control, target = *item] { control.EnginePage().history()->goToItem(target); });
}
