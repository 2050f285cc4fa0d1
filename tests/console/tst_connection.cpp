#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/commandbuttons.h"
#include "tests/console/consolefixture.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QCheckBox>
#include <QSerialPort>

#include <algorithm>

using namespace olv;
using olv::test::LineFrame;

// Opening and closing the port, and what the period and refresh timers send
// while it is open. The sensor is simulated on a real serial port.
class TestConnection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingIsWrittenWhileTheWindowIsBuilt();
    void openingAsksForParametersSoftwareAndLeavesCalibration();
    void parametersAreAskedForUntilTheyArrive();
    void softwareInformationJoinsTheVersion();
    void toggleSwitchesTheConnectionPanel();
    void aFailedOpenShowsNothing();
    void reopeningForgetsTheLastConnectionsFrames();
    void valuePollingFollowsTheBaudRate_data();
    void valuePollingFollowsTheBaudRate();
    void checksumBoxSwitchesTheFrameMode();

private:
    QStringList panelState() const;

    std::unique_ptr<ConsoleFixture> mConsole;
    std::unique_ptr<BoxAnswerer> mBoxes;
};

void TestConnection::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    mBoxes = std::make_unique<BoxAnswerer>();
}

void TestConnection::cleanup()
{
    // No test here expects a message box.
    if (mBoxes && !mBoxes->boxes().isEmpty())
        QFAIL(qPrintable(QStringLiteral("unexpected box: ") + mBoxes->boxes().first().text));
    mBoxes.reset();
    mConsole.reset();
}

// What the connection panel shows, in the order of the toggle's table.
QStringList TestConnection::panelState() const
{
    const auto state = [this](const char *name) {
        return QString::fromLatin1(name) + (mConsole->find(name)->isEnabled() ? " on" : " off");
    };
    QStringList panel{mConsole->text("ButOpen")};
    for (const char *name : {"CbSerialPort", "CbBaudrate", "pushButton_language", "BtnSPortRefresh"})
        panel << state(name);
    for (const char *name : CommandButtons)
        panel << state(name);
    // Never switched by the toggle.
    for (const char *name : {"checkBoxCheckSum16", "pushButton_raw_data", "pushButtonEPS",
                             "pushButtonSlaveAddrUpdate", "BtnMaxminGet", "recordButton"})
        panel << state(name);
    return panel;
}

static QStringList panel(const char *openText, bool selectorsOn, bool commandsOn)
{
    const char *selectors = selectorsOn ? " on" : " off";
    const char *commands = commandsOn ? " on" : " off";
    QStringList expected{QString::fromUtf8(openText)};
    for (const char *name : {"CbSerialPort", "CbBaudrate", "pushButton_language"})
        expected << QString::fromLatin1(name) + selectors;
    expected << "BtnSPortRefresh on";
    for (const char *name : CommandButtons)
        expected << QString::fromLatin1(name) + commands;
    for (const char *name : {"checkBoxCheckSum16", "pushButton_raw_data", "pushButtonEPS",
                             "pushButtonSlaveAddrUpdate", "BtnMaxminGet", "recordButton"})
        expected << QString::fromLatin1(name) + " on";
    return expected;
}

void TestConnection::nothingIsWrittenWhileTheWindowIsBuilt()
{
    // The window was built by init(), with the sensor's port in the list.
    QTest::qWait(300);
    QVERIFY(mConsole->sensor.received().isEmpty());
    QVERIFY(mConsole->sensor.bareSequences().isEmpty());
}

