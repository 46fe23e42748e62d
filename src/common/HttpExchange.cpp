#include "common/HttpExchange.h"

#include <QNetworkProxy>

#include <zlib.h>

namespace {

constexpr qsizetype LongestChunkLine = 1024;
constexpr int UnpackedPiece = 64 * 1024;
constexpr qint64 SocketBuffer = 256 * 1024;
constexpr qint64 WholeChunkSize = -2; // a chunk's size line is expected next
constexpr qint64 ChunkEnd = -3;       // the line end after a chunk's data is expected next
constexpr int HexBase = 16;

// Servers send one or two, such as 100 Continue; an endless run of them is no answer.
constexpr int MostInterimAnswers = 8;

constexpr int NoContent = 204;
constexpr int NotModified = 304;
constexpr int TunnelOpen = 200;
constexpr int FirstRefusal = 400;

struct ParsedHead
{
    CHttpExchange::Head head;
    bool complete = false;
    bool valid = true;
};

// Takes a head off the front of `buffer` once all of it is there.
ParsedHead TakeHead(QByteArray& buffer)
{
    // Only as far as the longest head may reach, so that a buffer of many heads costs no more than one.
    const QByteArrayView window =
        QByteArrayView(buffer).first(std::min(buffer.size(), CHttpExchange::LongestHead + 4));
    qsizetype end = window.indexOf("\r\n\r\n");
    qsizetype separator = 4;
    if (const qsizetype bare = window.indexOf("\n\n"); bare >= 0 && (end < 0 || bare < end)) {
        end = bare;
        separator = 2;
    }
    if (end < 0)
        return {{}, false, buffer.size() <= CHttpExchange::LongestHead};
    if (end > CHttpExchange::LongestHead)
        return {{}, false, false};

    QByteArrayList lines = buffer.first(end).split('\n');
    buffer.remove(0, end + separator);
    const QByteArrayList status = lines.takeFirst().trimmed().split(' ');
    bool isNumber = false;
    ParsedHead parsed{{status.value(1).toInt(&isNumber), status.mid(2).join(' ')}, true};
    parsed.valid = status.value(0).startsWith("HTTP/1.") && isNumber && parsed.head.status >= 100 &&
                   parsed.head.status <= 999;
    for (const QByteArray& line : std::as_const(lines)) {
        if (const qsizetype colon = line.indexOf(':'); colon > 0)
            parsed.head.headers.append({line.first(colon).trimmed(), line.sliced(colon + 1).trimmed()});
    }
    return parsed;
}

// An address of IPv6 is written in brackets, since its colons would read as a port's.
QByteArray HostOf(const QUrl& address)
{
    return address.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePort).authority(QUrl::FullyEncoded).toLatin1();
}

} // namespace

// Unpacks a body that the server sent packed, in pieces, so that a small body cannot unpack into an endless
// one before the receiver sees it.
class CBodyDecoder
{
public:
    CBodyDecoder() { m_valid = inflateInit2(&m_stream, MAX_WBITS + 32) == Z_OK; }
    ~CBodyDecoder() { inflateEnd(&m_stream); }
    Q_DISABLE_COPY_MOVE(CBodyDecoder)

    bool IsDone() const { return m_done; }

    bool Feed(const QByteArray& packed, const std::function<bool(const QByteArray&)>& sink)
    {
        if (!m_valid)
            return false;
        const bool first = m_stream.total_in == 0;
        const int outcome = Inflate(packed, sink);

        // Some servers send "deflate" without its zlib frame.
        if (outcome == Z_DATA_ERROR && first && m_stream.total_out == 0) {
            inflateEnd(&m_stream);
            m_stream = {};
            m_valid = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK;
            return m_valid && Inflate(packed, sink) == Z_OK;
        }
        return outcome == Z_OK;
    }

private:
    int Inflate(const QByteArray& packed, const std::function<bool(const QByteArray&)>& sink)
    {
        QByteArray piece(UnpackedPiece, Qt::Uninitialized);
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        m_stream.avail_in = static_cast<uInt>(packed.size());
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(piece.data());
            m_stream.avail_out = UnpackedPiece;
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR)
                return result;
            m_done = result == Z_STREAM_END;
            const qsizetype produced = UnpackedPiece - m_stream.avail_out;
            if (produced > 0 && !sink(piece.first(produced)))
                return Z_STREAM_ERROR;
            if (result == Z_BUF_ERROR && produced == 0)
                break;
        } while (!m_done && (m_stream.avail_in > 0 || m_stream.avail_out == 0));
        return Z_OK;
    }

    z_stream m_stream{};
    bool m_valid = false;
    bool m_done = false;
};

