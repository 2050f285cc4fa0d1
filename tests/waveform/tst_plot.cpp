#include "waveform/plot.h"

#include <qcustomplot.h>

#include <QtTest>

#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <map>

namespace {

using Points = QList<QPointF>;

// The waveform window, shown so that its plots have their laid-out size, and
// reached only through its widgets, its signals and its three entry points.
struct PlotWindow
{
    Plot window;

    PlotWindow()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the waveform window was never exposed");
    }

    template<typename T = QWidget>
    T *find(const QString &name) const
    {
        T *widget = window.findChild<T *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    QString text(const QString &label) const { return find<QLabel>(label)->text(); }
    QCustomPlot *valuePlot() const { return find<QCustomPlot>("Value"); }
    QCustomPlot *subpixelPlot() const { return find<QCustomPlot>("subpixel"); }
    QCustomPlot *rawPlot() const { return find<QCustomPlot>("labelRawData"); }
    bool showsOk() const { return find<QRadioButton>("radioButton_OK")->isChecked(); }
    bool showsNg() const { return find<QRadioButton>("radioButton_NG")->isChecked(); }

    void click(const QString &button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }

    // One intact frame as the raw-frame reader hands it over.
    void frame(float value, float position, const QList<double> &samples = {})
    {
        window.showMeasuredValue(value);
        window.showSubpixel(position);
        window.showRawData(samples, true);
    }
};

// What graph 0 of a plot was handed, in order; empty before the first update.
Points points(const QCustomPlot *plot)
{
    Points points;
    if (plot->graphCount() > 0) {
        for (const QCPGraphData &point : *plot->graph(0)->data())
            points.append({point.key, point.value});
    }
    return points;
}

QList<double> profile(qsizetype count)
{
    QList<double> samples;
    for (qsizetype pixel = 0; pixel < count; ++pixel)
        samples.append(double((pixel * 37) % 4000));
    return samples;
}

} // namespace

class TestPlot : public QObject
{
    Q_OBJECT

private slots:
    void polling_data();
    void polling();
    void getRestartsTheCountdown();
    void statistics_data();
    void statistics();
    void displayedNumbers_data();
    void displayedNumbers();
    void trendPlots();
    void trendShowsEveryColumnsExtremes();
    void rawProfile_data();
    void rawProfile();
    void okNgIndicator();
    void clearingStartsTheTrendsAgain_data();
    void clearingStartsTheTrendsAgain();
};

// Steps: GET, STOP and BACK are the buttons, NG a frame reported as not
// intact, CLOSE the title bar's close button.
void TestPlot::polling_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("asksForFrames");

    QTest::newRow("idle") << QStringList{} << false;
    QTest::newRow("polling") << QStringList{"GET"} << true;
    QTest::newRow("stopped by STOP") << QStringList{"GET", "STOP"} << false;
    QTest::newRow("stopped by BACK") << QStringList{"GET", "BACK"} << false;
    QTest::newRow("STOP while idle") << QStringList{"STOP"} << false;
    QTest::newRow("GET while polling") << QStringList{"GET", "GET"} << true;
    QTest::newRow("GET after STOP") << QStringList{"GET", "STOP", "GET"} << true;
    QTest::newRow("GET after BACK") << QStringList{"GET", "BACK", "GET"} << true;
    QTest::newRow("GET after BACK while idle") << QStringList{"BACK", "GET"} << true;
    QTest::newRow("NG while idle starts the timer") << QStringList{"NG"} << true;
    QTest::newRow("NG while polling") << QStringList{"GET", "NG"} << true;
    QTest::newRow("NG after STOP") << QStringList{"GET", "STOP", "NG"} << false;
    QTest::newRow("NG after BACK") << QStringList{"GET", "BACK", "NG"} << false;
    QTest::newRow("GET after NG after STOP") << QStringList{"GET", "STOP", "NG", "GET"} << true;
    QTest::newRow("closed from its title bar") << QStringList{"GET", "CLOSE"} << true;
}

void TestPlot::polling()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, asksForFrames);

    PlotWindow f;
    QSignalSpy requests(&f.window, &Plot::Get_raw_data_signals);
    for (const QString &step : steps) {
        if (step == "GET")
            f.click("pushButton_raw_data");
        else if (step == "STOP")
            f.click("pushButton_stop");
        else if (step == "BACK")
            f.click("pushButton_back");
        else if (step == "NG")
            f.window.showRawData({}, false);
        else if (step == "CLOSE")
            f.window.close();
    }
    QCOMPARE(requests.count(), 0); // nothing is asked for before the first tick

    if (asksForFrames) {
        QVERIFY(requests.wait(2000));
        QVERIFY(requests.wait(2000)); // and on every tick after it
    } else {
        QTest::qWait(500);
        QCOMPARE(requests.count(), 0);
    }
}

