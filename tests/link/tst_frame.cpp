/*
 * Checks the link frame codec against fixed bytes: frames built for sending, the host
 * acknowledgement, replies built as the sensor sends them, and the receive-side checks of
 * checksum, acceptance and argument length. The fixtures show the layout: 0xAA, the seq high byte
 * then low byte, a length byte that counts the whole frame, a payload whose first byte is the
 * code, and then one checksum byte or two. In Checksum16 mode sending and receiving sum the bytes
 * differently. So a frame from build fails accepted, while output of buildReply passes it. In
 * 8-bit mode both directions agree.
 */
#include "link/catalogue.h"
#include "link/frame.h"
#include "tests/support/hex.h"

#include <QtTest>

using namespace olv;

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void build_data();
    void build();
    void hostAck_data();
    void hostAck();
    void buildReply_data();
    void buildReply();
    void received_data();
    void received();
    void everyBuiltEightBitFrameIsAccepted();
    void unframeablePayloads();
};

void TestFrame::build_data()
{
    QTest::addColumn<bool>("checksum16");
    QTest::addColumn<int>("seq");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("frame");

    // Worked check: AA+01+02+06+02 = B5, and B5+4A = FF, so the last byte is the complement of the
    // byte sum. The length byte 06 is the frame's own six bytes.
    QTest::newRow("8-bit ParaReq") << false << 0x0102 << hex("02") << hex("AA 01 02 06 02 4A");
    // Bytes taken signed: 0xAA adds -86. The unsigned sum would have given FF 49.
    QTest::newRow("Checksum16 ParaReq") << true << 0x0102 << hex("02") << hex("AA 01 02 07 02 00 49");
    QTest::newRow("8-bit SpeedSet 100") << false << 0x0007 << hex("04 00 64") << hex("AA 00 07 08 04 00 64 DE");
    QTest::newRow("8-bit seq FFFF") << false << 0xFFFF << hex("0D") << hex("AA FF FF 06 0D 44");
    QTest::newRow("Checksum16 seq FFFF") << true << 0xFFFF << hex("0D") << hex("AA FF FF 07 0D 00 43");
    // Nine payload bytes give a length of 0F: 1 head + 2 seq + 1 length + 9 payload + 2 checksum
    // bytes = 15.
    QTest::newRow("Checksum16 HighLowSet") << true << 0x0010 << hex("06 00 00 C0 3F 00 00 80 BE")
                                           << hex("AA 00 10 0F 06 00 00 C0 3F 00 00 80 BE 00 F3");
}

void TestFrame::build()
{
    QFETCH(bool, checksum16);
    QFETCH(int, seq);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, frame);

    QCOMPARE(spaced(frame::build(quint16(seq), payload, checksum16)), spaced(frame));
}

void TestFrame::hostAck_data()
{
    QTest::addColumn<bool>("checksum16");
    QTest::addColumn<QByteArray>("frame");

    QTest::newRow("8-bit") << false << hex("AA 12 34 06 FE 0B");
    QTest::newRow("Checksum16") << true << hex("AA 12 34 07 FE 00 0A");
}

void TestFrame::hostAck()
{
    QFETCH(bool, checksum16);
    QFETCH(QByteArray, frame);

    QCOMPARE(spaced(frame::hostAck(0x1234, checksum16)), spaced(frame));
}

void TestFrame::buildReply_data()
{
    QTest::addColumn<bool>("checksum16");
    QTest::addColumn<QByteArray>("frame");

    // In 8-bit mode AA+00+05+06+FD = 1B2, and the complement of its low byte B2 is 4D. In the
    // Checksum16 row, AA+00+05+07+FD = 1B3 with unsigned bytes, and its 16-bit complement is FE4C.
    QTest::newRow("8-bit AckRsp") << false << hex("AA 00 05 06 FD 4D");
    // Bytes taken unsigned, as the console checks them.
    QTest::newRow("Checksum16 AckRsp") << true << hex("AA 00 05 07 FD FE 4C");
}

void TestFrame::buildReply()
{
    QFETCH(bool, checksum16);
    QFETCH(QByteArray, frame);

    const QByteArray built = frame::buildReply(0x0005, hex("FD"), checksum16);
    QCOMPARE(spaced(built), spaced(frame));
    // A reply must pass the receive check in both modes, which the receivable helper below relies
    // on.
    QVERIFY(frame::accepted(built, checksum16));
}