void TestConnection::openingAsksForParametersSoftwareAndLeavesCalibration()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    // The first copy of each tracked command is lost on the line: those are
    // sent again on the next period tick, the untracked ParaReq is not.
    sensor.acknowledgeOnlyResends(2);
    QVERIFY(mConsole->open());

    QTRY_VERIFY(sensor.received().size() >= 3);
    const QList<LineFrame> opening = sensor.received().first(3);
    QCOMPARE(opening.at(0).code, quint8(ParaReq));
    QCOMPARE(opening.at(1).code, quint8(SwInfoReq));
    QCOMPARE(opening.at(2).code, quint8(AxisCalibMode));
    QCOMPARE(spaced(opening.at(2).arguments()), spaced(hex("00")));
    QCOMPARE(opening.at(1).seq, quint16(opening.at(0).seq + 1));
    QCOMPARE(opening.at(2).seq, quint16(opening.at(0).seq + 2));

    // Each tracked command is acknowledged on its second copy. Until an
    // acknowledgement reaches the console (late, on a busy machine) it may
    // re-send once more; once the console has everything, only the value
    // polling goes on.
    QTRY_VERIFY(sensor.hasAcknowledged(opening.at(1).seq) && sensor.hasAcknowledged(opening.at(2).seq));
    const qsizetype caughtUp = mConsole->caughtUp();
    QVERIFY(caughtUp >= 0);
    QTest::qWait(500);
    const QList<LineFrame> &frames = sensor.received();
    for (const LineFrame &f : frames)
        QVERIFY(f.checksum16);
    for (const LineFrame &f : frames.sliced(caughtUp))
        QVERIFY2(f.code == ValueReq || f.code == HostAck, qPrintable(QString::number(f.code, 16)));
    QVERIFY(sensor.received(SwInfoReq).size() >= 2);
    for (const LineFrame &f : sensor.received(SwInfoReq))
        QCOMPARE(f.bytes, opening.at(1).bytes);
    for (const LineFrame &f : sensor.received(AxisCalibMode))
        QCOMPARE(f.bytes, opening.at(2).bytes);

    // The parameters are answered at once: the request is asked again only
    // while the answer is still on its way, each time as a new frame, and
    // never once the console has the answer.
    const qsizetype parametersIn = mConsole->acknowledgedAt(sensor.sent(ParaRsp).first().seq);
    QVERIFY(parametersIn >= 0);
    QVERIFY(mConsole->receivedSince(parametersIn, ParaReq).isEmpty());
    QCOMPARE(mConsole->receivedSince(0, ParaReq).size(), sensor.received(ParaReq).size());
}

void TestConnection::parametersAreAskedForUntilTheyArrive()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.ignoreRequests(3, ParaReq);
    QVERIFY(mConsole->open());

    QTRY_VERIFY(!sensor.sent(ParaRsp).isEmpty());
    // Three asks unanswered, the fourth answered. A fifth may have left on a
    // period tick before the answer reached the console.
    const QList<LineFrame> asks = sensor.received(ParaReq).first(4);
    // Untracked: each ask is a new frame with a sequence number of its own,
    // one per period tick.
    for (qsizetype i = 1; i < asks.size(); ++i)
        QVERIFY(asks[i].seq != asks[i - 1].seq);
    // Three period ticks from the ask of the open, by the sensor's clock.
    // Wide bounds: a loaded machine delays some receipts more than others.
    const qint64 span = asks.last().atMs - asks.first().atMs;
    QVERIFY2(span >= 3 * 100 && span <= 3 * 800, qPrintable(QString::number(span)));

    // The parameter record is acknowledged with its own sequence number, and
    // nobody asks again.
    const quint16 paraRspSeq = sensor.sent(ParaRsp).first().seq;
    QVERIFY(mConsole->acknowledged(paraRspSeq));
    const qsizetype parametersIn = mConsole->acknowledgedAt(paraRspSeq);
    QTest::qWait(500);
    QVERIFY(mConsole->receivedSince(parametersIn, ParaReq).isEmpty());
}

void TestConnection::softwareInformationJoinsTheVersion()
{
    mConsole->sensor.setSwInfo("OLV-FW 3.1");
    QVERIFY(mConsole->open());
    QTRY_COMPARE(mConsole->text("labelVersion"), QStringLiteral("version: OLV V1.1.4/OLV-FW 3.1"));
}

void TestConnection::toggleSwitchesTheConnectionPanel()
{
    QVERIFY(mConsole->open());
    QCOMPARE(panelState(), panel("断开", false, true));

    // Refreshing the list leaves the connection alone.
    mConsole->click("BtnSPortRefresh");
    const qsizetype before = mConsole->sensor.lineIndex();
    QTRY_VERIFY(mConsole->receivedSince(before, ValueReq).size() > 3);

    mConsole->click("ButOpen");
    QCOMPARE(panelState(), panel("打开", true, false));
    // Both timers stopped: nothing more goes out.
    QTest::qWait(100);
    const qsizetype afterClose = mConsole->sensor.lineIndex();
    QTest::qWait(400);
    QCOMPARE(mConsole->sensor.lineIndex(), afterClose);
}

