/*
 * Converts the sensor's parameter and live-value records to and from their wire bytes. Each
 * decoder copies the bytes into a zero-filled Image of the record's size and reads every field at
 * its fixed little-endian offset. Each encoder sets the fields into a fresh Image and returns its
 * N bytes. overwriteStart uses both: it encodes the current record, lays the new bytes over its
 * start and decodes the result.
 */
#include "link/records.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace olv {

namespace {

// A fixed-size image of a record that fields are read from and written to
// at their offsets.
template<int N>
struct Image
{
    std::array<uchar, N> b{};

    // Copies at most N bytes. A short input leaves the rest at the zero that b{} gave it, so 5
    // bytes for N = 8 read bytes 5..7 as zero.
    static Image from(QByteArrayView bytes)
    {
        Image image;
        // A whole record is one fixed-size copy: a value reply is decoded
        // for every poll.
        if (bytes.size() >= N)
            std::memcpy(image.b.data(), bytes.data(), N);
        else
            std::copy_n(bytes.data(), bytes.size(), image.b.data());
        return image;
    }
    QByteArray toByteArray() const { return QByteArray(reinterpret_cast<const char *>(b.data()), N); }

    quint8 u8(int at) const { return b[at]; }
    // Offsets are not checked: the caller keeps at + 2 (u16) or at + 4 (f32) within N.
    quint16 u16(int at) const { return qFromLittleEndian<quint16>(b.data() + at); }
    float f32(int at) const { return qFromLittleEndian<float>(b.data() + at); }
    template<std::size_t M>
    void get(int at, std::array<quint8, M> &out) const { std::copy_n(b.data() + at, M, out.data()); }

    void setU8(int at, quint8 v) { b[at] = v; }
    void setU16(int at, quint16 v) { qToLittleEndian(v, b.data() + at); }
    void setF32(int at, float v) { qToLittleEndian(v, b.data() + at); }
    template<std::size_t M>
    void set(int at, const std::array<quint8, M> &in) { std::copy_n(in.data(), M, b.data() + at); }
};

} // namespace

// The offsets tile all 52 bytes: eight single bytes, u16 fields at 8, 10 and 12, 2 reserved,
// floats at 16..31, 8 reserved at 32..39, six bytes at 40..45, 2 reserved, and the float at 48
// ending at 52.
SensorPara SensorPara::fromBytes(QByteArrayView bytes)
{
    const auto in = Image<Size>::from(bytes);
    SensorPara p;
    p.analogOut = in.u8(0);
    p.judgeLevel = in.u8(1);
    p.judgeFilter = in.u8(2);
    p.detectMode = in.u8(3);
    p.detectDirect = in.u8(4);
    p.edge1 = in.u8(5);
    p.edge2 = in.u8(6);
    p.reserved7 = in.u8(7);
    p.speed = in.u16(8);
    p.spotStart = in.u16(10);
    p.spotEnd = in.u16(12);
    in.get(14, p.reserved14);
    p.high = in.f32(16);
    p.low = in.f32(20);
    p.preValue = in.f32(24);
    p.allowance = in.f32(28);
    in.get(32, p.reserved32);
    p.slaveAddr = in.u8(40);
    p.smudgeLevel = in.u8(41);
    p.epsDelayCount = in.u8(42);
    p.epsSkipDirect = in.u8(43);
    p.epsType = in.u8(44);
    p.epsHold = in.u8(45);
    in.get(46, p.reserved46);
    p.epsSkipSize = in.f32(48);
    return p;
}

QByteArray SensorPara::toBytes() const
{
    Image<Size> out;
    out.setU8(0, analogOut);
    out.setU8(1, judgeLevel);
    out.setU8(2, judgeFilter);
    out.setU8(3, detectMode);
    out.setU8(4, detectDirect);
    out.setU8(5, edge1);
    out.setU8(6, edge2);
    out.setU8(7, reserved7);
    out.setU16(8, speed);
    out.setU16(10, spotStart);
    out.setU16(12, spotEnd);
    out.set(14, reserved14);
    out.setF32(16, high);
    out.setF32(20, low);
    out.setF32(24, preValue);
    out.setF32(28, allowance);
    out.set(32, reserved32);
    out.setU8(40, slaveAddr);
    out.setU8(41, smudgeLevel);
    out.setU8(42, epsDelayCount);
    out.setU8(43, epsSkipDirect);
    out.setU8(44, epsType);
    out.setU8(45, epsHold);
    out.set(46, reserved46);
    out.setF32(48, epsSkipSize);
    return out.toByteArray();
}

void SensorPara::overwriteStart(QByteArrayView bytes)
{
    QByteArray image = toBytes();
    const qsizetype n = std::min<qsizetype>(bytes.size(), Size);
    std::copy_n(bytes.data(), n, image.data());
    *this = fromBytes(image);
}

// Layout: kind at 0, three reserved bytes at 1..3, and the float value at 4..7.
MeasureResult MeasureResult::fromBytes(QByteArrayView bytes)
{
    const auto in = Image<Size>::from(bytes);
    MeasureResult r;
    r.kind = in.u8(0);
    in.get(1, r.reserved);
    r.value = in.f32(4);
    return r;
}

QByteArray MeasureResult::toBytes() const
{
    Image<Size> out;
    out.setU8(0, kind);
    out.set(1, reserved);
    out.setF32(4, value);
    return out.toByteArray();
}

} // namespace olv
