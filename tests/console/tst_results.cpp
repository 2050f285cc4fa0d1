#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "tests/console/lcdpicture.h"
#include "tests/support/port_test_main.h"

#include <qcustomplot.h>

#include <QLCDNumber>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>
#include <limits>

using namespace olv;

namespace {

// The main page's live value, fed by value replies that the sensor sends one
// at a time: the polling's own requests go unanswered.
struct ResultsConsole : ConsoleFixture
{
    // Starts the console with a sensor judging against these thresholds and
    // opens the port. Returns an error text, or an empty one.
    QString startAndOpen(float low = -5.0f, float high = 5.0f)
    {
        SensorPara record = test::SimulatedSensor::factoryRecord();
        record.low = low;
        record.high = high;
        sensor.setRecord(record);
        sensor.ignoreRequests(test::SimulatedSensor::Always, ValueReq);
        if (QString error = ConsoleFixture::start(); !error.isEmpty())
            return error;
        if (!openAndSettle())
            return QStringLiteral("the port did not open");
        return {};
    }

    // One value reply; true once the window has shown it, which puts it in
    // the trend.
    bool value(float mm, quint8 kind = 5)
    {
        MeasureResult result;
        result.kind = kind;
        result.value = mm;
        sensor.send(ValueRsp, result.toBytes(), true);
        ++trendLength;
        return QTest::qWaitFor([this] { return plot()->xAxis->range().upper == double(trendLength); });
    }

    // 重计.
    void record()
    {
        click("recordButton");
        trendLength = 0;
    }

    QCustomPlot *plot() const { return find<QCustomPlot>("lablePlot"); }
    QTextEdit *log() const { return find<QTextEdit>("TdRec"); }
    QLCDNumber *lcd() const { return find<QLCDNumber>("lcd"); }

    // The text of the judgement lamp that is lit, or empty.
    QString lamp() const
    {
        for (const char *name : {"LowRradioButton", "GoRadioButton", "HighRadioButton"})
            if (find<QRadioButton>(name)->isChecked())
                return text(name);
        return {};
    }

    QStringList logLines() const { return log()->toPlainText().split(u'\n', Qt::SkipEmptyParts); }

    // The newest point the trend draws.
    QCPGraphData lastTrendPoint() const
    {
        const QSharedPointer<QCPGraphDataContainer> data = plot()->graph(0)->data();
        return data->isEmpty() ? QCPGraphData(-1.0, -1.0) : *(data->constEnd() - 1);
    }

    int trendLength = 0;
};

// A log line: the time to the millisecond and a blank, then what the big
// display shows.
const QRegularExpression LogLine(QStringLiteral(R"(^\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3} (\S+)$)"));

QString shownIn(const QString &logLine)
{
    return LogLine.match(logLine).captured(1);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

} // namespace

// What a value reply shows: the caption, the lamps, the big display, the
// running max/min, the trend and the log.
class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void valueReply_data();
    void valueReply();
    void bigDisplayKeepsTheMinusSign();
    void recordStartsAfresh();
    void logClearsAtItsSixtyThousandthLine();
    void aNearlyEqualValueReplacesTheMaximumOnly();
};

