#pragma once

#include <QByteArrayView>
#include <QString>

// Decoding of the reply payloads that need no window. Payloads here are the
// bytes after the code byte.
namespace olv {

// The state of a centred optical axis, the one in which the sensor takes its
// reference waveform.
constexpr int AxisCentred = 2;

// The optical-axis report of AxisRsp, as the calibration page shows it.
struct AxisReport
{
    // 0 toward Top, 1 toward Bottom, 2 centred, 3 any other report, 4 spot too small
    int state;
    // Source text for InfoValue: a text of the "Dialog" translation context,
    // except the dashes of an unknown report, which are shown as they are.
    const char *text;
    bool translatable;

    // Only a centred axis lets the operator register the reference waveform.
    bool registerAllowed() const { return state == AxisCentred; }
};

AxisReport axisReport(quint8 axisCode);

// The sensor's software information: UTF-8 up to the first NUL, never past
// the payload.
QString swInfoText(QByteArrayView payload);

// The sensor's peak and valley values.
struct SensorMaxmin
{
    float max = 0;
    float min = 0;
};

// Reads two little-endian floats; bytes missing from a short payload read as zero.
SensorMaxmin sensorMaxmin(QByteArrayView payload);

} // namespace olv