QByteArray CHttpExchange::Head::Value(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

CHttpExchange::CHttpExchange(Request request, std::chrono::milliseconds stallTimeout, Receiver receiver,
                             QObject* parent)
    : QObject(parent), m_request(std::move(request)), m_receiver(std::move(receiver))
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    m_socket.setReadBufferSize(SocketBuffer);
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(stallTimeout);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] { End(false); });
    connect(&m_socket, &QAbstractSocket::connected, this, &CHttpExchange::OnConnected);
    connect(&m_socket, &QSslSocket::encrypted, this, &CHttpExchange::Send);
    connect(&m_socket, &QIODevice::readyRead, this, &CHttpExchange::OnReadable);
    connect(&m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            End(false);
    });
    connect(&m_socket, &QAbstractSocket::disconnected, this, [this] {
        OnReadable();
        End(m_phase == Phase::Body && m_remaining < 0);
    });

    m_stallTimer.start();
    if (!m_request.proxyHost.isEmpty())
        m_socket.connectToHost(m_request.firstHop, m_request.proxyPort);
    else if (IsSecure())
        m_socket.connectToHostEncrypted(m_request.firstHop.toString(), Port(), m_request.address.host());
    else
        m_socket.connectToHost(m_request.firstHop, Port());
}

CHttpExchange::~CHttpExchange()
{
    m_socket.disconnect(this);
    m_socket.abort();
}

quint16 CHttpExchange::Port() const
{
    return static_cast<quint16>(m_request.address.port(IsSecure() ? 443 : 80));
}

void CHttpExchange::OnConnected()
{
    m_stallTimer.start();
    if (m_request.proxyHost.isEmpty()) {
        if (!IsSecure())
            Send();
        return;
    }
    if (!IsSecure()) {
        Send();
        return;
    }
    const QByteArray authority = HostOf(m_request.address) + ':' + QByteArray::number(Port());
    QByteArray tunnel = "CONNECT " + authority + " HTTP/1.1\r\nHost: " + authority + "\r\n";
    if (!m_request.proxyAuthorization.isEmpty())
        tunnel += "Proxy-Authorization: " + m_request.proxyAuthorization + "\r\n";
    m_phase = Phase::Tunnelling;
    m_socket.write(tunnel + "\r\n");
}

void CHttpExchange::Send()
{
    const QUrl& address = m_request.address;
    const bool throughProxy = !m_request.proxyHost.isEmpty() && !IsSecure();
    QByteArray target =
        throughProxy ? address.toEncoded(QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                     : address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!throughProxy && !target.startsWith('/'))
        target.prepend('/');
    QByteArray host = HostOf(address);
    if (address.port() != -1)
        host += ':' + QByteArray::number(address.port());

    QByteArrayList lines{m_request.method + ' ' + target + " HTTP/1.1", "Host: " + host};
    lines += m_request.headers;
    if (throughProxy && !m_request.proxyAuthorization.isEmpty())
        lines += "Proxy-Authorization: " + m_request.proxyAuthorization;
    lines += "Connection: close";
    m_phase = Phase::Heading;
    m_socket.write(lines.join("\r\n") + "\r\n\r\n");
}

void CHttpExchange::OnReadable()
{
    if (m_phase == Phase::Ended || m_phase == Phase::Connecting)
        return;
    m_stallTimer.start();
    m_buffer += m_socket.readAll();
    for (bool more = true; more && m_phase != Phase::Ended;) {
        switch (m_phase) {
        case Phase::Tunnelling:
            more = ReadTunnelAnswer();
            break;
        case Phase::Heading:
            more = ReadHead();
            break;
        case Phase::Body:
            more = ReadBody();
            break;
        case Phase::Chunks:
            more = ReadChunks();
            break;
        default:
            more = false;
        }
    }
}

std::optional<CHttpExchange::Head> CHttpExchange::TakeWholeHead()
{
    ParsedHead parsed = TakeHead(m_buffer);
    if (!parsed.valid)
        End(false);
    if (!parsed.valid || !parsed.complete)
        return std::nullopt;
    return std::move(parsed.head);
}

