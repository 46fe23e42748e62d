// A row of equally wide tabs that scrolls when they do not fit. Subclasses draw the tabs.
#pragma once

#include "shell/pages/PageState.h"

#include <QToolButton>

// The common width of `count` tabs that are now `width` wide. Narrow tabs stop shrinking, and scroll.
int FitTabWidths(int stripWidth, int count, int width);

class COwnerDrawTabCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit COwnerDrawTabCtrl(QWidget* parent = nullptr);

    void InsertItem(int index, const QString& text, TabImage image);
    void DeleteItem(int index);

    // An index that names no tab changes nothing.
    void SetItemText(int index, const QString& text);
    void SetItemImage(int index, TabImage image);

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    const QString& ItemText(int index) const { return m_items[index].text; }
    TabImage ItemImage(int index) const { return m_items[index].image; }
    QRect ItemRect(int index) const;

    // -1 when no tab is there.
    int HitTest(const QPoint& point) const;

    // Also scrolls the tab into view.
    void SelectTab(int index);
    int SelectedTab() const { return m_selected; }

    void SetTabsOnTop(bool onTop);
    bool AreTabsOnTop() const { return m_bTabsOnTop; }

    QSize sizeHint() const override;

protected:
    virtual void DrawItem(QPainter& painter, int index) const = 0;
    virtual void DrawItemBorder(QPainter& painter, int index) const = 0;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Item
    {
        QString text;
        TabImage image;
    };

    bool Overflows() const;
    int RoomForTabs() const;
    int VisibleCount() const;
    void Fit();
    void ScrollTo(int first);

    QList<Item> m_items;
    int m_selected = -1;
    int m_firstVisible = 0;
    int m_tabWidth;
    int m_wheelTurn = 0; // what a fine wheel or a touchpad turned short of a tab
    bool m_bTabsOnTop = true;
    QToolButton m_scrollLeft{this};
    QToolButton m_scrollRight{this};
};
