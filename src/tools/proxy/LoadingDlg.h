// A small window that says what is being waited for. The user cannot close it.
#pragma once

#include <QDialog>

class QLabel;

// Window managers differ in what they make of a dialog without buttons; some add buttons of their own that
// then do nothing. So this one draws its own frame and caption, and is moved by dragging it anywhere.
class CLoadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLoadingDlg(QWidget* parent);

    void SetTexts(const QString& caption, const QString& message);

    void reject() override {}

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_caption;
    QLabel* m_message;
};
