#include "platform/kit/BusyAnimation.h"

#include "platform/kit/Icons.h"

#include <QPainter>

namespace {

constexpr QSize FrameSize(31, 22);
constexpr QRect CentredPicture(-10, -10, 20, 20);
constexpr int FrameMs = 125;
constexpr int FramesPerTurn = 12;

} // namespace

CBusyAnimation::CBusyAnimation(QWidget* parent) : QWidget(parent)
{
    setFixedSize(FrameSize);
}

void CBusyAnimation::SetRunning(bool running)
{
    if (running == IsRunning())
        return;
    if (running)
        m_timer.start(FrameMs, this);
    else
        m_timer.stop();
    m_frame = 0;
    update();
}

void CBusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(rect().center() + QPoint(1, 1));
    painter.rotate(360.0 * m_frame / FramesPerTurn);
    Icon("wayfarer").paint(&painter, CentredPicture);
}

void CBusyAnimation::timerEvent(QTimerEvent*)
{
    m_frame = (m_frame + 1) % FramesPerTurn;
    update();
}
