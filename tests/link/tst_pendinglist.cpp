#include "link/catalogue.h"
#include "link/frame.h"
#include "link/pendinglist.h"
#include "tests/support/hex.h"

#include <QBuffer>
#include <QtTest>

using namespace olv;

// A command frame as sendFrame writes it with tracking on.
static QByteArray commandFrame(quint16 seq, quint8 code)
{
    return frame::build(seq, payload::bare(code), true);
}

// Seqs of the entries, oldest first.
static QList<int> seqs(const PendingList &list)
{
    QList<int> out;
    for (const PendingFrame &entry : list.entries())
        out.append(entry.seq);
    return out;
}

// Stands in for the serial port and records every give-up.
class PortAndBox : public QObject
{
public:
    explicit PortAndBox(PendingList &list)
    {
        port.open(QIODevice::WriteOnly);
        connect(&list, &PendingList::gaveUp, this, [this](const char *failText) { failTexts.append(failText); });
    }

    // Bytes written since the last call.
    QByteArray written()
    {
        const QByteArray out = port.data();
        port.buffer().clear();
        port.seek(0);
        return out;
    }

    QBuffer port;
    QStringList failTexts;
};

class TestPendingList : public QObject
{
    Q_OBJECT

private slots:
    void addAndRemove();
    void retryLimit_data();
    void retryLimit();
    void pendingFailText_data();
    void pendingFailText();
    void unknownCodeIsLoggedAsSignedNumber();
    void oneGiveUpPerTick();
    void givenUpEntryLeavesBeforeAnyoneIsTold();
};

void TestPendingList::addAndRemove()
{
    PendingList list;
    list.addPendingFrame(commandFrame(0x1234, MaxminReq));
    list.addPendingFrame(commandFrame(0xAA01, SpeedSet));
    list.addPendingFrame(commandFrame(0x1234, HighLowSet)); // the counter wrapped
    list.addPendingFrame(commandFrame(0x0003, MaxminReq));

    const PendingFrame &first = list.entries().first();
    QCOMPARE(first.retryCount, quint8(0));
    QCOMPARE(first.seq, quint16(0x1234));
    QCOMPARE(spaced(first.dataBuffer), spaced(commandFrame(0x1234, MaxminReq)));
    QCOMPARE(seqs(list), (QList<int>{0x1234, 0xAA01, 0x1234, 0x0003}));

    list.removePendingBySeq(0x9999); // not tracked: nothing changes
    QCOMPARE(seqs(list), (QList<int>{0x1234, 0xAA01, 0x1234, 0x0003}));

    list.removePendingBySeq(0x1234); // the older of the two
    QCOMPARE(seqs(list), (QList<int>{0xAA01, 0x1234, 0x0003}));
    QCOMPARE(list.entries().at(1).code(), quint8(HighLowSet));

    list.removePendingByCode(MaxminReq); // the oldest MaxminReq, acknowledged or not
    QCOMPARE(seqs(list), (QList<int>{0xAA01, 0x1234}));
    list.removePendingByCode(MaxminReq);
    QCOMPARE(seqs(list), (QList<int>{0xAA01, 0x1234}));

    list.clear();
    QVERIFY(list.isEmpty());
}

void TestPendingList::retryLimit_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("resends");

    QTest::newRow("no parameter record yet") << 0 << 25;
    QTest::newRow("speed 7") << 7 << 25;
    QTest::newRow("speed 8") << 8 << 15;
    QTest::newRow("speed 500") << 500 << 15;
    QTest::newRow("speed 65535") << 65535 << 15;
}

// A frame goes out unchanged on each of the first `resends` ticks and is given
// up on the next one, whatever the checksum mode is by then.
void TestPendingList::retryLimit()
{
    QFETCH(int, speed);
    QFETCH(int, resends);

    PendingList list;
    PortAndBox sensor(list);
    const QByteArray frame = commandFrame(0xAA05, SwInfoReq);
    list.addPendingFrame(frame);

    for (int tick = 1; tick <= resends; ++tick) {
        list.resendPendingFrames(quint16(speed), sensor.port);
        QCOMPARE(spaced(sensor.written()), spaced(frame));
        QCOMPARE(list.entries().first().retryCount, quint8(tick));
    }
    list.resendPendingFrames(quint16(speed), sensor.port);
    QVERIFY(sensor.written().isEmpty());
    QVERIFY(list.isEmpty());
    QCOMPARE(sensor.failTexts, QStringList{""}); // SwInfoReq goes without a box
}

