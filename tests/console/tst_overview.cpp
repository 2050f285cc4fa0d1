/*
 * Checks how the main page's parameter overview renders sensor records. Each data row builds a
 * record with recordWith. The shared console shows it through showRecord, and differences compares
 * the named widgets with the expected texts, or with their visibility where a key ends in
 * ":shown". The console is started and its port opened once in initTestCase, so the rows run in
 * order against the same window. A separate test checks that a lone spot reply rewrites only the
 * spot line.
 */
#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "tests/console/editors.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <cmath>
#include <limits>

using namespace olv;

// The parameter overview on the main page as the sensor's records reach it.
// One console for all rows: each record replaces the last one whole, as the
// sensor's do.
class TestOverview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void recordShownOnTheOverview_data();
    void recordShownOnTheOverview();
    void spotReplyRewritesTheSpotLine();

private:
    // Lives across every row and the spot test, so the window and simulated sensor keep their
    // state between them; it is null before initTestCase and after cleanupTestCase.
    std::unique_ptr<ConsoleFixture> mConsole;
};

// A failed start returns a non-empty message, which QVERIFY2 prints; the port must be open and
// settled before any row can deliver a record.
void TestOverview::initTestCase()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(mConsole->openAndSettle());
}

void TestOverview::cleanupTestCase()
{
    mConsole.reset();
}

// Builds the expected spot line: the fixed opening caption followed by the given tail, which
// carries the numbers and then either the narrow-range note or the closing bracket.
static QString spot(const char *text)
{
    return QStringLiteral("【光斑有效区：") + QString::fromUtf8(text);
}

// Takes the place of the plain closing bracket when the spot width is 1714 or less; rows append it
// to spot().
static const char *const Narrow = ",※ 量程小于12.000mm】";

