// The side bar's History tab: visited pages by time and then by site. A level is read when it is opened, on
// the history's worker, and a site's pages a slice at a time as they scroll into view.
#pragma once

#include "platform/engine/History.h"
#include "tools/panels/ClickTree.h"
#include "tools/panels/HistoryGroups.h"

class CHistoryTree : public CClickTree
{
    Q_OBJECT

public:
    explicit CHistoryTree(CHistory& history, QWidget* parent = nullptr);

    // Today's group is made anew. The others stay as they are, unless the date has changed.
    void Refresh(QDate today);

Q_SIGNALS:
    void LinkClicked(const QString& address);

protected:
    void OnClick(QTreeWidgetItem& leaf) override;
    void showEvent(QShowEvent* event) override;

private:
    void Fill();
    void AddGroup(const HistoryGroup& group);
    void OnExpanded(QTreeWidgetItem* item);
    void ReadSites(QTreeWidgetItem& groupItem);
    void ReadPages(QTreeWidgetItem& siteItem);
    void ReadPagesInView();
    // The items as they are when an answer comes, or null when they have gone meanwhile.
    QTreeWidgetItem* ItemOfGroup(int key) const;
    QTreeWidgetItem* ItemOfSite(int key, const QString& site) const;

    CHistory& m_history;
    QDate m_today;                // as of the last fill
    QList<HistoryGroup> m_groups; // one for each top-level item
    int m_fills = 0;              // so that the answers to an earlier fill are dropped
};
