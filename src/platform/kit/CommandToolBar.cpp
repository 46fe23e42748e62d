/*
 * Shows a list of command ids as toolbar buttons and lets the user rearrange them by dragging.
 * Later edits build a new list and hand it to SetButtons(), which rebuilds the actions, stores the
 * list under the bar's object name and then emits ButtonsChanged(). Rebuild() refills
 * m_buttonWidgets in the order of m_buttons, so an index found among the widgets also names a
 * command. A drag begins in eventFilter(), runs in DragButton() and may end in dropEvent();
 * m_draggedIndex tells DragButton() whether its button stayed on this bar.
 */
#include "platform/kit/CommandToolBar.h"

#include "platform/desktop/Profile.h"
#include "platform/kit/CommandRouter.h"
#include "platform/kit/Icons.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QToolButton>
#include <QWidgetAction>

namespace {

constexpr QMargins BandTextMargins(2, 0, 4, 0);
constexpr QSize CustomizeIconSize(10, 16);
constexpr int DropMarkWidth = 2;
constexpr auto DragFormat = "application/x-wayfarer-command";
constexpr auto StoredBars = "UISettings/toolbars";

// Nothing when the text is damaged or names a command that does not exist.
std::optional<QList<CommandId>> ParseButtons(const QString& text, const CCommandRouter& router)
{
    QList<CommandId> buttons;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const CommandId id = word.toInt(&isNumber);
        // Separator may repeat, but any other id must be known to the router and occur once. One
        // bad word rejects the whole text: "5 5" gives nothing, whereas an empty text gives an
        // empty list.
        if (!isNumber || (id != Separator && (!router.Find(id) || buttons.contains(id))))
            return std::nullopt;
        buttons.append(id);
    }
    return buttons;
}

QString FormatButtons(const QList<CommandId>& buttons)
{
    QStringList words;
    for (const CommandId id : buttons)
        words.append(QString::number(id));
    return words.join(' ');
}

} // namespace

CCommandToolBar::CCommandToolBar(CCommandRouter& router, const QString& name, QList<CommandId> buttons,
                                 QWidget* parent)
    : QToolBar(parent), m_router(router), m_defaultButtons(std::move(buttons)), m_buttons(m_defaultButtons)
{
    setObjectName(name);
    setFloatable(false);
    setAllowedAreas(Qt::TopToolBarArea);
}

QMimeData* CCommandToolBar::NewDragData(CommandId id)
{
    auto* data = new QMimeData;
    // The id travels as decimal text, which dropEvent() reads back with toInt().
    data->setData(DragFormat, QByteArray::number(id));
    return data;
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

void CCommandToolBar::EnableCustomization()
{
    const Profile::Section stored = Profile::ReadSection(Store::Profile, StoredBars);
    // The presence of the entry counts, not its length: an empty one stands for a bar that the
    // user has emptied, and a missing one leaves the defaults in place.
    if (stored.contains(objectName()))
        m_buttons = ParseButtons(stored[objectName()], m_router).value_or(m_defaultButtons);
    setAcceptDrops(true);

    auto* button = new QToolButton;
    button->setIcon(Icon("more"));
    button->setIconSize(CustomizeIconSize);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(tr("Add or remove buttons"));
    connect(button, &QToolButton::clicked, this, &CCommandToolBar::CustomizeRequested);
    m_customizeButton = WrapControl(button);
}

void CCommandToolBar::Rebuild()
{
    // actions() returns a copy, so removing inside the loop does not disturb it. Separators are
    // made anew by each rebuild and would pile up if they were not deleted; the other actions are
    // added again.
    for (QAction* action : actions()) {
        removeAction(action);
        if (action->isSeparator())
            delete action;
    }
    // The toolbar gets rid of the buttons that it made for removed actions, so these pointers must
    // go too.
    m_buttonWidgets.clear();

    if (m_bandText)
        addAction(m_bandText);
    for (const CommandId id : std::as_const(m_buttons)) {
        // Separators are appended as well, to keep both lists in step. A control's widget comes
        // back with each rebuild, but installing the same filter again does not make it run twice.
        m_buttonWidgets.append(widgetForAction(AddButton(id)));
        if (m_customizeButton)
            m_buttonWidgets.last()->installEventFilter(this);
    }
    if (m_customizeButton)
        addAction(m_customizeButton);
    m_router.InvalidateStates();
}

// The action belongs to the bar and takes ownership of the control, so both survive removeAction()
// and can be added again by the next Rebuild().
QAction* CCommandToolBar::WrapControl(QWidget* control)
{
    auto* action = new QWidgetAction(this);
    action->setDefaultWidget(control);
    return action;
}

QAction* CCommandToolBar::AddButton(CommandId id)
{
    if (id == Separator)
        return addSeparator();

    // A control set for the command wins over the router's action. Unless its widget is a
    // QToolButton, the cast below gives null and no menu is attached.
    QAction* action = m_controls.value(id, m_router.ActionOf(id));
    addAction(action);
    auto* button = qobject_cast<QToolButton*>(widgetForAction(action));
    if (MenuLayout layout = m_dropDownOf ? m_dropDownOf(id) : MenuLayout(); button && !layout.empty()) {
        button->setMenu(new CCommandMenu(m_router, std::move(layout), button));
        // A click on the button still runs the command; only the arrow opens the menu.
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return action;
}

void CCommandToolBar::InsertButton(int index, CommandId id)
{
    // A command that is here already is moved, because ParseButtons() would refuse a stored list
    // that names it twice. The index may equal the number of buttons, which appends.
    if (id != Separator && HasButton(id))
        MoveButton(static_cast<int>(m_buttons.indexOf(id)), index);
    else if (id == Separator || m_router.Find(id))
        SetButtons(m_buttons.first(index) + QList{id} + m_buttons.sliced(index));
}

void CCommandToolBar::RemoveButton(int index)
{
    SetButtons(m_buttons.first(index) + m_buttons.sliced(index + 1));
}

// `to` is the gap before that button, counted while the moving one is still in its place.
void CCommandToolBar::MoveButton(int from, int to)
{
    QList<CommandId> buttons = m_buttons;
    // move() wants the final place, and taking a button out shifts those behind it by one. In A B
    // C, moving 0 to gap 2 calls move(0, 1) and gives B A C; moving 2 to gap 0 needs no
    // correction.
    buttons.move(from, to > from ? to - 1 : to);
    SetButtons(buttons);
}

void CCommandToolBar::Reset()
{
    SetButtons(m_defaultButtons);
}

void CCommandToolBar::SetButtons(const QList<CommandId>& buttons)
{
    m_buttons = buttons;
    Rebuild();

    // A bar that is not stored follows the defaults of later versions.
    Profile::Section stored = Profile::ReadSection(Store::Profile, StoredBars);
    if (buttons == m_defaultButtons)
        stored.remove(objectName());
    else
        stored.insert(objectName(), FormatButtons(buttons));
    // The whole section is replaced, so the entries of the other bars, read above, have to go back
    // with this one.
    Profile::ReplaceSection(Store::Profile, StoredBars, stored);
    Q_EMIT ButtonsChanged();
}

bool CCommandToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // The test makes the cast below valid. Wheel events pass it too, but must reach the widget
    // untouched.
    if (!event->isSinglePointEvent() || event->type() == QEvent::Wheel)
        return false;
    const auto* mouse = static_cast<QSinglePointEvent*>(event);
    const QPoint point = mouse->globalPosition().toPoint();

    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const bool grabs = mouse->button() == Qt::LeftButton &&
                           (m_customizing || mouse->modifiers().testFlag(Qt::AltModifier));
        m_pressedIndex = grabs ? static_cast<int>(m_buttonWidgets.indexOf(watched)) : -1;
        m_pressedAt = point;
        // Swallowing the press keeps the button from being clicked. A press that does not grab
        // also clears m_pressedIndex, so no drag can follow from it.
        return grabs;
    }
    // The button did not see a grabbed press, so it must not see the release either.
    if (event->type() == QEvent::MouseButtonRelease)
        return std::exchange(m_pressedIndex, -1) >= 0;
    if (event->type() == QEvent::MouseMove && m_pressedIndex >= 0) {
        // Queued, because the drag ends with the button being deleted.
        if ((point - m_pressedAt).manhattanLength() >= QApplication::startDragDistance()) {
            // Clearing the index here lets further mouse moves pass without queuing a second drag.
            const int index = std::exchange(m_pressedIndex, -1);
            QMetaObject::invokeMethod(
                this, [this, index] { DragButton(index); }, Qt::QueuedConnection);
        }
        return true;
    }
    return false;
}

