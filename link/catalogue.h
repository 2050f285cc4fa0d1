#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// Every command the console sends and every reply it understands, with the
// bytes of their arguments. Byte orders are the sensor's and are not
// uniform: the integer arguments of SpeedSet, BaudSet and EpsSet are
// big-endian, floats and every multi-byte field of a reply little-endian.
namespace olv {

// Command codes, host to sensor.
enum CommandCode : quint8 {
    ParaReq = 0x02,
    DetectSet = 0x03,
    SpeedSet = 0x04,
    SensitiveSet = 0x05,
    HighLowSet = 0x06,
    HysteresisSet = 0x07, // the sensor knows it; the console never sends it
    AllowanceSet = 0x08,
    PrevalSet = 0x09,
    AnalogSet = 0x0A,
    InvertSet = 0x0B, // never sent
    CalibSet = 0x0C, // never sent
    ValueReq = 0x0D,
    AxisCalibMode = 0x0F,
    RefWaveRegister = 0x10,
    FactoryReset = 0x13,
    SwInfoReq = 0x14,
    MaxminReq = 0x18,
    MaxminReset = 0x20,
    MaxminAutoReset = 0x21,
    BaudSet = 0x26,
    SlaveAddrSet = 0x32,
    SmudgeSet = 0x34,
    EpsSet = 0x36,
    HostAck = 0xFE,
};

// Reply codes, sensor to host.
enum ReplyCode : quint8 {
    ParaRsp = 0x01,
    ValueRsp = 0x0E,
    AxisRsp = 0x11,
    SpotRsp = 0x12,
    SwInfoRsp = 0x15,
    MaxminRsp = 0x19,
    AckRsp = 0xFD,
};

// The two sequences written to the port bare: no frame, no seq, no tracking.
inline const QByteArray RawDataReq = QByteArrayLiteral("\xDA\xFF\x01\x28\x02\x65");
inline const QByteArray FwUpdateReq = QByteArrayLiteral("\xCD\xAB\xBB\x67\xBE\x01");

// Payloads (code byte first) for sendFrame.
namespace payload {

QByteArray bare(quint8 code); // ParaReq, ValueReq, SwInfoReq, RefWaveRegister, FactoryReset, MaxminReq, MaxminReset
QByteArray detectSet(quint8 detectMode, quint8 detectDirect, quint8 edge1, quint8 edge2);
QByteArray speedSet(quint16 speed);
QByteArray sensitiveSet(quint8 judgeLevel, quint8 judgeFilter);
QByteArray highLowSet(float high, float low);
QByteArray allowanceSet(float allowance);
QByteArray prevalSet(float preValue);
QByteArray analogSet(quint8 analogOut);
QByteArray axisCalibMode(bool on);
QByteArray maxminAutoReset(bool on);
QByteArray baudSet(quint32 baud);
QByteArray slaveAddrSet(quint8 address);
QByteArray smudgeSet(quint8 smudgeLevel);
QByteArray epsSet(quint8 epsDelayCount, quint8 epsSkipDirect, quint8 epsType, quint8 epsHold,
                  float epsSkipSize);

// The skip size as the sensor receives it: the float times 10000 in single
// precision, truncated toward zero (0.009 becomes 89, not 90).
qint32 epsSkipUnits(float epsSkipSize);

} // namespace payload
} // namespace olv
