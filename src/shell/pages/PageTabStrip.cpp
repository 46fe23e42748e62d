#include "shell/pages/PageTabStrip.h"

#include "common/Drops.h"
#include "platform/kit/PlainText.h"
#include "shell/app/BrowserApp.h"
#include "shell/frame/Menus.h"
#include "shell/frame/WMain.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>

CPageTabStrip::CPageTabStrip(CWMain& frame) : m_frame(frame)
{
    setMouseTracking(true);
    setAcceptDrops(true);
}

CWebBrowser2& CPageTabStrip::PageOf(int index) const
{
    return *m_frame.View().Pages()[index];
}

int CPageTabStrip::GlyphTabAt(const QPoint& point) const
{
    const int index = HitTest(point);
    return index >= 0 && GlyphBox(index).contains(point) ? index : -1;
}

void CPageTabStrip::SetGlyphTab(int index)
{
    if (std::exchange(m_nGlyphTab, index) != index)
        update();
}

TabImage CPageTabStrip::ShownImage(int index) const
{
    if (index != m_nGlyphTab)
        return ItemImage(index);
    if (PageOf(index).IsLocked())
        return m_glyphPressed ? TabImageUnlock : TabImageUnlockHot;
    return m_glyphPressed ? TabImageClose : TabImageCloseHot;
}

void CPageTabStrip::DrawItemBorder(QPainter& painter, int index) const
{
    CFlatTabCtrl::DrawItemBorder(painter, index);
    if (index == m_nPressedTab && index != SelectedTab() && !m_glyphPressed)
        DrawGlyphFrame(painter, index, palette().color(QPalette::Disabled, QPalette::WindowText));
}

QString CPageTabStrip::ToolTipAt(const QPoint& point) const
{
    const int index = HitTest(point);
    if (index < 0)
        return {};
    if (GlyphTabAt(point) == index)
        return PageOf(index).IsLocked() ? tr("Unlock") : tr("Close");
    return PageOf(index).Title();
}

bool CPageTabStrip::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return CFlatTabCtrl::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), PlainToolTip(ToolTipAt(help->pos())), this,
                       ItemRect(HitTest(help->pos())));
    return true;
}

void CPageTabStrip::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->pos());
    else if (event->button() == Qt::MiddleButton)
        OnMButtonDown(event->pos());
}

void CPageTabStrip::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(event->pos(), event->modifiers());
}

void CPageTabStrip::mouseDoubleClickEvent(QMouseEvent* event)
{
    // When the first click has closed or unlocked a page, the second is a click of its own.
    if (event->button() != Qt::LeftButton || m_lastClickHitGlyph ||
        event->modifiers().testFlag(Qt::ControlModifier))
        mousePressEvent(event);
    else
        m_frame.View().ClosePage(HitTest(event->pos()));
}

void CPageTabStrip::mouseMoveEvent(QMouseEvent* event)
{
    SetGlyphTab(GlyphTabAt(event->pos()));
    if (event->buttons() != Qt::LeftButton)
        return;
    // Most desktops keep Alt+drag for moving windows, so pulling a tab off the strip takes its address too.
    const QRect pulledOff =
        rect().adjusted(0, -QApplication::startDragDistance(), 0, QApplication::startDragDistance());
    if (event->modifiers().testFlag(Qt::AltModifier) || !pulledOff.contains(event->pos()))
        DragAddressOut(m_nPressedTab);
}

void CPageTabStrip::leaveEvent(QEvent*)
{
    SetGlyphTab(-1);
}

void CPageTabStrip::contextMenuEvent(QContextMenuEvent* event)
{
    // Each opening names its own tab: a click beside the tabs is about the current one.
    const int index = HitTest(event->pos());
    m_nMenuTab = index >= 0 ? index : SelectedTab();
    CCommandMenu::Popup(m_frame.Router(), Menus::Tab(), event->globalPos(), &m_frame);
}

void CPageTabStrip::OnLButtonDown(const QPoint& point)
{
    theApp->PlaySound(Sound::TabSelect);
    m_leftDown = true;
    m_nPressedTab = HitTest(point);
    m_nGlyphTab = GlyphTabAt(point);
    m_glyphPressed = m_nGlyphTab >= 0;
    update();
}

void CPageTabStrip::OnLButtonUp(const QPoint& point, Qt::KeyboardModifiers keys)
{
    const int pressed = std::exchange(m_nPressedTab, -1);
    const bool pressedHere = std::exchange(m_leftDown, false);
    const int index = HitTest(point);
    m_lastClickHitGlyph = std::exchange(m_glyphPressed, false) && GlyphTabAt(point) == pressed;
    update();
    // A press beside the tabs that ends on one selects it, as a press on one tab that ends on another does.
    // The release after a double-click that closed a page is no click.
    if (index < 0 || !pressedHere)
        return;

    CPageHostView& view = m_frame.View();
    if (m_lastClickHitGlyph && PageOf(index).IsLocked())
        PageOf(index).SetLocked(false);
    else if (m_lastClickHitGlyph || keys.testFlag(Qt::ControlModifier))
        view.ClosePageAt(index);
    else if (index != SelectedTab())
        view.SelectPage(index);
    SetGlyphTab(GlyphTabAt(point));
}

void CPageTabStrip::OnMButtonDown(const QPoint& point)
{
    const int index = HitTest(point);
    if (index < 0)
        return;
    m_nPrevTab = SelectedTab();
    m_frame.View().ClosePage(index);
}

void CPageTabStrip::DragAddressOut(int index)
{
    if (index < 0 || index >= ItemCount() || PageOf(index).GetLocationURL() == BlankAddress)
        return;
    m_nPressedTab = -1;
    m_leftDown = false;
    m_glyphPressed = false;
    update();

    auto* data = new QMimeData;
    data->setText(PageOf(index).GetLocationURL());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void CPageTabStrip::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptAsCopy(*event);
}

void CPageTabStrip::dropEvent(QDropEvent* event)
{
    AcceptAsCopy(*event);
    const int index = HitTest(event->position().toPoint());
    const QString address = DroppedAddress(*event->mimeData());
    if (index < 0 || address.isEmpty())
        return;
    SetItemText(index, "loading...");
    if (!PageOf(index).IsLocked())
        SetItemImage(index, TabImageViewed);
    PageOf(index).Navigate(address);
}
