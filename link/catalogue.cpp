#include "link/catalogue.h"

#include <QtEndian>

#include <cmath>
#include <limits>

namespace olv::payload {

namespace {

template<typename T>
void appendBigEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

void appendFloat(QByteArray &out, float value)
{
    char bytes[sizeof(float)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(float));
}

QByteArray withCode(quint8 code, std::initializer_list<quint8> arguments = {})
{
    QByteArray out;
    out.reserve(1 + int(arguments.size()));
    out.append(char(code));
    for (quint8 b : arguments)
        out.append(char(b));
    return out;
}

} // namespace

QByteArray bare(quint8 code)
{
    return withCode(code);
}

QByteArray detectSet(quint8 detectMode, quint8 detectDirect, quint8 edge1, quint8 edge2)
{
    return withCode(DetectSet, {detectMode, detectDirect, edge1, edge2});
}

QByteArray speedSet(quint16 speed)
{
    QByteArray out = withCode(SpeedSet);
    appendBigEndian(out, speed);
    return out;
}

QByteArray sensitiveSet(quint8 judgeLevel, quint8 judgeFilter)
{
    return withCode(SensitiveSet, {judgeLevel, judgeFilter});
}

QByteArray highLowSet(float high, float low)
{
    QByteArray out = withCode(HighLowSet);
    appendFloat(out, high);
    appendFloat(out, low);
    return out;
}

QByteArray allowanceSet(float allowance)
{
    QByteArray out = withCode(AllowanceSet);
    appendFloat(out, allowance);
    return out;
}

QByteArray prevalSet(float preValue)
{
    QByteArray out = withCode(PrevalSet);
    appendFloat(out, preValue);
    return out;
}

QByteArray analogSet(quint8 analogOut)
{
    return withCode(AnalogSet, {analogOut});
}

QByteArray axisCalibMode(bool on)
{
    return withCode(AxisCalibMode, {quint8(on ? 1 : 0)});
}

QByteArray maxminAutoReset(bool on)
{
    return withCode(MaxminAutoReset, {quint8(on ? 1 : 0)});
}

QByteArray baudSet(quint32 baud)
{
    QByteArray out = withCode(BaudSet);
    appendBigEndian(out, baud);
    return out;
}

QByteArray slaveAddrSet(quint8 address)
{
    return withCode(SlaveAddrSet, {address});
}

QByteArray smudgeSet(quint8 smudgeLevel)
{
    // The sensor takes three bytes; the last one carries nothing and goes out as zero.
    return withCode(SmudgeSet, {smudgeLevel, 0x00});
}

qint32 epsSkipUnits(float epsSkipSize)
{
    // Single precision on purpose: the sensor's firmware scales the float the same way.
    const float scaled = epsSkipSize * 10000.0f;
    if (std::isnan(scaled))
        return 0;
    // Beyond the range of qint32 the conversion is undefined; the editor never
    // gets there (0..12 mm), but a corrupt value must not reach the wire as garbage.
    if (scaled >= 2147483648.0f)
        return std::numeric_limits<qint32>::max();
    if (scaled <= -2147483648.0f)
        return std::numeric_limits<qint32>::min();
    return qint32(scaled);
}

QByteArray epsSet(quint8 epsDelayCount, quint8 epsSkipDirect, quint8 epsType, quint8 epsHold,
                  float epsSkipSize)
{
    QByteArray out = withCode(EpsSet, {epsDelayCount, epsSkipDirect, epsType, epsHold});
    appendBigEndian(out, epsSkipUnits(epsSkipSize));
    return out;
}

} // namespace olv::payload
