// The search bar's box, whose list holds the texts that were searched for.
#pragma once

#include <QComboBox>

class CSearchBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CSearchBox(QWidget* parent = nullptr);

    // These leave the text alone.
    void Remember(const QString& text);
    void ClearHistory();

Q_SIGNALS:
    // By Enter, or by a choice from the list.
    void Confirmed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};
