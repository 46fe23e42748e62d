// Asks for the user name and the password that a site or a proxy wants.
#pragma once

#include <QDialog>

class QLineEdit;

class CSignInDlg : public QDialog
{
    Q_OBJECT

public:
    enum class Asker
    {
        Site,
        Proxy,
    };

    CSignInDlg(Asker asker, const QString& host, QWidget* parent);

    QString User() const;
    QString Password() const;

private:
    QLineEdit* m_user;
    QLineEdit* m_password;
};
