/*
 * Puts one cookie string into a plain-text editor with OK and Cancel; Cookie() hands the edited
 * text back, and nothing is stored here.
 */
#include "tools/dialogs/CookieEditDlg.h"

#include "platform/kit/Dialogs.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize DefaultSize(480, 260);

} // namespace

CCookieEditDlg::CCookieEditDlg(const QString& cookie, QWidget* parent)
    : QDialog(parent), m_cookie(new QPlainTextEdit(cookie))
{
    setWindowTitle(tr("Cookie Editor"));
    // Tab moves on to the buttons instead of putting a tab character into the cookie.
    m_cookie->setTabChangesFocus(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_cookie);
    QDialogButtonBox* buttons = NewOkCancelButtons(*this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Change Cookie"));
    layout->addWidget(buttons);
    resize(DefaultSize);
}

QString CCookieEditDlg::Cookie() const
{
    return m_cookie->toPlainText();
}
