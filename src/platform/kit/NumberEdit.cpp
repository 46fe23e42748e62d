/*
 * A line edit just wide enough for any int, whose text is checked only when Read() is called.
 */
#include "platform/kit/NumberEdit.h"

#include "platform/kit/Dialogs.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// Room for any int, sign included, beside the frame and the margins that a line edit keeps round its text.
constexpr int MostCharacters = 11;
constexpr int InnerMargin = 2;

} // namespace

CNumberEdit::CNumberEdit(int value, QWidget* parent) : QLineEdit(QString::number(value), parent)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QMargins margins = textMargins();
    const QSize text(fontMetrics().horizontalAdvance(QString(MostCharacters, '0')) + 2 * InnerMargin +
                         margins.left() + margins.right(),
                     fontMetrics().height());
    // The style adds its own frame to the size of the text, so the width suits the style in use.
    setFixedWidth(style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this).width());
}

std::optional<int> CNumberEdit::Read(int least, int most)
{
    bool isNumber = false;
    // This also fails for an empty text and for a number too large for an int.
    const int value = text().toInt(&isNumber);
    if (isNumber && least <= value && value <= most)
        return value;

    setFocus();
    selectAll();
    // Does not wait for the user, so Read() returns while the message is still shown.
    PostMessage(window(), tr("Please enter an integer between %1 and %2.").arg(least).arg(most));
    return std::nullopt;
}
