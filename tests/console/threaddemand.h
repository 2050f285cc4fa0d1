#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QString>

#include <time.h>

// What the calling thread asked of the processors over a stretch of wall
// time: the CPU time it got, and the time it stood ready to run while other
// work had the processor (the kernel's run delay). The console's whole work
// runs on the GUI thread, so a busy wait or a spinning port shows here.
//
// A loop that spins asks for the whole stretch however busy the machine is:
// what it does not get it waits for. An event loop that sleeps between its
// timers asks for a small part. CPU time alone cannot tell them apart on a
// loaded machine, where a spin gets only its share of a processor.
class ThreadDemand
{
public:
    // Starts the stretch now; stop() ends it.
    void start()
    {
        mStart = Reading::now();
        mEnd = mStart;
    }
    void stop() { mEnd = Reading::now(); }

    qint64 wallMs() const { return (mEnd.wallNs - mStart.wallNs) / 1000000; }
    qint64 cpuMs() const { return (mEnd.cpuNs - mStart.cpuNs) / 1000000; }
    qint64 readyMs() const { return (mEnd.readyNs - mStart.readyNs) / 1000000; }
    qint64 demandMs() const { return cpuMs() + readyMs(); }

    // The thread asked for less than a share-th of the stretch.
    bool idle(int share = 2) const { return demandMs() * share < wallMs(); }

    QString describe() const
    {
        return QStringLiteral("%1 ms of CPU and %2 ms waiting for it in %3 ms").arg(cpuMs()).arg(readyMs()).arg(wallMs());
    }

private:
    struct Reading
    {
        qint64 wallNs = 0;
        qint64 cpuNs = 0;
        qint64 readyNs = 0;

        static qint64 clockNs(clockid_t clock)
        {
            timespec t{};
            clock_gettime(clock, &t);
            return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
        }

        // The second field of the thread's schedstat is its run delay in ns;
        // without the file (a kernel without scheduler statistics) it counts
        // as none, and a spin is told only by its CPU time.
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
            return {clockNs(CLOCK_MONOTONIC), clockNs(CLOCK_THREAD_CPUTIME_ID), runDelayNs()};
        }
    };

    Reading mStart;
    Reading mEnd;
};
