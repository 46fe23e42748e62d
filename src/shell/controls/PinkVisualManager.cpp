/*
 * Gives the flat style a pink look by replacing its palette and some of its drawing steps. Bars
 * and the tab area share one vertical gradient, while grippers and highlighted menu items combine
 * a gradient with a soft shadow from the helpers below. Separators and combo boxes still go
 * through CFlatVisualManager, with changed margins or conditions.
 */
#include "shell/controls/PinkVisualManager.h"

#include <QPainter>
#include <QStyleOption>
#include <QToolBar>

namespace {

constexpr QColor Pink(247, 189, 217);
constexpr QColor Crimson(204, 44, 101);
constexpr QColor White(255, 255, 255);
constexpr QColor Face(250, 240, 245);

constexpr int ShadowDepth = 3;
constexpr int DarkestShadowAlpha = 96;

void FillGradient(QPainter& painter, const QRect& area, const QColor& from, const QColor& to,
                  Qt::Orientation direction = Qt::Vertical)
{
    QLinearGradient gradient(area.topLeft(),
                             direction == Qt::Horizontal ? area.topRight() : area.bottomLeft());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(area, gradient);
}

// Along the right and the lower edge, fading outwards.
void DrawShadow(QPainter& painter, const QRect& area)
{
    for (int step = 1; step <= ShadowDepth; ++step) {
        // The shift halves the alpha at each step: 48, 24, then 12.
        const QColor shade(0, 0, 0, DarkestShadowAlpha >> step);
        painter.fillRect(area.right() + step, area.top() + step, 1, area.height(), shade);
        // One pixel shorter than the area, because the column above already covers the corner, and
        // a translucent pixel painted twice would be darker. For a 10 by 10 area at the origin,
        // step 1 paints column 10 in rows 1 to 10, then row 10 in columns 1 to 9.
        painter.fillRect(area.left() + step, area.bottom() + step, area.width() - 1, 1, shade);
    }
}

} // namespace

void CPinkVisualManager::polish(QPalette& palette)
{
    palette = LightPalette(Face, Crimson);
}

// The tab strip and the address box take their background from the band that they are in.
void CPinkVisualManager::polish(QWidget* widget)
{
    CFlatVisualManager::polish(widget);
    if (qobject_cast<QToolBar*>(widget)) {
        // Only the Window role is set; the others still come from the application's palette.
        QPalette band;
        band.setColor(QPalette::Window, Pink);
        widget->setPalette(band);
    }
}

void CPinkVisualManager::unpolish(QWidget* widget)
{
    // A palette set on a widget outlives the style, so it is cleared here, or the bars would stay
    // pink under the next skin.
    if (qobject_cast<QToolBar*>(widget))
        widget->setPalette({});
    CFlatVisualManager::unpolish(widget);
}

void CPinkVisualManager::OnFillBarBackground(QPainter& painter, const QRect& area, const QBrush&) const
{
    FillGradient(painter, area, Pink, White);
}

void CPinkVisualManager::OnDrawBarGripper(QPainter& painter, const QStyleOption& gripper) const
{
    // The margins of 3 at the right and 4 below leave room for the shadow, which reaches
    // ShadowDepth pixels past the area.
    const QRect area = gripper.rect.adjusted(3, 4, -3, -4);
    FillGradient(painter, area, White, Crimson, Qt::Horizontal);
    DrawShadow(painter, area);
}

void CPinkVisualManager::OnDrawSeparator(QPainter& painter, QRect area, const QPalette& palette) const
{
    CFlatVisualManager::OnDrawSeparator(painter, area.adjusted(2, 2, -2, -2), palette);
}

void CPinkVisualManager::OnDrawMenuBorder(QPainter& painter, const QStyleOption& menu) const
{
    DrawFrame(painter, menu.rect, Pink);
    DrawFrame(painter, menu.rect.adjusted(1, 1, -1, -1), White);
}

void CPinkVisualManager::OnHighlightMenuItem(QPainter& painter, const QStyleOption& item) const
{
    const QRect area = item.rect.adjusted(1, 2, -1, -2);
    FillGradient(painter, area, White, Crimson);
    DrawShadow(painter, area);
}

void CPinkVisualManager::OnDrawComboBorder(QPainter& painter, const QStyleOption& combo, bool hot) const
{
    if (hot)
        CFlatVisualManager::OnDrawComboBorder(painter, combo, hot);
}

void CPinkVisualManager::OnDrawComboDropButton(QPainter& painter, const QStyleOption& button, bool hot) const
{
    CFlatVisualManager::OnDrawComboDropButton(painter, button, hot);
    // At rest, a light frame is drawn over the flat button.
    if (!hot)
        DrawFrame(painter, button.rect, button.palette.color(QPalette::Light));
}

void CPinkVisualManager::OnEraseTabsArea(QPainter& painter, const QStyleOption& tabs) const
{
    FillGradient(painter, tabs.rect, Pink, White);
}
