// What a page can change a thousand times a second is shown or stored a few times a second, and ends right.
#pragma once

#include <QTimer>

#include <functional>

// Lets a call through at once, then at most once an interval, always ending with one after the last request.
class CIntervalGate
{
public:
    CIntervalGate(int intervalMs, std::function<void()> call);

    // Calls now when the interval is over, or else once it is.
    void Request();
    // Calls now, and starts the interval afresh.
    void CallNow();
    // Forgets a waiting call, and lets the next request through at once.
    void Drop();

private:
    QTimer m_interval;
    bool m_waiting = false;
    std::function<void()> m_call;
};
