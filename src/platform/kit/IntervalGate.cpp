/*
 * A request during the interval only sets m_waiting, and the timeout then makes one call for all
 * of them.
 */
#include "platform/kit/IntervalGate.h"

CIntervalGate::CIntervalGate(int intervalMs, std::function<void()> call) : m_call(std::move(call))
{
    m_interval.setSingleShot(true);
    m_interval.setInterval(intervalMs);
    QObject::connect(&m_interval, &QTimer::timeout, &m_interval, [this] {
        if (m_waiting)
            CallNow();
    });
}

void CIntervalGate::Request()
{
    m_waiting = true;
    if (!m_interval.isActive())
        CallNow();
}

void CIntervalGate::CallNow()
{
    m_waiting = false;
    m_interval.start();
    // Comes last, so that a Request() or Drop() from inside the call finds the new state.
    m_call();
}

void CIntervalGate::Drop()
{
    m_waiting = false;
    m_interval.stop();
}
