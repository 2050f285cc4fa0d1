#pragma once

#include "link/replydispatcher.h"

namespace olv::testing {

// A window side of the reply dispatch that shows nothing and writes nothing:
// what is left is the receive path's own work.
class QuietWindow : public ReplyDispatcher
{
protected:
    void refreshParaWidgets() override {}
    void showResult() override {}
    void showSpotArea() override {}
    void showAxisState(const AxisReport &) override {}
    void showSwInfo() override {}
    void sensorMaxminUpdata(const SensorMaxmin &) override {}
    void sendHostAck(quint16) override {}
};

// Discards every debug line, for runs that feed the receive path millions of
// frames and chunks. Returns the handler it replaced.
inline QtMessageHandler discardDebugLines()
{
    return qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace olv::testing
