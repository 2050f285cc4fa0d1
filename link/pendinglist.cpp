/*
 * Tracks command frames that await an acknowledgement and decides when to give them up.
 * addPendingFrame records a frame with its seq and a zero retry count. removePendingBySeq and
 * removePendingByCode drop the oldest match as replies arrive. On each timer tick,
 * resendPendingFrames rewrites the remaining frames and passes the message of a given-up entry,
 * taken from pendingFailText, to the gaveUp signal.
 */
#include "link/pendinglist.h"

#include "link/catalogue.h"
#include "link/frame.h"

#include <QDebug>
#include <QIODevice>

#include <algorithm>

namespace olv {

const char *pendingFailText(const PendingFrame &entry)
{
    switch (entry.code()) {
    case ParaReq:
        // QT_TRANSLATE_NOOP only marks the text for translation and yields the source string
        // unchanged.
        return QT_TRANSLATE_NOOP("Dialog", "参数请求失败！");
    case DetectSet:
        return QT_TRANSLATE_NOOP("Dialog", "检测设定失败！");
    case SpeedSet:
        return QT_TRANSLATE_NOOP("Dialog", "平均次数设定失败！");
    case SensitiveSet:
        return QT_TRANSLATE_NOOP("Dialog", "感度设定失败！");
    case HighLowSet:
        return QT_TRANSLATE_NOOP("Dialog", "High/Low值设定失败！");
    case HysteresisSet:
        return QT_TRANSLATE_NOOP("Dialog", "滞后值设定失败！");
    case AllowanceSet:
        return QT_TRANSLATE_NOOP("Dialog", "公差设定失败！");
    case PrevalSet:
        return QT_TRANSLATE_NOOP("Dialog", "预设值设定失败！");
    case AnalogSet:
        return QT_TRANSLATE_NOOP("Dialog", "模拟输出设定失败！");
    case InvertSet:
        return QT_TRANSLATE_NOOP("Dialog", "翻转设定失败！");
    case CalibSet:
        return QT_TRANSLATE_NOOP("Dialog", "校准值设定失败！");
    case RefWaveRegister:
        return QT_TRANSLATE_NOOP("Dialog", "基准波形登录失败！");
    case FactoryReset:
        return QT_TRANSLATE_NOOP("Dialog", "恢复出厂设置失败！");
    case SmudgeSet:
        return QT_TRANSLATE_NOOP("Dialog", "脏污等级设置失败！");
    case EpsSet:
        return QT_TRANSLATE_NOOP("Dialog", "标签参数设置失败！");
    case ValueReq:
    case AxisCalibMode:
    case SwInfoReq:
        return "";
    default:
        // The code is printed as a signed byte, so an unlisted code such as HostAck (0xFE) appears
        // as -2.
        qDebug() << "data.dataBuffer[4]: " << int(qint8(entry.code()));
        return QT_TRANSLATE_NOOP("Dialog", "未知错误！");
    }
}

void PendingList::addPendingFrame(const QByteArray &frame)
{
    // code() reads byte 4, so a shorter frame could not be looked up by its code.
    Q_ASSERT(frame.size() > 4);
    mPendingList.append({0, frame::seqOf(frame), frame});
}

namespace {

// Removes the oldest entry that matches. Searches without detaching, so an
// acknowledgement for nothing tracked (the usual case) allocates nothing.
template<typename Match>
void removeFirst(QList<PendingFrame> &list, Match match)
{
    const auto it = std::find_if(list.cbegin(), list.cend(), match);
    if (it != list.cend())
        list.removeAt(it - list.cbegin());
}

} // namespace

void PendingList::removePendingBySeq(quint16 seq)
{
    removeFirst(mPendingList, [seq](const PendingFrame &entry) { return entry.seq == seq; });
}

void PendingList::removePendingByCode(quint8 code)
{
    removeFirst(mPendingList, [code](const PendingFrame &entry) { return entry.code() == code; });
}

void PendingList::resendPendingFrames(quint16 speed, QIODevice &port)
{
    const int limit = retryLimit(speed);
    for (qsizetype i = 0; i < mPendingList.size(); ++i) {
        PendingFrame &entry = mPendingList[i];
        // retryCount counts re-sends only: with a limit of 15, passes one to fifteen write the
        // frame again, and the sixteenth gives it up.
        if (entry.retryCount >= limit) {
            // Out of the list before anyone hears of it: whatever runs while
            // the operator reads the box finds the list already consistent.
            const PendingFrame givenUp = mPendingList.takeAt(i);
            emit gaveUp(pendingFailText(givenUp));
            // After takeAt, entry and the indices behind i no longer match the list, so the pass
            // stops here.
            return;
        }
        port.write(entry.dataBuffer);
        ++entry.retryCount;
    }
}

} // namespace olv
