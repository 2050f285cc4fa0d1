#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <array>

namespace olv {

// The sensor's parameter record as the parameter reply carries it: 52 bytes,
// multi-byte fields little-endian. Decoded field by field at fixed offsets,
// so nothing depends on the compiler's struct layout; reserved bytes are kept
// so that a record survives decoding and encoding unchanged.
struct SensorPara
{
    static constexpr int Size = 52;

    quint8 analogOut = 0; // 0 voltage 0-5 V, 1 current 4-20 mA
    quint8 judgeLevel = 0; // percent, 5..95
    quint8 judgeFilter = 0; // 3..50
    quint8 detectMode = 0; // index of the detection-mode combo
    quint8 detectDirect = 0; // 0 Top, 1 Bottom
    quint8 edge1 = 0; // 1-based
    quint8 edge2 = 0; // 1-based
    quint8 reserved7 = 0;
    quint16 speed = 0; // averaging count, 1..500
    quint16 spotStart = 0;
    quint16 spotEnd = 0;
    std::array<quint8, 2> reserved14{};
    float high = 0; // mm
    float low = 0; // mm
    float preValue = 0; // mm; |preValue| < 1e-6 means no zeroing in force
    float allowance = 0; // mm
    std::array<quint8, 8> reserved32{};
    quint8 slaveAddr = 0; // Modbus station
    quint8 smudgeLevel = 0; // 0..100
    quint8 epsDelayCount = 0;
    quint8 epsSkipDirect = 0;
    quint8 epsType = 0;
    quint8 epsHold = 0;
    std::array<quint8, 2> reserved46{};
    float epsSkipSize = 0; // mm

    // Reads the record from up to Size bytes; missing bytes read as zero.
    static SensorPara fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;

    // The first min(bytes.size(), Size) bytes replace the start of the
    // record; the rest keeps its content.
    void overwriteStart(QByteArrayView bytes);

    friend bool operator==(const SensorPara &a, const SensorPara &b) { return a.toBytes() == b.toBytes(); }
    friend bool operator!=(const SensorPara &a, const SensorPara &b) { return !(a == b); }
};

// The live value of a value reply: 8 bytes.
struct MeasureResult
{
    static constexpr int Size = 8;

    // 1 and 6 measured value, 2 top edge, 3 bottom edge, 4 gap, 5 width.
    quint8 kind = 0;
    std::array<quint8, 3> reserved{};
    float value = 0; // mm

    static MeasureResult fromBytes(QByteArrayView bytes);
    QByteArray toBytes() const;
};

} // namespace olv
