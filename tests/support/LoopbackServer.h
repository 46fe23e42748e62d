// A small web server on 127.0.0.1. It also serves as a proxy that answers every request itself.
#pragma once

#include <QHash>
#include <QSslCertificate>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <functional>
#include <memory>

struct HttpRequest
{
    QByteArray method;
    QByteArray target;                     // as sent: a path, or a whole address when we are the proxy
    QString path;                          // without the query
    QHash<QByteArray, QByteArray> headers; // by lower-case name
    QByteArray body;
};

struct HttpResponse
{
    QByteArray body;
    QByteArray type = "text/html; charset=utf-8";
    QByteArray status = "200 OK";
    QByteArrayList headers;
    bool keepAlive = false; // the connection stays open for the next request
};

class CLoopbackServer
{
public:
    enum class Scheme
    {
        Http,
        Https, // with a certificate for 127.0.0.1 and site.test that nobody has signed
    };

    using Handler = std::function<void(const HttpRequest&, QTcpSocket&)>;

    explicit CLoopbackServer(Scheme scheme = Scheme::Http);

    // Each returns the address of the path. A path that is not served gets 404.
    QString Serve(const QString& path, const HttpResponse& response);
    QString ServePage(const QString& path, const QByteArray& html) { return Serve(path, {html}); }
    QString Handle(const QString& path, Handler handler);
    QString Stall(const QString& path);

    // Hostile answers: a body that never ends, and one that comes a byte at a time and never ends either.
    QString Endless(const QString& path, const QByteArray& type = "image/gif");
    QString EndlessHeader(const QString& path);
    QString Trickle(const QString& path, std::chrono::milliseconds interval);

    static void Reply(QTcpSocket& socket, const HttpResponse& response);

    // Of an https server; a test that trusts it adds it to the authorities.
    QSslCertificate Certificate() const;

    // The engine takes any "*.test" host for this machine.
    QString Url(const QString& path = "/", const QString& host = "127.0.0.1") const;
    quint16 Port() const { return m_port; }

    const QList<HttpRequest>& Requests() const { return m_requests; }
    QList<HttpRequest> RequestsFor(const QString& path) const;

    // Of the connections that this server accepted.
    int OpenConnections() const { return m_openConnections; }
    int AcceptedConnections() const { return m_acceptedConnections; }

    // The port refuses connections from here on.
    void Stop();

private:
    void OnReadable(QTcpSocket& socket);

    Scheme m_scheme;
    QHash<QString, Handler> m_handlers;
    QList<HttpRequest> m_requests;
    std::unique_ptr<QTcpServer> m_server;
    quint16 m_port;
    int m_openConnections = 0;
    int m_acceptedConnections = 0;
};
