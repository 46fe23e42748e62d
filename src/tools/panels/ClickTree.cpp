/*
 * Makes a tree answer to single clicks and to Enter. Both lead to Activate(), which opens or
 * closes a branch and hands a leaf to the subclass through OnClick(). It is told the state wanted
 * and does not toggle, so asking twice does no harm.
 */
#include "tools/panels/ClickTree.h"

#include "platform/kit/PlainText.h"

#include <QMouseEvent>
#include <QToolTip>

CClickTree::CClickTree(QWidget* parent) : QTreeWidget(parent)
{
    constexpr int NarrowIndentation = 14;
    setHeaderHidden(true);
    setIndentation(NarrowIndentation);
    setUniformRowHeights(true);
    // The first click of a double click has opened the branch already; the second would close it
    // again.
    setExpandsOnDoubleClick(false);
    setEditTriggers(EditKeyPressed);
}

void CClickTree::mousePressEvent(QMouseEvent* event)
{
    // The state is taken first, because a click on the arrow toggles it already.
    const QPersistentModelIndex index = indexAt(event->pos());
    const bool wasExpanded = isExpanded(index);
    QTreeWidget::mousePressEvent(event);
    // On the arrow of a closed branch the base class opens it, and Activate() then asks for open
    // once more, which changes nothing.
    if (index.isValid() && event->button() == Qt::LeftButton && event->type() == QEvent::MouseButtonPress)
        Activate(*itemFromIndex(index), !wasExpanded);
}

void CClickTree::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter || !currentItem())
        QTreeWidget::keyPressEvent(event);
    else if (state() != EditingState)
        Activate(*currentItem(), !currentItem()->isExpanded());
}

// A text that is cut short is shown whole as a tip.
bool CClickTree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);

    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    // Beside the items neither width makes this true, and the empty text hides a tip still
    // showing.
    const bool isCut = sizeHintForIndex(index).width() > visualRect(index).width();
    QToolTip::showText(help->globalPos(), isCut ? PlainToolTip(index.data().toString()) : QString(), this);
    return true;
}

void CClickTree::Activate(QTreeWidgetItem& item, bool expand)
{
    // An item that shows the arrow without having children counts as a branch too.
    if (item.childCount() > 0 || item.childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator)
        item.setExpanded(expand);
    else
        OnClick(item);
}
