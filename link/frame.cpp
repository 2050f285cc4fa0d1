/*
 * Frames a payload for the sensor link and tests received frames. buildFrom writes head, seq,
 * length byte and payload, then appends a checksum over all of them. Only the 16-bit checksum
 * differs by side: signed bytes for the host, unsigned for the sensor. checksumPasses and accepted
 * apply the unsigned rule alone.
 */
#include "link/frame.h"

#include "link/catalogue.h"

namespace olv::frame {

namespace {

quint8 sum8(QByteArrayView bytes)
{
    quint8 sum = 0;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    return sum;
}

// Bytes are widened unsigned, so 0x80 adds 128, where sendingSum16 sign-extends it to 0xFF80, 256
// less.
quint16 unsignedSum16(QByteArrayView bytes)
{
    quint16 sum = 0;
    for (char b : bytes)
        sum = quint16(sum + quint8(b));
    return sum;
}

enum class Side { Host, Sensor };

void appendChecksum(QByteArray &frame, bool checksum16, Side side)
{
    if (checksum16) {
        // The checksum covers head through payload, since frame holds nothing else yet; its high
        // byte goes first.
        const quint16 k = side == Side::Host ? sendingSum16(frame) : quint16(~unsignedSum16(frame));
        frame.append(char(k >> 8));
        frame.append(char(k & 0xFF));
    } else {
        frame.append(char(~sum8(frame)));
    }
}

QByteArray buildFrom(Side side, quint16 seq, QByteArrayView payload, bool checksum16)
{
    const qsizetype n = payload.size() + overhead(checksum16);
    // The length byte holds n, so 255 is the ceiling: in 8-bit mode a payload of at most 250 bytes
    // fits.
    if (payload.isEmpty() || n > 0xFF)
        return {};

    QByteArray frame;
    frame.reserve(n);
    frame.append(char(Head));
    frame.append(char(seq >> 8));
    frame.append(char(seq & 0xFF));
    frame.append(char(n));
    frame.append(payload.data(), payload.size());
    appendChecksum(frame, checksum16, side);
    return frame;
}

} // namespace

quint16 sendingSum16(QByteArrayView bytes)
{
    quint16 sum = 0;
    for (char b : bytes)
        sum = quint16(sum + quint16(qint16(qint8(b))));
    return quint16(~sum);
}

QByteArray build(quint16 seq, QByteArrayView payload, bool checksum16)
{
    return buildFrom(Side::Host, seq, payload, checksum16);
}

QByteArray buildReply(quint16 seq, QByteArrayView payload, bool checksum16)
{
    return buildFrom(Side::Sensor, seq, payload, checksum16);
}

QByteArray hostAck(quint16 seq, bool checksum16)
{
    const char code = char(HostAck);
    return build(seq, QByteArrayView(&code, 1), checksum16);
}

bool checksumPasses(QByteArrayView frame, bool checksum16)
{
    if (checksum16) {
        if (frame.size() < 2)
            return false;
        const quint16 t = quint16(quint8(frame[frame.size() - 2]) << 8 | quint8(frame[frame.size() - 1]));
        const quint16 u = unsignedSum16(frame.first(frame.size() - 2));
        // This passes when t is the complement of u: a sum of 0x1234 needs t = 0xEDCB, and 0xEDCB
        // + 0x1234 + 1 wraps to 0.
        return quint16(t + u + 1) == 0;
    }
    // The checksum byte is part of the sum: data summing to 0x37 with checksum 0xC8 totals 0xFF,
    // and one more wraps to 0.
    return quint8(sum8(frame) + 1) == 0;
}

bool accepted(QByteArrayView frame, bool checksum16)
{
    return frame.size() >= minLength(checksum16) && frame.size() <= maxLength(checksum16)
        && quint8(frame[0]) == Head && quint8(frame[3]) == frame.size()
        && checksumPasses(frame, checksum16);
}

} // namespace olv::frame
