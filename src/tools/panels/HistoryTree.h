// The side bar's History tab: visited pages by time and then by site. A level is read when it is opened.
#pragma once

#include "tools/panels/ClickTree.h"
#include "tools/panels/HistoryGroups.h"

class CHistoryTree : public CClickTree
{
    Q_OBJECT

public:
    explicit CHistoryTree(CUrlHistory& history, QWidget* parent = nullptr);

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

    CUrlHistory& m_history;
    QDate m_today;                // as of the last fill
    QList<HistoryGroup> m_groups; // one for each top-level item
};
