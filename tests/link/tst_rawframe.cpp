/*
 * Checks the reader of raw sensor frames: the head search, the test frame builder, and how
 * RawFrameReader assembles frames from chunks once armHeadSearch has been called. The cases show
 * the frame layout: a head byte 5B or DB, a marker FF, a 16-bit length L, and L bytes. Those bytes
 * hold a value in thousandths and a float position in their first six bytes, then 16-bit samples,
 * followed by a sum byte and a tail byte, L + 6 bytes in all. For each chunk, receive returns an
 * Intake listing the frames completed and whether no head was found or a frame was rejected. The
 * describe and feed helpers turn these into strings so a failed comparison prints the whole run.
 */
#include "link/rawframe.h"
#include "tests/link/quietwindow.h"
#include "tests/support/rawframes.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace olv;
using namespace olv::test::rawframes;

// What the reader made of the chunks, one entry per event: a frame as
// "value position samples", or "no head" / "rejected".
static QString describe(const RawFrame &frame)
{
    QStringList samples;
    for (double s : frame.rawSamples)
        samples.append(QString::number(s));
    // More than eight samples collapse to a count, which keeps the 32764-sample frame readable.
    if (samples.size() > 8)
        samples = QStringList{QStringLiteral("%1 samples").arg(samples.size())};
    return QStringLiteral("%1 %2 [%3]").arg(double(frame.measureValue)).arg(double(frame.subpixelPosition)).arg(samples.join(','));
}

static QStringList feed(RawFrameReader &reader, const QByteArrayList &chunks)
{
    QStringList events;
    for (const QByteArray &chunk : chunks) {
        const RawFrameReader::Intake intake = reader.receive(chunk);
        for (const RawFrame &frame : intake.frames)
            events.append(describe(frame));
        // Within one chunk the events are listed in this fixed order: frames, then "no head", then
        // "rejected".
        if (intake.headMissing)
            events.append(QStringLiteral("no head"));
        if (intake.rejected)
            events.append(QStringLiteral("rejected"));
    }
    return events;
}

class TestRawFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void findRawFrameHead_data();
    void findRawFrameHead();
    void builderSpeaksTheSensorsBytes();
    void chunksAfterARequest_data();
    void chunksAfterARequest();
    void longestFrameIsAssembledWhole();
    void framesCutAnywhereArriveOnceInOrder();
};

void TestRawFrame::initTestCase()
{
    // The reader's debug lines, thousands of them in the property test.
    olv::testing::discardDebugLines();
}

void TestRawFrame::findRawFrameHead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("head");

    QTest::newRow("empty") << QByteArray() << -1;
    // A one-byte input counts as a head without its marker. In a longer input a candidate needs FF
    // after it, so a 5B in the last byte is no head.
    QTest::newRow("lone 5B") << hex("5B") << 0;
    QTest::newRow("lone DB") << hex("DB") << 0;
    QTest::newRow("lone other byte") << hex("FF") << -1;
    QTest::newRow("5B FF") << hex("5B FF") << 0;
    QTest::newRow("DB FF") << hex("DB FF") << 0;
    QTest::newRow("after noise") << hex("12 34 5B FF 0C") << 2;
    QTest::newRow("5B without marker is no head") << hex("5B 00 12") << -1;
    // The first 5B fails its marker check, so the search moves on one byte to the 5B that has FF
    // after it.
    QTest::newRow("the one after a false candidate") << hex("5B 5B FF") << 1;
    QTest::newRow("candidate only in the last byte") << hex("12 34 5B") << -1;
    // 1B differs from 5B in bit 6, so it is no head. Only 5B and DB, which differ in bit 7, are
    // heads.
    QTest::newRow("1B FF: bit 7 is the only one ignored") << hex("1B FF 5A FF") << -1;
}

void TestRawFrame::findRawFrameHead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, head);
    QCOMPARE(olv::findRawFrameHead(bytes), head);
}

void TestRawFrame::builderSpeaksTheSensorsBytes()
{
    // Values go in as integers in thousandths: 12345 reads back as 12.345 and -1 as -0.001. The
    // fourth argument sets the head byte.
    QCOMPARE(spaced(buildRawFrame(12345, 1024.25f, {100, -5, 3000})), spaced(frame3));
    QCOMPARE(spaced(buildRawFrame(-250, 3.5f, {1, 2}, 0xDB)), spaced(frameDB));
    QCOMPARE(spaced(buildRawFrame(-1, 0.5f, {})), spaced(minusOneUm));
}

