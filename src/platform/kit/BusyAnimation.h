// A compass whose needle turns while a page loads.
#pragma once

#include <QBasicTimer>
#include <QWidget>

class CBusyAnimation : public QWidget
{
public:
    explicit CBusyAnimation(QWidget* parent = nullptr);

    void SetRunning(bool running);
    bool IsRunning() const { return m_timer.isActive(); }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer m_timer;
    int m_frame = 0;
};
