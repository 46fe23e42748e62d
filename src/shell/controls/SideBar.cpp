/*
 * Builds a dock with two tabs, favorites and history, and passes the link clicks of both trees on
 * as one signal. The current tab decides the dock's title. ShowFavorites and ShowHistory switch
 * the tab but do not open a hidden dock.
 */
#include "shell/controls/SideBar.h"

#include "platform/kit/Icons.h"
#include "tools/panels/FavoritesTree.h"
#include "tools/panels/HistoryTree.h"

#include <QTabWidget>

namespace {

// A dock takes its first size from its content's hint.
class CSideTabs : public QTabWidget
{
public:
    QSize sizeHint() const override { return {200, 200}; }
};

} // namespace

CSideBar::CSideBar(CFavoritesBar::ModelSource favorites, CHistory& history, QWidget* parent)
    : QDockWidget(tr("Favorites"), parent), m_wndFavorites(new CFavoritesBar(std::move(favorites))),
      m_pHistoryTree(new CHistoryTree(history)), m_wndTabs(new CSideTabs)
{
    // QMainWindow saves and restores a dock's place by this name, so changing it loses the stored
    // layout.
    setObjectName("sidebar");
    m_wndTabs->setDocumentMode(true);
    m_wndTabs->setTabPosition(QTabWidget::South);
    // The pages were made without a parent; addTab and setWidget pass on their ownership.
    // Favorites must stay at index 0, which the title below relies on.
    m_wndTabs->addTab(m_wndFavorites, Icon("favorites"), tr("Favorites"));
    m_wndTabs->addTab(m_pHistoryTree, Icon("history"), tr("History"));
    setWidget(m_wndTabs);

    connect(m_wndTabs, &QTabWidget::currentChanged, this,
            [this](int tab) { setWindowTitle(tab == 0 ? tr("Favorites") : tr("History")); });
    connect(&m_wndFavorites->Tree(), &CFavoritesTree::LinkClicked, this, &CSideBar::LinkClicked);
    connect(m_pHistoryTree, &CHistoryTree::LinkClicked, this, &CSideBar::LinkClicked);
}

void CSideBar::ShowFavorites()
{
    m_wndTabs->setCurrentWidget(m_wndFavorites);
}

void CSideBar::ShowHistory()
{
    m_wndTabs->setCurrentWidget(m_pHistoryTree);
}

bool CSideBar::IsFavoritesVisible() const
{
    // False while the other tab is in front, even if the dock is open.
    return m_wndFavorites->isVisible();
}

bool CSideBar::IsHistoryVisible() const
{
    return m_pHistoryTree->isVisible();
}
