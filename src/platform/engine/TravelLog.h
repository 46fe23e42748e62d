// The pages before and after the one that a control shows.
#pragma once

#include <QStringList>
#include <QUrl>

class CBrowserControl;

namespace TravelLog {

enum class Direction
{
    Back = -1,
    Forward = 1,
};

// An entry as a menu showed it. The page may have moved on since, or dropped it.
struct Entry
{
    int index = -1; // in the page's whole history
    QUrl address;
    QString title;
};

// Entries are counted from the nearest.
QList<Entry> Entries(const CBrowserControl& control, Direction direction, int most);
QStringList Titles(const CBrowserControl& control, Direction direction, int most);
bool CanTravel(const CBrowserControl& control, Direction direction);
void TravelTo(CBrowserControl& control, Direction direction, int entry);

// Nothing when the page no longer holds that entry where it was.
void TravelTo(CBrowserControl& control, const Entry& entry);

} // namespace TravelLog
