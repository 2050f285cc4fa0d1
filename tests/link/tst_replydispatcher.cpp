/*
 * Tests drive the reply dispatcher through the same path the window uses: raw chunks go into a
 * FrameScanner, and each complete frame goes to dispatchReply together with a PendingList of
 * tracked requests. RecordingWindow overrides every display and acknowledgement hook to log its
 * call along with the record state at that moment. Comparing that log shows the order of record
 * update, handler and acknowledgement. Other tests check how a parameter record of the wrong
 * length overwrites mPara, which debug lines appear, and which tracked requests leave the pending
 * list. Every reply is built with 16-bit checksums.
 */
#include "link/catalogue.h"
#include "link/frame.h"
#include "link/framescanner.h"
#include "link/pendinglist.h"
#include "link/replydispatcher.h"
#include "tests/support/hex.h"

#include <QtTest>

using namespace olv;

// The window's side of the dispatch: records each call with what the record
// it shows holds at that moment.
class RecordingWindow : public ReplyDispatcher
{
public:
    // One entry per hook call, in call order; tests compare the whole list, so any extra, missing
    // or reordered call fails.
    QStringList calls;

protected:
    // Reads mPara at call time, so the logged speed shows whether the record was replaced before
    // the handler ran.
    void refreshParaWidgets() override { calls << QString("refreshParaWidgets speed %1").arg(mPara.speed); }
    void showResult() override { calls << QString("showResult %1 %2").arg(mResult.kind).arg(mResult.value); }
    void showSpotArea() override { calls << QString("showSpotArea %1 %2").arg(mPara.spotStart).arg(mPara.spotEnd); }
    void showAxisState(const AxisReport &report) override
    {
        calls << QString("showAxisState %1 %2").arg(mAxisState).arg(QString::fromUtf8(report.text));
    }
    void showSwInfo() override { calls << "showSwInfo " + mSwInfo; }
    void sensorMaxminUpdata(const SensorMaxmin &maxmin) override
    {
        calls << QString("sensorMaxminUpdata %1 %2").arg(maxmin.max, 0, 'f', 3).arg(maxmin.min, 0, 'f', 3);
    }
    // Prints seq as four lowercase hex digits, so 0xAA07 appears as "aa07", the form the expected
    // rows use.
    void sendHostAck(quint16 seq) override { calls << QString("sendHostAck %1").arg(seq, 4, 16, QChar('0')); }
};

// The receive path as the window wires it: scanner, then dispatch.
struct ReceivePath
{
    FrameScanner scanner;
    PendingList pending;
    RecordingWindow window;

    // The default matches reply(), which always builds frames with 16-bit checksums.
    void receive(const QByteArray &chunk, bool checksum16 = true)
    {
        // The lambda runs inside scanner.receive once per complete frame, so several replies in
        // one chunk are dispatched in order before receive returns. A partial frame waits in the
        // scanner for the next chunk.
        scanner.receive(chunk, checksum16, [this](const ReceivedFrame &f) { window.dispatchReply(f, pending); });
    }
};

static QByteArray reply(quint16 seq, const QByteArray &payload)
{
    return frame::buildReply(seq, payload, true);
}

// The paraRspDebugLines test expects these values back in its log lines, such as speed 300 and
// high 1.5 with low -0.25.
static SensorPara samplePara()
{
    SensorPara p;
    p.analogOut = 1;
    p.judgeLevel = 50;
    p.judgeFilter = 10;
    p.speed = 300;
    p.spotStart = 100;
    p.spotEnd = 2000;
    p.high = 1.5f;
    p.low = -0.25f;
    p.epsSkipSize = 0.5f;
    return p;
}

class TestReplyDispatcher : public QObject
{
    Q_OBJECT

private slots:
    void dispatch_data();
    void dispatch();
    void paraRsp_data();
    void paraRsp();
    void paraRspDebugLines();
    void spotRspChangesOnlyTheSpotArea();
    void acknowledgementsLeaveTheTrackedList();
    void maxminRspDropsTheTrackedRequest();
    void framesBehindStrayHeadAcknowledgedOnce();
};

