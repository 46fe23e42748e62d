// The flat look of the tabs: a small picture, the title, and thin lines.
#pragma once

#include "shell/pages/OwnerDrawTabCtrl.h"

class CFlatTabCtrl : public COwnerDrawTabCtrl
{
public:
    using COwnerDrawTabCtrl::COwnerDrawTabCtrl;

    // Where the tab's picture is.
    QRect GlyphBox(int index) const;

protected:
    virtual TabImage ShownImage(int index) const { return ItemImage(index); }

    void DrawItem(QPainter& painter, int index) const override;
    void DrawItemBorder(QPainter& painter, int index) const override;

    // An outline that is open towards the pages.
    void DrawGlyphFrame(QPainter& painter, int index, const QColor& color) const;
};