void TestOverview::recordShownOnTheOverview_data()
{
    QTest::addColumn<SensorPara>("record");
    QTest::addColumn<QVariantMap>("shown");

    QTest::newRow("factory record") << recordWith([](SensorPara &) {}) << QVariantMap{
        {"JudgeValue", "50"}, {"FilterValue", "10"}, {"HighValue", "5.000"}, {"LOWValue", "-5.000"},
        {"DetSpeedValue", "64"}, {"DetModeValue", "自动边缘检测模式"}, {"DetDirectLable:shown", false},
        {"DetDirectValue:shown", false}, {"PreValue", "0.000"}, {"BtnCancelSetZero", "归零"},
        {"labelLightRangeInfo", spot("168-----1848=1680") + Narrow}, {"ModbusSlaveValue", "1"},
        {"lableEPSDelayCount", "3"}, {"lableEPSDirect", "凸起"}, {"lableEPSSkipSize", "0.500"},
        {"lableEPSHolde", "关闭"}, {"lableEPSType", "None"}, {"lableSmudgeValue", "20"},
        // Written by nothing: they keep the form's texts.
        {"RevertValue", "否"}, {"CalibratinoLable", "校准值："}};
    // Width 2300-200=2100 is above 1714, so the spot line ends with the bracket and no note;
    // floats print with three decimals.
    QTest::newRow("every field at the end of its range") << recordWith([](SensorPara &p) {
        p.judgeLevel = 95, p.judgeFilter = 3, p.high = 15.5f, p.low = -10.5f, p.speed = 500, p.detectMode = 6;
        p.preValue = -12.0f, p.spotStart = 200, p.spotEnd = 2300, p.slaveAddr = 255, p.smudgeLevel = 100;
        p.epsDelayCount = 255, p.epsSkipDirect = 2, p.epsSkipSize = 12.0f, p.epsHold = 1, p.epsType = 5;
    }) << QVariantMap{{"JudgeValue", "95"}, {"FilterValue", "3"}, {"HighValue", "15.500"}, {"LOWValue", "-10.500"},
                      {"DetSpeedValue", "500"}, {"DetModeValue", "底边缘x"}, {"PreValue", "-12.000"},
                      {"BtnCancelSetZero", "取消归零"}, {"labelLightRangeInfo", spot("248-----2348=2100】")},
                      {"ModbusSlaveValue", "255"}, {"lableSmudgeValue", "100"}, {"lableEPSDelayCount", "255"},
                      {"lableEPSDirect", "凹凸"}, {"lableEPSSkipSize", "12.000"}, {"lableEPSHolde", "开启"},
                      {"lableEPSType", "EPS5"}};

    // Only the edge detection mode has a direction.
    QTest::newRow("edge detection, Top") << recordWith([](SensorPara &p) { p.detectMode = 1, p.detectDirect = 0; })
                                         << QVariantMap{{"DetModeValue", "边缘检测模式"}, {"DetDirectValue", "Top"},
                                                        {"DetDirectLable:shown", true}, {"DetDirectValue:shown", true}};
    // Only the direction and its visibility are listed, so the mode text and the label are not
    // rechecked here.
    QTest::newRow("edge detection, Bottom")
        << recordWith([](SensorPara &p) { p.detectMode = 1, p.detectDirect = 1; })
        << QVariantMap{{"DetDirectValue", "Bottom"}, {"DetDirectValue:shown", true}};
    // Direction 1 is set on purpose, so the hiding comes from mode 4 alone.
    QTest::newRow("another mode hides the direction")
        << recordWith([](SensorPara &p) { p.detectMode = 4, p.detectDirect = 1; })
        << QVariantMap{{"DetModeValue", "指定边缘"}, {"DetDirectLable:shown", false}, {"DetDirectValue:shown", false}};
    // Numbers this console has no text for show as nothing.
    QTest::newRow("unknown mode 7") << recordWith([](SensorPara &p) { p.detectMode = 7; })
                                    << QVariantMap{{"DetModeValue", ""}, {"DetDirectValue:shown", false}};
    // The largest byte value also renders as empty text, like mode 7.
    QTest::newRow("unknown mode 255") << recordWith([](SensorPara &p) { p.detectMode = 255; })
                                      << QVariantMap{{"DetModeValue", ""}};
    // The direction widget stays shown for mode 1 even when its value has no text: visibility
    // follows the mode, content follows the direction.
    QTest::newRow("edge detection, unknown direction 2")
        << recordWith([](SensorPara &p) { p.detectMode = 1, p.detectDirect = 2; })
        << QVariantMap{{"DetModeValue", "边缘检测模式"}, {"DetDirectValue", ""}, {"DetDirectValue:shown", true}};
    // Values past each selector's items (skip direction 3, hold 2, type 9) render as empty labels.
    QTest::newRow("EPS bytes beyond the selectors' items")
        << recordWith([](SensorPara &p) { p.epsSkipDirect = 3, p.epsHold = 2, p.epsType = 9; })
        << QVariantMap{{"lableEPSDirect", ""}, {"lableEPSHolde", ""}, {"lableEPSType", ""}};

    // The zero button offers zeroing only while no preset is in force.
    const auto preset = [](float mm) { return recordWith([mm](SensorPara &p) { p.preValue = mm; }); };
    // 5e-7 prints 0.000 and counts as no preset; 2e-6 below also prints 0.000 but switches the
    // button, so the printed value cannot tell which button text to expect.
    QTest::newRow("preset 5e-7") << preset(5e-7f) << QVariantMap{{"BtnCancelSetZero", "归零"}, {"PreValue", "0.000"}};
    // The float nearest to 1e-6 lies just below it.
    QTest::newRow("preset 1e-6 in single precision") << preset(1e-6f) << QVariantMap{{"BtnCancelSetZero", "归零"}};
    QTest::newRow("preset 2e-6") << preset(2e-6f) << QVariantMap{{"BtnCancelSetZero", "取消归零"}, {"PreValue", "0.000"}};
    QTest::newRow("preset -0.5") << preset(-0.5f) << QVariantMap{{"BtnCancelSetZero", "取消归零"}, {"PreValue", "-0.500"}};
    // NaN is not taken as zero: it lands on the cancel-zeroing side.
    QTest::newRow("preset NaN") << preset(std::numeric_limits<float>::quiet_NaN())
                                << QVariantMap{{"BtnCancelSetZero", "取消归零"}};

    // The spot's pixels show 48 higher; the width is their plain difference,
    // with the note up to 1714 pixels.
    const auto spotArea = [](quint16 start, quint16 end) {
        return recordWith([start, end](SensorPara &p) { p.spotStart = start, p.spotEnd = end; });
    };
    // A start of 0 drops both pixel numbers but keeps the width 2496, which is above 1714, so no
    // note follows.
    QTest::newRow("spot from 0: no pixel numbers") << spotArea(0, 2496)
                                                   << QVariantMap{{"labelLightRangeInfo", spot("-----=2496】")}};
    // 1000 and 2400 show as 1048 and 2448; the width 2400-1000=1400 is at most 1714, so the note
    // follows.
    QTest::newRow("spot 1400 wide") << spotArea(1000, 2400)
                                    << QVariantMap{{"labelLightRangeInfo", spot("1048-----2448=1400") + Narrow}};
    // 1814-100=1714, the widest spot that still carries the note.
    QTest::newRow("spot 1714 wide") << spotArea(100, 1814)
                                    << QVariantMap{{"labelLightRangeInfo", spot("148-----1862=1714") + Narrow}};
    // One pixel wider, 1715, and the line closes with the bracket instead.
    QTest::newRow("spot 1715 wide") << spotArea(100, 1815)
                                    << QVariantMap{{"labelLightRangeInfo", spot("148-----1863=1715】")}};
    // An end below the start is not rejected: the width 1000-2000=-1000 is negative, so below
    // 1714, and still gets the note.
    QTest::newRow("spot ending before its start")
        << spotArea(2000, 1000) << QVariantMap{{"labelLightRangeInfo", spot("2048-----1048=-1000") + Narrow}};
}

// Only the keys in the row's map are compared, so widgets a row leaves out go unchecked.
void TestOverview::recordShownOnTheOverview()
{
    QFETCH(SensorPara, record);
    QFETCH(QVariantMap, shown);

    // A false return fails the row before any widget is compared.
    QVERIFY(mConsole->showRecord(record));
    const QString wrong = differences(mConsole->window.get(), shown);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// The factory record comes first, so every field but the spot is known before the reply arrives.
void TestOverview::spotReplyRewritesTheSpotLine()
{
    QVERIFY(mConsole->showRecord(test::SimulatedSensor::factoryRecord()));
    mConsole->sensor.send(SpotRsp, hex("64 00 C4 09"), true); // 100 to 2500
    // Waiting for the console to acknowledge the last frame the sensor sent ensures the reply has
    // been handled before the label is read.
    QVERIFY(mConsole->acknowledged(mConsole->sensor.sent().last().seq));
    // 100 and 2500 show as 148 and 2548; the width 2400 is above 1714, so no note.
    QCOMPARE(mConsole->text("labelLightRangeInfo"), spot("148-----2548=2400】"));
    // HIGH keeps the factory 5.000: the spot reply rewrites the spot line only.
    QCOMPARE(mConsole->text("HighValue"), QStringLiteral("5.000"));
}

OLV_PORT_TEST_MAIN(TestOverview)

#include "tst_overview.moc"
