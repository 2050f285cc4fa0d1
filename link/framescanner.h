#pragma once

#include "link/frame.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <functional>

namespace olv {

// A good frame found in the received bytes, as the reply dispatch sees it.
struct ReceivedFrame
{
    quint16 seq = 0;
    quint8 code = 0;
    // The argument bytes (after the code byte), at the start of a zero-filled
    // work area: a reply read at fixed offsets sees zeros past what the
    // sensor sent.
    int payloadLength = 0;
    std::array<char, frame::WorkAreaSize> workArea{};

    QByteArrayView payload() const { return QByteArrayView(workArea.data(), payloadLength); }
};

// Finds the sensor's frames in the byte stream of the serial port, which
// arrives in chunks cut anywhere. Bytes that cannot yet form a whole frame are
// kept and joined with the next chunk.
//
// The scan is the sensor's: look for the head 0xAA, take the length byte,
// test the checksum of the current mode, and step over a good frame or one
// byte otherwise. A frame is examined only once at least 7 bytes are there
// from its head, so a 6-byte acknowledgement at the end of a chunk waits for
// the next one.
//
// Every frame in the stream is delivered exactly once and in order:
// - the earliest incomplete head of a scan is kept, not a later 0xAA inside
//   it, which would lose the real frame;
// - a good frame found behind a kept head refutes that head (it was a stray
//   0xAA), so the frame is not kept and delivered again with the next chunk;
// - a joined buffer still shorter than 7 bytes stays pending;
// - a head whose length byte no reply can have is passed over like noise.
class FrameScanner
{
public:
    using FrameHandler = std::function<void(const ReceivedFrame &)>;

    // Kept bytes beyond this are dropped after a scan. A kept partial frame is
    // always shorter than the longest frame we accept, so this is only a guard.
    static constexpr int KeepLimit = 250;

    // Takes one chunk from the port and hands every good frame it completes to
    // onFrame, checking each by the rule of the current checksum mode. Not
    // re-entrant: onFrame must not feed this scanner.
    void receive(QByteArrayView chunk, bool checksum16, const FrameHandler &onFrame);

    // Bytes kept for the next chunk: a partial frame, or the short tail of
    // the last scan.
    const QByteArray &keptBytes() const { return lose_frameData; }
    // Whether the kept bytes will be joined with the next chunk.
    bool joinsNextChunk() const { return mLoseFrameFlag; }

private:
    // Scans buffer, delivers its good frames, and returns where the bytes to
    // keep begin (buffer.size() when none are).
    qsizetype scan(QByteArrayView buffer, bool checksum16, const FrameHandler &onFrame);
    void deliver(QByteArrayView frame, bool checksum16, const FrameHandler &onFrame);

    QByteArray lose_frameData;
    bool mLoseFrameFlag = false;
    ReceivedFrame mFrame;
};

} // namespace olv
