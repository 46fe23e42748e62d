#include "platform/engine/ProxySignIn.h"

#include "platform/kit/SignInDlg.h"

#include <QApplication>

namespace {

QHash<QString, Credentials> g_known;

} // namespace

CProxySignIn::~CProxySignIn()
{
    delete m_dialog;
}

Credentials CProxySignIn::Known(const QString& proxy)
{
    return g_known.value(proxy);
}

void CProxySignIn::Remember(const QString& proxy, const Credentials& credentials)
{
    g_known.insert(proxy, credentials);
}

void CProxySignIn::Ask(const QString& proxy, std::function<void(bool)> done)
{
    if (m_declined) {
        done(false);
        return;
    }

    // Without a parent: the window that happens to be active may be gone before the answer is.
    delete m_dialog;
    m_dialog = new CSignInDlg(CSignInDlg::Asker::Proxy, proxy, nullptr);
    connect(m_dialog, &QDialog::finished, this, [this, proxy, done = std::move(done)](int result) {
        m_declined = result != QDialog::Accepted;
        if (!m_declined)
            Remember(proxy, {m_dialog->User(), m_dialog->Password()});
        done(!m_declined);
    });
    m_dialog->setModal(true);
    m_dialog->show();
}
