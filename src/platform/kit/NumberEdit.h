// A short field for a whole number, which is checked when the dialog reads it.
#pragma once

#include <QLineEdit>

#include <optional>

class CNumberEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CNumberEdit(int value, QWidget* parent = nullptr);

    // For anything but a number in the range, tells the user so and takes the focus.
    std::optional<int> Read(int least, int most);
};
