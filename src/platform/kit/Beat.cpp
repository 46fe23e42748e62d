#include "platform/kit/Beat.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

void UpdateOnBeat(QWidget& widget)
{
    static QList<QPointer<QWidget>> waiting;
    if (waiting.isEmpty()) {
        QTimer::singleShot(BeatMs, QCoreApplication::instance(), [] {
            for (QWidget* each : std::exchange(waiting, {})) {
                if (each)
                    each->update();
            }
        });
    }
    if (!waiting.contains(&widget))
        waiting.append(&widget);
}
