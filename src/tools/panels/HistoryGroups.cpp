/*
 * Sorts visits into one group per weekday of the current week and one per earlier week.
 * HistoryGroup::Of gives a day its key and label; GroupHistory walks from the newest visit
 * backwards, jumping to the start of each period found, and QMap puts the groups in key order.
 */
#include "tools/panels/HistoryGroups.h"

#include <QMap>

namespace {

constexpr int DaysPerWeek = 7;
// Monday to Sunday take -7 to -1 and earlier weeks go below, last week at -8, so older groups sort
// first.
constexpr int MondayKey = -7;

Period Days(QDate first, int count)
{
    return {first.startOfDay(), first.addDays(count).startOfDay()};
}

} // namespace

HistoryGroup HistoryGroup::Of(QDate day, QDate today)
{
    const QDate weekStart = today.addDays(Qt::Monday - today.dayOfWeek());
    if (day < weekStart) {
        // Rounds up to whole weeks: 1 to 7 days before Monday give 1, and 8 days give (8 + 6) / 7
        // = 2.
        const auto weeks = static_cast<int>((day.daysTo(weekStart) + DaysPerWeek - 1) / DaysPerWeek);
        return {MondayKey - weeks,
                weeks == 1 ? tr("Last Week") : tr("%1 Weeks Ago").arg(weeks),
                {Days(weekStart.addDays(-qint64{weeks} * DaysPerWeek), DaysPerWeek)}};
    }

    const QStringList names{tr("Monday"), tr("Tuesday"),  tr("Wednesday"), tr("Thursday"),
                            tr("Friday"), tr("Saturday"), tr("Sunday")};
    const int sinceMonday = day.dayOfWeek() - Qt::Monday;
    return {MondayKey + sinceMonday,
            day.dayOfWeek() == today.dayOfWeek() ? tr("Today") : names.value(sinceMonday),
            {Days(day, 1)}};
}

QList<HistoryGroup> GroupHistory(CUrlHistory& history, QDate today)
{
    QMap<int, HistoryGroup> groups;
    for (QDateTime visit = history.LastVisitBefore({}); visit.isValid();) {
        HistoryGroup group = HistoryGroup::Of(visit.date(), today);
        const QDateTime start = group.periods.first().from;
        if (!start.isValid())
            break;
        // Visits come newest first, so adding the periods found earlier behind this one keeps the
        // list ascending.
        group.periods += groups.value(group.key).periods;
        groups.insert(group.key, group);
        visit = history.LastVisitBefore(std::min(start, visit));
    }
    return groups.values();
}
