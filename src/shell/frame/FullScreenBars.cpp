/*
 * Folds the top bars of a window by setting their height to 0 and brings them back from the
 * heights kept in m_folded. A timer decides between the two by the mouse, the focus and open
 * menus. The destructor unfolds, so the window must outlive this object.
 */
#include "shell/frame/FullScreenBars.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace {

constexpr int PeriodMs = 200;
constexpr int EdgeHeight = 5;

} // namespace

CFullScreenBars::CFullScreenBars(QMainWindow& window) : m_window(window)
{
    Fold();
    connect(&m_timer, &QTimer::timeout, this, &CFullScreenBars::OnTimer);
    m_timer.start(PeriodMs);
}

CFullScreenBars::~CFullScreenBars()
{
    Unfold();
}

QList<QWidget*> CFullScreenBars::Bars() const
{
    QList<QWidget*> bars{m_window.menuBar()};
    for (QToolBar* bar : m_window.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (m_window.toolBarArea(bar) == Qt::TopToolBarArea && !bar->isFloating())
            bars.append(bar);
    }
    return bars;
}

void CFullScreenBars::Fold()
{
    for (QWidget* bar : Bars()) {
        // OnTimer calls Fold again while the bars are folded. Recording such a bar twice would
        // store 0 as its old height, and it would not come back.
        if (bar->maximumHeight() == 0)
            continue;
        m_folded.append({bar, bar->minimumHeight(), bar->maximumHeight()});
        bar->setFixedHeight(0);
    }
}

void CFullScreenBars::Unfold()
{
    // The exchange empties the list, so a second Unfold does nothing. A bar deleted in the
    // meantime has left a null pointer.
    for (const auto& [bar, minimumHeight, maximumHeight] : std::exchange(m_folded, {})) {
        if (bar) {
            bar->setMaximumHeight(maximumHeight);
            bar->setMinimumHeight(minimumHeight);
        }
    }
}

void CFullScreenBars::OnTimer()
{
    int bottom = 0;
    bool inUse = m_window.menuBar()->activeAction() != nullptr;
    for (const QWidget* bar : Bars()) {
        if (bar->isVisible())
            bottom = std::max(bottom, bar->geometry().bottom());
        inUse |= bar->isAncestorOf(QApplication::focusWidget());
    }

    const QPoint cursor = m_window.mapFromGlobal(QCursor::pos());
    // Between the edge and the bars' bottom neither branch runs, so open bars stay open: with
    // bottom at 60, y = 40 changes nothing and y = 61 folds them.
    if (inUse || QRect(0, 0, m_window.width(), EdgeHeight).contains(cursor))
        Unfold();
    else if (cursor.y() > bottom && !QApplication::activePopupWidget())
        Fold();
}
