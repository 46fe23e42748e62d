// A toolbar whose buttons are commands of the table.
#pragma once

#include "platform/kit/CommandMenu.h"

#include <QHash>
#include <QToolBar>

class CCommandToolBar : public QToolBar
{
    Q_OBJECT

public:
    // `name` identifies the bar in the stored window state. `buttons` may hold Separator.
    CCommandToolBar(CCommandRouter& router, const QString& name, QList<CommandId> buttons, QWidget* parent);

    // A text in front of the buttons.
    void SetBandText(const QString& text);

    // A button gets an arrow that opens a menu, unless the layout for its command is empty.
    void SetDropDowns(std::function<MenuLayout(CommandId)> layoutOf) { m_dropDownOf = std::move(layoutOf); }

    // The command is shown as a control, such as a combo box. The bar takes it over.
    void SetControl(CommandId id, QWidget* control);

    // Shows the buttons; the calls above come first.
    void Rebuild();

    bool HasButton(CommandId id) const { return m_buttons.contains(id); }

private:
    QAction* WrapControl(QWidget* control);
    void AddButton(CommandId id);

    CCommandRouter& m_router;
    QList<CommandId> m_buttons;
    QAction* m_bandText = nullptr;
    std::function<MenuLayout(CommandId)> m_dropDownOf;
    QHash<CommandId, QAction*> m_controls;
};
