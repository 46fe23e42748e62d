/*
 * Holds actions back after a route change until a page of the same profile has finished loading
 * from a server on this machine. The gate is closed while a probe exists. OnRouteChanged() makes
 * one, WhenOpen() queues actions meanwhile, and Open() deletes it and runs them.
 */
#include "platform/engine/detail/RouteGate.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEnginePage>

struct CRouteGate::Probe
{
    explicit Probe(QWebEngineProfile& profile) : page(&profile)
    {
        server.setProxy(QNetworkProxy::NoProxy);
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, &server, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->write("HTTP/1.1 204 No Content\r\nCache-Control: no-store\r\n\r\n");
                socket->disconnectFromHost();
            });
        });
    }

    // Declared before the page and so destroyed after it: a signal from the dying page is still
    // queued here, then dropped.
    QTcpServer server;
    QWebEnginePage page;
};

CRouteGate::CRouteGate(QWebEngineProfile& profile) : m_profile(profile) {}

CRouteGate::~CRouteGate() = default;

void CRouteGate::OnRouteChanged()
{
    // A probe that is under way may have asked before this change. Its pending signal goes with it.
    m_probe = std::make_unique<Probe>(m_profile);
    // Queued, because Open() deletes the page that sends the signal. A failed load opens the gate
    // too.
    connect(
        &m_probe->page, &QWebEnginePage::loadFinished, &m_probe->server, [this] { Open(); },
        Qt::QueuedConnection);
    m_probe->page.load(QUrl(QString("http://127.0.0.1:%1/").arg(m_probe->server.serverPort())));
}

void CRouteGate::WhenOpen(QObject* context, std::function<void()> action)
{
    if (m_probe)
        m_waiting.emplace_back(context, std::move(action));
    else
        action();
}

void CRouteGate::Open()
{
    m_probe.reset();
    // The list is emptied first, so an action may call WhenOpen() without changing what is being
    // walked.
    for (const auto& [context, action] : std::exchange(m_waiting, {})) {
        if (context)
            action();
    }
}
