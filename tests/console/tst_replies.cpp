/*
 * Checks how the window shows the sensor's axis and max/min replies, which replies the host
 * acknowledges, and how replies that arrive split or noisy are put back together. Each test gets a
 * fresh ConsoleFixture from init, drives its simulated sensor and waits with QTRY for the window
 * or the line to catch up, because replies are handled through the event loop.
 */
#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QSet>

using namespace olv;
using olv::test::LineFrame;

// The sensor's replies as the window shows them, and which of them the host
// acknowledges.
class TestReplies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opticalAxisReport_data();
    void opticalAxisReport();
    void sensorMaxmin();
    void hostAcknowledgesParametersSpotSoftwareAndMaxmin();
    void repliesCutUpOnTheLine_data();
    void repliesCutUpOnTheLine();

private:
    // Created in init and dropped in cleanup, so no sensor state or setting carries from one test
    // or data row to the next.
    std::unique_ptr<ConsoleFixture> mConsole;
};

void TestReplies::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    // start returns an error text, which is empty when the console came up.
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestReplies::cleanup()
{
    mConsole.reset();
}

void TestReplies::opticalAxisReport_data()
{
    // Codes 0 and 4 fall outside the known ones and show dashes; only code 3 shows the register
    // button.
    QTest::addColumn<QByteArray>("axisCode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("registerButton");
    QTest::newRow("1 toward Top") << hex("01") << "光轴偏向Top！" << false;
    QTest::newRow("2 toward Bottom") << hex("02") << "光轴偏向Bottom！" << false;
    QTest::newRow("3 centred: the reference may be registered") << hex("03") << "光轴已居中！" << true;
    QTest::newRow("5 spot too small") << hex("05") << "有效光斑太小！" << false;
    QTest::newRow("0 unknown") << hex("00") << "--------------" << false;
    QTest::newRow("4 unknown") << hex("04") << "--------------" << false;
}

void TestReplies::opticalAxisReport()
{
    QFETCH(QByteArray, axisCode);
    QFETCH(QString, shown);
    QFETCH(bool, registerButton);

    QVERIFY(mConsole->openAndSettle());
    // From the centred state, so that every row changes the button.
    mConsole->sensor.send(AxisRsp, hex("03"), true);
    QTRY_COMPARE(mConsole->text("InfoValue"), QStringLiteral("光轴已居中！"));
    // Waiting first on the centred text means the second reply is judged against a known state and
    // not against the opening's.
    mConsole->sensor.send(AxisRsp, axisCode, true);
    QTRY_COMPARE(mConsole->text("InfoValue"), shown);
    // The button counts as shown when it is not hidden, which holds even while the window itself
    // is not visible.
    QCOMPARE(!mConsole->find("InfoBtn")->isHidden(), registerButton);
}

void TestReplies::sensorMaxmin()
{
    QVERIFY(mConsole->openAndSettle());
    mConsole->sensor.send(MaxminRsp, hex("00 00 C0 3F 00 00 80 BE"), true);
    QTRY_COMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:1.500"));
    QCOMPARE(mConsole->text("labelMinValue"), QStringLiteral("Min:-0.250"));
}

void TestReplies::hostAcknowledgesParametersSpotSoftwareAndMaxmin()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->openAndSettle());
    sensor.send(AxisRsp, hex("03"), true);
    sensor.send(SpotRsp, hex("64 00 C4 09"), true);
    sensor.send(MaxminRsp, hex("00 00 C0 3F 00 00 80 BE"), true);

    // A set of sequence numbers, so two acknowledgements of one frame collapse into one; the count
    // at the end catches that case.
    const auto acknowledged = [&sensor] {
        QSet<quint16> seqs;
        for (const LineFrame &f : sensor.received(HostAck))
            seqs.insert(f.seq);
        return seqs;
    };
    // The opening's two answers and the three frames above; on a busy
    // machine the opening's requests may have been asked again before the
    // answers came in, and answered again.
    QSet<quint16> expected;
    // Built from what the sensor really sent, re-answers included; AxisRsp and ValueRsp are left
    // out, so the equality below also requires that neither is acknowledged.
    for (const LineFrame &f : sensor.sent())
        if (f.code == ParaRsp || f.code == SpotRsp || f.code == SwInfoRsp || f.code == MaxminRsp)
            expected.insert(f.seq);
    // At least the parameter and software answers plus the spot and max/min frames.
    QVERIFY(expected.size() >= 4);
    QTRY_COMPARE(acknowledged(), expected);
    // Once each, and none for the values that keep coming meanwhile.
    QTRY_VERIFY(sensor.sent(ValueRsp).size() > 5);
    QTest::qWait(100);
    // As many acknowledgements as distinct sequence numbers: none twice, and none for the value
    // replies sent meanwhile.
    QCOMPARE(sensor.received(HostAck).size(), expected.size());
}

void TestReplies::repliesCutUpOnTheLine_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("byte by byte") << 0;
    QTest::newRow("each frame in two writes") << 1;
    QTest::newRow("noise between frames") << 2;
}

void TestReplies::repliesCutUpOnTheLine()
{
    QFETCH(int, fault);
    test::SimulatedSensor &sensor = mConsole->sensor;
    // 0 sends each reply a byte at a time, 1 in two writes split at offset 9, 2 puts the noise
    // bytes between frames.
    if (fault == 0)
        sensor.setAnswerByteByByte(true);
    else if (fault == 1)
        sensor.setSplitAt(9);
    else
        sensor.setNoiseBetweenFrames(hex("00 AA 55 FF"));

    // At 19200 the values come every 50 ms, slow enough for a byte a write.
    QVERIFY(mConsole->open(QStringLiteral("19200")));
    // The version label fills only once the software reply has been put back together and read.
    QTRY_COMPARE(mConsole->text("labelVersion"), QStringLiteral("version: OLV V1.1.4/SIM 2.07"));
    QTRY_VERIFY(sensor.received(HostAck).size() >= 2);
}

OLV_PORT_TEST_MAIN(TestReplies)

#include "tst_replies.moc"
