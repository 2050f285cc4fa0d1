#include "waveform/trendseries.h"

#include <qcustomplot.h>

#include <algorithm>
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
    mHoldingCurve = true;
}

void TrendSeries::updateDisplay()
{
    if (!mGraph || mHoldingCurve)
        return;
    QCPGraphDataContainer &display = *mGraph->data();
    display.clear(); // keeps its capacity, so a steady plot allocates nothing
    const QCPAxis *keyAxis = mGraph->keyAxis();
    const qsizetype count = size();
    if (!keyAxis || count == 0)
        return;

    const auto show = [&](qsizetype index) { display.add(QCPGraphData(keyAt(index), at(index))); };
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
        show(first - 1);
    for (qsizetype begin = first; begin < last;) {
        // The column's values are begin .. end - 1. The estimate from the
        // column's right edge is off by at most a rounding step either way.
        const double pixel = column(begin);
        qsizetype end = std::clamp(indexFrom(keyAxis->pixelToCoord(pixel + 1)), begin + 1, last);
        while (end > begin + 1 && column(end - 1) > pixel)
            --end;
        while (end < last && column(end) <= pixel)
            ++end;

        const TrendHistory::Extremes extremes = mHistory.extremes(begin, end);
        if (extremes.minAt >= 0) {
            show(std::min(extremes.minAt, extremes.maxAt));
            if (extremes.minAt != extremes.maxAt)
                show(std::max(extremes.minAt, extremes.maxAt));
        }
        begin = end;
    }
    if (last < count)
        show(last);
}

} // namespace olv