void TestPendingList::pendingFailText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("ParaReq") << int(ParaReq) << "参数请求失败！";
    QTest::newRow("DetectSet") << int(DetectSet) << "检测设定失败！";
    QTest::newRow("SpeedSet") << int(SpeedSet) << "平均次数设定失败！";
    QTest::newRow("SensitiveSet") << int(SensitiveSet) << "感度设定失败！";
    QTest::newRow("HighLowSet") << int(HighLowSet) << "High/Low值设定失败！";
    QTest::newRow("HysteresisSet") << int(HysteresisSet) << "滞后值设定失败！";
    QTest::newRow("AllowanceSet") << int(AllowanceSet) << "公差设定失败！";
    QTest::newRow("PrevalSet") << int(PrevalSet) << "预设值设定失败！";
    QTest::newRow("AnalogSet") << int(AnalogSet) << "模拟输出设定失败！";
    QTest::newRow("InvertSet") << int(InvertSet) << "翻转设定失败！";
    QTest::newRow("CalibSet") << int(CalibSet) << "校准值设定失败！";
    QTest::newRow("RefWaveRegister") << int(RefWaveRegister) << "基准波形登录失败！";
    QTest::newRow("FactoryReset") << int(FactoryReset) << "恢复出厂设置失败！";
    QTest::newRow("SmudgeSet") << int(SmudgeSet) << "脏污等级设置失败！";
    QTest::newRow("EpsSet") << int(EpsSet) << "标签参数设置失败！";
    QTest::newRow("ValueReq silent") << int(ValueReq) << "";
    QTest::newRow("AxisCalibMode silent") << int(AxisCalibMode) << "";
    QTest::newRow("SwInfoReq silent") << int(SwInfoReq) << "";
}

void TestPendingList::pendingFailText()
{
    QFETCH(int, code);
    QFETCH(QString, text);

    const PendingFrame entry{0, 1, commandFrame(1, quint8(code))};
    QCOMPARE(QString::fromUtf8(olv::pendingFailText(entry)), text);
}

void TestPendingList::unknownCodeIsLoggedAsSignedNumber()
{
    QTest::ignoreMessage(QtDebugMsg, "data.dataBuffer[4]:  32");
    QCOMPARE(QString::fromUtf8(olv::pendingFailText({0, 1, commandFrame(1, MaxminReset)})), "未知错误！");
    QTest::ignoreMessage(QtDebugMsg, "data.dataBuffer[4]:  -128");
    QCOMPARE(QString::fromUtf8(olv::pendingFailText({0, 1, commandFrame(1, 0x80)})), "未知错误！");
}

// Two entries at the limit: one give-up per tick, and the entries behind a
// given-up one miss that tick's re-send.
void TestPendingList::oneGiveUpPerTick()
{
    PendingList list;
    PortAndBox sensor(list);
    const QByteArray speedSet = commandFrame(1, SpeedSet);
    const QByteArray epsSet = commandFrame(2, EpsSet);
    const QByteArray analogSet = commandFrame(3, AnalogSet);
    list.addPendingFrame(speedSet);
    list.addPendingFrame(epsSet);
    for (int tick = 0; tick < 15; ++tick)
        list.resendPendingFrames(8, sensor.port);
    list.addPendingFrame(analogSet);
    sensor.written();

    list.resendPendingFrames(8, sensor.port);
    QCOMPARE(sensor.failTexts, QStringList{"平均次数设定失败！"});
    QCOMPARE(seqs(list), (QList<int>{2, 3}));
    QVERIFY(sensor.written().isEmpty());

    list.resendPendingFrames(8, sensor.port);
    QCOMPARE(sensor.failTexts, (QStringList{"平均次数设定失败！", "标签参数设置失败！"}));
    QCOMPARE(seqs(list), QList<int>{3});
    QVERIFY(sensor.written().isEmpty());

    list.resendPendingFrames(8, sensor.port);
    QCOMPARE(spaced(sensor.written()), spaced(analogSet));
    QCOMPARE(list.entries().first().retryCount, quint8(1));
}

// While the give-up box is open its event loop runs period ticks and received
// acknowledgements. The entry given up is already gone: it is not given up a
// second time, and the acknowledged entry is the one that leaves.
void TestPendingList::givenUpEntryLeavesBeforeAnyoneIsTold()
{
    PendingList list;
    QBuffer port;
    port.open(QIODevice::WriteOnly);
    list.addPendingFrame(commandFrame(1, HighLowSet));
    for (int tick = 0; tick < 15; ++tick)
        list.resendPendingFrames(8, port);
    list.addPendingFrame(commandFrame(2, PrevalSet));
    list.addPendingFrame(commandFrame(3, DetectSet));

    QStringList boxes;
    QList<int> seenWhileBoxOpen;
    connect(&list, &PendingList::gaveUp, this, [&](const char *failText) {
        boxes.append(failText);
        if (boxes.size() > 1)
            return;
        seenWhileBoxOpen = seqs(list);
        list.resendPendingFrames(8, port); // a period tick
        list.removePendingBySeq(2); // the sensor acknowledges PrevalSet
        list.resendPendingFrames(8, port);
    });

    list.resendPendingFrames(8, port);

    QCOMPARE(seenWhileBoxOpen, (QList<int>{2, 3}));
    QCOMPARE(boxes, QStringList{"High/Low值设定失败！"});
    QCOMPARE(seqs(list), QList<int>{3});
    QCOMPARE(list.entries().first().retryCount, quint8(2));
}

QTEST_GUILESS_MAIN(TestPendingList)
#include "tst_pendinglist.moc"
