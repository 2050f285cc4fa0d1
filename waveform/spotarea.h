#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace olv {

// The effective light-spot area of one raw profile: the stretch of the CMOS
// line lit above a threshold, from the spot's rising edge in the left part of
// the line to its falling edge in the right part, narrowed by a margin on
// each side. Positions count from pixel 47, where the usable line begins.
// Window-free, so that it can be fuzzed on its own.
struct SpotArea
{
    int riseIndex = 0; // 0: no rising edge
    int fallIndex = 0; // 0: no falling edge
    int areaStart = 0;
    int areaEnd = 0; // 0 without a falling edge
    int areaWidth = 0; // negative without a falling edge

    double rangeMm() const;
    // The texts of the waveform window's two spot-area labels.
    QString areaText() const;
    QString rangeText() const;
};

// Judges a profile, writing the diagnostic debug lines. A profile of fewer
// than 200 samples is not judged.
std::optional<SpotArea> findSpotArea(const QList<double> &rawSamples, quint16 threshold);

} // namespace olv
