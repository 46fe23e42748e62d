/*
 * Lays out a row of equally wide tabs, narrows them as they grow in number and scrolls them once
 * they no longer fit, leaving their look to DrawItem and DrawItemBorder. Inserting, deleting and
 * resizing all pass through Fit, which settles the width and the arrows and ends in ScrollTo.
 * ScrollTo keeps the first visible tab in range, so callers may hand it any number. Painting and
 * hit testing both work from that first tab and the common width.
 */
#include "shell/pages/OwnerDrawTabCtrl.h"

#include "platform/kit/Beat.h"
#include "platform/kit/PlainText.h"

#include <QApplication>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int SpareWidth = 15;
constexpr int NarrowWidth = 60;
constexpr int LeastTabWidth = 20;
constexpr int IdealWidth = 200;
constexpr int LeftMargin = 2;
constexpr int ArrowWidth = 16;
constexpr int TextPadding = 10;
constexpr qsizetype LongestText = 99;
constexpr int WheelNotch = 120; // of a wheel's turn, in eighths of a degree

} // namespace

int FitTabWidths(int stripWidth, int count, int width)
{
    const int room = stripWidth - SpareWidth;
    count = std::max(count, 1);
    // Tabs that are already narrow and fill the room keep their width, so more of them overflow
    // and scroll. In a strip of 815 the room is 800: 10 tabs get 80 each and 14 get 57, but a
    // fifteenth leaves the width at 57, since 15 times 57 is 855.
    if (width <= NarrowWidth && count * width >= room)
        return width;
    return std::max(room / count, LeastTabWidth);
}

COwnerDrawTabCtrl::COwnerDrawTabCtrl(QWidget* parent) : QWidget(parent), m_tabWidth(IdealWidth)
{
    setMinimumWidth(IdealWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    const auto setUp = [this](QToolButton& button, Qt::ArrowType arrow, int step) {
        button.setArrowType(arrow);
        button.setAutoRepeat(true);
        button.setFocusPolicy(Qt::NoFocus);
        button.hide();
        connect(&button, &QToolButton::clicked, this, [this, step] { ScrollTo(m_firstVisible + step); });
    };
    setUp(m_scrollLeft, Qt::LeftArrow, -1);
    setUp(m_scrollRight, Qt::RightArrow, 1);
}

void COwnerDrawTabCtrl::InsertItem(int index, const QString& text, TabImage image)
{
    // The item goes in without text, so that SetItemText alone does the shortening.
    m_items.insert(index, {{}, image});
    SetItemText(index, text);
    // A tab inserted at or before the selected one pushes it along: with 2 selected, inserting at
    // 2 makes it 3.
    if (m_selected >= index)
        ++m_selected;
    Fit();
}

void COwnerDrawTabCtrl::DeleteItem(int index)
{
    m_items.removeAt(index);
    // Deleting the selected tab leaves none selected, shown by -1, until SelectTab is called.
    // Deleting one before it moves the selection down by one.
    if (m_selected >= index)
        m_selected = m_selected == index ? -1 : m_selected - 1;
    Fit();
}

void COwnerDrawTabCtrl::SetItemText(int index, const QString& text)
{
    if (index < 0 || index >= ItemCount())
        return;
    m_items[index].text = SingleLine(text.left(LongestText));
    UpdateOnBeat(*this);
}

void COwnerDrawTabCtrl::SetItemImage(int index, TabImage image)
{
    if (index < 0 || index >= ItemCount())
        return;
    m_items[index].image = image;
    UpdateOnBeat(*this);
}

QRect COwnerDrawTabCtrl::ItemRect(int index) const
{
    // Tabs scrolled off to the left get a negative position: with tab 3 first and a width of 100,
    // tab 2 starts at -98.
    return {LeftMargin + (index - m_firstVisible) * m_tabWidth, 0, m_tabWidth, height()};
}

int COwnerDrawTabCtrl::HitTest(const QPoint& point) const
{
    // Leaves out the left margin and, when they are shown, the arrows. The test of the index below
    // catches the empty space after the last tab.
    if (!QRect(LeftMargin, 0, RoomForTabs(), height()).contains(point))
        return -1;
    const int index = m_firstVisible + (point.x() - LeftMargin) / m_tabWidth;
    return index < ItemCount() ? index : -1;
}

void COwnerDrawTabCtrl::SelectTab(int index)
{
    m_selected = index;
    // Scrolls only as far as needed. With four visible tabs from 0, choosing 6 makes 3 the first,
    // while choosing 2 moves nothing. VisibleCount() is at least 1, so the lower bound never
    // exceeds the upper, as clamp requires.
    ScrollTo(std::clamp(m_firstVisible, index - VisibleCount() + 1, index));
}

void COwnerDrawTabCtrl::SetTabsOnTop(bool onTop)
{
    m_bTabsOnTop = onTop;
    update();
}

QSize COwnerDrawTabCtrl::sizeHint() const
{
    return {IdealWidth, fontMetrics().height() + TextPadding};
}

void COwnerDrawTabCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(0, m_bTabsOnTop ? height() - 1 : 0, width(), 1, palette().light());

    // The loop paints one tab more than fits whole, and the clip cuts it off before the arrows.
    painter.setClipRect(0, 0, LeftMargin + RoomForTabs(), height());
    const int end = std::min(ItemCount(), m_firstVisible + VisibleCount() + 1);
    for (int index = m_firstVisible; index < end; ++index) {
        DrawItem(painter, index);
        DrawItemBorder(painter, index);
    }
}

