// Holds navigations back until the engine has taken up a change of proxy.
//
// The engine looks for a new proxy only when it sends a request, and still sends that one the old way. So
// after a change a hidden page asks a loopback port of our own for nothing, and the gate opens when that
// load has ended.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QWebEngineProfile;

class CRouteGate : public QObject
{
public:
    explicit CRouteGate(QWebEngineProfile& profile);
    ~CRouteGate() override;

    void OnRouteChanged();

    // Runs `action` at once when the gate is open, else when it opens, unless `context` has gone by then.
    void WhenOpen(QObject* context, std::function<void()> action);

private:
    struct Probe;

    void Open();

    QWebEngineProfile& m_profile;
    std::unique_ptr<Probe> m_probe;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiting;
};
