// Runs the HTTP library's transfers on the event loop of the thread that starts them: the sockets' readiness
// and the library's timer arrive as Qt events, so that no transfer waits and none blocks the thread. Its
// cache of connections serves every fetcher of the thread, so that requests to one server share connections.
#pragma once

#include "common/CurlLibrary.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

class CTransferLoop : public QObject
{
public:
    using Done = std::function<void(CURLcode outcome)>;

    // The loop of this thread, made on first use, once the library is loaded, and ended with the thread's
    // event loop object.
    static CTransferLoop& Instance();

    // `done` comes once the library has let go of the transfer, never from a callback of the library, so
    // that it may start the next transfer on the same handle. It may come before Add returns.
    void Add(CURL* transfer, Done done);

    // Ends the transfer at once; its `done` never comes.
    static void Remove(CURL* transfer);

private:
    struct SocketWatch
    {
        std::unique_ptr<QSocketNotifier> reading;
        std::unique_ptr<QSocketNotifier> writing;
    };

    explicit CTransferLoop(QObject* parent);
    ~CTransferLoop() override;

    static int OnSocket(CURL* transfer, curl_socket_t socket, int what, void* loop, void* socketData);
    static int OnTimer(CURLM* multi, long milliseconds, void* loop);
    // Lets the library act on the socket's events, or on its timer, and ends the transfers that it finished.
    void Act(curl_socket_t socket, int events);

    CURLM* m_multi;
    QTimer m_timer;
    std::map<curl_socket_t, SocketWatch> m_watches;
    QHash<CURL*, Done> m_transfers;
};
