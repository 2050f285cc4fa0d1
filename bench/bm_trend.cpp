// The cost of one trend update as the waveform window makes it for each
// measured value: append, running max/min, the plot's fixed setup, ranges
// x 0..n and y from the max/min, and the replot, offscreen; and the memory a
// history takes. Run from build/bench/ with --benchmark_counters_tabular=true.

#include "bench/trendbench.h"
#include "waveform/trendseries.h"

#include <qcustomplot.h>

#include <memory>

using olv::TrendSeries;
using olv::bench::MeasuredValues;
using olv::bench::heapInUse;

namespace {

// One of the waveform window's trend plots with its running statistics,
// updated through a TrendSeries or, for comparison, the way the trend was
// drawn before it: the whole history and a rebuilt key list handed to the
// graph on every update.
class ValueTrend
{
public:
    enum Feed { Series, WholeHistory };

    ValueTrend(Feed feed, int width, MeasuredValues::Kind signal)
        : mFeed(feed)
        , mMeasured(signal)
        , mSeries(0.0)
    {
        mPlot.resize(width, 300);
        mPlot.show();
        QCPGraph *graph = mPlot.addGraph();
        if (feed == Series)
            mSeries.attach(graph);
    }

    void fill(qsizetype count)
    {
        mSeries.clear();
        mValues.clear();
        mMax = -15.0;
        mMin = 15.0;
        for (qsizetype i = 0; i < count; ++i)
            record(mMeasured.next());
    }

    void update()
    {
        record(mMeasured.next());
        QCPGraph *graph = mPlot.graph(0);
        graph->setPen(QColor(Qt::red));
        graph->setName(QStringLiteral("波形"));
        mPlot.xAxis->setLabel(QStringLiteral("时间"));
        mPlot.yAxis->setLabel(QStringLiteral("测量值"));
        mPlot.yAxis->setTickLabels(true);
        mPlot.yAxis->setTickLabelSide(QCPAxis::lsInside);
        mPlot.xAxis->setRange(0, double(size()));
        mPlot.yAxis->setRange(mMin - 0.1, mMax + 0.1);
        if (mFeed == WholeHistory) {
            QVector<double> keys(mValues.size());
            for (qsizetype i = 0; i < keys.size(); ++i)
                keys[i] = double(i);
            graph->setData(keys, mValues);
        }
        mPlot.replot(QCustomPlot::rpRefreshHint);
    }

    qsizetype size() const { return mFeed == Series ? mSeries.size() : mValues.size(); }

private:
    void record(double value)
    {
        if (mFeed == Series)
            mSeries.append(value);
        else
            mValues.append(value);
        mMax = std::max(mMax, value);
        mMin = std::min(mMin, value);
    }

    const Feed mFeed;
    MeasuredValues mMeasured;
    QCustomPlot mPlot;
    TrendSeries mSeries;
    QVector<double> mValues;
    double mMax = -15.0;
    double mMin = 15.0;
};

// Updates with the history held between `history` values and a tenth more.
void runUpdates(benchmark::State &state, ValueTrend::Feed feed)
{
    const qsizetype history = qsizetype(state.range(0));
    ValueTrend trend(feed, int(state.range(1)), MeasuredValues::Kind(state.range(2)));
    trend.fill(history);
    trend.update();
    const qsizetype refillAt = history + std::max<qsizetype>(history / 10, 100);
    for (auto _ : state) {
        if (trend.size() >= refillAt) {
            state.PauseTiming();
            trend.fill(history);
            state.ResumeTiming();
        }
        trend.update();
    }
}

void BM_TrendUpdate(benchmark::State &state)
{
    runUpdates(state, ValueTrend::Series);
}

void BM_WholeHistoryUpdate(benchmark::State &state)
{
    runUpdates(state, ValueTrend::WholeHistory);
}

// The one update whose append takes the history past a power of two, where
// a structure that rebuilds or copies itself to grow would show a spike. The
// updates before it run untimed, so that it meets the warm caches of a trend
// that grew one value at a time rather than those of a bulk fill.
void BM_TrendUpdatePastPowerOfTwo(benchmark::State &state)
{
    const qsizetype powerOfTwo = qsizetype(1) << state.range(0);
    const int warmUpdates = 50;
    ValueTrend trend(ValueTrend::Series, int(state.range(1)), MeasuredValues::Sensor);
    for (auto _ : state) {
        state.PauseTiming();
        trend.fill(powerOfTwo - warmUpdates - 1);
        for (int i = 0; i < warmUpdates; ++i)
            trend.update();
        state.ResumeTiming();
        trend.update();
    }
}

// Heap taken by a history of state.range(0) values, everything included.
void BM_HistoryMemory(benchmark::State &state)
{
    const qsizetype count = qsizetype(state.range(0));
    MeasuredValues values;
    double bytesPerValue = 0.0;
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto series = std::make_unique<TrendSeries>(0.0);
        for (qsizetype i = 0; i < count; ++i)
            series->append(values.next());
        bytesPerValue = double(heapInUse() - before) / double(count);
        benchmark::DoNotOptimize(series.get());
    }
    state.counters["bytes_per_value"] = bytesPerValue;
}

} // namespace

// history, plot width in pixels (the waveform window's trends are about 400
// wide at its default size), signal (0 sensor-like, 1 wide noise). At 1600
// pixels a thousand values are fewer than the columns, so they make a simpler
// picture than a million do: the difference there is raster time.
BENCHMARK(BM_TrendUpdate)
    ->ArgNames({"history", "width", "wide"})
    ->Args({1'000, 400, 0})
    ->Args({100'000, 400, 0})
    ->Args({1'000'000, 400, 0})
    ->Args({1'000, 1600, 0})
    ->Args({1'000'000, 1600, 0})
    ->Args({1'000, 400, 1})
    ->Args({1'000'000, 400, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_WholeHistoryUpdate)
    ->ArgNames({"history", "width", "wide"})
    ->Args({1'000, 400, 0})
    ->Args({100'000, 400, 0})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_TrendUpdatePastPowerOfTwo)
    ->ArgNames({"log2", "width"})
    ->Args({20, 400})
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_HistoryMemory)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return olv::bench::runWithWidgets(argc, argv);
}
