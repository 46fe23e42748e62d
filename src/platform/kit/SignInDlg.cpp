/*
 * Lays out a form whose first row names the host and says whether a site or a proxy is asking. The
 * caller reads both fields through the getters, which return their text as it stands at that
 * moment.
 */
#include "platform/kit/SignInDlg.h"

#include "platform/kit/Dialogs.h"
#include "platform/kit/PlainText.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

// Both fields are created without a parent; adding them to the form layout makes this dialog their
// owner.
CSignInDlg::CSignInDlg(Asker asker, const QString& host, QWidget* parent)
    : QDialog(parent), m_user(new QLineEdit), m_password(new QLineEdit)
{
    setWindowTitle(tr("Sign In"));
    m_password->setEchoMode(QLineEdit::Password);

    const QString request = asker == Asker::Site ? tr("%1 asks for a user name and a password.")
                                                 : tr("The proxy %1 asks for a user name and a password.");
    auto* form = new QFormLayout(this);
    form->addRow(NewPlainLabel(request.arg(host)));
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);
    form->addRow(NewOkCancelButtons(*this));
}

QString CSignInDlg::User() const
{
    return m_user->text();
}

QString CSignInDlg::Password() const
{
    return m_password->text();
}
