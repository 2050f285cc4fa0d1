#pragma once

#include <QtGlobal>

#include <deque>
#include <vector>

namespace olv {

// Every value of a trend since its last reset, oldest first, together with a
// min/max pyramid over it, so that the lowest and highest value of any stretch
// of the history are found without walking the stretch.
//
// The pyramid keeps, for each complete block of 8, 16, 32, ... values, where
// the block's minimum and maximum sit. A stretch is answered from at most two
// blocks per level plus at most 7 loose values at each end, so a pixel column
// of a plot costs the same whether it covers ten values or a million.
//
// Values that are not a number take no part in any minimum or maximum.
class TrendHistory
{
public:
    // The extremes of a stretch and where they sit; -1 when the stretch holds
    // no number.
    struct Extremes
    {
        qsizetype minAt = -1;
        qsizetype maxAt = -1;
        double min = 0.0;
        double max = 0.0;

        // Widens these to the extremes of both stretches.
        void include(const Extremes &other);
    };

    void append(double value);
    void clear();

    qsizetype size() const { return qsizetype(mValues.size()); }
    bool isEmpty() const { return mValues.empty(); }
    double at(qsizetype index) const { return mValues[std::size_t(index)]; }

    // Extremes of the values at first .. last - 1 (0 <= first <= last <= size()).
    Extremes extremes(qsizetype first, qsizetype last) const;

private:
    // Extremes of one block of the pyramid. Indices are 32-bit to keep the
    // pyramid small; a history of four billion values would not fit in memory.
    struct Block
    {
        double min;
        double max;
        quint32 minAt;
        quint32 maxAt;
    };

    void closeBlock();
    void include(Block &into, const Block &other) const;
    void include(Block &into, qsizetype index) const;

    // A deque rather than a contiguous list: it never copies the history to
    // grow, so an append at a million values costs what it costs at ten.
    std::deque<double> mValues;
    std::vector<std::deque<Block>> mLevels; // level k: blocks of (8 << k) values
};

} // namespace olv
