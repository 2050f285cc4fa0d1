#include "tests/waveform/trendshapes.h"
#include "waveform/trendseries.h"

#include <qcustomplot.h>

#include <QtTest>

#include <cmath>
#include <map>
#include <numeric>

using namespace olv;

namespace {

// A trend plot as both windows keep one: a QCustomPlot with graph 0 fed by a
// TrendSeries, updated after each value with x from 0 to the count of values.
struct TrendPlot
{
    explicit TrendPlot(double firstKey, QSize size = {400, 300})
        : series(firstKey)
    {
        plot.resize(size);
        plot.show(); // lays the plot out at its size
        series.attach(plot.addGraph());
    }

    void appendAll(const QList<double> &values)
    {
        for (double v : values)
            series.append(v);
    }

    void update()
    {
        plot.xAxis->setRange(0, double(series.size()));
        const TrendHistory::Extremes e = series.history().extremes(0, series.size());
        if (e.minAt >= 0)
            plot.yAxis->setRange(series.at(e.minAt) - 0.1, series.at(e.maxAt) + 0.1);
        plot.replot(QCustomPlot::rpRefreshHint);
    }

    QCPGraphDataContainer &display() { return *plot.graph(0)->data(); }

    QCustomPlot plot;
    TrendSeries series;
};

struct Span
{
    double min = qInf();
    double max = -qInf();
    qsizetype first = -1;
    qsizetype last = -1;
    void widen(qsizetype index, double v)
    {
        min = std::min(min, v);
        max = std::max(max, v);
        if (first < 0)
            first = index;
        last = index;
    }
};

// What the graph was handed, against the whole history: every point is a
// value of the history at its own key, in the order the values came; every
// pixel column of the visible range spans exactly the history's lowest to
// highest value in it and holds its first and last value, so that the curve
// passes from column to column as the history does; the values just outside
// the view are there for the curve to run on to the edges; and the series is
// bounded by the width.
void verifyDisplay(TrendPlot &trend)
{
    const QCPAxis *x = trend.plot.xAxis;
    const QCPRange visible = x->range();
    const TrendSeries &series = trend.series;
    const auto columnOf = [&](double key) { return int(std::floor(x->coordToPixel(key))); };

    std::map<int, Span> truth;
    qsizetype firstVisible = -1, lastVisible = -1;
    for (qsizetype i = 0; i < series.size(); ++i) {
        if (!visible.contains(series.keyAt(i)))
            continue;
        truth[columnOf(series.keyAt(i))].widen(i, series.at(i));
        if (firstVisible < 0)
            firstVisible = i;
        lastVisible = i;
    }

    std::map<int, Span> drawn;
    QSet<qsizetype> shown;
    double previousKey = -qInf();
    for (const QCPGraphData &point : trend.display()) {
        QVERIFY2(point.key > previousKey, "points out of order");
        previousKey = point.key;
        const double index = point.key - series.firstKey();
        QVERIFY2(index == std::floor(index) && index >= 0 && index < double(series.size()),
                 qPrintable(QStringLiteral("key %1 is no key of the history").arg(point.key)));
        QCOMPARE(point.value, series.at(qsizetype(index)));
        shown.insert(qsizetype(index));
        if (visible.contains(point.key))
            drawn[columnOf(point.key)].widen(qsizetype(index), point.value);
    }

    QCOMPARE(drawn.size(), truth.size());
    for (const auto &[column, span] : truth) {
        const QByteArray where = QByteArray::number(column);
        QVERIFY2(drawn.count(column), where);
        QVERIFY2(drawn.at(column).min == span.min, where);
        QVERIFY2(drawn.at(column).max == span.max, where);
        QVERIFY2(drawn.at(column).first == span.first, where);
        QVERIFY2(drawn.at(column).last == span.last, where);
    }

    // The neighbours of the view, or of the empty gap the view shows.
    const qsizetype before = firstVisible >= 0 ? firstVisible - 1
                                               : qsizetype(std::ceil(visible.lower - series.firstKey())) - 1;
    const qsizetype after = lastVisible >= 0 ? lastVisible + 1
                                             : qsizetype(std::floor(visible.upper - series.firstKey())) + 1;
    if (before >= 0 && before < series.size())
        QVERIFY2(shown.contains(before), "no value before the view");
    if (after >= 0 && after < series.size())
        QVERIFY2(shown.contains(after), "no value after the view");

    const int width = trend.plot.xAxis->axisRect()->width();
    QVERIFY2(trend.display().size() <= 4 * (width + 1) + 2,
             qPrintable(QStringLiteral("%1 points for %2 pixels").arg(trend.display().size()).arg(width)));
}

// A graph that notes what it is drawing.
class ProbeGraph : public QCPGraph
{
public:
    using QCPGraph::QCPGraph;
    int drawnPoints = -1;
    double drawnLastKey = qQNaN();

protected:
    void draw(QCPPainter *painter) override
    {
        drawnPoints = data()->size();
        drawnLastKey = data()->isEmpty() ? qQNaN() : (data()->constEnd() - 1)->key;
        QCPGraph::draw(painter);
    }
};

} // namespace

