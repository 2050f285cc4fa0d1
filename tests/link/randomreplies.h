#pragma once

#include "link/catalogue.h"
#include "link/frame.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

// Random replies as the sensor sends them, with the payload lengths of the
// catalogue, for the receive-path property test and its benchmark.
namespace olv::testing {

inline constexpr std::array<quint8, 7> ReplyCodes{ParaRsp, ValueRsp, AxisRsp, SpotRsp, SwInfoRsp, MaxminRsp, AckRsp};

// Random seqs, a quarter of them starting with the head byte 0xAA.
inline quint16 randomSeq(QRandomGenerator &rng)
{
    const quint16 seq = quint16(rng.bounded(0x10000));
    return rng.bounded(4) == 0 ? quint16(0xAA00 | (seq & 0xFF)) : seq;
}

inline QByteArray randomBytes(QRandomGenerator &rng, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(rng.bounded(256));
    return bytes;
}

// The arguments of a reply with this code, at the length the sensor sends.
inline QByteArray randomArguments(QRandomGenerator &rng, quint8 code)
{
    switch (code) {
    case ParaRsp:
        return randomBytes(rng, 52);
    case ValueRsp:
    case MaxminRsp:
        return randomBytes(rng, 8);
    case AxisRsp:
        return QByteArray(1, char(rng.bounded(1, 6)));
    case SpotRsp:
        return randomBytes(rng, 4);
    case SwInfoRsp: {
        QByteArray text(rng.bounded(1, 40), Qt::Uninitialized);
        for (char &c : text)
            c = char(rng.bounded(0x20, 0x7F));
        return text.append('\0');
    }
    default:
        return {};
    }
}

inline QByteArray randomReply(QRandomGenerator &rng, quint8 code, bool checksum16)
{
    return frame::buildReply(randomSeq(rng), char(code) + randomArguments(rng, code), checksum16);
}

} // namespace olv::testing
