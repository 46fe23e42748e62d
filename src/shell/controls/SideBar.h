// The docking pane beside the pages, with the tabs Favorites and History.
#pragma once

#include "tools/panels/FavoritesBar.h"

#include <QDockWidget>

class CHistoryTree;
class CHistory;
class QTabWidget;

class CSideBar : public QDockWidget
{
    Q_OBJECT

public:
    CSideBar(CFavoritesBar::ModelSource favorites, CHistory& history, QWidget* parent);

    CFavoritesBar& Favorites() const { return *m_wndFavorites; }
    CHistoryTree& History() const { return *m_pHistoryTree; }

    void ShowFavorites();
    void ShowHistory();
    bool IsFavoritesVisible() const;
    bool IsHistoryVisible() const;

Q_SIGNALS:
    // Sent for a click in either tree.
    void LinkClicked(const QString& address);

private:
    // The dock owns the tab widget and that owns both pages, so these pointers are not deleted by
    // hand and the references given out above last no longer than the bar.
    CFavoritesBar* m_wndFavorites;
    CHistoryTree* m_pHistoryTree;
    QTabWidget* m_wndTabs;
};
