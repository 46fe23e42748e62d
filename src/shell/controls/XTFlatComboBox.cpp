/*
 * An editable combo box that paints itself and reports what the user does as signals, leaving
 * navigation to whoever listens. Keys reach it through event, then keyPressEvent, or through
 * eventFilter while the list is open. The line edit's modified flag is the shared state that tells
 * typed text from text that was set: typing raises it, SetText and Enter lower it, and
 * IsBeingEdited reads it.
 */
#include "shell/controls/XTFlatComboBox.h"

#include "common/AddressSuggester.h"
#include "common/Drops.h"
#include "common/TypedUrls.h"
#include "platform/engine/Address.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionComboBox>

namespace {

constexpr int LeastWidth = 200;
constexpr int ListRows = 15;
constexpr int ArrowSize = 8;

const QRegularExpression& Separators()
{
    // Compiled at the first use and then shared by both jumps.
    static const QRegularExpression separators("[./]");
    return separators;
}

} // namespace

CXTFlatComboBox::CXTFlatComboBox(QWidget* parent) : QComboBox(parent)
{
    // Must come first, since lineEdit() is null until the box is editable.
    setEditable(true);
    setInsertPolicy(NoInsert);
    // Keeps the width from following the longest address in the list.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(LeastWidth);
    setMaxVisibleItems(ListRows);
    setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    // The line edit would otherwise insert a dropped text at the caret; now the drop reaches the
    // box and dropEvent.
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);
    view()->installEventFilter(this);

    // A suggestion taken by the mouse goes where one taken by the keys goes: as a typed address.
    connect(new CAddressSuggester(*this), &CAddressSuggester::SuggestionClicked, this, [this] {
        lineEdit()->setModified(false);
        Q_EMIT EnterPressed(Qt::NoModifier);
    });

    // QComboBox also "activates" an item when it loses the focus with that item's text in it.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // textActivated comes from the user's choice and not from setCurrentIndex, so refilling the
    // list emits no ItemChosen.
    connect(this, &QComboBox::textActivated, this, &CXTFlatComboBox::ItemChosen);
}

QStringList CXTFlatComboBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items.append(itemText(i));
    return items;
}

void CXTFlatComboBox::SetItems(const QStringList& items)
{
    // Kept aside because clear() empties the edit field too, and adding to an empty box makes the
    // first item current and shows its text. Index -1 undoes that choice before the text is put
    // back.
    const QString text = currentText();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    SetText(text);
}

void CXTFlatComboBox::RememberTyped(const QString& address)
{
    // A new address goes to the top. One that is already listed keeps its place, and the list is
    // not rebuilt.
    if (!TypedUrls::Contains(Items(), address))
        SetItems(QStringList(address) + Items());
}

void CXTFlatComboBox::SetText(const QString& text)
{
    // With the focus, even an unchanged text goes on, so that it gets selected below.
    if (text == currentText() && !hasFocus())
        return;
    lineEdit()->setText(text);
    // setText leaves the caret at the end, so home(true) selects everything back to the start,
    // while home(false) just moves the caret. Both scroll to the beginning.
    lineEdit()->home(hasFocus());
}

bool CXTFlatComboBox::IsBeingEdited() const
{
    return hasFocus() && lineEdit()->isModified();
}

void CXTFlatComboBox::FocusAndSelectAll()
{
    setFocus();
    lineEdit()->selectAll();
}

// Grows the selection leftwards, one separator at a time, always up to the end of the text. In
// "a.bc/de" with the caret at the end, the first call selects "/de" from index 4, the second
// ".bc/de" from index 1, and the third finds nothing and deselects.
void CXTFlatComboBox::SelectFromPreviousSeparator()
{
    QLineEdit& edit = *lineEdit();
    // Read before setFocus, because focusInEvent may select the whole text and so move the start.
    const int start = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    setFocus();
    // Searching the text before start - 1 skips a separator that stands directly before the start;
    // max keeps the length from going below 0.
    const auto separator =
        static_cast<int>(edit.text().left(std::max(start - 1, 0)).lastIndexOf(Separators()));
    if (separator < 0)
        edit.deselect();
    else
        edit.setSelection(separator, static_cast<int>(edit.text().size()) - separator);
}

