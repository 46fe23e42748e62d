/*
 * Sends scripts to the page of a control and brings their results back through the event loop.
 * Run() counts a script on the control before the engine gets it, and the engine's answer queues
 * first the end of that count, then the caller's callback.
 */
#include "platform/engine/Document.h"

#include "platform/engine/BrowserControl.h"
#include "platform/engine/detail/EnginePage.h"
#include "platform/engine/detail/Scripts.h"

CDocument::CDocument(CBrowserControl& control) : m_control(&control) {}

bool CDocument::IsOpen() const
{
    return m_control && !m_control->IsClosed();
}

bool CDocument::IsLoading() const
{
    return IsOpen() && m_control->IsNavigating();
}

void CDocument::Run(const QString& script, const QJsonArray& arguments, QObject* context,
                    Callback callback) const
{
    if (!IsOpen())
        return;

    // Wrapped before the test below, so that the invalid result for a missing document also
    // arrives after Run() has returned.
    const Callback deliver = Deferred(context, std::move(callback));
    if (!m_control->HasDocument())
        return deliver({});
    m_control->OnScriptSent();
    m_control->EnginePage().runJavaScript(
        Scripts::Call(script, arguments), Scripts::World,
        [control = m_control, deliver](const QVariant& result) {
            // The control may be gone by the time the engine answers.
            if (control) {
                QMetaObject::invokeMethod(control, &CBrowserControl::OnScriptAnswered, Qt::QueuedConnection);
            }
            deliver(result);
        });
}

CBrowserControl* CDocument::Control() const
{
    return m_control;
}

// The engine answers from deep inside itself, even from the page's destructor. A callback that shows a
// dialog or closes the page must not run there.
CDocument::Callback CDocument::Deferred(QObject* context, Callback callback) const
{
    return [document = *this, context = QPointer(context),
            callback = std::move(callback)](const QVariant& result) {
        // A callback given without a context is never called.
        if (!context || !callback)
            return;
        const auto call = [document, callback, result] {
            // Tested again here, as the page may have closed while the call was queued.
            if (document.IsOpen())
                callback(result);
        };
        QMetaObject::invokeMethod(context, call, Qt::QueuedConnection);
    };
}
