// Signs in to a proxy on behalf of a task that has no page on show. What the user enters is kept in memory
// until the process ends, for that proxy alone.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class CSignInDlg;

struct Credentials
{
    QString user;
    QString password;
};

class CProxySignIn : public QObject
{
public:
    ~CProxySignIn() override;

    // Empty until the user has signed in to that proxy.
    static Credentials Known(const QString& proxy);
    static void Remember(const QString& proxy, const Credentials& credentials);

    // Shows the dialog and returns at once. After a Cancel this object asks no more, so that a task of many
    // requests does not ask for each.
    void Ask(const QString& proxy, std::function<void(bool entered)> done);

private:
    QPointer<CSignInDlg> m_dialog;
    bool m_declined = false;
};