// Each payload begins with the reply code byte; the calls column is the exact hook log expected,
// empty when nothing may be called.
void TestReplyDispatcher::dispatch_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("calls");

    // No sendHostAck is expected here, so a value reply is handled but never acknowledged.
    QTest::newRow("ValueRsp, not acknowledged")
        << hex("0E 05 00 00 00 00 00 C0 3F") << QStringList{"showResult 5 1.5"};
    // A payload too short for the value fields is still shown, with 0 as its value, rather than
    // dropped.
    QTest::newRow("ValueRsp too short reads zeros") << hex("0E 02 00") << QStringList{"showResult 2 0"};
    QTest::newRow("AxisRsp toward Top") << hex("11 01") << QStringList{"showAxisState 0 光轴偏向Top！"};
    QTest::newRow("AxisRsp toward Bottom") << hex("11 02") << QStringList{"showAxisState 1 光轴偏向Bottom！"};
    QTest::newRow("AxisRsp centred") << hex("11 03") << QStringList{"showAxisState 2 光轴已居中！"};
    QTest::newRow("AxisRsp spot too small") << hex("11 05") << QStringList{"showAxisState 4 有效光斑太小！"};
    // Any axis code other than 1, 2, 3 and 5 maps to state 3 with the dashes text; code 4 and code
    // 0 both take that case.
    QTest::newRow("AxisRsp code 4") << hex("11 04") << QStringList{"showAxisState 3 --------------"};
    QTest::newRow("AxisRsp code 0") << hex("11 00") << QStringList{"showAxisState 3 --------------"};
    QTest::newRow("SpotRsp") << hex("12 34 12 78 56")
                             << QStringList{"showSpotArea 4660 22136", "sendHostAck aa07"};
    // The explicit length 19 keeps the embedded NUL and the bytes behind it, so the row checks
    // that the shown text stops at the first NUL.
    QTest::newRow("SwInfoRsp up to NUL") << QByteArray("\x15OLV-2519 V2.0\0junk", 19)
                                         << QStringList{"showSwInfo OLV-2519 V2.0", "sendHostAck aa07"};
    QTest::newRow("SwInfoRsp without NUL") << QByteArray("\x15V1") << QStringList{"showSwInfo V1", "sendHostAck aa07"};
    QTest::newRow("MaxminRsp") << hex("19 00 00 C0 3F 00 00 80 BE")
                               << QStringList{"sensorMaxminUpdata 1.500 -0.250", "sendHostAck aa07"};
    // An acknowledgement reply calls no hook and is not itself acknowledged.
    QTest::newRow("AckRsp, not acknowledged") << hex("FD") << QStringList{};
    QTest::newRow("unknown code passed over") << hex("30 01 02") << QStringList{};
}

// Each reply updates its record, calls its handler after that, and is
// acknowledged (with its own seq) after the handling, or not at all.
void TestReplyDispatcher::dispatch()
{
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, calls);

    ReceivePath path;
    // Every acknowledged row expects this seq back in "sendHostAck aa07".
    path.receive(reply(0xAA07, payload));
    QCOMPARE(path.window.calls, calls);
}

void TestReplyDispatcher::paraRsp_data()
{
    QTest::addColumn<int>("length");

    QTest::newRow("52 bytes") << 52;
    QTest::newRow("40 bytes") << 40;
    QTest::newRow("60 bytes") << 60;
}

// A record of the wrong length is logged and still used: its first bytes
// replace the start of mPara, the rest keeps what was there.
void TestReplyDispatcher::paraRsp()
{
    QFETCH(int, length);

    ReceivePath path;
    SensorPara before = samplePara();
    path.window.mPara = before;
    SensorPara sent;
    sent.speed = 7;
    sent.smudgeLevel = 42; // offset 41
    sent.epsSkipSize = 2.0f; // offset 48
    // With truncation on, the record is padded with 0x11 up to length or cut down to it. For
    // example, the 40-byte row loses every field from offset 40 on.
    const QByteArray record = sent.toBytes().leftJustified(length, '\x11', true);

    if (length != SensorPara::Size)
        QTest::ignoreMessage(QtDebugMsg, "***sensor para command,but leng not enough!*******************");
    path.receive(reply(0x0102, char(ParaRsp) + record));

    SensorPara expected = before;
    // Only the first min(length, Size) bytes replace mPara. In the 40-byte row, smudgeLevel at
    // offset 41 and epsSkipSize at offset 48 therefore keep their earlier values.
    expected.overwriteStart(record.first(std::min(length, int(SensorPara::Size))));
    QCOMPARE(spaced(path.window.mPara.toBytes()), spaced(expected.toBytes()));
    QCOMPARE(path.window.mPara.smudgeLevel, quint8(length >= 52 ? 42 : 0));
    QCOMPARE(path.window.mPara.epsSkipSize, length >= 52 ? 2.0f : 0.5f);
    QVERIFY(path.window.mParaReceived);
    // Speed 7 at refresh proves mPara was replaced before refreshParaWidgets ran; the
    // acknowledgement with the reply's own seq follows it.
    QCOMPARE(path.window.calls, (QStringList{"refreshParaWidgets speed 7", "sendHostAck 0102"}));
}