void CCommandToolBar::DragButton(int index)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(NewDragData(m_buttons[index]));
    drag->setPixmap(m_buttonWidgets[index]->grab());
    m_draggedIndex = index;
    // This returns when the drag is over. If the button was dropped on this bar, dropEvent() has
    // moved it and set m_draggedIndex to -1 by then. An index that is still set means that the
    // drop was elsewhere, and unless the drag was cancelled, the button is removed from here.
    drag->exec(Qt::MoveAction);

    // Only Escape ends a drag while the mouse button is still down.
    const bool cancelled = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    const bool leftThisBar = std::exchange(m_draggedIndex, -1) >= 0;
    if (leftThisBar && !cancelled)
        RemoveButton(index);
}

void CCommandToolBar::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(DragFormat))
        event->acceptProposedAction();
}

void CCommandToolBar::dragMoveEvent(QDragMoveEvent* event)
{
    ShowDropMark(DropIndexAt(event->position().toPoint()));
}

void CCommandToolBar::dragLeaveEvent(QDragLeaveEvent*)
{
    ShowDropMark(-1);
}

void CCommandToolBar::dropEvent(QDropEvent* event)
{
    ShowDropMark(-1);
    event->acceptProposedAction();
    const int index = DropIndexAt(event->position().toPoint());
    // A drag from this bar is a move by index, which also works for a Separator, whose id does not
    // tell one from another.
    if (m_draggedIndex >= 0)
        MoveButton(std::exchange(m_draggedIndex, -1), index);
    else
        InsertButton(index, event->mimeData()->data(DragFormat).toInt());
}

int CCommandToolBar::DropIndexAt(const QPoint& point) const
{
    // Finds the first button whose centre lies to the right of the point. With centres at 10, 30
    // and 50, x = 35 gives 2 and x = 60 gives 3, the end. A hidden button, such as one that the
    // bar has no room for, ends the search as well.
    const auto next = std::ranges::find_if(m_buttonWidgets, [&point](const QWidget* button) {
        return button->isHidden() || button->geometry().center().x() > point.x();
    });
    return static_cast<int>(next - m_buttonWidgets.begin());
}

void CCommandToolBar::ShowDropMark(int index)
{
    m_dropIndex = index;
    update();
}

void CCommandToolBar::paintEvent(QPaintEvent* event)
{
    QToolBar::paintEvent(event);
    if (m_dropIndex < 0)
        return;
    // An index past the last button has no widget, so the mark goes in front of the customise
    // button. Drops are switched on by the same method that makes that button.
    const QWidget* next = m_buttonWidgets.value(m_dropIndex, widgetForAction(m_customizeButton));
    QPainter(this).fillRect(next->x() - DropMarkWidth, 0, DropMarkWidth, height(), palette().highlight());
}
