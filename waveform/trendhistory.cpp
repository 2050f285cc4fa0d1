#include "waveform/trendhistory.h"

#include <cmath>
#include <limits>

namespace olv {

namespace {

// The smallest block is 8 values (shift 3): the pyramid then costs about 6
// bytes per value on top of the 8 of the value itself, and a stretch never
// needs more than 14 loose values read beside its blocks.
constexpr int BaseShift = 3;
constexpr qsizetype BaseSize = qsizetype(1) << BaseShift;

constexpr quint32 NoIndex = std::numeric_limits<quint32>::max();

} // namespace

void TrendHistory::append(double value)
{
    Q_ASSERT(mValues.size() < NoIndex);
    mValues.push_back(value);
    if (mValues.size() % BaseSize == 0)
        closeBlock();
}

void TrendHistory::clear()
{
    mValues.clear();
    mLevels.clear();
}

// The last BaseSize values have just filled a block: enter it on level 0, and
// on every level where it completes a pair, the pair's block one level up.
void TrendHistory::closeBlock()
{
    Block block{0.0, 0.0, NoIndex, NoIndex};
    for (qsizetype i = size() - BaseSize; i < size(); ++i)
        include(block, i);

    if (mLevels.empty())
        mLevels.emplace_back();
    mLevels[0].push_back(block);

    for (std::size_t level = 0; mLevels[level].size() % 2 == 0; ++level) {
        if (level + 1 == mLevels.size())
            mLevels.emplace_back();
        const std::deque<Block> &blocks = mLevels[level];
        Block pair = blocks[blocks.size() - 2];
        include(pair, blocks.back());
        mLevels[level + 1].push_back(pair);
    }
}

void TrendHistory::include(Block &into, qsizetype index) const
{
    const double value = at(index);
    if (std::isnan(value))
        return;
    if (into.minAt == NoIndex || value < into.min) {
        into.min = value;
        into.minAt = quint32(index);
    }
    if (into.maxAt == NoIndex || value > into.max) {
        into.max = value;
        into.maxAt = quint32(index);
    }
}

void TrendHistory::include(Block &into, const Block &other) const
{
    if (other.minAt != NoIndex && (into.minAt == NoIndex || other.min < into.min)) {
        into.min = other.min;
        into.minAt = other.minAt;
    }
    if (other.maxAt != NoIndex && (into.maxAt == NoIndex || other.max > into.max)) {
        into.max = other.max;
        into.maxAt = other.maxAt;
    }
}

void TrendHistory::Extremes::include(const Extremes &other)
{
    if (other.minAt >= 0 && (minAt < 0 || other.min < min)) {
        min = other.min;
        minAt = other.minAt;
    }
    if (other.maxAt >= 0 && (maxAt < 0 || other.max > max)) {
        max = other.max;
        maxAt = other.maxAt;
    }
}

TrendHistory::Extremes TrendHistory::extremes(qsizetype first, qsizetype last) const
{
    Q_ASSERT(0 <= first && first <= last && last <= size());

    Block found{0.0, 0.0, NoIndex, NoIndex};
    qsizetype lo = (first + BaseSize - 1) >> BaseShift; // first whole block
    qsizetype hi = last >> BaseShift;                   // one past the last whole block
    if (lo >= hi) {
        for (qsizetype i = first; i < last; ++i)
            include(found, i);
    } else {
        for (qsizetype i = first; i < lo << BaseShift; ++i)
            include(found, i);
        for (qsizetype i = hi << BaseShift; i < last; ++i)
            include(found, i);
        // Climb the pyramid, taking the odd block out at either end of each
        // level; every block taken lies wholly inside the stretch. Blocks
        // lo .. hi - 1 are complete on every level reached, since a level gets
        // a block as soon as both of its halves exist.
        for (std::size_t level = 0; lo < hi; ++level, lo >>= 1, hi >>= 1) {
            const std::deque<Block> &blocks = mLevels[level];
            if (lo & 1)
                include(found, blocks[std::size_t(lo++)]);
            if (hi & 1)
                include(found, blocks[std::size_t(--hi)]);
        }
    }

    if (found.minAt == NoIndex)
        return {};
    return {found.minAt, found.maxAt, found.min, found.max};
}

} // namespace olv
