#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/support/port_test_main.h"

#include <QLabel>

using namespace olv;
using olv::test::LineFrame;

// Tracked commands on the wire: re-sent on every period tick until the
// sensor acknowledges them, given up after 15 re-sends (the sensor's
// averaging count is 8 or more), some with a box and some without.
class TestTracking : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unansweredSoftwareRequestDisappearsWithoutABox();
    void maxminReset_data();
    void maxminReset();

private:
    std::unique_ptr<ConsoleFixture> mConsole;
};

void TestTracking::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestTracking::cleanup()
{
    mConsole.reset();
}

// All copies carry the first one's bytes: same seq, same checksum.
static bool allCopiesOf(const QList<LineFrame> &copies)
{
    return std::all_of(copies.cbegin(), copies.cend(),
                       [&copies](const LineFrame &f) { return f.bytes == copies.first().bytes; });
}

void TestTracking::unansweredSoftwareRequestDisappearsWithoutABox()
{
    BoxAnswerer answerer;
    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.dropAcknowledgements(1000, SwInfoReq);
    QVERIFY(mConsole->open());

    // Once, then on 15 ticks; the 16th tick drops it.
    QTRY_COMPARE_WITH_TIMEOUT(sensor.received(SwInfoReq).size(), 16, 20000);
    QTest::qWait(600);
    QCOMPARE(sensor.received(SwInfoReq).size(), 16);
    QVERIFY(allCopiesOf(sensor.received(SwInfoReq)));
    QVERIFY(answerer.boxes().isEmpty());
}

void TestTracking::maxminReset_data()
{
    QTest::addColumn<bool>("answered"); // on the second try, or never
    QTest::addColumn<int>("boxes");
    QTest::newRow("never acknowledged: given up with a box") << false << 1;
    QTest::newRow("acknowledged on the second try: no box") << true << 0;
}

void TestTracking::maxminReset()
{
    QFETCH(bool, answered);
    QFETCH(int, boxes);

    // The operator reads the box for half a second: more ticks run meanwhile.
    BoxAnswerer answerer(500);
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->open());
    QTRY_VERIFY(mConsole->text("labelVersion").contains(u'/')); // the opening frames are answered

    if (answered)
        sensor.acknowledgeOnlyResends(1);
    else
        sensor.dropAcknowledgements(1000, MaxminReset);
    mConsole->click("BtnMaxminReset");
    QCOMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:0.000"));
    QCOMPARE(mConsole->text("labelMinValue"), QStringLiteral("Min:0.000"));

    qsizetype settled = -1; // no copy may come from here on
    if (answered) {
        // The second copy is acknowledged. Until the acknowledgement reaches
        // the console (late, on a busy machine) it may re-send once more;
        // once the console has it, never.
        settled = mConsole->acknowledgedCommand(MaxminReset);
        QVERIFY(sensor.received(MaxminReset).size() >= 2);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(sensor.received(MaxminReset).size(), 16, 20000);
        settled = sensor.lineIndex();
    }
    QVERIFY(settled >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes().size(), boxes, 5000);
    QTest::qWait(1000);
    QCOMPARE(mConsole->everyFrameSince(settled, MaxminReset).size(), 0);
    QVERIFY(allCopiesOf(sensor.received(MaxminReset)));
    QCOMPARE(answerer.boxes().size(), boxes);
    if (boxes) {
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("错误提示"));
        QCOMPARE(answerer.boxes().first().text, QStringLiteral("未知错误！"));
    }
}

OLV_PORT_TEST_MAIN(TestTracking)

#include "tst_tracking.moc"
