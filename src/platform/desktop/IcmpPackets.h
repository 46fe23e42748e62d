// The bytes of echo requests and their replies.
#pragma once

#include <QByteArray>

#include <optional>

inline constexpr int EchoDataSize = 32;

struct Echo
{
    quint16 identifier = 0;
    quint16 sequence = 0;
    quint32 sendTime = 0; // in milliseconds, by a clock of the sender's choice
};

struct Ipv4Packet
{
    int ttl = 0;
    QByteArrayView payload;
};

// The Internet checksum, to be stored with its low byte first.
quint16 IcmpChecksum(QByteArrayView bytes);

QByteArray MakeEchoRequest(const Echo& echo);

// These take whatever comes from the network, and give nothing for what is not of their kind.
std::optional<Ipv4Packet> ParseIpv4Packet(QByteArrayView packet);
std::optional<Echo> ParseEchoReply(QByteArrayView message);