void TestResults::valueReply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("low");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("lamp");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("min");
    QTest::addColumn<float>("trend");

    // Each row follows a width of 7.5 mm, above HIGH (5): caption 宽度:, the
    // HIGH lamp, and 7.5000 both as maximum and minimum.
    const QString width = QStringLiteral("宽度:");
    const QString top = QStringLiteral("顶边缘:");
    const QString max = QStringLiteral("Max:7.5000");
    const QString min = QStringLiteral("Min:7.5000");
    QTest::newRow("kind 1: dashes, judged and drawn as 0")
        << 1 << 9.0f << -5.0f << "测量值:" << "GO" << "-------" << max << min << 0.0f;
    QTest::newRow("kind 2 top edge") << 2 << 1.25f << -5.0f << top << "GO" << "1.2500" << max << "Min:1.2500" << 1.25f;
    QTest::newRow("kind 3 bottom edge")
        << 3 << -1.25f << -5.0f << "底边缘:" << "GO" << "-1.2500" << max << "Min:-1.2500" << -1.25f;
    QTest::newRow("kind 4 gap") << 4 << 2.5f << -5.0f << "间距:" << "GO" << "2.5000" << max << "Min:2.5000" << 2.5f;
    QTest::newRow("kind 5 width") << 5 << 3.0f << -5.0f << width << "GO" << "3.0000" << max << "Min:3.0000" << 3.0f;
    QTest::newRow("kind 6 value") << 6 << 4.0f << -5.0f << "测量值:" << "GO" << "4.0000" << max << "Min:4.0000" << 4.0f;
    QTest::newRow("kind 0 keeps the caption") << 0 << 2.0f << -5.0f << width << "GO" << "2.0000" << max << "Min:2.0000" << 2.0f;
    QTest::newRow("kind 9 keeps the caption") << 9 << 2.0f << -5.0f << width << "GO" << "2.0000" << max << "Min:2.0000" << 2.0f;
    QTest::newRow("-0.0009 shows 0 and counts as 0, but is judged as itself")
        << 2 << -0.0009f << -0.0005f << top << "LOW" << "0.0000" << max << "Min:0.0000" << 0.0f;
    QTest::newRow("-0.0011 shows itself, drawn cut to whole micrometres")
        << 2 << -0.0011f << -5.0f << top << "GO" << "-0.0011" << max << "Min:-0.0011" << -0.001f;
    QTest::newRow("-12.5 shows dashes and leaves max and min, but is drawn")
        << 2 << -12.5f << -5.0f << top << "LOW" << "-------" << max << min << -12.5f;
    QTest::newRow("equal to HIGH: GO") << 2 << 5.0f << -5.0f << top << "GO" << "5.0000" << max << "Min:5.0000" << 5.0f;
    QTest::newRow("equal to LOW: GO") << 2 << -5.0f << -5.0f << top << "GO" << "-5.0000" << max << "Min:-5.0000" << -5.0f;
    QTest::newRow("below LOW") << 2 << -7.25f << -5.0f << top << "LOW" << "-7.2500" << max << "Min:-7.2500" << -7.25f;
    QTest::newRow("above the maximum") << 2 << 9.75f << -5.0f << top << "HIGH" << "9.7500" << "Max:9.7500" << min << 9.75f;
    QTest::newRow("-10.1234") << 2 << -10.1234f << -5.0f << top << "LOW" << "-10.1234" << max << "Min:-10.1234" << -10.123f;
    QTest::newRow("NaN leaves the lamps, max and min, and breaks the trend")
        << 2 << NaN << -5.0f << top << "HIGH" << "nan" << max << min << NaN;
    QTest::newRow("+infinity drawn as itself")
        << 2 << Infinity << -5.0f << top << "HIGH" << "inf" << "Max:inf" << min << Infinity;
    QTest::newRow("-infinity drawn as itself")
        << 2 << -Infinity << -5.0f << top << "LOW" << "-inf" << max << "Min:-inf" << -Infinity;
    QTest::newRow("3e9 mm, beyond any integer's reach, drawn as itself")
        << 2 << 3e9f << -5.0f << top << "HIGH" << "3000000000.0000" << "Max:3000000000.0000" << min << 3e9f;
}

void TestResults::valueReply()
{
    QFETCH(int, kind);
    QFETCH(float, value);
    QFETCH(float, low);
    QFETCH(QString, caption);
    QFETCH(QString, lamp);
    QFETCH(QString, display);
    QFETCH(QString, max);
    QFETCH(QString, min);
    QFETCH(float, trend);

    ResultsConsole console;
    const QString error = console.startAndOpen(low);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(console.value(7.5f, 5));
    QCOMPARE(console.lamp(), QStringLiteral("HIGH"));
    QVERIFY(console.value(value, quint8(kind)));

    QCOMPARE(console.text("LB_Msr"), caption);
    QCOMPARE(console.lamp(), lamp);
    QCOMPARE(picture(console.lcd()), lcdShowing(console.lcd(), display));
    QCOMPARE(console.text("labelMax"), max);
    QCOMPARE(console.text("labelMin"), min);

    const QCPGraphData point = console.lastTrendPoint();
    QCOMPARE(point.key, 2.0);
    QCOMPARE(float(point.value), trend);
    QCOMPARE(console.plot()->xAxis->range().lower, 0.0);

    const QStringList lines = console.logLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY2(LogLine.match(lines.last()).hasMatch(), qPrintable(lines.last()));
    QCOMPARE(shownIn(lines.first()), QStringLiteral("7.5000"));
    QCOMPARE(shownIn(lines.last()), display);
}

