#pragma once

// What the trend benchmarks share: the values they feed, the heap they
// measure and a main() that runs them with a widget application, offscreen
// unless QT_QPA_PLATFORM says otherwise.

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <random>

namespace olv::bench {

// Measured values as the sensor delivers them: whole micrometres, a couple
// of micrometres of noise and a slow wander, so that the curve keeps to a
// thin band of the plot's height however many values it holds. With Wide,
// Gaussian noise of 30 um instead, which fills half the height at a million
// values: that picture takes more ink, hence more raster time, whatever draws it.
class MeasuredValues
{
public:
    enum Kind { Sensor, Wide };
    explicit MeasuredValues(Kind kind = Sensor) : mKind(kind) {}

    double next()
    {
        ++mCount;
        if (mKind == Wide)
            return 12.0 + mWide(mRandom);
        const double wander = 5.0 * std::sin(double(mCount) * 1e-4);
        return std::round(12'000.0 + wander + mSensor(mRandom)) / 1000.0;
    }

private:
    Kind mKind;
    std::mt19937 mRandom{42};
    std::normal_distribution<double> mSensor{0.0, 1.5};
    std::normal_distribution<double> mWide{0.0, 0.03};
    qint64 mCount = 0;
};

// Bytes of heap in use, the large mapped blocks included.
inline std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

inline int runWithWidgets(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace olv::bench