class TestTrendSeries : public QObject
{
    Q_OBJECT

private slots:
    void holdsEachColumnsEndsAndExtremes_data();
    void holdsEachColumnsEndsAndExtremes();
    void drawsWhatTheWholeHistoryDraws_data();
    void drawsWhatTheWholeHistoryDraws();
    void growsOneValueAtATime_data();
    void growsOneValueAtATime();
    void followsResize();
    void followsZoomAndDrag_data();
    void followsZoomAndDrag();
    void manyZooms();
    void clearKeepsTheCurveUntilTheNextValue();
    void drawnInTheSameReplot();
    void outlivesItsGraph();
};

void TestTrendSeries::holdsEachColumnsEndsAndExtremes_data()
{
    QTest::addColumn<double>("firstKey");
    QTest::addColumn<QList<double>>("values");

    for (double firstKey : {0.0, 1.0}) {
        const QByteArray keys = firstKey == 0.0 ? " from key 0" : " from key 1";
        QTest::newRow("empty" + keys) << firstKey << QList<double>{};
        QTest::newRow("single value" + keys) << firstKey << QList<double>{2.5};
        // Positions that are not a number leave a gap, as in the whole history.
        QList<double> gap = trendShape("noise", 5000);
        std::fill(gap.begin() + 2000, gap.begin() + 3000, qQNaN());
        QTest::newRow("gap of NaN" + keys) << firstKey << gap;
        for (const TrendShape &shape : trendShapes()) {
            // Below the plot's width, about its width and far above it.
            for (qsizetype n : {50, 399, 5000, 300'000})
                QTest::addRow("%s, %lld values%s", shape.name, qlonglong(n), keys.constData())
                    << firstKey << shape.make(n);
        }
    }
}

void TestTrendSeries::holdsEachColumnsEndsAndExtremes()
{
    QFETCH(double, firstKey);
    QFETCH(QList<double>, values);

    TrendPlot trend(firstKey);
    trend.appendAll(values);
    trend.update();
    QCOMPARE(trend.series.size(), values.size());
    verifyDisplay(trend);
    if (values.size() <= trend.plot.xAxis->axisRect()->width()) // a value per column at most: all drawn
        QCOMPARE(trend.display().size(), values.size());
}

void TestTrendSeries::drawsWhatTheWholeHistoryDraws_data()
{
    QTest::addColumn<QList<double>>("values");
    // On a ramp QCustomPlot's own sampling of the whole history bends the
    // line slightly differently; no less true, but not pixel for pixel.
    for (const char *shape : {"noise", "spikes", "steps"})
        QTest::newRow(shape) << trendShape(shape, 100'000);
}

// The picture, pixel for pixel, against a graph handed the whole history.
void TestTrendSeries::drawsWhatTheWholeHistoryDraws()
{
    QFETCH(QList<double>, values);

    TrendPlot trend(0.0);
    trend.appendAll(values);
    trend.update();

    QCustomPlot whole;
    whole.resize(trend.plot.size());
    whole.show();
    QVector<double> keys(values.size());
    std::iota(keys.begin(), keys.end(), 0.0);
    whole.addGraph()->setData(keys, values);
    whole.xAxis->setRange(trend.plot.xAxis->range());
    whole.yAxis->setRange(trend.plot.yAxis->range());
    whole.replot();

    const QSize size = trend.plot.size();
    QVERIFY(trend.plot.toPixmap(size.width(), size.height()).toImage()
            == whole.toPixmap(size.width(), size.height()).toImage());
}

void TestTrendSeries::growsOneValueAtATime_data()
{
    QTest::addColumn<double>("firstKey");
    QTest::addColumn<QList<double>>("values");
    QTest::newRow("spikes from key 0") << 0.0 << trendShape("spikes", 2000);
    QTest::newRow("rising ramp from key 1") << 1.0 << trendShape("rising ramp", 2000);
    QTest::newRow("falling ramp from key 0") << 0.0 << trendShape("falling ramp", 2000);
}

// The way both windows use it: one value, one update, and so on, each display
// built on the last one's columns.
void TestTrendSeries::growsOneValueAtATime()
{
    QFETCH(double, firstKey);
    QFETCH(QList<double>, values);

    TrendPlot trend(firstKey);
    for (double v : values) {
        trend.series.append(v);
        trend.update();
        verifyDisplay(trend);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestTrendSeries::followsResize()
{
    TrendPlot trend(0.0);
    trend.appendAll(trendShape("spikes", 100'000));
    trend.update();
    verifyDisplay(trend);
    const int narrow = trend.display().size();

    trend.plot.resize(1600, 300);
    trend.plot.replot();
    verifyDisplay(trend);
    QVERIFY(trend.display().size() > narrow);

    trend.plot.resize(150, 300);
    trend.plot.replot();
    verifyDisplay(trend);
}

void TestTrendSeries::followsZoomAndDrag_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");

    QTest::newRow("zoomed in below a value per pixel") << 20'000.0 << 20'300.0;
    QTest::newRow("zoomed in, fractional edges") << 20'000.4 << 21'999.6;
    QTest::newRow("zoomed in, many values per pixel") << 10'000.0 << 60'000.0;
    QTest::newRow("dragged past the newest value") << 90'000.0 << 190'000.0;
    QTest::newRow("dragged before the oldest value") << -5'000.0 << 500.0;
    QTest::newRow("all after the history") << 150'000.0 << 160'000.0;
    QTest::newRow("all before the history") << -900.0 << -10.0;
    QTest::newRow("zoomed out far") << -1e12 << 1e12;
    QTest::newRow("between two keys") << 500.2 << 500.8;
}

void TestTrendSeries::followsZoomAndDrag()
{
    QFETCH(double, lower);
    QFETCH(double, upper);

    TrendPlot trend(1.0);
    trend.appendAll(trendShape("noise", 100'000));
    trend.update();
    // What the plot's drag and zoom interactions do to the key axis.
    trend.plot.xAxis->setRange(lower, upper);
    trend.plot.replot(QCustomPlot::rpQueuedRefresh);
    verifyDisplay(trend);
}

// Column edges right on a key, and anywhere between two keys: where rounding
// decides which column a value falls in.
void TestTrendSeries::manyZooms()
{
    TrendPlot trend(1.0, {437, 300});
    // On a ramp every column ends on its maximum, so a value counted in the
    // wrong column shows at once.
    trend.appendAll(trendShape("rising ramp", 30'000));
    trend.update();
    const int width = trend.plot.xAxis->axisRect()->width();
    std::mt19937 random(5);
    std::uniform_real_distribution<double> key(-100.0, 31'000.0);
    for (int i = 0; i < 350; ++i) {
        double lower = key(random), upper = key(random);
        if (i < 50) { // a whole number of keys per pixel: column edges right on keys
            lower = std::floor(lower);
            upper = lower + (i % 25 + 1) * width;
        } else if (lower > upper)
            std::swap(lower, upper);
        trend.plot.xAxis->setRange(lower, upper);
        trend.plot.replot();
        verifyDisplay(trend);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestTrendSeries::clearKeepsTheCurveUntilTheNextValue()
{
    TrendPlot trend(0.0);
    trend.appendAll(trendShape("noise", 10'000));
    trend.update();
    const QList<QCPGraphData> before(trend.display().constBegin(), trend.display().constEnd());
    QVERIFY(!before.isEmpty());

    trend.series.clear();
    QCOMPARE(trend.series.size(), 0);
    trend.plot.resize(700, 300); // a replot of its own, not a new value
    trend.plot.replot();
    const QList<QCPGraphData> kept(trend.display().constBegin(), trend.display().constEnd());
    QCOMPARE(kept.size(), before.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept[i].key, before[i].key);
        QCOMPARE(kept[i].value, before[i].value);
    }

    trend.series.append(7.25);
    trend.update();
    QCOMPARE(trend.plot.xAxis->range(), QCPRange(0, 1));
    QCOMPARE(trend.display().size(), 1);
    QCOMPARE(trend.display().constBegin()->key, 0.0);
    QCOMPARE(trend.display().constBegin()->value, 7.25);

    // Nothing of the old history may show through in a new one.
    trend.series.clear();
    trend.appendAll(trendShape("rising ramp", 10'000));
    trend.update();
    verifyDisplay(trend);
}

void TestTrendSeries::drawnInTheSameReplot()
{
    QCustomPlot plot;
    plot.resize(400, 300);
    plot.show();
    auto *graph = new ProbeGraph(plot.xAxis, plot.yAxis);
    TrendSeries series(1.0);
    series.attach(graph);
    graph->setData({1, 2}, {100, 200}); // replaced by the series

    const QList<double> values = trendShape("spikes", 50'000);
    for (double v : values)
        series.append(v);
    plot.xAxis->setRange(0, double(series.size()));
    plot.replot(QCustomPlot::rpRefreshHint);

    QCOMPARE(graph->drawnPoints, graph->data()->size());
    QVERIFY(graph->drawnPoints > 0 && graph->drawnPoints <= 4 * (plot.xAxis->axisRect()->width() + 1) + 2);
    QCOMPARE(graph->drawnLastKey, series.keyAt(series.size() - 1));
}

void TestTrendSeries::outlivesItsGraph()
{
    TrendPlot trend(0.0);
    trend.appendAll({1.0, 2.0, 3.0});
    trend.update();
    trend.plot.removeGraph(0);
    QCOMPARE(trend.series.graph(), nullptr);
    trend.series.append(4.0);
    trend.plot.replot();

    trend.series.attach(trend.plot.addGraph());
    trend.update();
    QCOMPARE(trend.plot.graphCount(), 1);
    verifyDisplay(trend);
    QCOMPARE(trend.display().size(), 4);
}

QTEST_MAIN(TestTrendSeries)
#include "tst_trendseries.moc"
