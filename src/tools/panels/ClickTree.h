// A tree that is worked with single clicks: one opens or closes a branch, or follows a leaf.
#pragma once

#include <QTreeWidget>

class CClickTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CClickTree(QWidget* parent = nullptr);

protected:
    // A click, or Enter, on an item that is not a branch.
    virtual void OnClick(QTreeWidgetItem& leaf) = 0;

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Activate(QTreeWidgetItem& item, bool expand);
};
