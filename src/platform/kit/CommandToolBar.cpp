#include "platform/kit/CommandToolBar.h"

#include "platform/kit/CommandRouter.h"

#include <QLabel>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr QMargins BandTextMargins(2, 0, 4, 0);

} // namespace

CCommandToolBar::CCommandToolBar(CCommandRouter& router, const QString& name, QList<CommandId> buttons,
                                 QWidget* parent)
    : QToolBar(parent), m_router(router), m_buttons(std::move(buttons))
{
    setObjectName(name);
    setFloatable(false);
    setAllowedAreas(Qt::TopToolBarArea);
}

void CCommandToolBar::SetBandText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setContentsMargins(BandTextMargins);
    m_bandText = WrapControl(label);
}

void CCommandToolBar::SetControl(CommandId id, QWidget* control)
{
    m_controls.insert(id, WrapControl(control));
}

void CCommandToolBar::Rebuild()
{
    for (QAction* action : actions()) {
        removeAction(action);
        if (action->isSeparator())
            delete action;
    }
    if (m_bandText)
        addAction(m_bandText);
    for (const CommandId id : std::as_const(m_buttons))
        AddButton(id);
    m_router.InvalidateStates();
}

QAction* CCommandToolBar::WrapControl(QWidget* control)
{
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(control);
    return action;
}

void CCommandToolBar::AddButton(CommandId id)
{
    if (id == Separator) {
        addSeparator();
        return;
    }
    if (QAction* control = m_controls.value(id)) {
        addAction(control);
        return;
    }
    if (!m_router.IsHandled(id))
        return;

    QAction* action = m_router.ActionOf(id);
    addAction(action);
    if (MenuLayout layout = m_dropDownOf ? m_dropDownOf(id) : MenuLayout(); !layout.empty()) {
        auto* button = static_cast<QToolButton*>(widgetForAction(action));
        button->setMenu(new CCommandMenu(m_router, std::move(layout), button));
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
}
