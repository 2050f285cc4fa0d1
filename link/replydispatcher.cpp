#include "link/replydispatcher.h"

#include "link/catalogue.h"
#include "link/framescanner.h"
#include "link/pendinglist.h"

#include <QDebug>
#include <QtEndian>

namespace olv {

void ReplyDispatcher::dispatchReply(const ReceivedFrame &frame, PendingList &pending)
{
    // Fixed-size reads go to the work area, where bytes the sensor did not send are zero.
    const char *const work = frame.workArea.data();

    switch (frame.code) {
    case ParaRsp:
        // A record of the wrong length is still taken: its bytes replace the
        // start of ours, the rest keeps what the last full record said.
        if (frame.payloadLength != SensorPara::Size)
            qDebug() << "***sensor para command,but leng not enough!*******************";
        mPara.overwriteStart(frame.payload());
        refreshParaWidgets();
        mParaReceived = true;
        qDebug() << "**********get sensor para***************";
        qDebug() << "*** analogOut : " << mPara.analogOut;
        qDebug() << "*** judgeLevel : " << mPara.judgeLevel << "judgeFilter :" << mPara.judgeFilter;
        qDebug() << "*** speed : " << mPara.speed;
        qDebug() << "*** high : " << mPara.high << "low :" << mPara.low;
        sendHostAck(frame.seq);
        break;

    case ValueRsp:
        mResult = MeasureResult::fromBytes(QByteArrayView(work, MeasureResult::Size));
        showResult();
        break;

    case AxisRsp: {
        const AxisReport report = axisReport(quint8(work[0]));
        mAxisState = report.state;
        showAxisState(report);
        break;
    }

    case SpotRsp:
        mPara.spotStart = qFromLittleEndian<quint16>(work);
        mPara.spotEnd = qFromLittleEndian<quint16>(work + 2);
        showSpotArea();
        sendHostAck(frame.seq);
        break;

    case SwInfoRsp:
        mSwInfo = swInfoText(frame.payload());
        showSwInfo();
        sendHostAck(frame.seq);
        break;

    case MaxminRsp: {
        qDebug() << "######## maxmin ########";
        const SensorMaxmin maxmin = sensorMaxmin(QByteArrayView(work, 8));
        sensorMaxminUpdata(maxmin);
        qDebug() << "---------sensorMaxminUpdata " << maxmin.max << " " << maxmin.min << "---------";
        // The reply answers the request: no AckRsp may come for a MaxminReq.
        pending.removePendingByCode(MaxminReq);
        sendHostAck(frame.seq);
        break;
    }

    case AckRsp:
        qDebug() << "######## response seq ：" << frame.seq << "########";
        pending.removePendingBySeq(frame.seq);
        break;

    default:
        break;
    }
}

} // namespace olv
