/*
 * Paints each tab as a picture, a shortened title and thin lines. The base class calls DrawItem
 * and then DrawItemBorder for each tab it paints, so the lines lie on top of the selected tab's
 * fill.
 */
#include "shell/pages/FlatTabCtrl.h"

#include "platform/kit/Icons.h"

#include <QPainter>

namespace {

constexpr int GlyphSize = 10;
constexpr int Margin = 4;
constexpr int SeparatorInset = 5;

// By TabImage
constexpr const char* GlyphNames[] = {
    "tab-loading",   "tab-navigated", "tab-loaded", "tab-viewed", "tab-close",
    "tab-close-hot", "tab-failed",    "tab-locked", "tab-unlock", "tab-unlock-hot",
};

} // namespace

QRect CFlatTabCtrl::GlyphBox(int index) const
{
    // For a tab starting at 2 in a strip 24 high, the box starts at 7 across and 7 down and is 10
    // wide.
    return {ItemRect(index).left() + Margin + 1, (height() - GlyphSize) / 2, GlyphSize, GlyphSize};
}

void CFlatTabCtrl::DrawItem(QPainter& painter, int index) const
{
    QRect area = ItemRect(index);
    if (index == SelectedTab())
        painter.fillRect(area, palette().light());

    const QRect glyph = GlyphBox(index);
    // ShownImage is virtual, so a derived class may show a picture other than the stored one. Its
    // value indexes GlyphNames, which must keep the order of TabImage.
    Icon(GlyphNames[ShownImage(index)]).paint(&painter, glyph);

    // right() is the last pixel inside the box, hence the added 1: a picture from 7 to 16 puts the
    // text at 21.
    area.setLeft(glyph.right() + 1 + Margin);
    area.setRight(area.right() - Margin);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignVCenter,
                     fontMetrics().elidedText(ItemText(index), Qt::ElideRight, area.width()));
}

void CFlatTabCtrl::DrawItemBorder(QPainter& painter, int index) const
{
    const QColor color = palette().color(QPalette::Highlight);
    // The tab just before the selected one gets no separator, because the selected tab's frame
    // draws its left line right beside it.
    if (index == SelectedTab())
        DrawGlyphFrame(painter, index, color);
    else if (index + 1 != SelectedTab())
        painter.fillRect(ItemRect(index).right(), SeparatorInset, 1, height() - 2 * SeparatorInset, color);
}

void CFlatTabCtrl::DrawGlyphFrame(QPainter& painter, int index, const QColor& color) const
{
    const QRect tab = ItemRect(index);
    // With the tabs on top the pages lie below, so the line runs along the upper edge; otherwise
    // it runs along the lower one.
    painter.fillRect(tab.left(), AreTabsOnTop() ? tab.top() : tab.bottom(), tab.width(), 1, color);
    painter.fillRect(tab.left(), tab.top(), 1, tab.height(), color);
    painter.fillRect(tab.right(), tab.top(), 1, tab.height(), color);
}