bool CHttpExchange::ReadTunnelAnswer()
{
    const std::optional<Head> head = TakeWholeHead();
    if (!head)
        return false;
    // The proxy speaks only for itself: its refusal is a status and nothing more, since a redirection or a
    // body would be taken for the secure server's.
    if (head->status != TunnelOpen) {
        const bool refused = head->status >= FirstRefusal;
        if (refused) {
            m_head = {head->status, head->reason};
            for (const auto& header : head->headers) {
                if (header.first.toLower().startsWith("proxy-"))
                    m_head.headers.append(header);
            }
        }
        End(refused && m_receiver.head(m_head));
        return false;
    }
    // Whatever came after the proxy's answer and before the secure server's is the proxy's own.
    if (!m_buffer.isEmpty()) {
        End(false);
        return false;
    }
    m_phase = Phase::Connecting;
    m_socket.setPeerVerifyName(m_request.address.host());
    m_socket.startClientEncryption();
    return false;
}

bool CHttpExchange::ReadHead()
{
    std::optional<Head> head = TakeWholeHead();
    if (!head)
        return false;
    // An interim answer, such as 100 Continue, is followed by the real one.
    if (head->status < 200) {
        if (++m_interimAnswers <= MostInterimAnswers)
            return true;
        End(false);
        return false;
    }

    m_head = std::move(*head);
    if (!m_receiver.head(m_head)) {
        End(false);
        return false;
    }
    if (m_request.method == "HEAD" || m_head.status == NoContent || m_head.status == NotModified) {
        End(true);
        return false;
    }

    const QByteArray encoding = m_head.Value("Content-Encoding").toLower();
    if (encoding == "gzip" || encoding == "x-gzip" || encoding == "deflate")
        m_decoder = std::make_unique<CBodyDecoder>();
    if (m_head.Value("Transfer-Encoding").toLower().contains("chunked")) {
        m_phase = Phase::Chunks;
        m_remaining = WholeChunkSize;
        return true;
    }
    bool isNumber = false;
    const qint64 length = m_head.Value("Content-Length").toLongLong(&isNumber);
    m_remaining = isNumber && length >= 0 ? length : -1;
    m_phase = Phase::Body;
    if (m_remaining == 0)
        End(true);
    return m_remaining != 0;
}

bool CHttpExchange::ReadBody()
{
    const qsizetype count =
        m_remaining < 0 ? m_buffer.size() : std::min<qint64>(m_remaining, m_buffer.size());
    const QByteArray bytes = m_buffer.first(count);
    m_buffer.remove(0, count);
    if (m_remaining > 0)
        m_remaining -= count;
    if (!bytes.isEmpty() && !Deliver(bytes)) {
        End(false);
        return false;
    }
    if (m_remaining == 0)
        End(true);
    return false;
}

bool CHttpExchange::ReadChunks()
{
    if (m_remaining == WholeChunkSize) {
        const qsizetype lineEnd = m_buffer.indexOf("\r\n");
        if (lineEnd < 0) {
            if (m_buffer.size() > LongestChunkLine)
                End(false);
            return false;
        }
        bool isNumber = false;
        const qint64 size =
            m_buffer.first(lineEnd).split(';').value(0).trimmed().toLongLong(&isNumber, HexBase);
        m_buffer.remove(0, lineEnd + 2);
        if (!isNumber || size < 0) {
            End(false);
            return false;
        }
        // The trailer that may follow the last chunk says nothing that we use.
        if (size == 0) {
            End(true);
            return false;
        }
        m_remaining = size;
        return true;
    }
    if (m_remaining == ChunkEnd) {
        if (m_buffer.size() < 2)
            return false;
        if (!m_buffer.startsWith("\r\n")) {
            End(false);
            return false;
        }
        m_buffer.remove(0, 2);
        m_remaining = WholeChunkSize;
        return true;
    }
    const qsizetype count = std::min<qint64>(m_remaining, m_buffer.size());
    const QByteArray bytes = m_buffer.first(count);
    m_buffer.remove(0, count);
    m_remaining -= count;
    if (!bytes.isEmpty() && !Deliver(bytes)) {
        End(false);
        return false;
    }
    if (m_remaining > 0)
        return false;
    m_remaining = ChunkEnd;
    return true;
}

bool CHttpExchange::Deliver(const QByteArray& bytes)
{
    if (!m_decoder)
        return m_receiver.body(bytes);
    return m_decoder->Feed(bytes, m_receiver.body);
}

void CHttpExchange::End(bool whole)
{
    if (m_phase == Phase::Ended)
        return;
    m_phase = Phase::Ended;
    m_stallTimer.stop();
    m_socket.disconnect(this);
    m_socket.abort();
    m_receiver.end(whole && (!m_decoder || m_decoder->IsDone()));
}
