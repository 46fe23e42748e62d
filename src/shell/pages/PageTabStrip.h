// The tabs of the open pages: selecting, closing and unlocking them with the mouse, dragging and dropping.
#pragma once

#include "shell/pages/FlatTabCtrl.h"

class CWebBrowser2;
class CWMain;

class CPageTabStrip : public CFlatTabCtrl
{
    Q_OBJECT

public:
    explicit CPageTabStrip(CWMain& frame);

    int m_nMenuTab = -1; // right-clicked last, while it is open; the commands of the tab menu act on it
    int m_nPrevTab = 0;  // shown again when the current page closes

protected:
    TabImage ShownImage(int index) const override;
    void DrawItemBorder(QPainter& painter, int index) const override;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CWebBrowser2& PageOf(int index) const;
    int GlyphTabAt(const QPoint& point) const;
    QString ToolTipAt(const QPoint& point) const;
    void SetGlyphTab(int index);

    void OnLButtonDown(const QPoint& point);
    void OnLButtonUp(const QPoint& point, Qt::KeyboardModifiers keys);
    void OnMButtonDown(const QPoint& point);
    void DragAddressOut(int index);

    CWMain& m_frame;
    int m_nGlyphTab = -1;    // its picture is under the mouse
    int m_nPressedTab = -1;  // the left button went down on it
    bool m_leftDown = false; // and not by the second click of a double-click
    bool m_glyphPressed = false;
    bool m_lastClickHitGlyph = false;
};
