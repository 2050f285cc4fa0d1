#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

QT_BEGIN_NAMESPACE
class QIODevice;
QT_END_NAMESPACE

namespace olv {

// One command frame written with tracking on, kept until the sensor
// acknowledges it or the console gives it up.
struct PendingFrame
{
    quint8 retryCount = 0; // re-sends so far
    quint16 seq = 0; // bytes 1 and 2 of the frame: what the sensor's AckRsp echoes
    QByteArray dataBuffer; // the frame exactly as written; dataBuffer[4] is its command code

    quint8 code() const { return quint8(dataBuffer.at(4)); }
};

// The message the operator sees when a command is given up: a source text of
// the "Dialog" translation context, to be translated by the window. Empty for
// the commands that are dropped without a word (ValueReq, AxisCalibMode,
// SwInfoReq). A code without a text of its own gets "未知错误！", and its
// number goes to the debug output first.
const char *pendingFailText(const PendingFrame &entry);

// The tracked command frames, oldest first. The period timer re-sends them
// until the sensor acknowledges each; one that goes unanswered for about
// five seconds (three at higher averaging counts) is given up.
class PendingList : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // frame: a whole command frame as just written (at least 5 bytes).
    void addPendingFrame(const QByteArray &frame);
    // The oldest entry with this seq (after the 16-bit counter wrapped, two may
    // share one); an unknown seq changes nothing.
    void removePendingBySeq(quint16 seq);
    // The oldest entry whose command code is this one.
    void removePendingByCode(quint8 code);
    // Opening the port starts afresh: earlier frames are dropped without a word.
    void clear() { mPendingList.clear(); }

    // One re-send pass over the list, for one tick of the period timer while
    // the port is open. Each entry is written to port unchanged (same seq, same
    // checksum) until it has been re-sent retryLimit(speed) times; the pass
    // that then reaches it gives it up and ends there, so at most one entry is
    // given up per tick and those behind it miss this tick's re-send.
    void resendPendingFrames(quint16 speed, QIODevice &port);

    // More re-sends at low averaging counts, where the sensor answers slowly.
    static int retryLimit(quint16 speed) { return speed < 8 ? 25 : 15; }

    const QList<PendingFrame> &entries() const { return mPendingList; }
    bool isEmpty() const { return mPendingList.isEmpty(); }

signals:
    // An entry was given up. It has already left the list, so a message box
    // shown from here (with its nested event loop, in which ticks and
    // acknowledgements go on changing the list) can neither give it up twice
    // nor remove another entry in its place. failText is pendingFailText of
    // the entry: empty when no box is to be shown.
    void gaveUp(const char *failText);

private:
    QList<PendingFrame> mPendingList;
};

} // namespace olv