void TestPlot::getRestartsTheCountdown()
{
    PlotWindow f;
    QSignalSpy requests(&f.window, &Plot::Get_raw_data_signals);
    f.click("pushButton_raw_data");
    QTest::qWait(200);
    requests.clear();
    // The clock starts before the second GET, so however late anything runs
    // it reads at least the restarted countdown: 300 ms, less the 5 % a
    // coarse timer may fire early. The first countdown, had it been kept,
    // would end at most 100 ms after the second GET.
    QElapsedTimer sinceSecondGet;
    sinceSecondGet.start();
    f.click("pushButton_raw_data");
    QVERIFY(requests.wait(2000));
    QVERIFY2(sinceSecondGet.elapsed() >= 200, qPrintable(QString::number(sinceSecondGet.elapsed())));
}

// The running maxima and minima with their sentinels, as the labels show
// them and the y ranges follow them: 0.1 mm to spare around the values, 2
// pixels around the sub-pixel positions.
void TestPlot::statistics_data()
{
    QTest::addColumn<QString>("trend");
    QTest::addColumn<QList<float>>("inputs");
    QTest::addColumn<QString>("max");
    QTest::addColumn<QString>("min");

    // The value sentinels are -15 and 15, not the ends of a range.
    const QString value = QStringLiteral("测量值");
    QTest::newRow("value above the sentinels") << value << QList<float>{20.0f} << "20.00000" << "15.00000";
    QTest::newRow("value below the sentinels") << value << QList<float>{-20.0f} << "-15.00000" << "-20.00000";
    QTest::newRow("value setting both") << value << QList<float>{2.5f} << "2.50000" << "2.50000";
    QTest::newRow("value minimum at 0 stays") << value << QList<float>{0.0f, 5.0f} << "5.00000" << "0.00000";
    QTest::newRow("value rounded") << value << QList<float>{1.234567f} << "1.23457" << "1.23457";

    // The sub-pixel minimum starts at 2500 and, once at 0 or below, takes the
    // next position whatever it is.
    const QString subpixel = QStringLiteral("亚像素");
    QTest::newRow("position 100") << subpixel << QList<float>{100.0f} << "100.00000" << "100.00000";
    QTest::newRow("positions 100, 0") << subpixel << QList<float>{100.0f, 0.0f} << "100.00000" << "0.00000";
    QTest::newRow("positions 100, 0, 50") << subpixel << QList<float>{100.0f, 0.0f, 50.0f} << "100.00000" << "50.00000";
    QTest::newRow("negative, then higher") << subpixel << QList<float>{-3.0f, 10.0f} << "10.00000" << "10.00000";
    QTest::newRow("position above 2500") << subpixel << QList<float>{3000.0f} << "3000.00000" << "2500.00000";
}

void TestPlot::statistics()
{
    QFETCH(QString, trend);
    QFETCH(QList<float>, inputs);
    QFETCH(QString, max);
    QFETCH(QString, min);

    PlotWindow f;
    const bool isValue = trend == QStringLiteral("测量值");
    for (float input : inputs)
        isValue ? f.window.showMeasuredValue(input) : f.window.showSubpixel(input);
    QCOMPARE(f.text(isValue ? "labelValueMax" : "labelSubpixelMax"), trend + " Max: " + max);
    QCOMPARE(f.text(isValue ? "labelValueMin" : "labelSubpixelMin"), trend + " Min: " + min);
    const double margin = isValue ? 0.1 : 2.0;
    const QCPRange y = (isValue ? f.valuePlot() : f.subpixelPlot())->yAxis->range();
    QVERIFY(qAbs(y.lower - (min.toDouble() - margin)) < 1e-5);
    QVERIFY(qAbs(y.upper - (max.toDouble() + margin)) < 1e-5);
}

// The LCD shows the value with 3 decimals (read back through the number it
// displays), the sub-pixel label the position with 5.
void TestPlot::displayedNumbers_data()
{
    QTest::addColumn<float>("number");
    QTest::addColumn<double>("lcd");
    QTest::addColumn<QString>("subpixel");

    QTest::newRow("2.5") << 2.5f << 2.5 << "2.50000";
    QTest::newRow("1024.25") << 1024.25f << 1024.25 << "1024.25000";
    QTest::newRow("rounded") << 1.23456f << 1.235 << "1.23456";
    QTest::newRow("negative") << -0.5f << -0.5 << "-0.50000";
    QTest::newRow("tiny") << 0.0004f << 0.0 << "0.00040";
}

void TestPlot::displayedNumbers()
{
    QFETCH(float, number);
    QFETCH(double, lcd);
    QFETCH(QString, subpixel);

    PlotWindow f;
    QCOMPARE(f.text("labelSubpixel"), QString());
    f.window.showMeasuredValue(number);
    f.window.showSubpixel(number);
    QCOMPARE(f.find<QLCDNumber>("lcdnumber_Measured_value")->value(), lcd);
    QCOMPARE(f.text("labelSubpixel"), subpixel);
}

