// The time groups of the history: the days of this week, which begins on Monday, and the weeks before it.
#pragma once

#include "platform/engine/UrlHistory.h"

#include <QCoreApplication>

class HistoryGroup
{
    Q_DECLARE_TR_FUNCTIONS(HistoryGroup)

public:
    static HistoryGroup Of(QDate day, QDate today);

    int key = 0; // groups stand in ascending order of it
    QString label;
    // More than one when a wrong clock has left visits in later weeks, which go by their weekday.
    QList<Period> periods;
};

// The groups that hold a visit, in their order. This costs one look-up for each.
QList<HistoryGroup> GroupHistory(CUrlHistory& history, QDate today);
