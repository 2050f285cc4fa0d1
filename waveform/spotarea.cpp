#include "waveform/spotarea.h"

#include <QDebug>

namespace olv {

namespace {

constexpr qsizetype MinSamples = 200;
// Pixels before this one are not part of the spot profile.
constexpr qsizetype FirstProfilePixel = 47;
// The first window of three that the edge search looks at.
constexpr qsizetype FirstWindow = 50;
// A rising edge lies in the left part of the line, a falling edge in the
// right part; position 1248 can be neither.
constexpr qsizetype LastRise = 1247;
constexpr qsizetype LastNotFall = 1248;
// Each edge is narrowed by this margin, except a missing falling edge.
constexpr int Margin = 30;
constexpr int MarginFallAbove = 50;
constexpr double MmPerPixel = 0.007;
// The label judges the width against 1879, the debug verdict against 1876,
// and only for a spot centred between 1030 and 1270.
constexpr int WideEnoughAbove = 1879;
constexpr int DebugWideEnoughAbove = 1876;
constexpr int CentreFrom = 1030;
constexpr int CentreTo = 1270;
// The first pixel lit above this is reported, and where it lies when that is
// not the first pixel of the profile.
constexpr double LitLevel = 800.0;

void reportFirstLitPixel(const QList<double> &rawSamples)
{
    for (qsizetype i = 0; i + FirstProfilePixel < rawSamples.size(); ++i) {
        const double value = rawSamples[i];
        if (value > LitLevel) {
            qDebug() << "******************************" << i << " " << value << "***************";
            if (i != FirstProfilePixel)
                qDebug() << "################# offset " << i << " " << value << "##################";
            return;
        }
    }
}

} // namespace

double SpotArea::rangeMm() const
{
    return areaWidth * MmPerPixel;
}

QString SpotArea::areaText() const
{
    return QStringLiteral("光斑有效区：%1-%2   %3")
        .arg(QString::number(areaStart), QString::number(areaEnd), QString::number(areaWidth));
}

QString SpotArea::rangeText() const
{
    return (areaWidth > WideEnoughAbove ? QStringLiteral("测量范围：%1，OK ！！！")
                                        : QStringLiteral("测量范围：%1,NG----光斑有效区域不够宽！！！"))
        .arg(rangeMm());
}

std::optional<SpotArea> findSpotArea(const QList<double> &rawSamples, quint16 threshold)
{
    if (rawSamples.size() < MinSamples)
        return std::nullopt;
    reportFirstLitPixel(rawSamples);

    const double *profile = rawSamples.constData() + FirstProfilePixel;
    const qsizetype length = rawSamples.size() - FirstProfilePixel;
    const double t = threshold;
    const auto above = [&](qsizetype j) { return profile[j] > t && profile[j + 1] > t && profile[j + 2] > t; };
    const auto below = [&](qsizetype j) { return profile[j] < t && profile[j + 1] < t && profile[j + 2] < t; };

    // A rise is taken only after a window that is not rising, or at the very
    // first window, so that a spot lit from there on starts at it; a fall
    // only after a rise.
    SpotArea spot;
    bool armStart = true;
    bool armEnd = false;
    for (qsizetype j = FirstWindow; j + 2 < length; ++j) {
        if (above(j)) {
            if (j <= LastRise && armStart) {
                spot.riseIndex = int(j);
                armEnd = true;
                armStart = false;
            }
            continue;
        }
        if (below(j) && j > LastNotFall && armEnd) {
            spot.fallIndex = int(j);
            armEnd = false;
        }
        armStart = true;
    }

    spot.areaStart = spot.riseIndex + Margin;
    spot.areaEnd = spot.fallIndex > MarginFallAbove ? spot.fallIndex - Margin : spot.fallIndex;
    spot.areaWidth = spot.areaEnd - spot.areaStart;

    const int centre = spot.areaStart + spot.areaWidth / 2;
    if (centre >= CentreFrom && centre <= CentreTo)
        qDebug() << (spot.areaWidth > DebugWideEnoughAbove ? "--------OK--------" : "---------small---------");
    return spot;
}

} // namespace olv
