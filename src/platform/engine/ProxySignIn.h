// Signs in to a proxy on behalf of a task that has no page on show. What the user enters is kept in memory
// until the process ends, for that proxy alone.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

struct Credentials
{
    QString user;
    QString password;
};

// There is one question at a time for each proxy: a request that needs it while it is open waits for the same
// answer. The requests of one task form a run; once its user has cancelled, the run asks no more for that
// proxy.
class CProxySignIn : public QObject
{
public:
    // The objects made with the same `run` belong to one run for as long as one of them lives; without one,
    // this object is a run of its own.
    explicit CProxySignIn(const QObject* run = nullptr);
    ~CProxySignIn() override;

    // Empty until the user has signed in to that proxy.
    static Credentials Known(const QString& proxy);
    static void Remember(const QString& proxy, const Credentials& credentials);

    // Returns at once. `done` never comes after this object has gone.
    void Ask(const QString& proxy, std::function<void(bool entered)> done);

private:
    const QObject* m_run;
};
