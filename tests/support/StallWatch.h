// The longest time for which the event loop did not turn, from the watch's making on.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

class CStallWatch
{
public:
    CStallWatch()
    {
        m_sinceTick.start();
        QObject::connect(&m_tick, &QTimer::timeout,
                         [this] { m_longestMs = std::max(m_longestMs, m_sinceTick.restart()); });
        m_tick.start(0);
    }
    qint64 LongestMs() const { return std::max(m_longestMs, m_sinceTick.elapsed()); }

private:
    QTimer m_tick;
    QElapsedTimer m_sinceTick;
    qint64 m_longestMs = 0;
};