void TestConnection::aFailedOpenShowsNothing()
{
    // Someone else has the port.
    QSerialPort other(mConsole->sensor.portPath());
    QVERIFY(other.open(QIODevice::ReadWrite));

    const QStringList closed = panelState();
    QVERIFY(!mConsole->open());
    QCOMPARE(panelState(), closed);
    QTest::qWait(400);
    QVERIFY(mConsole->sensor.received().isEmpty());
}

void TestConnection::reopeningForgetsTheLastConnectionsFrames()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.dropAcknowledgements(1000, SwInfoReq);
    QVERIFY(mConsole->open());
    QTRY_VERIFY(sensor.received(SwInfoReq).size() >= 2);
    const quint16 oldSeq = sensor.received(SwInfoReq).first().seq;
    mConsole->click("ButOpen");

    sensor.dropAcknowledgements(0);
    const qsizetype before = sensor.lineIndex();
    QVERIFY(mConsole->open());
    QTest::qWait(600);
    // The new request, and no copy of the old one.
    QCOMPARE(mConsole->receivedSince(before, SwInfoReq).size(), 1);
    for (const LineFrame &f : sensor.received().sliced(before))
        QVERIFY(f.code != SwInfoReq || f.seq != oldSeq);
}

void TestConnection::valuePollingFollowsTheBaudRate_data()
{
    QTest::addColumn<QString>("baud");
    QTest::addColumn<int>("intervalMs");
    QTest::newRow("19200: every 50 ms") << "19200" << 50;
    QTest::newRow("57600: every 8 ms") << "57600" << 8;
    QTest::newRow("2250000: every 8 ms") << "2250000" << 8;
}

void TestConnection::valuePollingFollowsTheBaudRate()
{
    QFETCH(QString, baud);
    QFETCH(int, intervalMs);

    QVERIFY(mConsole->open(baud));
    QCOMPARE(mConsole->sensor.lineBaudRate(), baud.toInt());
    // The typical gap between two value requests, by the sensor's clock: a
    // stall of the machine lengthens a few gaps, not the median. The bounds
    // keep 8 ms and 50 ms well apart.
    const qsizetype before = mConsole->sensor.lineIndex();
    QTRY_VERIFY_WITH_TIMEOUT(mConsole->receivedSince(before, ValueReq).size() > 20, 10000);
    const QList<LineFrame> asks = mConsole->receivedSince(before, ValueReq);
    QList<qint64> gaps;
    for (qsizetype i = 1; i < asks.size(); ++i)
        gaps << asks[i].atMs - asks[i - 1].atMs;
    std::sort(gaps.begin(), gaps.end());
    const qint64 median = gaps.at(gaps.size() / 2);
    if (intervalMs == 50)
        QVERIFY2(median >= 40 && median <= 100, qPrintable(QString::number(median)));
    else
        QVERIFY2(median >= 3 && median <= 25, qPrintable(QString::number(median)));
}

void TestConnection::checksumBoxSwitchesTheFrameMode()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->open());
    auto *checksum16 = mConsole->find<QCheckBox>("checkBoxCheckSum16");

    for (bool on : {false, true}) {
        checksum16->setChecked(on);
        const qsizetype before = sensor.lineIndex();
        QTRY_VERIFY(mConsole->receivedSince(before, ValueReq).size() >= 2);
        QCOMPARE(mConsole->receivedSince(before, ValueReq).last().checksum16, on);
        // The sensor answers in the same mode, and the console takes it.
        sensor.send(AxisRsp, hex(on ? "01" : "03"), on);
        QTRY_COMPARE(mConsole->text("InfoValue"), on ? QStringLiteral("光轴偏向Top！") : QStringLiteral("光轴已居中！"));
    }
}

OLV_PORT_TEST_MAIN(TestConnection)

#include "tst_connection.moc"