// Seven digits and a decimal point that takes none: -10.1234 keeps its minus
// and does not look like 10.1234.
void TestResults::bigDisplayKeepsTheMinusSign()
{
    ResultsConsole console;
    const QString error = console.startAndOpen();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(console.value(-10.1234f));
    QVERIFY(picture(console.lcd()) != lcdShowing(console.lcd(), QStringLiteral("10.1234")));
}

void TestResults::recordStartsAfresh()
{
    ResultsConsole console;
    const QString error = console.startAndOpen();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (float mm : {1.0f, 3.0f, 2.0f})
        QVERIFY(console.value(mm));
    QCOMPARE(console.plot()->yAxis->range().lower, 1.0 - 0.002);
    QCOMPARE(console.plot()->yAxis->range().upper, 3.0 + 0.002);

    console.record();
    QCOMPARE(console.text("labelMax"), QStringLiteral("Max:0.000"));
    QCOMPARE(console.text("labelMin"), QStringLiteral("Min:0.000"));
    // The curve stays until the next value; so do the display, the lamps
    // and the log.
    console.plot()->replot();
    QCOMPARE(console.plot()->graph(0)->data()->size(), 3);
    QCOMPARE(console.lamp(), QStringLiteral("GO"));
    QCOMPARE(picture(console.lcd()), lcdShowing(console.lcd(), QStringLiteral("2.0000")));
    QCOMPARE(console.logLines().size(), 3);

    QVERIFY(console.value(4.5f));
    QCOMPARE(console.plot()->graph(0)->data()->size(), 1);
    QCOMPARE(console.lastTrendPoint().key, 1.0);
    QCOMPARE(console.lastTrendPoint().value, 4.5);
    QCOMPARE(console.plot()->xAxis->range().lower, 0.0);
    QCOMPARE(console.plot()->xAxis->range().upper, 1.0);
    QCOMPARE(console.plot()->yAxis->range().lower, 4.5 - 0.002);
    QCOMPARE(console.plot()->yAxis->range().upper, 4.5 + 0.002);
    QCOMPARE(console.text("labelMax"), QStringLiteral("Max:4.5000"));
    QCOMPARE(console.text("labelMin"), QStringLiteral("Min:4.5000"));
    QCOMPARE(console.logLines().size(), 4);
}

// The log box holds up to 59 999 lines; the 60 000th clears it, itself
// included, and the next starts it again. It keeps no undo history of its
// lines.
void TestResults::logClearsAtItsSixtyThousandthLine()
{
    ResultsConsole console;
    const QString error = console.startAndOpen();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList earlier;
    for (int line = 0; line < 59998; ++line)
        earlier << QStringLiteral("2024.03.05 14:07:09.512 1.2345");
    console.log()->setPlainText(earlier.join(u'\n') + u'\n');
    console.log()->moveCursor(QTextCursor::End);

    QVERIFY(console.value(1.5f));
    QStringList lines = console.logLines();
    QCOMPARE(lines.size(), 59999);
    QCOMPARE(shownIn(lines.last()), QStringLiteral("1.5000"));
    QVERIFY(!console.log()->document()->isUndoAvailable());

    QVERIFY(console.value(2.5f));
    QCOMPARE(console.log()->toPlainText(), QString());

    QVERIFY(console.value(3.5f));
    lines = console.logLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(shownIn(lines.first()), QStringLiteral("3.5000"));
    QVERIFY(!console.log()->document()->isUndoAvailable());
}

// A value within a millionth of a millimetre of the maximum becomes the
// maximum; one as close to the minimum leaves it. The trend's y range, a
// margin beyond both, tells.
void TestResults::aNearlyEqualValueReplacesTheMaximumOnly()
{
    ResultsConsole console;
    const QString error = console.startAndOpen();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(console.value(2.0f));
    QVERIFY(console.value(1.0f));
    QVERIFY(console.value(2.0000005f));
    QVERIFY(console.value(0.9999995f));
    QCOMPARE(console.plot()->yAxis->range().upper, double(2.0000005f) + 0.002);
    QCOMPARE(console.plot()->yAxis->range().lower, 1.0 - 0.002);
    QCOMPARE(console.text("labelMax"), QStringLiteral("Max:2.0000"));
    QCOMPARE(console.text("labelMin"), QStringLiteral("Min:1.0000"));
}

OLV_PORT_TEST_MAIN(TestResults)

#include "tst_results.moc"
