// The cost of one showMeasuredValue of the waveform window, as the raw-frame
// reader calls it for every frame, with 1 000 to 1 000 000 values of history
// behind it, offscreen; and the heap the window takes per value of history
// (heap_bytes_per_value) and empty (empty_window_kib).
// Run from build/bench/ with --benchmark_counters_tabular=true.

#include "bench/trendbench.h"
#include "waveform/plot.h"

#include <qcustomplot.h>

#include <memory>

using olv::bench::heapInUse;

namespace {

// A shown waveform window whose value trend already holds `history` values,
// all fed through showMeasuredValue. Drawing each of them would take minutes
// at a million, so they are fed from inside one replot of the value plot,
// where the plot ignores the replots they ask for: the history, the
// statistics, the labels and the axes end up as after `history` frames, and
// the enclosing replot then draws the trend once from the whole history.
struct FilledWindow
{
    explicit FilledWindow(qsizetype history)
    {
        const std::size_t before = heapInUse();
        window = std::make_unique<Plot>();
        window->show();
        QCoreApplication::processEvents();
        const std::size_t empty = heapInUse();

        auto *valuePlot = window->findChild<QCustomPlot *>("Value");
        QObject::connect(
            valuePlot, &QCustomPlot::beforeReplot, window.get(),
            [&] {
                for (qsizetype i = 0; i < history; ++i)
                    window->showMeasuredValue(float(values.next()));
            },
            Qt::SingleShotConnection);
        valuePlot->replot();
        bytesPerValue = double(heapInUse() - empty) / double(history);
        windowBytes = double(empty - before);
    }

    olv::bench::MeasuredValues values;
    std::unique_ptr<Plot> window;
    double bytesPerValue = 0.0;
    double windowBytes = 0.0;
};

void BM_ShowMeasuredValue(benchmark::State &state)
{
    const qsizetype history = qsizetype(state.range(0));
    FilledWindow f(history);
    for (auto _ : state)
        f.window->showMeasuredValue(float(f.values.next()));
    state.counters["heap_bytes_per_value"] = f.bytesPerValue;
    state.counters["empty_window_kib"] = f.windowBytes / 1024.0;
}

} // namespace

BENCHMARK(BM_ShowMeasuredValue)
    ->ArgName("history")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    return olv::bench::runWithWidgets(argc, argv);
}
