// The cookie editor.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class CCookieEditDlg : public QDialog
{
    Q_OBJECT

public:
    CCookieEditDlg(const QString& cookie, QWidget* parent);

    // The text as it stands now, whether the dialog was accepted or not.
    QString Cookie() const;

private:
    QPlainTextEdit* m_cookie;
};
