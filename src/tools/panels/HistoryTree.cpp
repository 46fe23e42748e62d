#include "tools/panels/HistoryTree.h"

#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"

#include <QShowEvent>
#include <QUrl>

namespace {

// The site of a site's item, and the address of a page's.
constexpr int ValueRole = Qt::UserRole;

enum ItemType
{
    GroupItem = QTreeWidgetItem::UserType,
    SiteItem,
    PageItem,
};

QTreeWidgetItem* NewItem(ItemType type, const QString& text, const QIcon& icon, const QString& value = {})
{
    auto* item = new QTreeWidgetItem({SingleLine(text)}, type);
    item->setIcon(0, icon);
    item->setData(0, ValueRole, value);
    if (type != PageItem)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

QString TextOf(const HistoryEntry& page)
{
    return page.title.isEmpty() ? QUrl::fromPercentEncoding(page.address.section('/', -1).toUtf8())
                                : page.title;
}

} // namespace

CHistoryTree::CHistoryTree(CUrlHistory& history, QWidget* parent) : CClickTree(parent), m_history(history)
{
    connect(this, &QTreeWidget::itemExpanded, this, &CHistoryTree::OnExpanded);
    connect(&history, &CUrlHistory::Cleared, this, &CHistoryTree::Fill);
}

void CHistoryTree::showEvent(QShowEvent* event)
{
    CClickTree::showEvent(event);
    if (!event->spontaneous())
        Refresh(QDate::currentDate());
}

void CHistoryTree::Fill()
{
    clear();
    m_groups.clear();
    if (!m_today.isValid())
        return;
    for (const HistoryGroup& group : GroupHistory(m_history, m_today))
        AddGroup(group);
}

void CHistoryTree::Refresh(QDate today)
{
    if (std::exchange(m_today, today) != today) {
        Fill();
        return;
    }

    HistoryGroup group = HistoryGroup::Of(today, today);
    const auto old = std::ranges::find(m_groups, group.key, &HistoryGroup::key);
    if (old != m_groups.end()) {
        const auto index = static_cast<int>(old - m_groups.begin());
        delete takeTopLevelItem(index);
        m_groups.removeAt(index);
        collapseItem(topLevelItem(index - 1));
    }
    if (!m_history.Sites(group.periods.first()).isEmpty())
        AddGroup(group);
}

void CHistoryTree::AddGroup(const HistoryGroup& group)
{
    const auto index =
        std::ranges::lower_bound(m_groups, group.key, {}, &HistoryGroup::key) - m_groups.begin();
    m_groups.insert(index, group);
    insertTopLevelItem(static_cast<int>(index), NewItem(GroupItem, group.label, Icon("calendar")));
}

void CHistoryTree::OnExpanded(QTreeWidgetItem* item)
{
    if (item->childCount() > 0)
        return;
    if (item->type() == GroupItem)
        ReadSites(*item);
    else if (item->type() == SiteItem)
        ReadPages(*item);
}

void CHistoryTree::ReadSites(QTreeWidgetItem& groupItem)
{
    QStringList sites;
    for (const Period& period : m_groups.at(indexOfTopLevelItem(&groupItem)).periods)
        sites += m_history.Sites(period);
    sites.removeDuplicates();

    const QIcon icon = Icon("folder");
    QList<QTreeWidgetItem*> items;
    for (const QString& site : sites)
        items.append(NewItem(SiteItem, site.isEmpty() ? tr("My Computer") : site, icon, site));
    std::ranges::sort(items, {}, [](const QTreeWidgetItem* item) { return item->text(0).toLower(); });
    groupItem.addChildren(items);
}

void CHistoryTree::ReadPages(QTreeWidgetItem& siteItem)
{
    const QIcon icon = Icon("link");
    QList<QTreeWidgetItem*> items;
    for (const Period& period : m_groups.at(indexOfTopLevelItem(siteItem.parent())).periods) {
        for (const HistoryEntry& page : m_history.Pages(period, siteItem.data(0, ValueRole).toString()))
            items.append(NewItem(PageItem, TextOf(page), icon, page.address));
    }
    siteItem.addChildren(items);
}

void CHistoryTree::OnClick(QTreeWidgetItem& leaf)
{
    Q_EMIT LinkClicked(leaf.data(0, ValueRole).toString());
}
