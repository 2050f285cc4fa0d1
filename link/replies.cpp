/*
 * Decodes reply payloads into plain values: an axis code into a state with its display text, the
 * software information into a string, and the peak/valley payload into two floats. Short payloads
 * read as zeros or stop at their end.
 */
#include "link/replies.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace olv {

AxisReport axisReport(quint8 axisCode)
{
    // Codes 1, 2, 3 and 5 map to states 0, 1, 2 and 4. Code 4 and any other code give state 3 with
    // untranslated dashes.
    switch (axisCode) {
    case 1:
        return {0, QT_TRANSLATE_NOOP("Dialog", "光轴偏向Top！"), true};
    case 2:
        return {1, QT_TRANSLATE_NOOP("Dialog", "光轴偏向Bottom！"), true};
    case 3:
        return {2, QT_TRANSLATE_NOOP("Dialog", "光轴已居中！"), true};
    case 5:
        return {4, QT_TRANSLATE_NOOP("Dialog", "有效光斑太小！"), true};
    default:
        return {3, "--------------", false};
    }
}

QString swInfoText(QByteArrayView payload)
{
    // Without a NUL the whole payload becomes the text.
    const qsizetype end = payload.indexOf('\0');
    return QString::fromUtf8(end < 0 ? payload : payload.first(end));
}

SensorMaxmin sensorMaxmin(QByteArrayView payload)
{
    std::array<uchar, 8> bytes{};
    std::copy_n(payload.data(), std::min<qsizetype>(payload.size(), 8), bytes.data());
    return {qFromLittleEndian<float>(bytes.data()), qFromLittleEndian<float>(bytes.data() + 4)};
}

} // namespace olv