// The selection starts at 0 and grows to the right. In "a.bc/de" with the caret at 0, the calls
// select "a", then "a.bc", then everything. Searching from end + 1 steps over the separator at
// which the last call stopped.
void CXTFlatComboBox::SelectToNextSeparator()
{
    QLineEdit& edit = *lineEdit();
    const int end = edit.hasSelectedText() ? edit.selectionEnd() : edit.cursorPosition();
    setFocus();
    const auto separator = static_cast<int>(edit.text().indexOf(Separators(), end + 1));
    if (separator < 0)
        edit.selectAll();
    else
        edit.setSelection(0, separator);
}

bool CXTFlatComboBox::event(QEvent* event)
{
    // Escape is ours and not the frame's; the word jumps are the frame's and not the edit field's.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        const bool isEscape = key.key() == Qt::Key_Escape;
        if (isEscape || key == (Qt::CTRL | Qt::Key_Left) || key == (Qt::CTRL | Qt::Key_Right)) {
            // An accepted override comes back as a key press for this box; an ignored one leaves
            // the key to the window's shortcuts. Returning here keeps QComboBox from handing the
            // event to the line edit, which would claim the word jumps.
            event->setAccepted(isEscape);
            return true;
        }
    }
    return QComboBox::event(event);
}

bool CXTFlatComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // With the list open, the list has the keys; Escape must still leave the box, not only the list.
    if (watched == view() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
        // The override is only claimed; the work waits for the key press that follows it, so one
        // Escape emits one EscapePressed.
        event->accept();
        if (event->type() == QEvent::KeyPress) {
            Q_EMIT KeyTyped();
            hidePopup();
            Q_EMIT EscapePressed();
        }
        return true;
    }
    // A hand that trembles during the first click must not undo the selection that the click has made.
    return watched == lineEdit() && event->type() == QEvent::MouseMove &&
           static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton &&
           lineEdit()->selectedText() == currentText();
}

// What the user types next replaces the text. Queued, because a click is still to place the caret.
void CXTFlatComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(lineEdit(), &QLineEdit::selectAll, Qt::QueuedConnection);
    else if (currentText() == BlankAddress)
        lineEdit()->selectAll();
}

void CXTFlatComboBox::keyPressEvent(QKeyEvent* event)
{
    Q_EMIT KeyTyped();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Lowered before the signal, so a receiver of EnterPressed already finds IsBeingEdited
        // false. Enter with Alt lowers it as well but emits no EnterPressed.
        lineEdit()->setModified(false);
        if (!event->modifiers().testFlag(Qt::AltModifier))
            Q_EMIT EnterPressed(event->modifiers());
    } else if (event->key() == Qt::Key_Escape) {
        hidePopup();
        Q_EMIT EscapePressed();
    } else {
        // The arrow keys only step through the list; it takes Enter to go there.
        const QSignalBlocker notChosen(this);
        // The blocker covers this box but not its line edit, whose own signals still go out.
        QComboBox::keyPressEvent(event);
    }
}

void CXTFlatComboBox::wheelEvent(QWheelEvent* event)
{
    // Without the base call the wheel does not change the entry, and accepting keeps the event
    // from passing on to the parent.
    event->accept();
}

void CXTFlatComboBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The text is painted by the line edit, a child widget, so the box fills just the ground and
    // the frame around it.
    painter.fillRect(rect(), palette().base());
    DrawBorder(painter, underMouse() || hasFocus());
}

void CXTFlatComboBox::DrawBorder(QPainter& painter, bool raised) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    QRect button = inside;
    // The button reaches from the left edge of the style's arrow area to the inner border.
    button.setLeft(
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).left());
    painter.fillRect(button, palette().button());

    const QColor line = palette().color(raised ? QPalette::Highlight : QPalette::Mid);
    painter.setPen(palette().color(QPalette::Window));
    // A one-pixel pen is centred on its path, so the half pixel puts it on whole pixels: in a box
    // 200 wide the sides lie at 0.5 and 199.5, which fills columns 0 and 199.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(line);
    painter.drawRect(QRectF(inside).adjusted(0.5, 0.5, -0.5, -0.5));
    if (raised)
        painter.fillRect(button.left(), button.top(), 1, button.height(), line);

    option.rect = QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, {ArrowSize, ArrowSize}, button);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

void CXTFlatComboBox::dragEnterEvent(QDragEnterEvent* event)
{
    // Every drag is let in; whether it holds an address is looked at when it is dropped.
    AcceptAsCopy(*event);
}

void CXTFlatComboBox::dropEvent(QDropEvent* event)
{
    const QString address = DroppedAddress(*event->mimeData());
    if (address.isEmpty())
        return;
    AcceptAsCopy(*event);
    Q_EMIT AddressDropped(address);
}