// The chunks that reach the reader after one raw request, which armed its
// head search.
void TestRawFrame::chunksAfterARequest_data()
{
    QTest::addColumn<QByteArrayList>("chunks");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("buffered"); // bytes of a frame still being assembled

    const QString f3 = QStringLiteral("12.345 1024.25 [100,-5,3000]");
    QTest::newRow("a whole frame") << QByteArrayList{frame3} << QStringList{f3} << 0;
    QTest::newRow("noise 12 34 before the head") << QByteArrayList{hex("12 34") + frame3} << QStringList{f3} << 0;
    QTest::newRow("head DB") << QByteArrayList{frameDB} << QStringList{"-0.25 3.5 [1,2]"} << 0;
    QTest::newRow("5B 00 before the head is noise") << QByteArrayList{hex("5B 00") + frame3} << QStringList{f3} << 0;
    // The head byte arrives alone and is accepted by the one-byte rule, so the 00 where FF belongs
    // is never checked and the frame is still assembled.
    QTest::newRow("lone 5B chunk: its marker is never looked at")
        << QByteArrayList{marker00.first(1), marker00.sliced(1)} << QStringList{"0.5 2 [7]"} << 0;
    QTest::newRow("lone other byte: no head") << QByteArrayList{hex("12")} << QStringList{"no head"} << 0;
    QTest::newRow("head candidate only in the last byte") << QByteArrayList{hex("12 34 5B")} << QStringList{"no head"} << 0;
    QTest::newRow("empty chunk: no head") << QByteArrayList{QByteArray()} << QStringList{"no head"} << 0;
    QTest::newRow("no head at all") << QByteArrayList{hex("AA 00 05 07 FD FE 4C")} << QStringList{"no head"} << 0;
    // Once a head is found the reader only collects bytes until the frame is whole, so the
    // trailing 00 is buffered, not searched.
    QTest::newRow("while assembling, no head is searched for")
        << QByteArrayList{frame3.first(5), hex("00")} << QStringList{} << 6;
    QTest::newRow("split after two bytes") << QByteArrayList{frame3.first(2), frame3.sliced(2)} << QStringList{f3} << 0;
    // L sits in bytes 2 and 3, so after three bytes the length is still unknown. The reader waits,
    // and the frame still arrives once.
    QTest::newRow("split 3 + 2 + rest: L read once 4 bytes are there")
        << QByteArrayList{frame3.first(3), frame3.sliced(3, 2), frame3.sliced(5)} << QStringList{f3} << 0;
    QTest::newRow("one byte short") << QByteArrayList{frame3.chopped(1)} << QStringList{} << int(frame3.size() - 1);
    // Samples start at byte 10 and take two bytes each, so (L - 6) / 2 are read. L = 7 gives none,
    // and L = 9 drops its odd byte.
    QTest::newRow("L = 7: no samples") << QByteArrayList{length7} << QStringList{"0 1.5 []"} << 0;
    QTest::newRow("L = 8: one sample at bytes 10..11") << QByteArrayList{length8} << QStringList{"0.001 1.5 [258]"} << 0;
    QTest::newRow("L = 9: byte 12 belongs to no sample") << QByteArrayList{length9} << QStringList{"0.001 1.5 [258]"} << 0;
    QTest::newRow("measure_value FF FF is -1 um") << QByteArrayList{minusOneUm} << QStringList{"-0.001 0.5 []"} << 0;
    // A sum one too high, or a complemented one, is rejected, and the rejected bytes are not kept.
    QTest::newRow("sum plus one") << QByteArrayList{withSum(frame3, 0xBD)} << QStringList{"rejected"} << 0;
    QTest::newRow("sum complemented") << QByteArrayList{withSum(frame3, quint8(~0xBC))} << QStringList{"rejected"} << 0;
    QTest::newRow("wrong tail") << QByteArrayList{frame3.chopped(1) + hex("66")} << QStringList{"rejected"} << 0;
    // L = 0 and L = 5 are too short for the value and position, so both are rejected even with a
    // correct sum and tail.
    QTest::newRow("L = 0 passing sum and tail") << QByteArrayList{length0} << QStringList{"rejected"} << 0;
    QTest::newRow("L = 5 passing sum and tail") << QByteArrayList{length5} << QStringList{"rejected"} << 0;
    QTest::newRow("two frames in one chunk")
        << QByteArrayList{frame3 + frameDB} << QStringList{f3, "-0.25 3.5 [1,2]"} << 0;
    QTest::newRow("a frame, then bytes without a head") << QByteArrayList{frame3 + hex("12 34 5B")} << QStringList{f3} << 0;
    // The noise byte between the frames is passed over, and the six bytes of the next frame wait
    // for the rest of it.
    QTest::newRow("a frame, then noise and a partial frame")
        << QByteArrayList{frame3 + hex("00") + frameDB.first(6)} << QStringList{f3} << 6;
    QTest::newRow("the partial frame behind a frame completes")
        << QByteArrayList{frame3 + frameDB.first(6), frameDB.sliced(6)} << QStringList{f3, "-0.25 3.5 [1,2]"} << 0;
    QTest::newRow("a frame, then a bad one") << QByteArrayList{frame3 + withSum(frameDB, 0)} << QStringList{f3, "rejected"} << 0;
}

