/*
 * Lets the requests that need the same proxy share one sign-in dialog, and hands its outcome to
 * each that still lives. Ask queues the caller and opens a dialog if none is open; when that
 * finishes, Answer empties the queue. The tables are shared by the whole process and have no lock,
 * so calls belong on the interface thread, where the dialog lives.
 */
#include "platform/engine/ProxySignIn.h"

#include "platform/kit/SignInDlg.h"

#include <QApplication>
#include <QSet>

namespace {

struct Waiter
{
    QPointer<CProxySignIn> asker;
    const QObject* run;
    std::function<void(bool)> done;
};

struct Question
{
    QPointer<CSignInDlg> dialog;
    QList<Waiter> waiters;
};

struct Run
{
    int members = 0;
    QSet<QString> declined; // proxies
};

QHash<QString, Credentials> g_known;
QHash<QString, Question> g_questions; // by proxy
QHash<const QObject*, Run> g_runs;

void Answer(const QString& proxy, bool entered)
{
    // Taken out of the table before any callback runs, so that one that asks again opens a new
    // question instead of changing the list being walked.
    const QList<Waiter> waiters = g_questions.take(proxy).waiters;
    for (const Waiter& waiter : waiters) {
        if (!entered && waiter.asker)
            g_runs[waiter.run].declined.insert(proxy);
    }
    // A second pass, so that every refusal is on record before the first callback. A callback may
    // also delete a later asker, hence the new check.
    for (const Waiter& waiter : waiters) {
        if (waiter.asker)
            waiter.done(entered);
    }
}

} // namespace

CProxySignIn::CProxySignIn(const QObject* run) : m_run(run ? run : this)
{
    ++g_runs[m_run].members;
}

CProxySignIn::~CProxySignIn()
{
    if (--g_runs[m_run].members == 0)
        g_runs.remove(m_run);

    // A question that no one waits for any more goes.
    for (auto question = g_questions.begin(); question != g_questions.end();) {
        // QPointer is cleared in QObject's own destructor, which runs after this one, so a waiter
        // of this object still compares equal to it here.
        question->waiters.removeIf(
            [this](const Waiter& waiter) { return !waiter.asker || waiter.asker == this; });
        if (question->waiters.isEmpty()) {
            // Copied first, because erasing the entry destroys the question that holds the
            // pointer.
            const QPointer<CSignInDlg> dialog = question->dialog;
            question = g_questions.erase(question);
            delete dialog;
        } else {
            ++question;
        }
    }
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
    if (g_runs[m_run].declined.contains(proxy)) {
        done(false);
        return;
    }

    Question& question = g_questions[proxy];
    question.waiters.append({this, m_run, std::move(done)});
    if (question.dialog)
        return;

    // Without a parent: the window that happens to be active may be gone before the answer is.
    auto* dialog = new CSignInDlg(CSignInDlg::Asker::Proxy, proxy, nullptr);
    question.dialog = dialog;
    connect(dialog, &QDialog::finished, dialog, [dialog, proxy](int result) {
        dialog->deleteLater();
        const bool entered = result == QDialog::Accepted;
        if (entered)
            Remember(proxy, {dialog->User(), dialog->Password()});
        Answer(proxy, entered);
    });
    dialog->setModal(true);
    dialog->show();
}
