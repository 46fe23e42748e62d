// The looks of bars and menus.
#pragma once

#include <QProxyStyle>

// Layers the looks over Qt's styles: a shared proxy, and on it a classic and a flat look that each
// name the Qt style they build on. The flat look's public overrides decide which element is meant
// and in which order its parts are painted. The virtual steps below them do the painting, so a
// derived look can replace one step and keep the rest.
class QStyleOptionMenuItem;

// What the looks share.
class CVisualManager : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

protected:
    // baseStyle is the key of the Qt style that gets every call not handled here.
    explicit CVisualManager(const QString& baseStyle) : QProxyStyle(baseStyle) {}

    // Dark text on light faces, for a look whose own colours would not go with a dark desktop.
    static QPalette LightPalette(const QColor& face, const QColor& highlight);
};

// Grey and bevelled.
class CClassicVisualManager : public CVisualManager
{
public:
    CClassicVisualManager() : CVisualManager("Windows") {}

    using CVisualManager::polish;
    // Without the using declaration above, this override would hide the other polish overloads.
    void polish(QPalette& palette) override;
};

// Flat, in the desktop's colours. Other looks change its drawing step by step.
class CFlatVisualManager : public CVisualManager
{
public:
    CFlatVisualManager() : CVisualManager("Fusion") {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;

protected:
    // Serves toolbars, the menu bar, the status bar and menu panels alike; `usual` is the brush
    // that the flat look itself fills with.
    virtual void OnFillBarBackground(QPainter& painter, const QRect& area, const QBrush& usual) const;
    virtual void OnDrawBarBorder(QPainter& painter, const QStyleOption& bar) const;
    virtual void OnDrawBarGripper(QPainter& painter, const QStyleOption& gripper) const;
    virtual void OnDrawSeparator(QPainter& painter, QRect area, const QPalette& palette) const;
    virtual void OnDrawMenuBorder(QPainter& painter, const QStyleOption& menu) const;
    virtual void OnHighlightMenuItem(QPainter& painter, const QStyleOption& item) const;
    virtual void OnDrawComboBorder(QPainter& painter, const QStyleOption& combo, bool hot) const;
    // button.rect is the arrow's part of the combo box alone, and the arrow is painted after this
    // step.
    virtual void OnDrawComboDropButton(QPainter& painter, const QStyleOption& button, bool hot) const;
    // Gets the rectangle of the whole tab widget, before its frame is drawn.
    virtual void OnEraseTabsArea(QPainter& painter, const QStyleOption& tabs) const;

    // One pixel wide, just inside the rectangle.
    static void DrawFrame(QPainter& painter, const QRect& area, const QColor& color);

private:
    void DrawMenuBarItem(const QStyleOptionMenuItem& item, QPainter& painter, const QWidget* widget) const;
    void DrawBarCombo(const QStyleOptionComplex& combo, QPainter& painter, const QWidget* widget) const;
};
