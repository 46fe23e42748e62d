/*
 * Serves HTTP or HTTPS on a local port from handlers registered by path. Each new connection is
 * wired to OnReadable(), which waits for a whole request, records it and passes it to the handler
 * of its path, or replies 404. The methods that serve a path all go through Handle() and differ in
 * what their handler writes. Everything runs from the event loop, so nothing is answered while a
 * test blocks without processing events.
 */
#include "support/LoopbackServer.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace {

// The key and the certificate both come out on standard output, so one PEM text feeds both
// parsers. "-nodes" leaves the key unencrypted, which lets QSslKey read it without a passphrase.
std::unique_ptr<QTcpServer> NewSecureServer()
{
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                              "-nodes", "-keyout", "-", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1,DNS:site.test"});
    openssl.waitForFinished();
    const QByteArray pem = openssl.readAllStandardOutput();

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(QSslCertificate(pem));
    configuration.setPrivateKey(QSslKey(pem, QSsl::Ec));
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    return server;
}

// Takes the request off the socket once all of it is there.
std::optional<HttpRequest> ReadRequest(QTcpSocket& socket)
{
    // Peeking leaves an incomplete request in the socket, so the next readyRead sees it again from
    // its start.
    const QByteArray data = socket.peek(socket.bytesAvailable());
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;

    QByteArrayList lines = data.first(headEnd).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    // "GET /a?b=1 HTTP/1.1" gives the target "/a?b=1" and the path "/a". A whole address, as a
    // proxy receives it, is reduced to its path in the same way, so handlers match both forms.
    HttpRequest request{words.value(0), words.value(1), QUrl::fromEncoded(words.value(1)).path()};
    for (const QByteArray& line : lines) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    request.body = data.sliced(headEnd + 4);
    // Without a Content-Length the value reads as 0 and the head alone completes the request.
    // Everything after the head counts as body, so a client has to await the reply before it sends
    // its next request.
    if (request.body.size() < request.headers.value("content-length").toInt())
        return std::nullopt;
    socket.readAll();
    return request;
}

constexpr qint64 StreamChunk = 64 * 1024;

void StartEndlessHead(QTcpSocket& socket, const QByteArray& type)
{
    socket.write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nConnection: close\r\n\r\n");
}

// Keeps a few chunks in the socket's buffer for as long as the peer reads them.
void WriteWithoutEnd(QTcpSocket& socket)
{
    const QByteArray chunk(StreamChunk, 'x');
    const auto refill = [&socket, chunk] {
        // From an empty buffer, four chunks reach 256 KiB and the loop stops until bytesWritten
        // calls it again. The state test matters because a closed socket takes no data, and the
        // loop would never reach its limit.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() < 4 * StreamChunk)
            socket.write(chunk);
    };
    QObject::connect(&socket, &QTcpSocket::bytesWritten, &socket, refill);
    refill();
}

} // namespace

CLoopbackServer::CLoopbackServer(Scheme scheme)
    : m_scheme(scheme), m_server(scheme == Scheme::Https ? NewSecureServer() : std::make_unique<QTcpServer>())
{
    // A listening socket follows the application's proxy by default, which would defeat a server
    // meant for this machine.
    m_server->setProxy(QNetworkProxy::NoProxy);
    // No port is given, so the system picks a free one. It is copied to m_port, which keeps Url()
    // and Port() working after Stop() has destroyed the server.
    m_server->listen(QHostAddress::LocalHost);
    m_port = m_server->serverPort();
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, [this] {
        QTcpSocket* socket = m_server->nextPendingConnection();
        ++m_openConnections;
        ++m_acceptedConnections;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { OnReadable(*socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The count falls when the socket is deleted, a little after it disconnects. With the
        // server as context, the lambda is no longer called once the server is gone.
        QObject::connect(socket, &QObject::destroyed, m_server.get(), [this] { --m_openConnections; });
    });
}

QString CLoopbackServer::Serve(const QString& path, const HttpResponse& response)
{
    return Handle(path, [response](const HttpRequest&, QTcpSocket& socket) { Reply(socket, response); });
}

QString CLoopbackServer::Handle(const QString& path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
    return Url(path);
}

QString CLoopbackServer::Stall(const QString& path)
{
    // The request is recorded but gets no reply, and the connection stays open, so the client goes
    // on loading.
    return Handle(path, [](const HttpRequest&, QTcpSocket&) {});
}

QString CLoopbackServer::Endless(const QString& path, const QByteArray& type)
{
    return Handle(path, [type](const HttpRequest&, QTcpSocket& socket) {
        StartEndlessHead(socket, type);
        WriteWithoutEnd(socket);
    });
}

QString CLoopbackServer::EndlessHeader(const QString& path)
{
    return Handle(path, [](const HttpRequest&, QTcpSocket& socket) {
        // The header line is left open, so the endless filler becomes its value and the head never
        // ends.
        socket.write("HTTP/1.1 200 OK\r\nX-Endless: ");
        WriteWithoutEnd(socket);
    });
}

QString CLoopbackServer::Trickle(const QString& path, std::chrono::milliseconds interval)
{
    return Handle(path, [interval](const HttpRequest&, QTcpSocket& socket) {
        StartEndlessHead(socket, "text/html");
        // The socket owns the timer, so the trickle ends with the connection.
        auto* timer = new QTimer(&socket);
        QObject::connect(timer, &QTimer::timeout, &socket, [&socket] { socket.write("x"); });
        timer->start(interval);
    });
}

void CLoopbackServer::Reply(QTcpSocket& socket, const HttpResponse& response)
{
    QByteArrayList head{"HTTP/1.1 " + response.status, "Content-Type: " + response.type,
                        "Content-Length: " + QByteArray::number(response.body.size())};
    if (!response.keepAlive)
        head.append("Connection: close");
    socket.write((head + response.headers).join("\r\n") + "\r\n\r\n" + response.body);
    // disconnectFromHost() first sends what is still in the buffer, so the reply is not cut short.
    if (!response.keepAlive)
        socket.disconnectFromHost();
}

QSslCertificate CLoopbackServer::Certificate() const
{
    const auto* secure = qobject_cast<const QSslServer*>(m_server.get());
    return secure ? secure->sslConfiguration().localCertificate() : QSslCertificate();
}

QString CLoopbackServer::Url(const QString& path, const QString& host) const
{
    return (m_scheme == Scheme::Https ? "https://" : "http://") + host + ':' + QString::number(m_port) + path;
}

QList<HttpRequest> CLoopbackServer::RequestsFor(const QString& path) const
{
    QList<HttpRequest> requests = m_requests;
    requests.removeIf([&path](const HttpRequest& request) { return request.path != path; });
    return requests;
}

void CLoopbackServer::Stop()
{
    m_server.reset();
}

void CLoopbackServer::OnReadable(QTcpSocket& socket)
{
    const auto request = ReadRequest(socket);
    if (!request)
        return;
    // Recorded before the handler runs, so stalled and unknown paths show up in Requests() too.
    m_requests.append(*request);
    // value() returns a copy, so a handler may register its own path anew while it runs. An
    // unknown path gives an empty function, which tests as false.
    if (const Handler handler = m_handlers.value(request->path))
        handler(*request, socket);
    else
        Reply(socket, {.body = "<title>Missing</title>", .status = "404 Not Found"});
}
