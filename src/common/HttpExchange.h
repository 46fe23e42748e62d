// One HTTP/1.1 request and its answer, on a connection of its own: the fetcher's transport. Qt's own client
// keeps whatever header a server sends, however long, so this one reads every part of an answer within
// bounds.
#pragma once

#include <QHostAddress>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CBodyDecoder;

class CHttpExchange : public QObject
{
public:
    struct Request
    {
        QByteArray method; // GET or HEAD
        QUrl address;      // http or https
        QByteArrayList headers;
        QHostAddress firstHop; // the server's address, or the proxy's
        QString proxyHost;     // empty for a direct connection
        quint16 proxyPort = 0;
        QByteArray proxyAuthorization; // a whole header value, or empty
    };

    struct Head
    {
        int status = 0;
        QByteArray reason;
        QList<std::pair<QByteArray, QByteArray>> headers;

        QByteArray Value(const QByteArray& name) const;
    };

    // The head comes first, then the body in pieces, unpacked when the server packed it. A head or a piece
    // that the receiver refuses ends the exchange. The end comes once, and says whether the body came whole.
    // None of them may delete the exchange.
    struct Receiver
    {
        std::function<bool(const Head&)> head;
        std::function<bool(const QByteArray&)> body;
        std::function<void(bool whole)> end;
    };

    static constexpr qsizetype LongestHead = 64 * 1024;

    CHttpExchange(Request request, std::chrono::milliseconds stallTimeout, Receiver receiver,
                  QObject* parent = nullptr);
    ~CHttpExchange() override;

    // The proxy's refusal of a tunnel has a head too.
    const Head& ReceivedHead() const { return m_head; }

private:
    enum class Phase
    {
        Connecting,
        Tunnelling,
        Heading,
        Body,
        Chunks,
        Ended,
    };

    bool IsSecure() const { return m_request.address.scheme() == "https"; }
    quint16 Port() const;
    void OnConnected();
    void Send();
    void OnReadable();
    // A head once all of it has come; a damaged one ends the exchange.
    std::optional<Head> TakeWholeHead();
    bool ReadHead();
    bool ReadTunnelAnswer();
    bool ReadBody();
    bool ReadChunks();
    bool Deliver(const QByteArray& bytes);
    void End(bool whole);

    Request m_request;
    Receiver m_receiver;
    QSslSocket m_socket;
    QTimer m_stallTimer;
    Phase m_phase = Phase::Connecting;
    QByteArray m_buffer;
    Head m_head;
    int m_interimAnswers = 0;
    qint64 m_remaining = -1; // of the body or the chunk in hand; -1 for a body that ends with the connection
    std::unique_ptr<CBodyDecoder> m_decoder;
};