// A frame of n bytes with a valid checksum by the receiving rule of the mode.
static QByteArray receivable(int n, bool checksum16)
{
    // The payload is n minus the mode's overhead, so the built frame is exactly n bytes long. The
    // code goes first and the zeros after it count as arguments.
    QByteArray payload(n - frame::overhead(checksum16), '\0');
    payload[0] = char(AckRsp);
    return frame::buildReply(0, payload, checksum16);
}

void TestFrame::received_data()
{
    QTest::addColumn<bool>("checksum16");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<bool>("checksumPasses");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("arguments");

    QTest::newRow("8-bit AckRsp") << false << hex("AA 00 05 06 FD 4D") << true << true << 0;
    QTest::newRow("8-bit bad checksum") << false << hex("AA 00 05 06 FD 4C") << false << false << 0;
    QTest::newRow("Checksum16 AckRsp") << true << hex("AA 00 05 07 FD FE 4C") << true << true << 0;
    // The signed sum is -86+0+5+7-3 = -77, and its complement is 004C. That is the sending rule's
    // checksum, which the receive side rejects.
    QTest::newRow("Checksum16 by the sending rule") << true << hex("AA 00 05 07 FD 00 4C") << false << false << 0;
    QTest::newRow("Checksum16 frame built for sending")
        << true << hex("AA 01 02 07 02 00 49") << false << false << 0;

    // Lengths that pass the raw sum but cannot carry a reply.
    QTest::newRow("8-bit N 5, no code byte") << false << hex("AA 00 00 05 50") << true << false << -1;
    // In Checksum16 mode a length of 6 is all overhead, so there is no code byte and
    // argumentLength gives -1 although the sum passes.
    QTest::newRow("Checksum16 N 6, no code byte") << true << hex("AA 00 00 06 FF 4F") << true << false << -1;
    // Arguments are the bytes after the overhead and the code byte: 70 - 5 - 1 = 64 is accepted,
    // while 71 gives 65 and is refused. Checksum16 shifts both lengths by its extra checksum byte.
    QTest::newRow("8-bit arguments fill the work area") << false << receivable(70, false) << true << true << 64;
    QTest::newRow("8-bit arguments overflow the work area") << false << receivable(71, false) << true << false << 65;
    QTest::newRow("Checksum16 arguments fill the work area") << true << receivable(71, true) << true << true << 64;
    QTest::newRow("Checksum16 arguments overflow the work area") << true << receivable(72, true) << true << false << 65;
}

void TestFrame::received()
{
    QFETCH(bool, checksum16);
    QFETCH(QByteArray, frame);
    QFETCH(bool, checksumPasses);
    QFETCH(bool, accepted);
    QFETCH(int, arguments);

    QCOMPARE(frame::checksumPasses(frame, checksum16), checksumPasses);
    QCOMPARE(frame::accepted(frame, checksum16), accepted);
    QCOMPARE(frame::argumentLength(int(frame.size()), checksum16), arguments);
}

void TestFrame::everyBuiltEightBitFrameIsAccepted()
{
    // In 8-bit mode both directions use one rule: what we build, we accept.
    for (int length = 1; length <= 65; ++length) {
        QByteArray payload(length, '\0');
        // The truncating char cast makes the payload bytes range over the whole byte, many of them
        // above 0x7F. The seq high byte 0xAA puts a head byte inside every frame.
        for (int i = 0; i < length; ++i)
            payload[i] = char(0x80 + 37 * i + length);
        const QByteArray f = frame::build(quint16(0xAA00 + length), payload, false);
        QVERIFY2(frame::accepted(f, false), f.toHex(' ').constData());
        QCOMPARE(f.size(), length + 5);
    }
}

void TestFrame::unframeablePayloads()
{
    // An empty payload has no code byte and gives an empty frame. The single length byte caps a
    // frame at 255 bytes: 250 payload bytes plus 5 in 8-bit mode, or 249 plus 6 in Checksum16. One
    // byte more gives an empty result.
    QVERIFY(frame::build(1, QByteArray(), false).isEmpty());
    QCOMPARE(frame::build(1, QByteArray(250, 'x'), false).size(), 255);
    QVERIFY(frame::build(1, QByteArray(251, 'x'), false).isEmpty());
    QCOMPARE(frame::build(1, QByteArray(249, 'x'), true).size(), 255);
    QVERIFY(frame::build(1, QByteArray(250, 'x'), true).isEmpty());
}

QTEST_APPLESS_MAIN(TestFrame)
#include "tst_frame.moc"
