// A handle on whatever document a browser control shows. It may outlive the control.
#pragma once

#include <QJsonArray>
#include <QPointer>
#include <QVariant>

#include <functional>

class CBrowserControl;

class CDocument
{
public:
    using Callback = std::function<void(const QVariant& result)>;

    explicit CDocument(CBrowserControl& control);

    // False once the page has been closed.
    bool IsOpen() const;
    // While the page has not finished loading, it holds only part of itself.
    bool IsLoading() const;
    bool operator==(const CDocument& other) const { return Control() == other.Control(); }

    // Calls the function in scripts/<script>.js; this is what the typed operations of this folder are
    // made of. The callback comes from the event loop, and never after `context` or the page has gone.
    // Its result is invalid when there is no document or the script failed, and always untrusted.
    void Run(const QString& script, const QJsonArray& arguments = {}, QObject* context = nullptr,
             Callback callback = {}) const;

    // For the other classes of this folder. The control is there while IsOpen().
    CBrowserControl* Control() const;

    // Makes a callback fit to be handed to the engine: it then comes as that of Run() does.
    Callback Deferred(QObject* context, Callback callback) const;

private:
    QPointer<CBrowserControl> m_control;
};
