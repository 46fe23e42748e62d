/*
 * Adjusts Qt's own styles in layers: the shared class changes a few hints and checked menu items,
 * the classic look sets a palette, and the flat look paints bars, menus and toolbar combo boxes
 * itself. Qt enters through the draw functions with an element and an option. The flat look sorts
 * out the elements it handles, sends most of them to a virtual step, and passes the rest to the
 * base class. The steps keep no state and take their colours from the option's palette.
 */
#include "platform/kit/VisualManager.h"

#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>

namespace {

constexpr int ToolTipDelayMs = 300;
constexpr int HotAlpha = 48;
constexpr int PressedAlpha = 96;
constexpr int LineAlpha = 56;
constexpr int FaintLineAlpha = 24;
constexpr int DotPitch = 4;
constexpr int ArrowSize = 8;

// A tint lies well on a light and on a dark background.
QColor Tint(const QPalette& palette, QPalette::ColorRole role, int alpha)
{
    // The active group is named outright, so a tint does not change when the window loses the
    // focus.
    QColor color = palette.color(QPalette::Active, role);
    color.setAlpha(alpha);
    return color;
}

bool IsOnBar(const QWidget* widget)
{
    // Only a direct child of a toolbar counts, not a widget nested deeper in one. No widget at all
    // gives false.
    return widget && qobject_cast<const QToolBar*>(widget->parentWidget());
}

} // namespace

int CVisualManager::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returned) const
{
    if (hint == SH_ToolTip_WakeUpDelay)
        return ToolTipDelayMs;
    // A menu too tall for the screen scrolls instead of breaking into several columns.
    if (hint == SH_Menu_Scrollable)
        return 1;
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
}

void CVisualManager::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    // The base looks mark a checked item that has an icon only by a faint frame round the icon. The check box
    // or the round mark takes the icon's place, so that every mark shows as it does in an item without one.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable &&
        !item->icon.isNull()) {
        // The caller's option is const, so the icon is taken out of a copy. All other fields stay,
        // among them the column widths that line this item up with its neighbours.
        QStyleOptionMenuItem marked = *item;
        marked.icon = QIcon();
        QProxyStyle::drawControl(element, &marked, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

QPalette CVisualManager::LightPalette(const QColor& face, const QColor& highlight)
{
    // darker(165) divides the brightness by 1.65: a face whose strongest channel is 212 gives a
    // shade of about 128.
    const QColor dark = face.darker(165);
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window, in that order. The face thus serves buttons and windows alike, and fields are white.
    QPalette palette(Qt::black, face, Qt::white, dark, face.darker(130), Qt::black, Qt::white, Qt::white,
                     face);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, dark);
    // The constructor fills all colour groups alike, so the disabled look is set apart afterwards:
    // fields take the colour of the face, and texts the dark shade.
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, dark);
    return palette;
}

void CClassicVisualManager::polish(QPalette& palette)
{
    constexpr QColor Grey(212, 208, 200);
    constexpr QColor Navy(10, 36, 106);
    // The palette that comes in is replaced as a whole, so none of the desktop's colours remain in
    // this look.
    palette = LightPalette(Grey, Navy);
}

void CFlatVisualManager::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    if (element == PE_PanelMenu) {
        OnFillBarBackground(*painter, option->rect, option->palette.base());
    } else if (element == PE_FrameMenu) {
        OnDrawMenuBorder(*painter, *option);
    } else if (element == PE_IndicatorToolBarHandle) {
        OnDrawBarGripper(*painter, *option);
    } else if (element == PE_IndicatorToolBarSeparator) {
        OnDrawSeparator(*painter, option->rect, option->palette);
    } else if (element == PE_PanelStatusBar) {
        OnFillBarBackground(*painter, option->rect, option->palette.window());
    } else if (element == PE_FrameTabWidget) {
        if (widget) {
            // The option's rectangle covers the pane without the row of tabs, so the whole
            // widget's rectangle is put into a copy. The erasing has to come before the base draws
            // the frame, or it would paint over it.
            QStyleOption tabs = *option;
            tabs.rect = widget->rect();
            OnEraseTabsArea(*painter, tabs);
        }
        CVisualManager::drawPrimitive(element, option, painter, widget);
    } else if ((element == PE_PanelButtonTool || element == PE_IndicatorButtonDropDown) && IsOnBar(widget)) {
        // A button held down or checked gets alpha 96 of 255, about 38 percent; otherwise the tint
        // is half as strong.
        const bool down = option->state & (State_Sunken | State_On);
        painter->fillRect(option->rect,
                          Tint(option->palette, QPalette::Highlight, down ? PressedAlpha : HotAlpha));
        DrawFrame(*painter, option->rect, option->palette.color(QPalette::Active, QPalette::Highlight));
    } else if (element == PE_IndicatorCheckBox && qobject_cast<const QMenu*>(widget)) {
        CVisualManager::drawPrimitive(element, option, painter, widget);
        // A box is filled like the menu around it, and on a dark desktop its own edge is lost in that.
        DrawFrame(*painter, option->rect, Tint(option->palette, QPalette::Text, LineAlpha * 2));
    } else {
        CVisualManager::drawPrimitive(element, option, painter, widget);
    }
}

