// Throughput of the receive path: a long stream of the sensor's replies goes
// through the frame scanner and the reply dispatch in chunks of the sizes the
// port delivers. Goal: 225 MB/s for chunks above one byte, a thousand times
// what the fastest baud rate (2 250 000) carries.

#include "link/framescanner.h"
#include "link/pendinglist.h"
#include "tests/link/quietwindow.h"
#include "tests/link/randomreplies.h"

#include <benchmark/benchmark.h>

using namespace olv;
using namespace olv::testing;

namespace {

enum class Mix {
    // While polling: live values, with now and then an acknowledgement of a
    // setting, an optical-axis report, max/min, spot area, software
    // information or a parameter record.
    Polling,
    // Every reply code equally often: mostly the replies that write debug
    // lines, whose formatting then dominates.
    EveryReplyAlike,
};

quint8 replyCode(QRandomGenerator &rng, Mix mix)
{
    if (mix == Mix::EveryReplyAlike)
        return ReplyCodes[rng.bounded(int(ReplyCodes.size()))];
    const int roll = rng.bounded(1000);
    return roll < 980 ? ValueRsp
        : roll < 990  ? AckRsp
        : roll < 995  ? AxisRsp
        : roll < 997  ? MaxminRsp
        : roll < 998  ? SpotRsp
        : roll < 999  ? SwInfoRsp
                      : ParaRsp;
}

// About 1 MiB of Checksum16 replies.
QByteArray replyStream(Mix mix)
{
    QRandomGenerator rng(2250000);
    QByteArray bytes;
    while (bytes.size() < (1 << 20))
        bytes.append(randomReply(rng, replyCode(rng, mix), true));
    return bytes;
}

void receivePath(benchmark::State &state, Mix mix)
{
    // The debug lines are formatted as in the console, then dropped, so the
    // figures do not measure the terminal.
    discardDebugLines();
    const QByteArray bytes = replyStream(mix);
    const QByteArrayView stream(bytes);
    const qsizetype chunk = state.range(0);

    FrameScanner scanner;
    PendingList pending;
    QuietWindow window;
    qint64 frames = 0;
    const FrameScanner::FrameHandler onFrame = [&](const ReceivedFrame &frame) {
        window.dispatchReply(frame, pending);
        ++frames;
    };

    for (auto _ : state) {
        for (qsizetype at = 0; at < stream.size(); at += chunk)
            scanner.receive(stream.sliced(at, std::min(chunk, stream.size() - at)), true, onFrame);
        benchmark::DoNotOptimize(window.mResult);
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(receivePath, polling, Mix::Polling)
    ->Arg(1)->Arg(15)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(receivePath, everyReplyAlike, Mix::EveryReplyAlike)
    ->Arg(1)->Arg(15)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
