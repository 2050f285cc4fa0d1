// The cost of one value reply on the main window, offscreen: from the
// simulated sensor's write on the serial line, through the port, the frame
// scanner and the reply dispatch, to the window having shown the value
// (caption, lamps, display, max/min, trend, log line) and painted it. With
// 1 000 to 1 000 000 trend points behind it and the log box near its 60 000
// lines. Goal: the median at 1 000 000 points at most 1.5 times the one at
// 1 000, and at most 1 ms.
//
// BM_ValueReply's time is the mean per reply until painted. Its counters
// are medians over the replies one by one: shown_us until the window has
// shown the value (its trend replotted and repainted, the log line in),
// painted_us until the window has also painted the rest, in the event-loop
// pass that follows. BM_ValueReply/line sends each reply over the serial
// line, so its figures include the pseudo-terminal and the wake-up of the
// event loop; BM_ValueReply/receive hands the reply's bytes to the receive
// path as the port's read would, which is the console's own cost. The
// window's own polling requests go unanswered; the period timer's port-list
// check runs as in the console.
//
// BM_LogHeap reports the heap that 59 999 replies leave in a fresh window
// (log_mib), nearly all of it the log box's.
//
// Needs the private port list of the port tests (root, or unprivileged user
// namespaces). Run from build/bench/ with --benchmark_counters_tabular=true.

#include "bench/trendbench.h"
#include "link/catalogue.h"
#include "link/frame.h"
#include "link/framescanner.h"
#include "link/pendinglist.h"
#include "tests/console/consolefixture.h"
#include "tests/support/fake_port_list.h"

#include <qcustomplot.h>

#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <utility>
#include <vector>

using namespace olv;

namespace {

constexpr int WarmUpReplies = 100;
constexpr int TimedReplies = 500;
// Lines in the log box when the timed replies begin; they end below the
// 60 000th line, which would clear it.
constexpr int LogLinesAtStart = 59'000;

QByteArray valueReply(double mm)
{
    MeasureResult result;
    result.kind = 5;
    result.value = float(mm);
    return result.toBytes();
}

// The console, open on the simulated sensor, answering nothing but what the
// benchmark sends: its value polling goes unanswered.
struct OpenConsole : ConsoleFixture
{
    OpenConsole()
    {
        sensor.ignoreRequests(INT_MAX, ValueReq);
        if (const QString error = start(); !error.isEmpty())
            qFatal("%s", qPrintable(error));
        if (!openAndSettle())
            qFatal("the console did not open the simulated sensor's port");
        plot = find<QCustomPlot>("lablePlot");
        log = find<QTextEdit>("TdRec");
        QObject::connect(plot, &QCustomPlot::afterReplot, plot, [this] { ++replots; });
    }

    // Hands the window `count` value replies through the scanner and the
    // dispatch, without the line: how the trend gets a million points in
    // seconds. They go in from inside one replot of the trend, during which
    // the replots they ask for are ignored; the enclosing replot then draws
    // the trend once.
    void feed(qsizetype count)
    {
        QObject::connect(
            plot, &QCustomPlot::beforeReplot, plot,
            [this, count] {
                FrameScanner scanner;
                PendingList pending;
                const FrameScanner::FrameHandler dispatch = [this, &pending](const ReceivedFrame &frame) {
                    window->dispatchReply(frame, pending);
                };
                constexpr qsizetype RepliesPerChunk = 1000;
                QByteArray chunk;
                for (qsizetype done = 0; done < count;) {
                    chunk.clear();
                    for (qsizetype i = 0; i < RepliesPerChunk && done < count; ++i, ++done)
                        chunk += frame::buildReply(quint16(done), char(ValueRsp) + valueReply(values.next()), true);
                    scanner.receive(chunk, true, dispatch);
                }
            },
            Qt::SingleShotConnection);
        plot->replot();
    }