void COwnerDrawTabCtrl::resizeEvent(QResizeEvent*)
{
    m_scrollLeft.setGeometry(width() - 2 * ArrowWidth, 0, ArrowWidth, height());
    m_scrollRight.setGeometry(width() - ArrowWidth, 0, ArrowWidth, height());
    Fit();
    // Without a selection, SelectTab(-1) would scroll back to the first tab, so the position left
    // by Fit is kept.
    if (m_selected >= 0)
        SelectTab(m_selected);
}

// A notch moves as many tabs as the desktop scrolls lines, and either direction of a wheel or a touchpad will
// do.
void COwnerDrawTabCtrl::wheelEvent(QWheelEvent* event)
{
    if (!Overflows()) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    const QPoint delta = event->angleDelta();
    m_wheelTurn += std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    const int tabsPerNotch = std::max(QApplication::wheelScrollLines(), 1);
    // Small turns add up until they are worth a tab, and only the part used is taken off. At three
    // lines a notch, a turn of 30 moves nothing; a second makes 60, which moves one tab, costs 40
    // and leaves 20.
    const int tabs = m_wheelTurn * tabsPerNotch / WheelNotch;
    m_wheelTurn -= tabs * WheelNotch / tabsPerNotch;
    ScrollTo(m_firstVisible - tabs);
    event->accept();
}

bool COwnerDrawTabCtrl::Overflows() const
{
    // Measured against the full width, because RoomForTabs calls this to learn whether the arrows
    // take up space.
    return LeftMargin + ItemCount() * m_tabWidth > width();
}

int COwnerDrawTabCtrl::RoomForTabs() const
{
    return width() - LeftMargin - (Overflows() ? 2 * ArrowWidth : 0);
}

int COwnerDrawTabCtrl::VisibleCount() const
{
    // At least one tab counts as visible, even in a strip narrower than a tab.
    return std::max(RoomForTabs() / m_tabWidth, 1);
}

void COwnerDrawTabCtrl::Fit()
{
    // The width comes first, since the arrows and the scroll range are worked out from it. The old
    // width goes in because narrow tabs may keep it.
    m_tabWidth = FitTabWidths(width(), ItemCount(), m_tabWidth);
    m_scrollLeft.setVisible(Overflows());
    m_scrollRight.setVisible(Overflows());
    ScrollTo(m_firstVisible);
}

void COwnerDrawTabCtrl::ScrollTo(int first)
{
    // The last first tab is the one that still fills the strip: ten tabs with four visible give 6.
    // If all of them fit it is 0, which also turns both arrows off.
    const int last = std::max(ItemCount() - VisibleCount(), 0);
    m_firstVisible = std::clamp(first, 0, last);
    m_scrollLeft.setEnabled(m_firstVisible > 0);
    m_scrollRight.setEnabled(m_firstVisible < last);
    update();
}
