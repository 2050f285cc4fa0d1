#include "link/framescanner.h"

#include <QDebug>

#include <cstring>

namespace olv {

namespace {

// Bytes that must be there from a head before it is examined: the sensor's
// shortest Checksum16 frame. An 8-bit acknowledgement (6 bytes) at the very
// end of the received bytes therefore waits for the next chunk.
constexpr qsizetype ExamineLength = 7;

} // namespace

void FrameScanner::receive(QByteArrayView chunk, bool checksum16, const FrameHandler &onFrame)
{
    if (!mLoseFrameFlag && chunk.size() < ExamineLength) {
        lose_frameData.append(chunk);
        qDebug() << "length not match ,no data lost before save current frame:" << lose_frameData.toHex();
        mLoseFrameFlag = true;
        return;
    }

    if (mLoseFrameFlag) {
        lose_frameData.append(chunk);
        if (lose_frameData.size() < ExamineLength)
            return; // still too short to examine: keep waiting for more
        // Scan the joined bytes in place of a copy; what is to be kept is
        // their tail, which becomes lose_frameData again.
        QByteArray joined;
        joined.swap(lose_frameData);
        joined.remove(0, scan(joined, checksum16, onFrame));
        lose_frameData.swap(joined);
    } else {
        // Nothing kept (lose_frameData is empty): scan the chunk where it lies.
        lose_frameData.append(chunk.sliced(scan(chunk, checksum16, onFrame)));
    }
    mLoseFrameFlag = !lose_frameData.isEmpty();

    if (lose_frameData.size() > KeepLimit) {
        qDebug() << "-------lose_frameData.leng : " << lose_frameData.size();
        lose_frameData.clear();
    }
}

qsizetype FrameScanner::scan(QByteArrayView buffer, bool checksum16, const FrameHandler &onFrame)
{
    const char *const data = buffer.data();
    const qsizetype size = buffer.size();
    const int shortest = frame::minLength(checksum16);
    const int longest = frame::maxLength(checksum16);

    qsizetype partialAt = -1; // the earliest head still waiting for its bytes
    qsizetype i = 0;
    while (size - i >= ExamineLength) {
        if (quint8(data[i]) != frame::Head) {
            // Bytes before a head are passed over one at a time: find the next head at once.
            const void *head = std::memchr(data + i, frame::Head, size_t(size - i - (ExamineLength - 1)));
            if (!head) {
                i = size - (ExamineLength - 1);
                break;
            }
            i = static_cast<const char *>(head) - data;
        }

        const int n = quint8(data[i + 3]);
        if (n < shortest || n > longest) {
            ++i; // no reply is that long or that short
            continue;
        }
        if (size - i < n) {
            if (partialAt < 0)
                partialAt = i;
            ++i; // the bytes behind it may still hold whole frames
            continue;
        }
        const QByteArrayView candidate(data + i, n);
        if (!frame::checksumPasses(candidate, checksum16)) {
            ++i;
            continue;
        }
        partialAt = -1; // a good frame behind a kept head: that head was a stray 0xAA
        deliver(candidate, checksum16, onFrame);
        i += n;
    }
    return partialAt >= 0 ? partialAt : i;
}

void FrameScanner::deliver(QByteArrayView candidate, bool checksum16, const FrameHandler &onFrame)
{
    const int length = frame::argumentLength(int(candidate.size()), checksum16);
    mFrame.seq = frame::seqOf(candidate);
    mFrame.code = quint8(candidate[4]);
    mFrame.payloadLength = length;
    std::memcpy(mFrame.workArea.data(), candidate.data() + 5, size_t(length));
    std::memset(mFrame.workArea.data() + length, 0, size_t(frame::WorkAreaSize - length));
    onFrame(mFrame);
}

} // namespace olv
