// Showing texts that come from outside, such as titles and addresses, as nothing but text.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;

// For a text shown as one line. Line breaks, tabs and other control characters become blanks, and the
// marks that turn the direction of text are dropped.
QString SingleLine(QString text);

// Whether a text would show as nothing at all: blanks, controls and characters without width alone. A title
// that shows nothing gives way to the address, as an empty one does.
bool ShowsNothing(const QString& text);

// A text from outside cut to what a tool tip shows in a few lines, with "…" where it was cut.
QString ShortForTip(const QString& text);

// Tool tips take whatever looks like markup for markup. This one shows `text` literally, and shortened.
QString PlainToolTip(const QString& text);

// A label that wraps its words and never reads markup.
QLabel* NewPlainLabel(const QString& text, QWidget* parent = nullptr);

// For a text of any length that the user may want to copy. It shows the beginning.
QLineEdit* NewReadOnlyField(const QString& text);