void TestReplyDispatcher::paraRspDebugLines()
{
    ReceivePath path;
    QTest::ignoreMessage(QtDebugMsg, "**********get sensor para***************");
    QTest::ignoreMessage(QtDebugMsg, "*** analogOut :  1");
    QTest::ignoreMessage(QtDebugMsg, "*** judgeLevel :  50 judgeFilter : 10");
    QTest::ignoreMessage(QtDebugMsg, "*** speed :  300");
    QTest::ignoreMessage(QtDebugMsg, "*** high :  1.5 low : -0.25");
    path.receive(reply(1, char(ParaRsp) + samplePara().toBytes()));
}

void TestReplyDispatcher::spotRspChangesOnlyTheSpotArea()
{
    ReceivePath path;
    path.window.mPara = samplePara();
    path.receive(reply(3, hex("12 0A 00 E8 03")));

    SensorPara expected = samplePara();
    expected.spotStart = 10;
    expected.spotEnd = 1000;
    QCOMPARE(spaced(path.window.mPara.toBytes()), spaced(expected.toBytes()));
    // A spot reply changes spotStart and spotEnd only and does not mark the parameters as
    // received.
    QVERIFY(!path.window.mParaReceived);
}

void TestReplyDispatcher::acknowledgementsLeaveTheTrackedList()
{
    ReceivePath path;
    path.pending.addPendingFrame(frame::build(0x0005, payload::speedSet(10), true));
    path.pending.addPendingFrame(frame::build(0xAA06, payload::bare(FactoryReset), true));

    // The seq is logged in decimal: 0xAA06 is 43526.
    QTest::ignoreMessage(QtDebugMsg, "######## response seq ： 43526 ########");
    QTest::ignoreMessage(QtDebugMsg, "######## response seq ： 9 ########");
    path.receive(reply(0xAA06, hex("FD")) + reply(0x0009, hex("FD")));

    // Only the tracked 0xAA06 leaves the list; 0x0009 matches no entry, so 0x0005 stays.
    QCOMPARE(path.pending.entries().size(), 1);
    QCOMPARE(path.pending.entries().first().seq, quint16(0x0005));
    QVERIFY(path.window.calls.isEmpty());
}

void TestReplyDispatcher::maxminRspDropsTheTrackedRequest()
{
    ReceivePath path;
    path.pending.addPendingFrame(frame::build(1, payload::bare(MaxminReset), true));
    path.pending.addPendingFrame(frame::build(2, payload::bare(MaxminReq), true));
    path.pending.addPendingFrame(frame::build(3, payload::bare(MaxminReq), true));

    QTest::ignoreMessage(QtDebugMsg, "######## maxmin ########");
    QTest::ignoreMessage(QtDebugMsg, "---------sensorMaxminUpdata  1.5   -0.25 ---------");
    // Seq 0x0040 matches no tracked request, yet a maxmin reply still removes one MaxminReq, the
    // older one (seq 2), while MaxminReset stays.
    path.receive(reply(0x0040, hex("19 00 00 C0 3F 00 00 80 BE")));

    QCOMPARE(path.pending.entries().size(), 2);
    QCOMPARE(path.pending.entries().at(0).seq, quint16(1));
    QCOMPARE(path.pending.entries().at(1).seq, quint16(3)); // the older request went
}

// A stray head with a large length byte keeps the bytes behind it for the
// next chunk; the replies found there are handled, and acknowledged, once.
void TestReplyDispatcher::framesBehindStrayHeadAcknowledgedOnce()
{
    ReceivePath path;
    path.pending.addPendingFrame(frame::build(0x0005, payload::speedSet(10), true));
    path.pending.addPendingFrame(frame::build(0x0006, payload::speedSet(20), true));

    // The stray head's length byte 0x40 asks for 64 bytes, more than this chunk holds, so the
    // scanner keeps the acknowledgement behind it and sees it on later chunks. The checks below
    // show each reply was handled once: one sendHostAck for 0021, and 0x0005 gone while 0x0006
    // remains.
    path.receive(hex("AA 00 00 40") + reply(0x0005, hex("FD")));
    path.receive(reply(0x0021, hex("19 00 00 C0 3F 00 00 80 BE")));
    path.receive(reply(0x0022, hex("0E 01 00 00 00 00 00 00 00")));
    path.receive(reply(0x0023, hex("0E 01 00 00 00 00 00 00 00")));

    QCOMPARE(path.window.calls, (QStringList{"sensorMaxminUpdata 1.500 -0.250", "sendHostAck 0021",
                                             "showResult 1 0", "showResult 1 0"}));
    QCOMPARE(path.pending.entries().size(), 1);
    QCOMPARE(path.pending.entries().first().seq, quint16(0x0006));
}

QTEST_GUILESS_MAIN(TestReplyDispatcher)
#include "tst_replydispatcher.moc"
