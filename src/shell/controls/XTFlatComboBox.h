// The address box: a flat, editable combo box whose list holds the typed addresses.
#pragma once

#include <QComboBox>

class CXTFlatComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CXTFlatComboBox(QWidget* parent = nullptr);

    QStringList Items() const;

    // These leave the text alone.
    void SetItems(const QStringList& items);
    void RememberTyped(const QString& address);

    // Shows the beginning of a long text. While the box has the focus, typing replaces it.
    void SetText(const QString& text);
    bool IsBeingEdited() const;

    void FocusAndSelectAll();

    // The separators are '.' and '/'.
    void SelectFromPreviousSeparator();
    void SelectToNextSeparator();

Q_SIGNALS:
    void KeyTyped();
    void EnterPressed(Qt::KeyboardModifiers keys);
    void EscapePressed();
    void ItemChosen(const QString& address);
    void AddressDropped(const QString& address);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void DrawBorder(QPainter& painter, bool raised) const;
};
