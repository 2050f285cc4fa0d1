/*
 * Parses and builds raw waveform frames and reassembles them from serial chunks. A frame holds a
 * head byte (its high bit ignored), a marker, a little-endian length L, a measure value, a
 * subpixel position, 16-bit samples, an 8-bit sum and a tail. RawFrameReader searches for a head
 * only while mFindHead is set and buffers chunks until frameSize() bytes are there. It checks each
 * frame with checkRawFrame, then follows a head in the remainder or returns to head search.
 */
#include "link/rawframe.h"

#include <QDebug>
#include <QtEndian>

namespace olv {

namespace {

bool isHeadByte(char byte)
{
    return (quint8(byte) & 0x7F) == raw::Head;
}

quint8 sum8(QByteArrayView bytes)
{
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    return sum;
}

// Where the samples begin: after head, marker, L, measure_value and
// subpixel_position.
constexpr qsizetype SamplesAt = 10;

} // namespace

int findRawFrameHead(QByteArrayView bytes)
{
    // A lone byte cannot show its marker yet, so a head byte by itself counts as found; in longer
    // input, a head in the final byte is not found.
    if (bytes.size() == 1)
        return isHeadByte(bytes[0]) ? 0 : -1;
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i) {
        if (isHeadByte(bytes[i]) && quint8(bytes[i + 1]) == raw::Marker)
            return int(i);
    }
    return -1;
}

RawCheck checkRawFrame(QByteArrayView frame, RawFrame *decoded)
{
    qDebug() << "*********phase data begin***************";
    const qsizetype sumAt = frame.size() - 2;
    // The sum covers every byte before the checksum, head and length included, modulo 256.
    const quint8 sumTemp = sum8(frame.first(sumAt));
    const quint8 uCheckSum = quint8(frame[sumAt]);
    if (sumTemp != uCheckSum) {
        qDebug() << "********* check sum error !! " << "SumTemp:" << int(sumTemp) << " uCheckSum" << int(uCheckSum);
        return RawCheck::BadSum;
    }
    const quint8 tail = quint8(frame[sumAt + 1]);
    if (tail != raw::Tail) {
        qDebug() << "********* frame tail fail :" << int(tail) << "********* ";
        return RawCheck::BadTail;
    }
    // Its fields would lie beyond its end.
    const qsizetype length = frame.size() - raw::Overhead;
    // length comes from the frame's size, not from its L field.
    if (length < raw::FixedFields) {
        qDebug() << "********* frame length error !! L:" << length << "********* ";
        return RawCheck::TooShort;
    }

    const char *bytes = frame.data();
    // A signed 16-bit count divided by 1000: 1234 becomes 1.234 and -500 becomes -0.5.
    decoded->measureValue = float(float(qFromLittleEndian<qint16>(bytes + 4)) / 1000.0);
    decoded->subpixelPosition = qFromLittleEndian<float>(bytes + 6);
    // The measure value and the four-byte position take three 16-bit words: a length of 206 yields
    // 206 / 2 - 3 = 100 samples, and an odd 207 yields the same.
    const qsizetype count = length / 2 - 3;
    decoded->rawSamples.clear();
    decoded->rawSamples.reserve(count);
    for (qsizetype k = 0; k < count; ++k)
        decoded->rawSamples.append(double(qFromLittleEndian<qint16>(bytes + SamplesAt + 2 * k)));
    qDebug() << "=============phase finish !   subpixl :" << decoded->subpixelPosition << "===========";
    return RawCheck::Accepted;
}

QByteArray buildRawFrame(qint16 measureValueUm, float subpixelPosition, const QList<qint16> &samples, quint8 head)
{
    const qsizetype length = raw::FixedFields + 2 * samples.size();
    QByteArray frame(raw::Overhead + length, '\0');
    char *bytes = frame.data();
    bytes[0] = char(head);
    bytes[1] = char(raw::Marker);
    qToLittleEndian(quint16(length), bytes + 2);
    qToLittleEndian(measureValueUm, bytes + 4);
    qToLittleEndian(subpixelPosition, bytes + 6);
    for (qsizetype k = 0; k < samples.size(); ++k)
        qToLittleEndian(samples[k], bytes + SamplesAt + 2 * k);
    const qsizetype sumAt = frame.size() - 2;
    bytes[sumAt] = char(sum8(QByteArrayView(frame).first(sumAt)));
    bytes[sumAt + 1] = char(raw::Tail);
    return frame;
}

void RawFrameReader::reset()
{
    mFindHead = true;
    mRawFrameLen = 0;
    mRawBuffer.clear();
}

RawFrameReader::Intake RawFrameReader::receive(QByteArrayView chunk)
{
    Intake intake;
    if (mFindHead) {
        const int head = findRawFrameHead(chunk);
        // With no head the reader is reset, so a frame half-received before is abandoned and the
        // next chunk is searched afresh.
        if (head < 0) {
            reset();
            qDebug() << "*********find head fail !!! *********";
            intake.headMissing = true;
            return intake;
        }
        // Whatever was buffered before belongs to no frame of this request.
        mRawBuffer = chunk.sliced(head).toByteArray();
        mFindHead = false;
    } else {
        mRawBuffer.append(chunk);
    }
    // Read again with every chunk until the frame is complete.
    readLength();
    takeFrames(intake);
    return intake;
}

void RawFrameReader::readLength()
{
    // Below 4 bytes the L field is incomplete, so the length reads 0 until more bytes arrive.
    mRawFrameLen = mRawBuffer.size() >= 4 ? qFromLittleEndian<quint16>(mRawBuffer.constData() + 2) : 0;
}

void RawFrameReader::takeFrames(Intake &intake)
{
    while (mRawBuffer.size() >= frameSize()) {
        RawFrame frame;
        if (checkRawFrame(QByteArrayView(mRawBuffer).first(frameSize()), &frame) != RawCheck::Accepted) {
            // A rejected frame discards everything buffered, including any frames behind it, and
            // restarts the head search.
            reset();
            intake.rejected = true;
            return;
        }
        intake.frames.append(std::move(frame));
        mRawBuffer.remove(0, frameSize());

        // What follows the frame: another one from its head, or bytes that
        // are dropped without a word.
        const int head = findRawFrameHead(mRawBuffer);
        if (head < 0) {
            mRawBuffer.clear();
            mRawFrameLen = 0;
            mFindHead = true;
            return;
        }
        // Noise between frames is dropped, and the next frame's length is read from its own L
        // field before the loop compares sizes again.
        mRawBuffer.remove(0, head);
        readLength();
    }
    // A frame still to be completed: from the chunks that follow, unless a
    // new request starts a head search first.
    mFindHead = false;
}

} // namespace olv
