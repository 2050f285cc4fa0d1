#pragma once

#include <QAbstractEventDispatcher>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QThread>

#include <sys/resource.h>
#include <time.h>

// How often the GUI thread's event loop woke over a stretch of wall time,
// and how often the thread went to sleep meanwhile. The console's whole work
// runs on that thread, so a busy wait or a spinning port shows here.
//
// An event loop that sleeps between its timers and notifiers wakes for each
// of them, a few times in 10 ms, and sleeps again after one or two passes.
// A loop that never lets go hardly sleeps: a spin on processEvents wakes
// hundreds of times a ms; a timer of 0 ms whose every pass is dear (a look
// at the port list, say) wakes only a few times a ms, but 70 times or more
// for each sleep. Both counts are structure: a stall of the host only makes
// the stretch longer, and takes the thread off its processor without its
// asking, which is no sleep. CPU time and run delay follow the machine, by
// as much as half of a short stretch on a shared host, so they only go in
// the description.
class EventLoopWakes
{
public:
    // An idle loop wakes well under once a ms, a spin hundreds of times even
    // on a quarter of a core in a sanitizer build.
    static constexpr qint64 IdleWakesPerMs = 10;
    // An idle loop sleeps again after at most 3 wakes, a loop that never
    // lets go after 70 or more (a dear pass in a sanitizer build).
    static constexpr qint64 IdleWakesPerSleep = 10;

    // Starts the stretch now; stop() ends it. GUI thread only.
    void start()
    {
        mStart = Reading::now();
        mEnd = mStart;
    }
    void stop() { mEnd = Reading::now(); }

    qint64 wakes() const { return mEnd.wakes - mStart.wakes; }
    qint64 sleeps() const { return mEnd.sleeps - mStart.sleeps; }
    qint64 wallMs() const { return (mEnd.wallNs - mStart.wallNs) / 1000000; }

    // The event loop woke seldom, and went to sleep between its wakes.
    bool idle() const
    {
        return wakes() < IdleWakesPerMs * qMax<qint64>(wallMs(), 1) && wakes() < IdleWakesPerSleep * (sleeps() + 1);
    }

    QString describe() const
    {
        return QStringLiteral("%1 wakes and %2 sleeps in %3 ms (%4 ms of CPU, %5 ms waiting for it)")
            .arg(wakes())
            .arg(sleeps())
            .arg(wallMs())
            .arg((mEnd.cpuNs - mStart.cpuNs) / 1000000)
            .arg((mEnd.readyNs - mStart.readyNs) / 1000000);
    }

private:
    struct Reading
    {
        qint64 wallNs = 0;
        qint64 wakes = 0;
        qint64 sleeps = 0;
        qint64 cpuNs = 0;
        qint64 readyNs = 0;

        static qint64 clockNs(clockid_t clock)
        {
            timespec t{};
            clock_gettime(clock, &t);
            return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
        }

        // Counts every pass of the GUI thread's event loop from the first
        // reading on: the dispatcher says it is awake once for each.
        static qint64 wakesSoFar()
        {
            Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
            static qint64 count = 0;
            static const QMetaObject::Connection counting = QObject::connect(
                QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [] { ++count; });
            Q_UNUSED(counting);
            return count;
        }

        // The times the thread gave its processor away by itself: waiting in
        // the event loop's poll, or in a sleep. Being taken off it by other
        // work counts apart, as an involuntary switch.
        static qint64 sleepsSoFar()
        {
            rusage use{};
            return getrusage(RUSAGE_THREAD, &use) == 0 ? use.ru_nvcsw : 0;
        }

        // The second field of the thread's schedstat is its run delay in ns;
        // without the file (a kernel without scheduler statistics) it reads 0.
        static qint64 runDelayNs()
        {
            QFile stats(QStringLiteral("/proc/thread-self/schedstat"));
            if (!stats.open(QIODevice::ReadOnly))
                return 0;
            const QByteArrayList fields = stats.readAll().simplified().split(' ');
            return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
        }

        static Reading now()
        {
            return {clockNs(CLOCK_MONOTONIC), wakesSoFar(), sleepsSoFar(), clockNs(CLOCK_THREAD_CPUTIME_ID),
                    runDelayNs()};
        }
    };

    Reading mStart;
    Reading mEnd;
};
