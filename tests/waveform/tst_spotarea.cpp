/*
 * Drives a shown Plot with made-up raw frames and checks what one showRawData call leaves behind:
 * the text of two labels, and the diagnostic lines that a DebugLines object collects. The helper
 * profile builds each frame from label positions: the frame is dark, with bright stretches and
 * single overriding samples, all shifted by ProfileStart. Before each labels row, the worked frame
 * is shown first, so rows that leave the verdict alone have a known earlier result to compare
 * against. The init and cleanup functions build and drop a fresh Plot around every data row.
 */
#include "tests/support/debuglines.h"
#include "waveform/plot.h"

#include <QtTest>

#include <QLabel>

namespace {

// Dark lies below the threshold of 3000 and Bright lies above it, so each sample is plainly on one
// side unless a row sets a value on purpose.
constexpr double Dark = 100.0;
constexpr double Bright = 3500.0;
// Where the spot profile begins on the CMOS line; the labels count from it.
constexpr int ProfileStart = 47;

// A stretch of label positions to light up; both ends are included.
struct Lit
{
    int from;
    int to; // inclusive
};

// A raw frame's samples: dark, lit over the given stretches of the spot
// profile, with single samples set apart. Positions are those of the
// labels, pixel minus 47.
QList<double> profile(const QList<Lit> &lit, const QMap<int, double> &at = {}, int profileLength = 2500)
{
    // The frame starts with ProfileStart dark samples, so label position p lands at index p + 47.
    // For example, the stretch {120, 2300} fills indexes 167 through 2347, and the default length
    // gives 2547 samples in all.
    QList<double> samples(ProfileStart + profileLength, Dark);
    for (const Lit &stretch : lit)
        std::fill(samples.begin() + ProfileStart + stretch.from, samples.begin() + ProfileStart + stretch.to + 1, Bright);
    // Single samples are written after the stretches, so they override them; this is how a dark
    // dip or a value exactly at the threshold goes inside a lit stretch.
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        samples[ProfileStart + it.key()] = it.value();
    return samples;
}

} // namespace

// The effective spot-area verdict that the waveform window shows under every
// drawn raw profile, judged against the threshold 3000.
class TestSpotArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void labels_data();
    void labels();
    void debugLines_data();
    void debugLines();

private:
    // Reads the current text of the plot's child QLabel that has this object name.
    QString text(const char *label) const { return mPlot->findChild<QLabel *>(QLatin1String(label))->text(); }

    // Recreated by init for each data row, so no verdict carries over from one row to the next.
    std::unique_ptr<Plot> mPlot;
};

void TestSpotArea::init()
{
    mPlot = std::make_unique<Plot>();
    mPlot->show();
}

void TestSpotArea::cleanup()
{
    mPlot.reset();
}

