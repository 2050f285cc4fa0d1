#pragma once

#include <QAbstractEventDispatcher>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QThread>

#include <time.h>

// How often the GUI thread's event loop woke over a stretch of wall time.
// The console's whole work runs on that thread, so a busy wait or a spinning
// port shows here.
//
// An event loop that sleeps between its timers and notifiers wakes for each
// of them: a few times in 10 ms. A loop that spins on processEvents, a timer
// of 0 ms or a notifier that fires on every pass wakes on every turn, some
// hundreds of times a ms. The count does not depend on how much time the
// machine takes from the thread: a stall of the host only makes the stretch
// longer. CPU time and run delay do, by as much as half of a short stretch
// on a shared machine, so they only go in the description.
class EventLoopWakes
{
public:
    // An idle thread wakes well under one time a ms, a spin over a hundred
    // times, even on a quarter of a core in a sanitizer build.
    static constexpr qint64 IdleWakesPerMs = 10;

    // Starts the stretch now; stop() ends it. GUI thread only.
    void start()
    {
        mStart = Reading::now();
        mEnd = mStart;
    }
    void stop() { mEnd = Reading::now(); }

    qint64 wakes() const { return mEnd.wakes - mStart.wakes; }
    qint64 wallMs() const { return (mEnd.wallNs - mStart.wallNs) / 1000000; }

    // The event loop woke fewer than IdleWakesPerMs times a ms.
    bool idle() const { return wakes() < IdleWakesPerMs * qMax<qint64>(wallMs(), 1); }

    QString describe() const
    {
        return QStringLiteral("%1 wakes in %2 ms (%3 ms of CPU, %4 ms waiting for it)")
            .arg(wakes())
            .arg(wallMs())
            .arg((mEnd.cpuNs - mStart.cpuNs) / 1000000)
            .arg((mEnd.readyNs - mStart.readyNs) / 1000000);
    }

private:
    struct Reading
    {
        qint64 wallNs = 0;
        qint64 wakes = 0;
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
            static const QMetaObject::Connection counting =
                QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [] { ++count; });
            Q_UNUSED(counting);
            return count;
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
            return {clockNs(CLOCK_MONOTONIC), wakesSoFar(), clockNs(CLOCK_THREAD_CPUTIME_ID), runDelayNs()};
        }
    };

    Reading mStart;
    Reading mEnd;
};
