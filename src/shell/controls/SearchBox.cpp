#include "shell/controls/SearchBox.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int Width = 240;
constexpr int MostEntries = 17;

} // namespace

CSearchBox::CSearchBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setFixedWidth(Width);
    setMaxVisibleItems(MostEntries);

    // QComboBox also "activates" an item when it loses the focus with that item's text in it.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, &CSearchBox::Confirmed);
}

void CSearchBox::Remember(const QString& text)
{
    const QString shown = currentText();
    if (count() >= MostEntries)
        setItemText(0, text);
    else if (findText(text) < 0)
        addItem(text);
    setCurrentIndex(findText(text));
    setEditText(shown);
}

void CSearchBox::ClearHistory()
{
    const QString shown = currentText();
    clear();
    setEditText(shown);
}

void CSearchBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT Confirmed();
    } else {
        // The arrow keys only step through the list.
        const QSignalBlocker notChosen(this);
        QComboBox::keyPressEvent(event);
    }
}

void CSearchBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
