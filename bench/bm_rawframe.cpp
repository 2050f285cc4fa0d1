// One accepted raw frame of 2 548 samples end to end, as the console takes
// it: the reader assembles it from the chunks the port delivers, the
// waveform window shows its value, its sub-pixel position and its profile
// (with the spot-area analysis) and paints, and the product files keep it,
// here in a temporary folder. With 0 and with 10 000 frames of history in
// the window's trends, offscreen.
//
// Goal: at most 5 ms a frame at 10 000, at most 1.5 times the cost at 0, and
// no heap growth beyond the histories: heap_bytes_per_frame (while frames
// come, once the window has warmed up) against history_bytes_per_frame (what
// a frame's value and position add to the two trends, measured while the
// history is filled).
// Run from build/bench/ with --benchmark_counters_tabular=true.

#include "bench/trendbench.h"
#include "link/productfiles.h"
#include "link/rawframe.h"
#include "tests/link/quietwindow.h"
#include "waveform/plot.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using olv::bench::heapInUse;

namespace {

constexpr int Samples = 2548;
// What one read of the port delivers at most.
constexpr qsizetype PortChunk = 4096;

// A spot lit from pixel 167 to 2347, with a little noise on it.
QByteArray sensorFrame()
{
    QList<qint16> samples(Samples);
    for (int pixel = 0; pixel < Samples; ++pixel) {
        const bool lit = pixel >= 167 && pixel <= 2347;
        samples[pixel] = qint16((lit ? 3400 : 120) + int(40.0 * std::sin(pixel * 0.37)));
    }
    return olv::buildRawFrame(12345, 1210.5f, samples);
}

void BM_AcceptedRawFrame(benchmark::State &state)
{
    olv::testing::discardDebugLines();
    const qsizetype history = qsizetype(state.range(0));
    QTemporaryDir programDir;
    const QString folder = programDir.filePath(QStringLiteral("Product data"));

    auto window = std::make_unique<Plot>();
    window->show();
    QCoreApplication::processEvents();
    olv::bench::MeasuredValues values;
    const std::size_t beforeHistory = heapInUse();
    for (qsizetype i = 0; i < history; ++i) {
        window->showMeasuredValue(float(values.next()));
        window->showSubpixel(float(1200.0 + values.next()));
    }
    QCoreApplication::processEvents();
    if (history > 0)
        state.counters["history_bytes_per_frame"] = double(heapInUse() - beforeHistory) / double(history);

    const QByteArray bytes = sensorFrame();
    olv::RawFrameReader reader;
    const auto oneFrame = [&] {
        reader.armHeadSearch();
        for (qsizetype at = 0; at < bytes.size(); at += PortChunk) {
            const olv::RawFrameReader::Intake intake =
                reader.receive(QByteArrayView(bytes).sliced(at, std::min(PortChunk, bytes.size() - at)));
            for (const olv::RawFrame &frame : intake.frames) {
                window->showMeasuredValue(frame.measureValue);
                window->showSubpixel(frame.subpixelPosition);
                const QString stamp = olv::productStamp(QDateTime::currentDateTime());
                olv::ensureProductDir(folder);
                olv::appendFrameFile(QStringLiteral("%1/%2.txt").arg(folder, stamp), frame);
                olv::appendSubpixelLine(folder + QStringLiteral("/subpixel.txt"), stamp, frame.subpixelPosition);
                window->showRawData(frame.rawSamples, true);
            }
        }
        QCoreApplication::processEvents(); // paint
    };

    // The plots build their graphs and paint buffers, the window its
    // backing store, within the first frames.
    for (int i = 0; i < 100; ++i)
        oneFrame();
    // The heap's growth over the second half of the frames: by then what a
    // window allocates once is there, and only the histories should grow.
    const benchmark::IterationCount half = state.max_iterations / 2;
    benchmark::IterationCount done = 0;
    std::size_t atHalf = 0;
    for (auto _ : state) {
        oneFrame();
        if (++done == half)
            atHalf = heapInUse();
    }
    if (done > half && half > 0)
        state.counters["heap_bytes_per_frame"] = (double(heapInUse()) - double(atHalf)) / double(done - half);
}

} // namespace

BENCHMARK(BM_AcceptedRawFrame)->ArgName("history")->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return olv::bench::runWithWidgets(argc, argv);
}
