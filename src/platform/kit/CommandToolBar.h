// A toolbar whose buttons are commands of the table. The user may be allowed to rearrange them.
#pragma once

#include "platform/kit/CommandMenu.h"

#include <QHash>
#include <QToolBar>

class QMimeData;

class CCommandToolBar : public QToolBar
{
    Q_OBJECT

public:
    // `name` identifies the bar in the stored state. `buttons` may hold Separator.
    CCommandToolBar(CCommandRouter& router, const QString& name, QList<CommandId> buttons, QWidget* parent);

    // What a drag carries when it is to become a button.
    static QMimeData* NewDragData(CommandId id);

    // A text in front of the buttons.
    void SetBandText(const QString& text);

    // A button gets an arrow that opens a menu, unless the layout for its command is empty.
    void SetDropDowns(std::function<MenuLayout(CommandId)> layoutOf) { m_dropDownOf = std::move(layoutOf); }

    // The command is shown as a control, such as a combo box. The bar takes it over.
    void SetControl(CommandId id, QWidget* control);

    // Takes up the buttons that the user has chosen, and ends the bar with its customise button.
    void EnableCustomization();

    // Shows the buttons; the calls above come first.
    void Rebuild();

    const QList<CommandId>& Buttons() const { return m_buttons; }
    bool HasButton(CommandId id) const { return m_buttons.contains(id); }

    // Each change is shown and stored at once. A command that is on the bar already moves.
    void InsertButton(int index, CommandId id);
    void RemoveButton(int index);
    void MoveButton(int from, int to);
    void Reset();

    // While this is on, buttons are dragged without holding Alt, and cannot be clicked.
    void SetCustomizing(bool on) { m_customizing = on; }

Q_SIGNALS:
    void ButtonsChanged();
    void CustomizeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QAction* WrapControl(QWidget* control);
    QAction* AddButton(CommandId id);
    void SetButtons(const QList<CommandId>& buttons);
    void DragButton(int index);
    int DropIndexAt(const QPoint& point) const;
    void ShowDropMark(int index);

    CCommandRouter& m_router;
    const QList<CommandId> m_defaultButtons;
    QList<CommandId> m_buttons;
    QList<QWidget*> m_buttonWidgets; // in step with m_buttons
    QAction* m_bandText = nullptr;
    QAction* m_customizeButton = nullptr;
    std::function<MenuLayout(CommandId)> m_dropDownOf;
    QHash<CommandId, QAction*> m_controls;
    bool m_customizing = false;
    int m_pressedIndex = -1;
    QPoint m_pressedAt;
    int m_draggedIndex = -1;
    int m_dropIndex = -1;
};
