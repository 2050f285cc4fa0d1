#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <time.h>

#include <functional>

// CPU time of the calling thread: the console's whole work runs on the GUI
// thread, so this is what a busy wait or a spinning port costs.
inline qint64 threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Answers the console's modal message boxes, which would otherwise block a
// test: looks for one every few ms (its nested event loop runs our timer
// too), records it, keeps it open for holdMs and then presses its default
// button. Records what each box said and what its time open cost.
class BoxAnswerer
{
public:
    struct Box
    {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        bool hasParent = false;
        qint64 openMs = 0; // wall time the box stayed open
        qint64 cpuMs = 0; // CPU time of the GUI thread meanwhile
    };

    explicit BoxAnswerer(int holdMs = 0)
        : mHoldMs(holdMs)
    {
        mPoll.setInterval(5);
        QObject::connect(&mPoll, &QTimer::timeout, [this] { poll(); });
        mPoll.start();
    }

    // Runs once when a box appears, before it is answered.
    std::function<void(const Box &)> onShown;

    const QList<Box> &boxes() const { return mBoxes; }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box != mCurrent) {
            mCurrent = box;
            mBoxes.append({box->windowTitle(), box->text(), box->standardButtons(), box->parentWidget() != nullptr});
            mOpenFor.start();
            mCpuAtShown = threadCpuMs();
            if (onShown)
                onShown(mBoxes.last());
        }
        if (mOpenFor.elapsed() < mHoldMs)
            return;
        mBoxes.last().openMs = mOpenFor.elapsed();
        mBoxes.last().cpuMs = threadCpuMs() - mCpuAtShown;
        QAbstractButton *answer = box->defaultButton();
        if (!answer)
            answer = box->buttons().value(0);
        if (answer)
            answer->click();
    }

    int mHoldMs;
    QTimer mPoll;
    QPointer<QMessageBox> mCurrent;
    QList<Box> mBoxes;
    QElapsedTimer mOpenFor;
    qint64 mCpuAtShown = 0;
};
