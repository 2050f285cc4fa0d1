#pragma once

#include "link/records.h"
#include "link/replies.h"

#include <QString>

namespace olv {

class PendingList;
struct ReceivedFrame;

// What the sensor's replies tell the console, and what each one changes.
// The main window derives from it: it keeps the records under these names
// and implements the handlers that touch its widgets and its port, while the
// decisions (which fields a reply changes, which replies are acknowledged and
// when, what leaves the tracked list) are made here.
class ReplyDispatcher
{
public:
    virtual ~ReplyDispatcher() = default;

    // Handles one good frame from the FrameScanner by its reply code. Codes
    // the console does not know are passed over.
    void dispatchReply(const ReceivedFrame &frame, PendingList &pending);

    SensorPara mPara; // the sensor's settings: ParaRsp replaces it, SpotRsp its spot area
    bool mParaReceived = false; // a ParaRsp has arrived; the window lowers it when the port closes
    MeasureResult mResult; // the last live value
    int mAxisState = 3; // optical-axis state of the last AxisRsp, as axisReport gives it
    QString mSwInfo; // the sensor's software information

protected:
    // The window's side. Each is called after the record it shows was updated.
    virtual void refreshParaWidgets() = 0; // mPara
    virtual void showResult() = 0; // mResult
    virtual void showSpotArea() = 0; // mPara.spotStart, mPara.spotEnd
    virtual void showAxisState(const AxisReport &report) = 0; // mAxisState is report.state
    virtual void showSwInfo() = 0; // mSwInfo
    virtual void sensorMaxminUpdata(const SensorMaxmin &maxmin) = 0; // the sensor's peak and valley
    // Writes the host's acknowledgement of the sensor frame with this seq.
    virtual void sendHostAck(quint16 seq) = 0;
};

} // namespace olv
