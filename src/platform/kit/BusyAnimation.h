// A compass whose needle turns while a page loads.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

class CBusyAnimation : public QWidget
{
public:
    explicit CBusyAnimation(QWidget* parent = nullptr);

    void SetRunning(bool running);
    bool IsRunning() const { return m_running.isValid(); }

    QSize sizeHint() const override { return minimumSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QElapsedTimer m_running;
};