void CFlatVisualManager::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    // The cast gives null when the option is not one for a menu item; such calls end in the base
    // class.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_ToolBar) {
        OnFillBarBackground(*painter, option->rect, option->palette.window());
        OnDrawBarBorder(*painter, *option);
    } else if (element == CE_MenuBarEmptyArea) {
        OnFillBarBackground(*painter, option->rect, option->palette.window());
    } else if (element == CE_MenuBarItem && item) {
        DrawMenuBarItem(*item, *painter, widget);
    } else if (element == CE_MenuItem && item && item->state & State_Selected) {
        // The highlight goes underneath, and the item is then drawn as if it were not selected.
        // Otherwise the base would lay its own selection over the highlight. The call goes through
        // CVisualManager, so checked items with an icon are still treated there.
        OnHighlightMenuItem(*painter, *item);
        QStyleOptionMenuItem plain = *item;
        plain.state &= ~State_Selected;
        CVisualManager::drawControl(element, &plain, painter, widget);
    } else {
        CVisualManager::drawControl(element, option, painter, widget);
    }
}

void CFlatVisualManager::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    // The current text is not part of this control. Qt asks for it separately as CE_ComboBoxLabel,
    // which drawControl leaves to the base.
    if (control == CC_ComboBox && IsOnBar(widget))
        DrawBarCombo(*option, *painter, widget);
    else
        CVisualManager::drawComplexControl(control, option, painter, widget);
}

int CFlatVisualManager::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const
{
    // Two pixels hold the one-pixel line of OnDrawMenuBorder and one free pixel between it and the
    // items.
    if (metric == PM_MenuPanelWidth)
        return 2;
    if (metric == PM_ToolBarItemMargin || metric == PM_ToolBarFrameWidth)
        return 1;
    return CVisualManager::pixelMetric(metric, option, widget);
}

void CFlatVisualManager::DrawMenuBarItem(const QStyleOptionMenuItem& item, QPainter& painter,
                                         const QWidget* widget) const
{
    painter.save();
    // The fill below is given the rectangle of the whole menu bar, so that a pattern or gradient
    // in an override runs on from item to item. The clip keeps it within this item, and restore
    // lifts the clip before the text is drawn.
    painter.setClipRect(item.rect);
    OnFillBarBackground(painter, item.menuRect, item.palette.window());
    if (item.state & State_Selected)
        OnHighlightMenuItem(painter, item);
    painter.restore();

    // Hiding the mnemonic drops the underline, but the ampersand is still taken out of the text.
    const int mnemonic =
        styleHint(SH_UnderlineShortcut, &item, widget, nullptr) ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;
    drawItemText(&painter, item.rect, Qt::AlignCenter | mnemonic, item.palette, item.state & State_Enabled,
                 item.text, QPalette::WindowText);
}

void CFlatVisualManager::DrawBarCombo(const QStyleOptionComplex& combo, QPainter& painter,
                                      const QWidget* widget) const
{
    // The combo box counts as hot under the mouse, with the focus, or while its list is open.
    const bool hot = combo.state & (State_MouseOver | State_HasFocus | State_On);
    const QRect inside = combo.rect.adjusted(1, 1, -1, -1);
    painter.fillRect(inside, combo.palette.base());

    // Only the plain part of the option is copied: state, palette and direction carry over to the
    // button and its arrow.
    QStyleOption button(static_cast<const QStyleOption&>(combo));
    button.rect = inside;
    button.rect.setLeft(subControlRect(CC_ComboBox, &combo, SC_ComboBoxArrow, widget).left());
    // The button is filled out to the edge of the inner rectangle, so the border must follow it or
    // be partly covered.
    OnDrawComboDropButton(painter, button, hot);
    OnDrawComboBorder(painter, combo, hot);

    // The arrow is centred as an 8 by 8 square in what was the button's rectangle; the button
    // itself is already painted by now.
    button.rect = alignedRect(combo.direction, Qt::AlignCenter, {ArrowSize, ArrowSize}, button.rect);
    drawPrimitive(PE_IndicatorArrowDown, &button, &painter, widget);
}

