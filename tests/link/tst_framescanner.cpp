#include "link/frame.h"
#include "link/framescanner.h"
#include "tests/support/hex.h"

#include <QtTest>

using namespace olv;

// Replies as the sensor sends them.
static const QByteArray ack8 = hex("AA 00 05 06 FD 4D");
static const QByteArray ack16 = hex("AA 00 05 07 FD FE 4C");
static const QByteArray value8 = hex("AA 01 02 0E 0E 01 00 00 00 00 00 C0 3F 36");
static const QByteArray value16 = hex("AA 01 02 0F 0E 01 00 00 00 00 00 C0 3F FE 35");
// A value reply whose seq begins with the head byte.
static const QByteArray value16AA = hex("AA AA 00 0F 0E 05 00 00 00 1F 85 45 41 FD 5F");
static const QByteArray maxmin16 = hex("AA 00 07 0F 19 00 00 C0 3F 00 00 80 BE FC E9");
static const QByteArray axis8 = hex("AA 00 09 07 11 03 31");

// Feeds the chunks and returns every frame delivered, rebuilt as the sensor
// sent it, so that a comparison prints whole frames.
static QByteArrayList receiveAll(FrameScanner &scanner, const QByteArrayList &chunks, bool checksum16)
{
    QByteArrayList frames;
    for (const QByteArray &chunk : chunks) {
        scanner.receive(chunk, checksum16, [&](const ReceivedFrame &f) {
            frames.append(frame::buildReply(f.seq, char(f.code) + f.payload().toByteArray(), checksum16));
        });
    }
    return frames;
}

static QByteArrayList spaced(const QByteArrayList &frames)
{
    QByteArrayList out;
    for (const QByteArray &f : frames)
        out.append(spaced(f));
    return out;
}

class TestFrameScanner : public QObject
{
    Q_OBJECT

private slots:
    void fixturesAreGoodFrames();
    void chunks_data();
    void chunks();
    void shortChunkIsKeptWithDebugLine();
    void workAreaIsZeroFilled();
};

void TestFrameScanner::fixturesAreGoodFrames()
{
    for (const QByteArray &f : {ack8, value8, axis8})
        QVERIFY2(frame::accepted(f, false), spaced(f).constData());
    for (const QByteArray &f : {ack16, value16, value16AA, maxmin16})
        QVERIFY2(frame::accepted(f, true), spaced(f).constData());
}

