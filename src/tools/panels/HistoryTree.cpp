/*
 * Builds a tree of time groups, sites and pages, reading the sites and pages only when their
 * parent is opened. Reads go through m_history.Read with one function for the store and one for
 * the answer, which looks its item up again by key and site, because the tree may have changed
 * meanwhile. m_groups runs parallel to the top-level items, index for index. m_fills rises with
 * each Fill, so that answers to earlier questions are dropped.
 */
#include "tools/panels/HistoryTree.h"

#include "platform/kit/Icons.h"
#include "platform/kit/PlainText.h"

#include <QScrollBar>
#include <QShowEvent>
#include <QUrl>

namespace {

// The site of a site's item, and the address of a page's.
constexpr int ValueRole = Qt::UserRole;
// A site's item while a slice of its pages is being read, and while there may be more to read.
constexpr int ReadingRole = Qt::UserRole + 1;
constexpr int MoreRole = Qt::UserRole + 2;

constexpr int PagesPerSlice = 1000;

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
    // Groups and sites begin without children, yet need the arrow, as opening them is what starts
    // the reading.
    if (type != PageItem)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return item;
}

QString TextOf(const HistoryEntry& page)
{
    // An untitled page is called by the last part of its address, decoded: "docs/a%20b.html" gives
    // "a b.html".
    return page.title.isEmpty() ? QUrl::fromPercentEncoding(page.address.section('/', -1).toUtf8())
                                : page.title;
}

} // namespace

CHistoryTree::CHistoryTree(CHistory& history, QWidget* parent) : CClickTree(parent), m_history(history)
{
    connect(this, &QTreeWidget::itemExpanded, this, &CHistoryTree::OnExpanded);
    connect(&history, &CHistory::Cleared, this, &CHistoryTree::Fill);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CHistoryTree::ReadPagesInView);
}

void CHistoryTree::showEvent(QShowEvent* event)
{
    CClickTree::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window returns, and
    // does not refresh.
    if (!event->spontaneous())
        Refresh(QDate::currentDate());
}

void CHistoryTree::Fill()
{
    clear();
    m_groups.clear();
    const int fill = ++m_fills;
    // There is no date before the first refresh, so Cleared only empties the tree until then.
    if (!m_today.isValid())
        return;
    m_history.Read<QList<HistoryGroup>>(
        this, [today = m_today](CUrlHistory& store) { return GroupHistory(store, today); },
        [this, fill](const QList<HistoryGroup>& groups) {
            if (fill != m_fills)
                return;
            for (const HistoryGroup& group : groups) {
                if (!ItemOfGroup(group.key))
                    AddGroup(group);
            }
        });
}

void CHistoryTree::Refresh(QDate today)
{
    // A new day changes which group is today's and may shift the weeks, so everything is read
    // again. On the same day only today's group is renewed.
    if (std::exchange(m_today, today) != today) {
        Fill();
        return;
    }

    // Today's item is thrown away, not updated: its sites are read afresh when it is next opened,
    // and it returns only if today holds a visit.
    HistoryGroup group = HistoryGroup::Of(today, today);
    if (QTreeWidgetItem* old = ItemOfGroup(group.key)) {
        const int index = indexOfTopLevelItem(old);
        delete takeTopLevelItem(index);
        m_groups.removeAt(index);
        collapseItem(topLevelItem(index - 1));
    }
    m_history.Read<bool>(
        this, [period = group.periods.first()](CUrlHistory& store) { return !store.Sites(period).isEmpty(); },
        [this, group, fill = m_fills](bool visited) {
            // The answer to a Fill may have added the group first. Both answers check, so a key
            // gets one item whichever comes first.
            if (visited && fill == m_fills && !ItemOfGroup(group.key))
                AddGroup(group);
        });
}

void CHistoryTree::AddGroup(const HistoryGroup& group)
{
    // With keys -8, -7 and -5, a group of key -6 gets index 2, in the list and in the tree alike.
    const auto index =
        std::ranges::lower_bound(m_groups, group.key, {}, &HistoryGroup::key) - m_groups.begin();
    m_groups.insert(index, group);
    insertTopLevelItem(static_cast<int>(index), NewItem(GroupItem, group.label, Icon("calendar")));
}

QTreeWidgetItem* CHistoryTree::ItemOfGroup(int key) const
{
    const auto group = std::ranges::find(m_groups, key, &HistoryGroup::key);
    return group == m_groups.end() ? nullptr : topLevelItem(static_cast<int>(group - m_groups.begin()));
}