// Each trend draws every value at keys 0..n-1 on x from 0 to n, with one
// graph however many frames follow, and an operator's drag is undone by the
// next value.
void TestPlot::trendPlots()
{
    PlotWindow f;
    QCOMPARE(f.valuePlot()->graphCount(), 0);
    QCOMPARE(f.subpixelPlot()->graphCount(), 0);
    QCOMPARE(f.rawPlot()->graphCount(), 0);

    Points values, positions;
    for (int i = 0; i < 50; ++i) {
        values.append({double(i), 10.0 + 0.25 * (i % 7)});
        positions.append({double(i), 1200.0 + 0.5 * (i % 5)});
        f.valuePlot()->xAxis->setRange(5, 6); // dragged between two frames
        f.frame(float(values.last().y()), float(positions.last().y()), profile(300));
    }

    struct Trend
    {
        QCustomPlot *plot;
        const char *yLabel;
        Points drawn;
    };
    for (const Trend &trend : {Trend{f.valuePlot(), "测量值", values}, Trend{f.subpixelPlot(), "亚像素", positions}}) {
        QCOMPARE(trend.plot->graphCount(), 1);
        QCOMPARE(points(trend.plot), trend.drawn);
        QCOMPARE(trend.plot->xAxis->range(), QCPRange(0, 50));
        QCOMPARE(trend.plot->xAxis->label(), QStringLiteral("时间"));
        QCOMPARE(trend.plot->yAxis->label(), QString::fromUtf8(trend.yLabel));
        QVERIFY(trend.plot->yAxis->tickLabels());
        QCOMPARE(trend.plot->yAxis->tickLabelSide(), QCPAxis::lsInside);
        QCOMPARE(trend.plot->graph(0)->pen().color(), QColor(Qt::red));
        QCOMPARE(trend.plot->graph(0)->name(), QStringLiteral("波形"));
    }
    QCOMPARE(f.rawPlot()->graphCount(), 1);
}

// With far more values than pixel columns, every column of the value trend
// still spans the lowest to the highest value of the history that falls in
// it, single-value spikes included.
void TestPlot::trendShowsEveryColumnsExtremes()
{
    PlotWindow f;
    QList<double> history;
    for (int i = 0; i < 3000; ++i) {
        const double value = i % 397 == 200 ? 14.0 : i % 541 == 300 ? 9.0 : 12.0 + 0.01 * (i % 13);
        history.append(double(float(value)));
        f.window.showMeasuredValue(float(value));
    }

    const QCPAxis *x = f.valuePlot()->xAxis;
    const auto column = [&](double key) { return int(std::floor(x->coordToPixel(key))); };
    std::map<int, QCPRange> expected, drawn;
    const auto widen = [](std::map<int, QCPRange> &columns, int at, double value) {
        auto [entry, added] = columns.try_emplace(at, value, value);
        entry->second.expand(value);
    };
    for (qsizetype key = 0; key < history.size(); ++key)
        widen(expected, column(double(key)), history[key]);
    const Points shown = points(f.valuePlot());
    for (const QPointF &point : shown)
        widen(drawn, column(point.x()), point.y());

    QVERIFY(shown.size() <= 4 * x->axisRect()->width() + 2);
    QCOMPARE(drawn.size(), expected.size());
    for (const auto &[at, range] : expected) {
        QVERIFY2(drawn.count(at), qPrintable(QString("column %1").arg(at)));
        QCOMPARE(drawn.at(at), range);
    }
}

void TestPlot::rawProfile_data()
{
    QTest::addColumn<int>("samples");
    QTest::newRow("100 samples") << 100;
    QTest::newRow("3000 samples") << 3000;
}

