/*
 * Gathers the widgets that want repainting in one shared record and serves them together from a
 * single timer shot. The first request after a beat starts the shot, so no timer runs while nobody
 * asks.
 */
#include "platform/kit/Beat.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

struct Waiting
{
    QList<QPointer<QWidget>> updated;
    QList<QPointer<QWidget>> held;
};

Waiting& WaitingForBeat()
{
    static Waiting waiting;
    // Empty lists mean that no shot is pending. A caller must therefore append at once, or the
    // next call would start a second one.
    if (waiting.updated.isEmpty() && waiting.held.isEmpty()) {
        QTimer::singleShot(BeatMs, QCoreApplication::instance(), [] {
            // Emptied before anything is served, so a widget that asks again meanwhile starts the
            // next beat. Widgets deleted since they asked read as null.
            const Waiting due = std::exchange(WaitingForBeat(), {});
            for (QWidget* each : due.held) {
                if (each)
                    each->setUpdatesEnabled(true);
            }
            for (QWidget* each : due.updated) {
                if (each)
                    each->update();
            }
        });
    }
    return waiting;
}

} // namespace

void UpdateOnBeat(QWidget& widget)
{
    auto& updated = WaitingForBeat().updated;
    if (!updated.contains(&widget))
        updated.append(&widget);
}

void PaintOnBeat(QWidget& widget)
{
    // Updates that are off already are either held for this beat or were turned off elsewhere, and
    // then the beat must not turn them on.
    if (!widget.updatesEnabled())
        return;
    widget.setUpdatesEnabled(false);
    WaitingForBeat().held.append(&widget);
}