// Null when the group or the site is not shown. It compares the stored value, not the text, since
// an empty site is shown under another name.
QTreeWidgetItem* CHistoryTree::ItemOfSite(int key, const QString& site) const
{
    QTreeWidgetItem* groupItem = ItemOfGroup(key);
    for (int i = 0; groupItem && i < groupItem->childCount(); ++i) {
        if (groupItem->child(i)->data(0, ValueRole).toString() == site)
            return groupItem->child(i);
    }
    return nullptr;
}

void CHistoryTree::OnExpanded(QTreeWidgetItem* item)
{
    // Childless means not read yet. Opening a filled item may bring the last page of a site into
    // view, hence the last branch.
    if (item->childCount() == 0 && item->type() == GroupItem)
        ReadSites(*item);
    else if (item->childCount() == 0 && item->type() == SiteItem)
        ReadPages(*item);
    else
        ReadPagesInView();
}

void CHistoryTree::ReadSites(QTreeWidgetItem& groupItem)
{
    const HistoryGroup& group = m_groups.at(indexOfTopLevelItem(&groupItem));
    m_history.Read<QStringList>(
        this,
        [periods = group.periods](CUrlHistory& store) {
            QStringList sites;
            for (const Period& period : periods)
                sites += store.Sites(period);
            sites.removeDuplicates();
            return sites;
        },
        [this, key = group.key, fill = m_fills](const QStringList& sites) {
            QTreeWidgetItem* groupItem = ItemOfGroup(key);
            // A group opened, closed and opened again before the first answer is read twice; the
            // later answer finds children and is dropped.
            if (fill != m_fills || !groupItem || groupItem->childCount() > 0)
                return;
            const QIcon icon = Icon("folder");
            QList<QTreeWidgetItem*> items;
            for (const QString& site : sites)
                items.append(NewItem(SiteItem, site.isEmpty() ? tr("My Computer") : site, icon, site));
            std::ranges::sort(items, {}, [](const QTreeWidgetItem* item) { return item->text(0).toLower(); });
            groupItem->addChildren(items);
        });
}

// A site may hold hundreds of thousands of pages in a day, more than the tree could take at once.
void CHistoryTree::ReadPages(QTreeWidgetItem& siteItem)
{
    // One slice at a time for a site: ReadPagesInView comes by on each scroll step and would ask
    // for the same slice again.
    if (siteItem.data(0, ReadingRole).toBool())
        return;
    siteItem.setData(0, ReadingRole, true);
    const HistoryGroup& group = m_groups.at(indexOfTopLevelItem(siteItem.parent()));
    const QString site = siteItem.data(0, ValueRole).toString();
    const int skip = siteItem.childCount();
    m_history.Read<QList<HistoryEntry>>(
        this,
        [periods = group.periods, site, skip](CUrlHistory& store) {
            return store.Pages(periods, site, skip, PagesPerSlice);
        },
        [this, key = group.key, site, skip, fill = m_fills](const QList<HistoryEntry>& pages) {
            QTreeWidgetItem* siteItem = fill == m_fills ? ItemOfSite(key, site) : nullptr;
            if (!siteItem)
                return;
            // Cleared before ReadPagesInView below, which may want the next slice at once and
            // would be turned away by the flag.
            siteItem->setData(0, ReadingRole, false);
            // The slice fits only behind the number of pages it was asked for with.
            if (siteItem->childCount() != skip)
                return;
            // A full slice may have more behind it: 2500 pages come as 1000, 1000 and 500, and the
            // last one ends the reading. With exactly 1000, an empty second slice ends it.
            siteItem->setData(0, MoreRole, pages.size() == PagesPerSlice);
            const QIcon icon = Icon("link");
            QList<QTreeWidgetItem*> items;
            for (const HistoryEntry& page : pages)
                items.append(NewItem(PageItem, TextOf(page), icon, page.address));
            siteItem->addChildren(items);
            // A slice too short to fill the view leads straight to the next, until the last page
            // lies outside the view or no more are left.
            ReadPagesInView();
        });
}

// Reads on where the last page read of an open site has come into view.
void CHistoryTree::ReadPagesInView()
{
    const QRect shown = viewport()->rect();
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* groupItem = topLevelItem(i);
        for (int j = 0; groupItem->isExpanded() && j < groupItem->childCount(); ++j) {
            QTreeWidgetItem* siteItem = groupItem->child(j);
            if (siteItem->isExpanded() && siteItem->data(0, MoreRole).toBool() &&
                siteItem->childCount() > 0 &&
                visualItemRect(siteItem->child(siteItem->childCount() - 1)).intersects(shown))
                ReadPages(*siteItem);
        }
    }
}
void CHistoryTree::OnClick(QTreeWidgetItem& leaf)
{
    // ReadPages has stored the page's address in its item, so a click needs no look-up in the
    // history.
    Q_EMIT LinkClicked(leaf.data(0, ValueRole).toString());
}
