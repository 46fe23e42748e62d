/*
 * Checks the building and parsing of ICMP echo packets against bytes written out by hand, so that
 * a mistake shared by both directions still shows.
 */
#include "platform/desktop/IcmpPackets.h"

#include "support/Test.h"

class IcmpPacketsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestHasItsFieldsAndASoundChecksum()
    {
        const QByteArray request = MakeEchoRequest({0x0102, 0x0304, 0xFAFBFCFD});
        QCOMPARE(request.size(), 48);
        QCOMPARE(request.sliced(4, 14).toHex(), "0201040300000000fdfcfbfa2021");
        QCOMPARE(IcmpChecksum(request), 0);
        // The odd last byte counts as a low byte: FFFF + FFFF + 0001 = 1FFFF, which folds to 10000
        // and again to 0001, whose complement is FFFE. A single fold would not do.
        QCOMPARE(IcmpChecksum(QByteArray::fromHex("ffff ffff 01")), 0xFFFE);
    }

    void onlyAWholeEchoReplyIsRead()
    {
        // The 6 in the first byte means six words of header, so the payload starts at byte 24,
        // after four bytes of options.
        const QByteArray packet = QByteArray::fromHex("46000000 00000000 c8010000 7f000001 7f000001 01010101"
                                                      "00000000 02010403 00000000 08070605");
        const auto ip = ParseIpv4Packet(packet);
        QVERIFY(ip);
        QCOMPARE(ip->ttl, 200);
        const auto echo = ParseEchoReply(ip->payload);
        QVERIFY(echo && echo->identifier == 0x0102 && echo->sequence == 0x0304 &&
                echo->sendTime == 0x05060708);

        for (qsizetype size = 0; size < packet.size(); ++size) {
            const auto cut = ParseIpv4Packet(QByteArrayView(packet).first(size));
            QVERIFY(!cut || !ParseEchoReply(cut->payload));
        }
        // A header length of one word is below the five that IPv4 requires.
        QVERIFY(!ParseIpv4Packet(QByteArray::fromHex("41000000")));
        QVERIFY(!ParseEchoReply(MakeEchoRequest({})));
    }
};

REGISTER_TEST(IcmpPacketsTest);
#include "IcmpPacketsTest.moc"
