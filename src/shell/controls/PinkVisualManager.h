// The pink look: bars and menus fade from pink to white, with crimson grippers and highlights.
#pragma once

#include "platform/kit/VisualManager.h"

// Each override here replaces one step of CFlatVisualManager's work, so a step that is not
// overridden keeps the flat look.
class CPinkVisualManager : public CFlatVisualManager
{
public:
    using CFlatVisualManager::polish;
    using CFlatVisualManager::unpolish;
    // Declaring one overload hides the inherited ones of that name, so the using declarations
    // above must stay for the others to be callable through this class.
    void polish(QPalette& palette) override;
    void polish(QWidget* widget) override;
    // Whatever polish(QWidget*) sets on a widget has to be taken back here, or it would outlast a
    // change of look.
    void unpolish(QWidget* widget) override;

protected:
    void OnFillBarBackground(QPainter& painter, const QRect& area, const QBrush& usual) const override;
    // Draws nothing, so a bar's fill runs to its edge without a line.
    void OnDrawBarBorder(QPainter&, const QStyleOption&) const override {}
    void OnDrawBarGripper(QPainter& painter, const QStyleOption& gripper) const override;
    void OnDrawSeparator(QPainter& painter, QRect area, const QPalette& palette) const override;
    void OnDrawMenuBorder(QPainter& painter, const QStyleOption& menu) const override;
    void OnHighlightMenuItem(QPainter& painter, const QStyleOption& item) const override;
    void OnDrawComboBorder(QPainter& painter, const QStyleOption& combo, bool hot) const override;
    void OnDrawComboDropButton(QPainter& painter, const QStyleOption& button, bool hot) const override;
    void OnEraseTabsArea(QPainter& painter, const QStyleOption& tabs) const override;
};
