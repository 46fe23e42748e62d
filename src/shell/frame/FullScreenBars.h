// While it lives, the bars at the top of a window fold away, and come back only when they are wanted.
#pragma once

#include <QPointer>
#include <QTimer>

class QMainWindow;
class QWidget;

// The bars lose their height but are not hidden, so their keys keep working, and what the window stores
// of its layout is still what the user chose.
class CFullScreenBars : public QObject
{
public:
    explicit CFullScreenBars(QMainWindow& window);
    ~CFullScreenBars() override;

private:
    struct FoldedBar
    {
        QPointer<QWidget> bar;
        int minimumHeight;
        int maximumHeight;
    };

    QList<QWidget*> Bars() const;
    void Fold();
    void Unfold();
    void OnTimer();

    QMainWindow& m_window;
    QList<FoldedBar> m_folded;
    // The pages take the mouse's events for themselves, so its place has to be asked for.
    QTimer m_timer;
};