void TestSpotArea::labels_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("range");

    // This is the verdict for the stretch lit from 120 to 2300, which labels() also shows before
    // every row. Rows expecting it either reproduce that frame or leave the labels untouched.
    const QString workedArea = QStringLiteral("光斑有效区：150-2271   2121");
    const QString workedRange = QStringLiteral("测量范围：14.847，OK ！！！");
    // Builds the failing range text around the given number.
    const auto ng = [](const char *mm) { return QStringLiteral("测量范围：%1,NG----光斑有效区域不够宽！！！").arg(QLatin1String(mm)); };

    QTest::newRow("worked example: lit from 120 to 2300") << profile({{120, 2300}}) << workedArea << workedRange;
    // A frame of 199 samples changes neither label, so the verdict of the frame shown just before
    // it remains.
    QTest::newRow("199 samples: the last verdict stays")
        << QList<double>(199, Bright) << workedArea << workedRange;
    QTest::newRow("200 samples, all dark")
        << QList<double>(200, Dark) << QStringLiteral("光斑有效区：30-0   -30") << ng("-0.21");
    QTest::newRow("all dark: no rise, and no fall either")
        << profile({}) << QStringLiteral("光斑有效区：30-0   -30") << ng("-0.21");
    QTest::newRow("lit from 50, the first window")
        << profile({{50, 2300}}) << QStringLiteral("光斑有效区：80-2271   2191") << QStringLiteral("测量范围：15.337，OK ！！！");
    // Together with the next row, this pins 1247 as the last position where a rise is still found.
    // One position later, the result is the same as for an all-dark frame.
    QTest::newRow("a rise at 1247 is taken")
        << profile({{1247, 2300}}) << QStringLiteral("光斑有效区：1277-2271   994") << ng("6.958");
    QTest::newRow("a rise at 1248 is not")
        << profile({{1248, 2300}}) << QStringLiteral("光斑有效区：30-0   -30") << ng("-0.21");
    QTest::newRow("a fall at 1248 is not taken, the next one is")
        << profile({{120, 1247}}) << QStringLiteral("光斑有效区：150-1219   1069") << ng("7.483");
    QTest::newRow("a fall at 1249 is taken")
        << profile({{120, 1248}}) << QStringLiteral("光斑有效区：150-1219   1069") << ng("7.483");
    QTest::newRow("a dip before 1247 moves the rise behind it")
        << profile({{120, 2300}}, {{500, Dark}}) << QStringLiteral("光斑有效区：531-2271   1740") << ng("12.18");
    QTest::newRow("a sample at the threshold breaks a rising window")
        << profile({{120, 2300}}, {{500, 3000.0}}) << QStringLiteral("光斑有效区：531-2271   1740") << ng("12.18");
    QTest::newRow("dips of one and two samples after 1248 do not end the area")
        << profile({{120, 2300}}, {{1500, Dark}, {1800, Dark}, {1801, Dark}}) << workedArea << workedRange;
    QTest::newRow("a sample at the threshold breaks a falling window")
        << profile({{120, 2300}}, {{2302, 3000.0}}) << QStringLiteral("光斑有效区：150-2273   2123")
        << QStringLiteral("测量范围：14.861，OK ！！！");
    // Together with the next row, this puts the label's width limit between 1879 and 1880.
    QTest::newRow("width 1879 is not wide enough")
        << profile({{120, 2058}}) << QStringLiteral("光斑有效区：150-2029   1879") << ng("13.153");
    QTest::newRow("width 1880 is")
        << profile({{120, 2059}}) << QStringLiteral("光斑有效区：150-2030   1880") << QStringLiteral("测量范围：13.16，OK ！！！");
    // With no fall found, the end reads 0, so the width is 0 − 150 = −150.
    QTest::newRow("no fall: lit to the end")
        << profile({{120, 2499}}) << QStringLiteral("光斑有效区：150-0   -150") << ng("-1.05");
}

void TestSpotArea::labels()
{
    QFETCH(QList<double>, samples);
    QFETCH(QString, area);
    QFETCH(QString, range);

    // Shows the worked frame first, so that rows which leave the labels alone still have a known
    // verdict to compare.
    mPlot->showRawData(profile({{120, 2300}}), true);
    mPlot->showRawData(samples, true);
    QCOMPARE(text("label_Effective_spot_area"), area);
    QCOMPARE(text("label_measuring_range"), range);
}

// The diagnostic lines: where the first pixel above 800 lies, and a verdict
// for a spot centred between 1030 and 1270, whose width is judged against
// 1876 here and against 1879 by the label.
void TestSpotArea::debugLines_data()
{
    QTest::addColumn<QList<double>>("samples");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("first lit pixel beyond the profile's start, wide spot")
        << profile({{120, 2300}})
        << QStringList{"****************************** 167   3500 ***************",
                       "################# offset  167   3500 ##################", "--------OK--------"};
    QTest::newRow("first lit pixel is the profile's first, centre outside")
        << profile({}, {{0, 900.0}}) << QStringList{"****************************** 47   900 ***************"};
    // A value of 801 at position 0 (index 47) is the first one above 800, so it is reported ahead
    // of the lit stretch at 167.
    QTest::newRow("width 1879: wide enough here, not for the label")
        << profile({{120, 2058}}, {{0, 801.0}})
        << QStringList{"****************************** 47   801 ***************", "--------OK--------"};
    QTest::newRow("width 1876: small")
        << profile({{120, 2055}}, {{0, 900.0}})
        << QStringList{"****************************** 47   900 ***************", "---------small---------"};
    // Exactly 800 is not above 800, so no line is written at all.
    QTest::newRow("nothing above 800") << profile({}, {{5, 800.0}}) << QStringList{};
    QTest::newRow("199 samples: nothing at all") << QList<double>(199, Bright) << QStringList{};
}

void TestSpotArea::debugLines()
{
    QFETCH(QList<double>, samples);
    QFETCH(QStringList, lines);

    // Created just before the call, so the lines compared are the ones written during this single
    // showRawData.
    const DebugLines written;
    mPlot->showRawData(samples, true);
    QCOMPARE(written.lines(), lines);
}

QTEST_MAIN(TestSpotArea)
#include "tst_spotarea.moc"