void CFlatVisualManager::OnFillBarBackground(QPainter& painter, const QRect& area, const QBrush& usual) const
{
    painter.fillRect(area, usual);
}

void CFlatVisualManager::OnDrawBarBorder(QPainter& painter, const QStyleOption& bar) const
{
    painter.fillRect(bar.rect.left(), bar.rect.top(), bar.rect.width(), 1,
                     Tint(bar.palette, QPalette::WindowText, FaintLineAlpha));
}

void CFlatVisualManager::OnDrawBarGripper(QPainter& painter, const QStyleOption& gripper) const
{
    const QColor color = Tint(gripper.palette, QPalette::WindowText, LineAlpha);
    // Dots are 2 by 2 pixels and keep clear of both ends. In a gripper from 0 to 21 they start at
    // 4, 8, 12 and 16; one less than 9 pixels high gets none.
    for (int y = gripper.rect.top() + DotPitch; y + DotPitch <= gripper.rect.bottom(); y += DotPitch)
        painter.fillRect(gripper.rect.center().x() - 1, y, 2, 2, color);
}

void CFlatVisualManager::OnDrawSeparator(QPainter& painter, QRect area, const QPalette& palette) const
{
    // The line stops 4 pixels short of both ends: at a height of 22 it is 14 long.
    painter.fillRect(area.center().x(), area.top() + DotPitch, 1, area.height() - 2 * DotPitch,
                     Tint(palette, QPalette::WindowText, LineAlpha));
}

void CFlatVisualManager::OnDrawMenuBorder(QPainter& painter, const QStyleOption& menu) const
{
    DrawFrame(painter, menu.rect, menu.palette.color(QPalette::Mid));
}

void CFlatVisualManager::OnHighlightMenuItem(QPainter& painter, const QStyleOption& item) const
{
    // The fill is translucent and the frame is in the full highlight colour, so the text drawn
    // later in its normal colour stays readable.
    painter.fillRect(item.rect, Tint(item.palette, QPalette::Highlight, HotAlpha));
    DrawFrame(painter, item.rect, item.palette.color(QPalette::Active, QPalette::Highlight));
}

void CFlatVisualManager::OnDrawComboBorder(QPainter& painter, const QStyleOption& combo, bool hot) const
{
    // This is the same inset rectangle that DrawBarCombo fills, so the border lies on the
    // outermost pixels of that fill.
    DrawFrame(painter, combo.rect.adjusted(1, 1, -1, -1),
              combo.palette.color(hot ? QPalette::Highlight : QPalette::Mid));
}

void CFlatVisualManager::OnDrawComboDropButton(QPainter& painter, const QStyleOption& button, bool hot) const
{
    painter.fillRect(button.rect, button.palette.button());
    // A hot button gets a one-pixel line on its left, which parts it from the text field.
    if (hot)
        painter.fillRect(button.rect.left(), button.rect.top(), 1, button.rect.height(),
                         button.palette.highlight());
}

void CFlatVisualManager::OnEraseTabsArea(QPainter& painter, const QStyleOption& tabs) const
{
    painter.fillRect(tabs.rect, tabs.palette.window());
}

void CFlatVisualManager::DrawFrame(QPainter& painter, const QRect& area, const QColor& color)
{
    // bottom() and right() are the last pixels inside a QRect: an area 10 wide and 6 high at the
    // origin gets lines at y 0 and 5 and at x 0 and 9. Filling rectangles leaves the painter's pen
    // and brush alone.
    painter.fillRect(area.left(), area.top(), area.width(), 1, color);
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, color);
    painter.fillRect(area.left(), area.top(), 1, area.height(), color);
    painter.fillRect(area.right(), area.top(), 1, area.height(), color);
}