void TestFrameScanner::chunks_data()
{
    QTest::addColumn<bool>("checksum16");
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QByteArrayList>("frames");
    QTest::addColumn<QByteArray>("kept");

    QTest::newRow("8-bit AckRsp alone waits for the next chunk")
        << false << QByteArrayList{ack8} << QByteArrayList{} << ack8;
    QTest::newRow("8-bit AckRsp at the end of a chunk waits")
        << false << QByteArrayList{value8 + ack8} << QByteArrayList{value8} << ack8;
    QTest::newRow("waiting AckRsp delivered with the next chunk")
        << false << QByteArrayList{ack8, axis8} << QByteArrayList{ack8, axis8} << QByteArray();
    QTest::newRow("two frames and a short tail")
        << true << QByteArrayList{ack16 + value16 + hex("AA 00 01")} << QByteArrayList{ack16, value16}
        << hex("AA 00 01");
    QTest::newRow("frame split 7 + 8")
        << true << QByteArrayList{value16.first(7), value16.sliced(7)} << QByteArrayList{value16} << QByteArray();
    QTest::newRow("frame split byte by byte")
        << false
        << QByteArrayList{value8.first(1), value8.sliced(1, 1), value8.sliced(2, 1), value8.sliced(3, 1),
                          value8.sliced(4, 1), value8.sliced(5, 1), value8.sliced(6, 1), value8.sliced(7)}
        << QByteArrayList{value8} << QByteArray();
    QTest::newRow("noise before a head")
        << true << QByteArrayList{hex("00 AA 13 AA 00 55") + ack16 + hex("01 02 03 04 05 06 07")}
        << QByteArrayList{ack16} << hex("02 03 04 05 06 07");
    QTest::newRow("head beyond position 255")
        << true << QByteArrayList{QByteArray(300, '\x55') + maxmin16} << QByteArrayList{maxmin16} << QByteArray();
    QTest::newRow("bad checksum costs one byte")
        << false << QByteArrayList{hex("AA 00 05 06 FD 4C") + value8} << QByteArrayList{value8} << QByteArray();
    QTest::newRow("Checksum16 frame in 8-bit mode")
        << false << QByteArrayList{value16 + hex("00 00 00 00 00 00")} << QByteArrayList{}
        << hex("00 00 00 00 00 00");
    QTest::newRow("Checksum16 N 6 passed over")
        << true << QByteArrayList{hex("AA 00 00 06 FF 4F") + ack16} << QByteArrayList{ack16} << QByteArray();
    QTest::newRow("arguments beyond the work area passed over")
        << false << QByteArrayList{frame::buildReply(3, char(0x0E) + QByteArray(65, '\0'), false) + ack8 + axis8}
        << QByteArrayList{ack8, axis8} << QByteArray();

    // A 0xAA inside a partial frame, with a large byte 3 after it, must not
    // replace the kept part: the frame is delivered once when its rest arrives.
    QTest::newRow("head byte inside a partial frame")
        << true << QByteArrayList{value16AA.first(13), value16AA.sliced(13)} << QByteArrayList{value16AA}
        << QByteArray();
    // A stray head with a large N keeps the bytes behind it; the frames found
    // there must not come again with every later chunk.
    QTest::newRow("frames behind a stray head")
        << true << QByteArrayList{hex("AA 00 00 40") + ack16, maxmin16, value16}
        << QByteArrayList{ack16, maxmin16, value16} << QByteArray();
    // Two short chunks that together are still too short to examine stay pending.
    QTest::newRow("AckRsp as 3 + 3 bytes")
        << false << QByteArrayList{ack8.first(3), ack8.sliced(3), value8} << QByteArrayList{ack8, value8}
        << QByteArray();
    // Heads whose length byte no reply can have are never kept as partial frames.
    const QByteArray valueWithHeadInside =
        frame::buildReply(0x0102, hex("0E 01 AA 00 00 FF 00 C0 3F"), true); // AA at 6, FF at 9
    QTest::newRow("impossible head inside a partial frame")
        << true << QByteArrayList{valueWithHeadInside.first(13), valueWithHeadInside.sliced(13)}
        << QByteArrayList{valueWithHeadInside} << QByteArray();
    QTest::newRow("impossible head before a partial frame")
        << true << QByteArrayList{hex("AA 00 00 FF") + QByteArray(240, '\0') + value16.first(8), value16.sliced(8)}
        << QByteArrayList{value16} << QByteArray();
}

void TestFrameScanner::chunks()
{
    QFETCH(bool, checksum16);
    QFETCH(QByteArrayList, chunks);
    QFETCH(QByteArrayList, frames);
    QFETCH(QByteArray, kept);

    FrameScanner scanner;
    QCOMPARE(spaced(receiveAll(scanner, chunks, checksum16)), spaced(frames));
    QCOMPARE(spaced(scanner.keptBytes()), spaced(kept));
    QCOMPARE(scanner.joinsNextChunk(), !kept.isEmpty());
}

void TestFrameScanner::shortChunkIsKeptWithDebugLine()
{
    FrameScanner scanner;
    QTest::ignoreMessage(QtDebugMsg, R"(length not match ,no data lost before save current frame: "aa0005")");
    QVERIFY(receiveAll(scanner, {hex("AA 00 05")}, false).isEmpty());
    QCOMPARE(spaced(scanner.keptBytes()), spaced(hex("AA 00 05")));
    QVERIFY(scanner.joinsNextChunk());
}

// Replies are read at fixed offsets: bytes the sensor did not send read as
// zero, never as what an earlier, longer frame left behind.
void TestFrameScanner::workAreaIsZeroFilled()
{
    const QByteArray para = frame::buildReply(1, char(0x01) + QByteArray(52, '\xFF'), true);
    const QByteArray shortValue = frame::buildReply(2, hex("0E 06 01"), true);

    FrameScanner scanner;
    QList<ReceivedFrame> received;
    scanner.receive(para + shortValue, true, [&](const ReceivedFrame &f) { received.append(f); });

    QCOMPARE(received.size(), 2);
    QCOMPARE(received[0].payloadLength, 52);
    QCOMPARE(received[1].seq, quint16(2));
    QCOMPARE(received[1].code, quint8(0x0E));
    QCOMPARE(received[1].payloadLength, 2);
    QCOMPARE(spaced(received[1].payload().toByteArray()), spaced(hex("06 01")));
    QCOMPARE(QByteArrayView(received[1].workArea).sliced(2), QByteArray(frame::WorkAreaSize - 2, '\0'));
}

QTEST_APPLESS_MAIN(TestFrameScanner)
#include "tst_framescanner.moc"
