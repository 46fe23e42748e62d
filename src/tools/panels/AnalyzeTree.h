// A report on one page. It stands still until the next analysis, whatever becomes of the page.
#pragma once

#include "platform/engine/PageContents.h"

#include <QTreeWidget>

class CBrowserControl;
class ShellServices;

class CAnalyzeTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CAnalyzeTree(ShellServices& shell);

    // Shows the title and the location at once, and the rest when the page has answered.
    void Analyze(const QString& title, CBrowserControl& page);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, const QString& text, const QIcon& icon);
    QTreeWidgetItem* AddGroup(const QString& noun, const QString& icon,
                              const PageContents::Collection& collection);
    void AddContents(const QString& security, const PageContents& contents);

    // Empty unless the line is that of a link or an image.
    QString AddressOf(const QTreeWidgetItem* line) const;

    // A group opens or closes; a link or a picture opens.
    void Activate(QTreeWidgetItem& line, bool wasExpanded);
    void OnOpenInNewPage(const QString& address);

    ShellServices& m_shell;
    QIcon m_itemIcon;
    int m_reportNumber = 0;
    QTreeWidgetItem* m_hRoot = nullptr;
    QTreeWidgetItem* m_hLinks = nullptr;
    QTreeWidgetItem* m_hImages = nullptr;
};
