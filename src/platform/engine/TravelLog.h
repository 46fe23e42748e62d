// The pages before and after the one that a control shows.
#pragma once

#include <QStringList>

class CBrowserControl;

namespace TravelLog {

enum class Direction
{
    Back = -1,
    Forward = 1,
};

// Entries are counted from the nearest.
QStringList Titles(const CBrowserControl& control, Direction direction, int most);
bool CanTravel(const CBrowserControl& control, Direction direction);
void TravelTo(CBrowserControl& control, Direction direction, int entry);

} // namespace TravelLog
