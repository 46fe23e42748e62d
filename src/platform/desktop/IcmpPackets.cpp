#include "platform/desktop/IcmpPackets.h"

#include <QtEndian>

#include <numeric>

namespace {

constexpr char EchoReplyType = 0;
constexpr char EchoRequestType = 8;
constexpr qsizetype ChecksumOffset = 2;
constexpr qsizetype IdentifierOffset = 4;
constexpr qsizetype SequenceOffset = 6;
constexpr qsizetype SendTimeOffset = 12;
constexpr qsizetype DataOffset = 16;
constexpr char FirstDataByte = 0x20;

constexpr qsizetype LeastIpHeaderSize = 20;
constexpr qsizetype TtlOffset = 8;

} // namespace

quint16 IcmpChecksum(QByteArrayView bytes)
{
    quint32 sum = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        sum += static_cast<quint32>(static_cast<quint8>(bytes[i])) << (i % 2 * 8);
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<quint16>(~sum);
}

QByteArray MakeEchoRequest(const Echo& echo)
{
    QByteArray message(DataOffset + EchoDataSize, '\0');
    message[0] = EchoRequestType;
    qToLittleEndian(echo.identifier, message.data() + IdentifierOffset);
    qToLittleEndian(echo.sequence, message.data() + SequenceOffset);
    qToLittleEndian(echo.sendTime, message.data() + SendTimeOffset);
    std::iota(message.begin() + DataOffset, message.end(), FirstDataByte);
    qToLittleEndian(IcmpChecksum(message), message.data() + ChecksumOffset);
    return message;
}

std::optional<Ipv4Packet> ParseIpv4Packet(QByteArrayView packet)
{
    if (packet.isEmpty())
        return std::nullopt;
    const qsizetype headerSize = (packet[0] & 0x0F) * 4;
    if (headerSize < LeastIpHeaderSize || headerSize > packet.size())
        return std::nullopt;
    return Ipv4Packet{static_cast<quint8>(packet[TtlOffset]), packet.sliced(headerSize)};
}

std::optional<Echo> ParseEchoReply(QByteArrayView message)
{
    if (message.size() < DataOffset || message[0] != EchoReplyType)
        return std::nullopt;
    return Echo{qFromLittleEndian<quint16>(message.data() + IdentifierOffset),
                qFromLittleEndian<quint16>(message.data() + SequenceOffset),
                qFromLittleEndian<quint32>(message.data() + SendTimeOffset)};
}
