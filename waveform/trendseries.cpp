#include "waveform/trendseries.h"

#include <qcustomplot.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace olv {

TrendSeries::TrendSeries(double firstKey, QObject *parent)
    : QObject(parent)
    , mFirstKey(firstKey)
{
}

void TrendSeries::attach(QCPGraph *graph)
{
    if (graph == mGraph)
        return;
    disconnect(mLayoutDone);
    mGraph = graph;
    mHoldingCurve = false;
    if (graph) {
        // After the layout the axis rect has its final width for this replot,
        // and nothing has been drawn yet.
        mLayoutDone = connect(graph->parentPlot(), &QCustomPlot::afterLayout,
                              this, &TrendSeries::updateDisplay);
    }
}

QCPGraph *TrendSeries::graph() const
{
    return mGraph;
}

void TrendSeries::append(double value)
{
    mHistory.append(value);
    mHoldingCurve = false;
}

void TrendSeries::clear()
{
    mHistory.clear();
    mShown.clear();
    mHoldingCurve = true;
}

void TrendSeries::updateDisplay()
{
    if (!mGraph || mHoldingCurve)
        return;
    QCPGraphDataContainer &display = *mGraph->data();
    display.clear(); // keeps its capacity, so a steady plot allocates nothing
    mShowing.clear();
    const QCPAxis *keyAxis = mGraph->keyAxis();
    const qsizetype count = size();
    if (!keyAxis || count == 0) {
        mShown.clear();
        return;
    }

    const auto show = [&](qsizetype index, double value) { display.add(QCPGraphData(keyAt(index), value)); };
    const auto column = [&](qsizetype index) { return std::floor(keyAxis->coordToPixel(keyAt(index))); };
    // The first index whose key is at least key; clamped in floating point, so
    // that a range zoomed out to astronomical keys cannot overflow.
    const auto indexFrom = [&](double key) {
        return qsizetype(std::clamp(std::ceil(key - mFirstKey), 0.0, double(count)));
    };

    const QCPRange visible = keyAxis->range();
    const qsizetype first = indexFrom(visible.lower);
    const qsizetype last = qsizetype(
        std::clamp(std::floor(visible.upper - mFirstKey) + 1.0, double(first), double(count)));

    if (first > 0)
        show(first - 1, at(first - 1));
    std::size_t shownFrom = 0;
    for (qsizetype begin = first; begin < last;) {
        // The column's values are begin .. end - 1. The estimate from the
        // column's right edge is off by at most a rounding step either way.
        const double pixel = column(begin);
        qsizetype end = std::clamp(indexFrom(keyAxis->pixelToCoord(pixel + 1)), begin + 1, last);
        while (end > begin + 1 && column(end - 1) > pixel)
            --end;
        while (end < last && column(end) <= pixel)
            ++end;

        const TrendHistory::Extremes extremes = columnExtremes(begin, end, shownFrom);
        mShowing.push_back({begin, end, extremes});
        // The column's first and last value join it to its neighbours just as
        // the history does; its extremes lie between them. A column of NaN
        // alone shows its ends, which break the curve as the history would.
        std::array<qsizetype, 4> picks{begin, extremes.minAt, extremes.maxAt, end - 1};
        if (extremes.minAt < 0)
            picks[1] = picks[2] = begin;
        std::sort(picks.begin(), picks.end());
        const auto distinctEnd = std::unique(picks.begin(), picks.end());
        for (auto index = picks.begin(); index != distinctEnd; ++index) {
            // The extremes' values are at hand; reading them again from the
            // history would cost a cache miss each.
            show(*index, *index == extremes.minAt ? extremes.min
                         : *index == extremes.maxAt ? extremes.max
                                                    : at(*index));
        }
        begin = end;
    }
    if (last < count)
        show(last, at(last));
    mShown.swap(mShowing);
}

// As each new value widens the x range by one key, every column edge moves by
// one value at most: a column's extremes then come from the last display's
// column over the same values, and only the values that changed column are
// read. That keeps the history out of the cache-missing part of the work. A
// zoom or resize mostly falls back to the pyramid, as does a column that lost
// the value holding one of its extremes.
TrendHistory::Extremes TrendSeries::columnExtremes(qsizetype begin, qsizetype end, std::size_t &shownFrom) const
{
    while (shownFrom < mShown.size() && mShown[shownFrom].end <= begin)
        ++shownFrom;
    if (shownFrom < mShown.size()) {
        const Column &shown = mShown[shownFrom];
        const qsizetype from = std::max(begin, shown.begin);
        const qsizetype to = std::min(end, shown.end);
        const auto kept = [&](qsizetype index) { return from <= index && index < to; };
        if (kept(shown.extremes.minAt) && kept(shown.extremes.maxAt)) {
            TrendHistory::Extremes extremes = shown.extremes;
            extremes.include(mHistory.extremes(begin, from));
            extremes.include(mHistory.extremes(to, end));
            return extremes;
        }
    }
    return mHistory.extremes(begin, end);
}

} // namespace olv
