#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

// The sensor's raw CMOS line profile, one frame for each RawDataReq:
//
//   5B|DB  FF  L (u16)  measure_value (i16, um)  subpixel_position (f32)  samples (i16)...  sum  65
//
// Multi-byte fields are little-endian. L counts the bytes from measure_value
// up to the byte before the sum: 6 + 2 x the samples, one more when L is
// odd (that byte belongs to no sample). The sum is the low byte of the plain
// sum of every byte before it. Bit 7 of the head is ignored.
namespace olv {

namespace raw {

inline constexpr quint8 Head = 0x5B;
inline constexpr quint8 Marker = 0xFF;
inline constexpr quint8 Tail = 0x65;
// Bytes of a frame besides its L bytes: head, marker, L itself, sum and tail.
inline constexpr int Overhead = 6;
// The L of a frame whose fixed fields fit in it: measure_value and
// subpixel_position, but no sample.
inline constexpr int FixedFields = 6;

} // namespace raw

// What an accepted frame hands to the waveform window.
struct RawFrame
{
    float measureValue = 0.0f; // mm
    float subpixelPosition = 0.0f; // pixels on the CMOS line, with fraction
    QList<double> rawSamples; // entry k is pixel k, unscaled
};

// Where the first frame head in bytes begins: a head byte followed by the
// marker. A lone byte counts as a head when it is a head byte (its marker is
// still to come); in two or more bytes, a head byte in the last one does not.
// -1 when there is none.
int findRawFrameHead(QByteArrayView bytes);

enum class RawCheck { Accepted, BadSum, BadTail, TooShort };

// Checks a whole frame, exactly L + 6 bytes from its head, and decodes it
// into *decoded when it is accepted. A frame whose L has no room for the
// fixed fields is rejected, although it may pass its sum and tail. Writes the
// sensor's debug lines for the frame.
RawCheck checkRawFrame(QByteArrayView frame, RawFrame *decoded);

// A raw frame as the sensor sends it. The console never builds one; the
// simulated sensor, the tests and the benchmarks speak the sensor's side
// with it.
QByteArray buildRawFrame(qint16 measureValueUm, float subpixelPosition, const QList<qint16> &samples,
                         quint8 head = raw::Head);

// Assembles raw frames from the chunks that the port delivers while a raw
// request is outstanding. After each request the first chunk is searched for
// a head; the frame is then completed from the chunks that follow, however
// they are cut, and every whole frame in the buffer is checked in turn.
class RawFrameReader
{
public:
    struct Intake
    {
        // The head search found no head: the chunk is dropped. Raw mode ends.
        bool headMissing = false;
        // A frame failed its checks: everything buffered is dropped. Raw
        // mode ends; frames accepted before it in the same chunk stand.
        bool rejected = false;
        // Every frame accepted from this chunk, in order.
        QList<RawFrame> frames;
    };

    // A raw request went out: the next chunk begins with a head search.
    void armHeadSearch() { mFindHead = true; }
    // Drops the frame being assembled; the next chunk begins a head search.
    void reset();

    // Takes one chunk from the port.
    Intake receive(QByteArrayView chunk);

    // Bytes of a frame not yet complete (or of a rest behind a frame), always
    // fewer than its L + 6.
    qsizetype bufferedBytes() const { return mRawBuffer.size(); }
    // The L of that frame; 0 while fewer than 4 bytes are buffered.
    quint16 frameLength() const { return mRawFrameLen; }

private:
    void readLength();
    // L + 6, which does not fit 16 bits for the longest frames.
    qsizetype frameSize() const { return qsizetype(mRawFrameLen) + raw::Overhead; }
    void takeFrames(Intake &intake);

    QByteArray mRawBuffer;
    quint16 mRawFrameLen = 0;
    bool mFindHead = false;
};

} // namespace olv
