#pragma once

#include "waveform/trendhistory.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <vector>

class QCPGraph;

namespace olv {

// One trend plot's history and what its graph draws of it.
//
// The history holds every value since the last clear(), oldest first; keys
// are implicit: firstKey for the oldest value and one more for each later one.
// The attached graph is never handed the whole history. On every replot of
// its plot, once the axis rect has its size, the graph gets a display series
// of at most four values per pixel column: the column's first and last value
// and its lowest and highest, at their own keys and in the order they came,
// plus the value just outside each end of the visible key range so that the
// curve runs on to the edges. That draws the picture the whole history would,
// at a cost set by the plot's width rather than by the history's length, and
// it follows resizes, drags and zooms by itself.
//
// The key axis is taken to be linear and not reversed, as trend plots are.
// The caller still owns the graph's pen and name, the axes' labels and ranges
// and the replot.
class TrendSeries : public QObject
{
    Q_OBJECT

public:
    explicit TrendSeries(double firstKey, QObject *parent = nullptr);

    // From the next replot of its plot on, graph shows this series in place
    // of whatever data it had. The graph may be deleted at any time.
    void attach(QCPGraph *graph);
    QCPGraph *graph() const;

    void append(double value);

    // Empties the history. The graph keeps the curve it shows, through any
    // replot, until the next append.
    void clear();

    qsizetype size() const { return mHistory.size(); }
    bool isEmpty() const { return mHistory.isEmpty(); }
    double at(qsizetype index) const { return mHistory.at(index); }
    double firstKey() const { return mFirstKey; }
    double keyAt(qsizetype index) const { return mFirstKey + double(index); }

    const TrendHistory &history() const { return mHistory; }

private:
    // A pixel column of the last display: its values and their extremes.
    struct Column
    {
        qsizetype begin;
        qsizetype end;
        TrendHistory::Extremes extremes;
    };

    void updateDisplay();
    TrendHistory::Extremes columnExtremes(qsizetype begin, qsizetype end, std::size_t &shownFrom) const;

    TrendHistory mHistory;
    std::vector<Column> mShown;    // the columns of the last display, left to right
    std::vector<Column> mShowing;  // those being worked out, kept for its capacity
    const double mFirstKey;
    QPointer<QCPGraph> mGraph;
    QMetaObject::Connection mLayoutDone;
    bool mHoldingCurve = false;
};

} // namespace olv
