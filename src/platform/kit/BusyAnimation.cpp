/*
 * Draws an icon turned by an angle that follows from the time since the start, so a late frame
 * does not slow the turning. Each paint while running asks for the next beat, which keeps the
 * animation going; the paint after a stop shows the icon upright and asks for no more.
 */
#include "platform/kit/BusyAnimation.h"

#include "platform/kit/Beat.h"
#include "platform/kit/Icons.h"

#include <QPainter>

namespace {

constexpr QSize FrameSize(31, 22);
constexpr QRect CentredPicture(-10, -10, 20, 20);
constexpr double DegreesPerBeat = 45;

} // namespace

CBusyAnimation::CBusyAnimation(QWidget* parent) : QWidget(parent)
{
    setFixedSize(FrameSize);
}

void CBusyAnimation::SetRunning(bool running)
{
    // A repeated start would reset the clock and make the picture jump back.
    if (running == IsRunning())
        return;
    if (running)
        m_running.start();
    else
        m_running.invalidate();
    UpdateOnBeat(*this);
}

void CBusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // In 31 by 22 pixels center() is (15, 10), so the origin becomes (16, 11) and the picture's 20
    // rows leave one free above and below.
    painter.translate(rect().center() + QPoint(1, 1));
    if (IsRunning()) {
        // After 500 ms this is 45 * 500 / 250 = 90 degrees.
        painter.rotate(DegreesPerBeat * static_cast<double>(m_running.elapsed()) / BeatMs);
        UpdateOnBeat(*this);
    }
    Icon("wayfarer").paint(&painter, CentredPicture);
}
