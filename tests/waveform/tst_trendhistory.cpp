/*
 * Checks TrendHistory::extremes(first, last) against a plain value-by-value walk over the same
 * half-open stretch [first, last). It covers every stretch of short histories as they grow, random
 * stretches of long ones, values that are NaN or infinite, and a history that is cleared and
 * filled again. Since the two sides may pick different positions when values tie, the comparison
 * is made on the values found at those positions.
 */
#include "tests/waveform/trendshapes.h"
#include "waveform/trendhistory.h"

#include <QtTest>

#include <cmath>
#include <random>

using namespace olv;

namespace {

// Positions of −1 mean the stretch held no number; min and max only count once a position is set.
struct Expected
{
    qsizetype minAt = -1;
    qsizetype maxAt = -1;
    double min = 0;
    double max = 0;
};

// The stretch walked value by value.
Expected walk(const QList<double> &values, qsizetype first, qsizetype last)
{
    Expected e;
    // The bound last is excluded and NaN is skipped. Strict < and > keep the first position of a
    // tie, which compareStretch does not rely on.
    for (qsizetype i = first; i < last; ++i) {
        const double v = values[i];
        if (std::isnan(v))
            continue;
        if (e.minAt < 0 || v < e.min) {
            e.min = v;
            e.minAt = i;
        }
        if (e.maxAt < 0 || v > e.max) {
            e.max = v;
            e.maxAt = i;
        }
    }
    return e;
}

// Compares values, not positions: with ties any position of the extreme will do.
void compareStretch(const TrendHistory &history, const QList<double> &values, qsizetype first, qsizetype last)
{
    const TrendHistory::Extremes got = history.extremes(first, last);
    const Expected want = walk(values, first, last);
    const QString where = QStringLiteral("stretch %1..%2").arg(first).arg(last);
    // Both sides must agree on whether the stretch holds any number at all; an empty stretch
    // (first == last) must give −1.
    QVERIFY2((got.minAt < 0) == (want.minAt < 0), qPrintable(where));
    if (want.minAt < 0)
        return;
    // Any position reported has to lie inside the stretch itself.
    QVERIFY2(first <= got.minAt && got.minAt < last && first <= got.maxAt && got.maxAt < last, qPrintable(where));
    QVERIFY2(values[got.minAt] == want.min, qPrintable(where));
    QVERIFY2(values[got.maxAt] == want.max, qPrintable(where));
}

TrendHistory historyOf(const QList<double> &values)
{
    TrendHistory history;
    for (double v : values)
        history.append(v);
    return history;
}

} // namespace

class TestTrendHistory : public QObject
{
    Q_OBJECT

private slots:
    void everyStretchOfShortHistories_data();
    void everyStretchOfShortHistories();
    void randomStretchesOfLongHistories_data();
    void randomStretchesOfLongHistories();
    void valuesThatAreNotNumbers();
    void clearStartsAfresh();
};

void TestTrendHistory::everyStretchOfShortHistories_data()
{
    QTest::addColumn<QList<double>>("values");
    // 70 values cross the block edges of the first three pyramid levels.
    for (const TrendShape &shape : trendShapes())
        QTest::newRow(shape.name) << shape.make(70);
}

void TestTrendHistory::everyStretchOfShortHistories()
{
    QFETCH(QList<double>, values);
    // Every history length, so that incomplete blocks at the end are covered too.
    TrendHistory history;
    QList<double> appended;
    for (double v : values) {
        history.append(v);
        appended.append(v);
        QCOMPARE(history.size(), appended.size());
        for (qsizetype first = 0; first <= appended.size(); ++first)
            for (qsizetype last = first; last <= appended.size(); ++last) {
                compareStretch(history, appended, first, last);
                // Stops at the first failing stretch instead of repeating the same failure
                // thousands of times.
                if (QTest::currentTestFailed())
                    return;
            }
    }
}

void TestTrendHistory::randomStretchesOfLongHistories_data()
{
    QTest::addColumn<QList<double>>("values");
    for (const TrendShape &shape : trendShapes())
        QTest::newRow(shape.name) << shape.make(100'003);
}

void TestTrendHistory::randomStretchesOfLongHistories()
{
    QFETCH(QList<double>, values);
    const TrendHistory history = historyOf(values);
    // Seed 7 gives the same stretches on every run. Because the range includes values.size(), a
    // stretch can reach the end, and equal draws give an empty stretch.
    std::mt19937 random(7);
    std::uniform_int_distribution<qsizetype> position(0, values.size());
    for (int i = 0; i < 300; ++i) {
        qsizetype first = position(random), last = position(random);
        if (first > last)
            std::swap(first, last);
        compareStretch(history, values, first, last);
        if (QTest::currentTestFailed())
            return;
    }
    // The whole history is always checked, whatever stretches the draws produced.
    compareStretch(history, values, 0, values.size());
}

void TestTrendHistory::valuesThatAreNotNumbers()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN first in its block must not hide the block's real extremes, and a
    // stretch of NaN alone has none.
    QList<double> values(64, nan);
    // Min is −2 at 40 and max is infinity at 41. The stretch 10..40 excludes index 40, so it holds
    // only NaN; the stretch 0..16 holds only index 9, so min and max both fall there.
    values[9] = 3.0;
    values[40] = -2.0;
    values[41] = std::numeric_limits<double>::infinity();
    const TrendHistory history = historyOf(values);

    const TrendHistory::Extremes whole = history.extremes(0, values.size());
    QCOMPARE(whole.minAt, 40);
    QCOMPARE(whole.maxAt, 41);
    const TrendHistory::Extremes onlyNan = history.extremes(10, 40);
    QCOMPARE(onlyNan.minAt, -1);
    QCOMPARE(onlyNan.maxAt, -1);
    const TrendHistory::Extremes one = history.extremes(0, 16);
    QCOMPARE(one.minAt, 9);
    QCOMPARE(one.maxAt, 9);
}

void TestTrendHistory::clearStartsAfresh()
{
    // Fills the history first, so that values left over after clear would show in the stretches
    // checked below.
    TrendHistory history = historyOf(trendShape("noise", 1000));
    history.clear();
    QCOMPARE(history.size(), 0);
    QCOMPARE(history.extremes(0, 0).minAt, -1);

    // The tied pair 4.0, 4.0 exercises the rule that only values are compared. Every stretch of
    // these ten values is checked after the clear.
    const QList<double> fresh{5.0, -1.0, 4.0, 4.0, 2.0, 7.0, 0.0, 1.0, 3.0, 6.0};
    for (double v : fresh)
        history.append(v);
    for (qsizetype first = 0; first <= fresh.size(); ++first)
        for (qsizetype last = first; last <= fresh.size(); ++last) {
            compareStretch(history, fresh, first, last);
            if (QTest::currentTestFailed())
                return;
        }
}

QTEST_APPLESS_MAIN(TestTrendHistory)
#include "tst_trendhistory.moc"