void TestRawFrame::chunksAfterARequest()
{
    QFETCH(QByteArrayList, chunks);
    QFETCH(QStringList, events);
    QFETCH(int, buffered);

    RawFrameReader reader;
    reader.armHeadSearch();
    QCOMPARE(feed(reader, chunks), events);
    QCOMPARE(reader.bufferedBytes(), qsizetype(buffered));
}

// L = 65535: 65541 bytes, which a 16-bit L + 6 would take for 5.
void TestRawFrame::longestFrameIsAssembledWhole()
{
    // The sum byte covers the head, the marker, both L bytes and 65535 bytes of 01, cut to a byte
    // by the char cast.
    QByteArray frame = hex("5B FF FF FF") + QByteArray(0xFFFF, '\x01');
    frame.append(char(0x5B + 0xFF + 0xFF + 0xFF + 0xFFFF)).append(char(raw::Tail));

    RawFrameReader reader;
    reader.armHeadSearch();
    // Ten bytes are enough to read L, and frameLength reports it before the frame is whole.
    QCOMPARE(feed(reader, {frame.first(10)}), QStringList());
    QCOMPARE(reader.frameLength(), quint16(0xFFFF));
    QCOMPARE(feed(reader, {frame.sliced(10, 60000)}), QStringList());
    // Here 01 01 reads as 0.257 and four 01 bytes as the float 2.36943e-38, and (65535 - 6) / 2
    // gives 32764 samples.
    QCOMPARE(feed(reader, {frame.sliced(60010)}), QStringList{"0.257 2.36943e-38 [32764 samples]"});
    QCOMPARE(reader.bufferedBytes(), 0);
}

// Back-to-back frames of random lengths, cut into random chunks: every frame
// is assembled exactly once, in order, and the buffer never holds more than
// the frame being assembled.
void TestRawFrame::framesCutAnywhereArriveOnceInOrder()
{
    // A fixed seed makes every round repeatable when a comparison fails.
    QRandomGenerator rng(1106);
    for (int round = 0; round < 200; ++round) {
        QByteArray stream;
        QStringList sent;
        for (int f = 0, count = rng.bounded(1, 6); f < count; ++f) {
            QList<qint16> samples(rng.bounded(0, 40));
            for (qint16 &s : samples)
                s = qint16(rng.bounded(-32768, 32768));
            RawFrame frame;
            // The expected description comes from checkRawFrame on the same bytes, so any float
            // rounding matches on both sides.
            const QByteArray bytes = buildRawFrame(qint16(rng.bounded(-32768, 32768)), float(rng.bounded(2500)), samples);
            QCOMPARE(checkRawFrame(bytes, &frame), RawCheck::Accepted);
            stream += bytes;
            sent.append(describe(frame));
        }

        RawFrameReader reader;
        reader.armHeadSearch();
        QStringList received;
        for (qsizetype at = 0; at < stream.size();) {
            const qsizetype length = std::min<qsizetype>(rng.bounded(1, 64), stream.size() - at);
            received += feed(reader, {stream.sliced(at, length)});
            // After each chunk the reader holds less than one whole frame, because a completed
            // frame leaves the buffer at once.
            QVERIFY(reader.bufferedBytes() < qsizetype(reader.frameLength()) + raw::Overhead);
            at += length;
        }
        QCOMPARE(received, sent);
    }
}

QTEST_APPLESS_MAIN(TestRawFrame)
#include "tst_rawframe.moc"