// Pixel k at key k, on fixed ranges that cover the whole CMOS line, whatever
// the frame holds and wherever the operator dragged the profile to.
void TestPlot::rawProfile()
{
    QFETCH(int, samples);
    PlotWindow f;
    QCustomPlot *raw = f.rawPlot();
    QVERIFY(raw->interactions().testFlag(QCP::iRangeDrag));
    QVERIFY(raw->interactions().testFlag(QCP::iRangeZoom));
    f.window.showRawData(profile(2500), true);
    raw->xAxis->setRange(700, 900);
    raw->yAxis->setRange(0, 10);

    const QList<double> frame = profile(samples);
    f.window.showRawData(frame, true);
    QCOMPARE(raw->graphCount(), 1);
    Points expected;
    for (qsizetype pixel = 0; pixel < frame.size(); ++pixel)
        expected.append({double(pixel), frame[pixel]});
    QCOMPARE(points(raw), expected);
    QCOMPARE(raw->xAxis->range(), QCPRange(2, 2548));
    QCOMPARE(raw->yAxis->range(), QCPRange(-10, 3500));
    QCOMPARE(raw->xAxis->label(), QStringLiteral("CMOS"));
    QCOMPARE(raw->yAxis->label(), QStringLiteral("光强"));
    QCOMPARE(raw->yAxis->tickLabelSide(), QCPAxis::lsInside);
    QCOMPARE(raw->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(raw->graph(0)->name(), QStringLiteral("波形"));
}

// NG until an intact frame has been drawn, NG again for a frame reported as
// not intact, which draws nothing.
void TestPlot::okNgIndicator()
{
    PlotWindow f;
    QVERIFY(f.showsNg());
    QVERIFY(!f.showsOk());

    f.window.showRawData(profile(10), false);
    QVERIFY(f.showsNg());
    QCOMPARE(f.rawPlot()->graphCount(), 0);

    f.window.showRawData({}, true);
    QVERIFY(f.showsOk());
    QVERIFY(!f.showsNg());
    QCOMPARE(f.rawPlot()->graphCount(), 1);
    QVERIFY(points(f.rawPlot()).isEmpty());
    QCOMPARE(f.text("label_measuring_range"), QStringLiteral("测量范围："));
    QCOMPARE(f.text("label_Effective_spot_area"), QStringLiteral("光斑有效区："));

    f.window.showRawData(profile(20), true);
    f.window.showRawData(profile(30), false);
    QVERIFY(f.showsNg());
    QVERIFY(!f.showsOk());
    QCOMPARE(points(f.rawPlot()).size(), 20);
}

// 重计 and BACK both empty the histories and reset the statistics without
// redrawing anything; the next value then starts the trend again at key 0.
// Only BACK hands control back, once, and closes the window.
void TestPlot::clearingStartsTheTrendsAgain_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("handsBack");
    QTest::newRow("重计") << "pushButtonReset" << false;
    QTest::newRow("BACK") << "pushButton_back" << true;
}

void TestPlot::clearingStartsTheTrendsAgain()
{
    QFETCH(QString, button);
    QFETCH(bool, handsBack);

    PlotWindow f;
    QSignalSpy back(&f.window, &Plot::Plot_BACK_signals);
    for (int i = 0; i < 10; ++i)
        f.frame(1.0f + float(i), 100.0f + float(i), profile(300));

    const QStringList labels{"labelValueMax", "labelValueMin", "labelSubpixel", "labelSubpixelMax", "labelSubpixelMin"};
    const auto shownTexts = [&] {
        QStringList texts;
        for (const QString &label : labels)
            texts.append(f.text(label));
        return texts;
    };
    const QStringList textsBefore = shownTexts();
    const Points valuesBefore = points(f.valuePlot());
    const Points positionsBefore = points(f.subpixelPlot());
    const double lcdBefore = f.find<QLCDNumber>("lcdnumber_Measured_value")->value();

    f.click(button);
    QCOMPARE(back.count(), handsBack ? 1 : 0);
    QCOMPARE(f.window.isVisible(), !handsBack);

    f.valuePlot()->replot(); // a repaint of its own is not a new value
    f.subpixelPlot()->replot();
    QCOMPARE(shownTexts(), textsBefore);
    QCOMPARE(f.find<QLCDNumber>("lcdnumber_Measured_value")->value(), lcdBefore);
    QCOMPARE(points(f.valuePlot()), valuesBefore);
    QCOMPARE(points(f.subpixelPlot()), positionsBefore);
    QCOMPARE(f.valuePlot()->xAxis->range(), QCPRange(0, 10));

    f.window.show();
    f.frame(3.5f, 1200.5f);
    QCOMPARE(f.text("labelValueMax"), QStringLiteral("测量值 Max: 3.50000"));
    QCOMPARE(f.text("labelValueMin"), QStringLiteral("测量值 Min: 3.50000"));
    QCOMPARE(f.text("labelSubpixelMax"), QStringLiteral("亚像素 Max: 1200.50000"));
    QCOMPARE(f.text("labelSubpixelMin"), QStringLiteral("亚像素 Min: 1200.50000"));
    QCOMPARE(points(f.valuePlot()), Points({{0.0, 3.5}}));
    QCOMPARE(points(f.subpixelPlot()), Points({{0.0, 1200.5}}));
    QCOMPARE(f.valuePlot()->xAxis->range(), QCPRange(0, 1));
    QCOMPARE(f.subpixelPlot()->xAxis->range(), QCPRange(0, 1));
    QCOMPARE(back.count(), handsBack ? 1 : 0);
}

QTEST_MAIN(TestPlot)
#include "tst_plot.moc"