    // One reply over the line. Returns the seconds until the window had
    // shown it (the event-loop pass that read it has returned) and until it
    // had also painted it (the next pass).
    std::pair<double, double> reply()
    {
        using Clock = std::chrono::steady_clock;
        const int before = replots;
        const Clock::time_point start = Clock::now();
        sensor.send(ValueRsp, valueReply(values.next()), true);
        while (replots == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const Clock::time_point shown = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point painted = Clock::now();
        return {std::chrono::duration<double>(shown - start).count(),
                std::chrono::duration<double>(painted - start).count()};
    }

    // One reply handed to the receive path as the port's read would hand it,
    // without the line: the console's own cost. Returns the seconds until
    // the window had shown it and until it had also painted it.
    std::pair<double, double> replyThroughReceivePath()
    {
        using Clock = std::chrono::steady_clock;
        const QByteArray bytes = frame::buildReply(seq++, char(ValueRsp) + valueReply(values.next()), true);
        const Clock::time_point start = Clock::now();
        scanner.receive(bytes, true, [this](const ReceivedFrame &frame) { window->dispatchReply(frame, pending); });
        const Clock::time_point shown = Clock::now();
        QCoreApplication::processEvents();
        const Clock::time_point painted = Clock::now();
        return {std::chrono::duration<double>(shown - start).count(),
                std::chrono::duration<double>(painted - start).count()};
    }

    FrameScanner scanner;
    PendingList pending;
    quint16 seq = 0;
    bench::MeasuredValues values;
    QCustomPlot *plot = nullptr;
    QTextEdit *log = nullptr;
    int replots = 0;
};

double median(std::vector<double> &seconds)
{
    std::nth_element(seconds.begin(), seconds.begin() + qsizetype(seconds.size() / 2), seconds.end());
    return seconds[seconds.size() / 2];
}

template<bool OverTheLine>
void BM_ValueReply(benchmark::State &state)
{
    OpenConsole console;
    console.feed(state.range(0));
    const QStringList earlier(LogLinesAtStart - WarmUpReplies, QStringLiteral("2024.03.05 14:07:09.512 12.0010"));
    console.log->setPlainText(earlier.join(u'\n') + u'\n');
    console.log->moveCursor(QTextCursor::End);
    const auto reply = [&console] {
        if constexpr (OverTheLine)
            return console.reply();
        else
            return console.replyThroughReceivePath();
    };
    for (int i = 0; i < WarmUpReplies; ++i)
        reply();

    std::vector<double> shown;
    std::vector<double> painted;
    shown.reserve(TimedReplies);
    painted.reserve(TimedReplies);
    for (auto _ : state) {
        const auto [untilShown, untilPainted] = reply();
        state.SetIterationTime(untilPainted);
        shown.push_back(untilShown);
        painted.push_back(untilPainted);
    }
    state.counters["shown_us"] = median(shown) * 1e6;
    state.counters["painted_us"] = median(painted) * 1e6;
    state.counters["log_lines"] = double(console.log->document()->blockCount() - 1);
}

// The heap a full log box takes: 59 999 value replies into a fresh window.
void BM_LogHeap(benchmark::State &state)
{
    for (auto _ : state) {
        OpenConsole console;
        QCoreApplication::processEvents();
        const std::size_t before = bench::heapInUse();
        console.feed(59'999);
        QCoreApplication::processEvents();
        state.counters["log_mib"] = double(bench::heapInUse() - before) / (1024.0 * 1024.0);
    }
}

} // namespace

// Both ways of handing the window its replies, at the same trend lengths.
static void valueReplySizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("trend")
        ->Arg(1'000)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Iterations(TimedReplies)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK_TEMPLATE(BM_ValueReply, true)->Name("BM_ValueReply/line")->Apply(valueReplySizes);
BENCHMARK_TEMPLATE(BM_ValueReply, false)->Name("BM_ValueReply/receive")->Apply(valueReplySizes);
BENCHMARK(BM_LogHeap)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Before any thread: the simulated sensor's port must be in the port
    // list, or the console closes it at its first period tick.
    if (int exitCode = 0; !test::enterPrivatePortList(&exitCode)) {
        std::fprintf(stderr, "bm_results needs the private port list of the port tests\n");
        return exitCode;
    }
    return bench::runWithWidgets(argc, argv);
}
