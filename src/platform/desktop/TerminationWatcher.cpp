/*
 * The signal handler only writes to an event descriptor, as little else is allowed there, and the
 * notifier passes this on from the event loop as the signal that a logout emits too.
 */
#include "platform/desktop/TerminationWatcher.h"

#include <QGuiApplication>

#include <atomic>
#include <csignal>
#include <sys/eventfd.h>

namespace {

constexpr int TerminatingSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> g_event = -1;

void OnSignal(int)
{
    ::eventfd_write(g_event, 1);
}

} // namespace

CTerminationWatcher::CTerminationWatcher()
    : m_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), m_notifier(m_event.Get(), QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, [this] {
        // The event's counter is never read back, so an enabled notifier would fire again and
        // again.
        m_notifier.setEnabled(false);
        Q_EMIT TerminationRequested();
    });
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &CTerminationWatcher::TerminationRequested);

    // Set before the handlers are installed, which would otherwise write to -1.
    g_event = m_event.Get();
    for (const int number : TerminatingSignals)
        std::signal(number, OnSignal);
}

CTerminationWatcher::~CTerminationWatcher()
{
    for (const int number : TerminatingSignals)
        std::signal(number, SIG_DFL);
}
