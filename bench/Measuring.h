// The benchmark's instruments.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

// Each covers a process with all its descendants.
double MemoryMb(qint64 process);
double CpuSeconds(qint64 process);
// Of this process alone, which is the browser without its renderers.
double OwnCpuSeconds();

double Median(QList<double> values);
double Milliseconds(const QElapsedTimer& timer);

// Runs the event loop for a while.
void LetRun(int milliseconds);

void Report(const QString& work, const QString& figures, double result, double limit, const QString& unit);

// Finds the longest time for which the event loop was held up.
class CStallWatch
{
public:
    CStallWatch();
    double LongestMs() const { return std::max(m_longestMs, Milliseconds(m_sinceTick)); }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    double m_longestMs = 0;
};
