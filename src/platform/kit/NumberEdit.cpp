#include "platform/kit/NumberEdit.h"

#include "platform/kit/Dialogs.h"

CNumberEdit::CNumberEdit(int value, QWidget* parent) : QLineEdit(QString::number(value), parent)
{
    setFixedWidth(fontMetrics().horizontalAdvance("00000000"));
}

std::optional<int> CNumberEdit::Read(int least, int most)
{
    bool isNumber = false;
    const int value = text().toInt(&isNumber);
    if (isNumber && least <= value && value <= most)
        return value;

    setFocus();
    selectAll();
    PostMessage(window(), tr("Please enter an integer between %1 and %2.").arg(least).arg(most));
    return std::nullopt;
}
