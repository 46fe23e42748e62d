// A small window that says what is being waited for. The user cannot close it.
#pragma once

#include <QDialog>

class QLabel;

class CLoadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLoadingDlg(QWidget* parent);

    void SetTexts(const QString& caption, const QString& message);

    void reject() override {}

private:
    QLabel* m_message;
};
