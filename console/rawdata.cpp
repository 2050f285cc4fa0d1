// Raw waveform acquisition: the raw-data request, the hand-over of every
// accepted raw frame to the waveform window, the product files, and the loop
// that asks for the next frame as soon as one has been processed.

#include "console/dialog.h"

#include "link/catalogue.h"
#include "link/productfiles.h"
#include "waveform/plot.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// The sensor needs a quiet line before it sends its raw profile: the
// window's polling is stopped and the last replies are let through first.
constexpr int RawRequestWaitMs = 300;

// Whatever the operator answers, the frame's processing goes on.
void warnProductFile(const QString &text)
{
    QMessageBox::warning(nullptr, QStringLiteral("警告！"), text, QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Yes);
}

} // namespace

// Asked for by the main window's button, by the waveform window's polling
// and by the end of every accepted frame.
void Dialog::on_pushButton_raw_data_clicked()
{
    if (!mPortOpen) {
        qDebug() << "串口未打开";
        return;
    }
    if (mShowPlotOnRequest) {
        mShowPlotOnRequest = false;
        mPlot->resumePolling();
        mPlot->show();
        hide();
    }
    // Whether this request is written, waits, or finds one outstanding or
    // waiting: replies to the main window's polling would land in the
    // raw-frame reader. BACK starts both timers again.
    mRefreshTimer->stop();
    mPeriodTimer->stop();
    // Once, so that one press of BACK runs onPlotBack once.
    connect(mPlot, &Plot::Plot_BACK_signals, this, &Dialog::onPlotBack, Qt::UniqueConnection);

    // A request written for a frame still to come, or one about to be
    // written after its wait, is the request for this frame too: a second
    // one would leave a request outstanding for good.
    if (m_getRawdata_flag || mRawRequestWaiting) {
        qDebug() << "======get resource data not write data m_getRawdata_flag :" << m_getRawdata_flag << " =========";
        return;
    }
    {
        const QScopedValueRollback waiting(mRawRequestWaiting, true);
        delayMs(RawRequestWaitMs);
    }
    // The port may have been closed meanwhile, or the operator gone back to
    // the main window, whose replies must not go to the raw-frame reader.
    if (!mPortOpen || !mSerialPort.isOpen() || !waveformHoldsTheLine())
        return;
    m_getRawdata_flag = true;
    mRawReader.armHeadSearch();
    mSerialPort.write(olv::RawDataReq);
}

void Dialog::receiveRawData(const QByteArray &chunk)
{
    const olv::RawFrameReader::Intake intake = mRawReader.receive(chunk);
    // No new request: the waveform window's polling asks again.
    if (intake.headMissing || intake.rejected)
        m_getRawdata_flag = false;

    for (const olv::RawFrame &frame : intake.frames)
        parseRawFrame(frame);
    // Every accepted frame asks for the next one, while the waveform window
    // still wants frames.
    for (qsizetype i = 0; i < intake.frames.size(); ++i) {
        m_getRawdata_flag = false;
        if (mPlot->isPolling())
            on_pushButton_raw_data_clicked();
    }
}

// One accepted frame: the waveform window shows it and the product files
// keep it.
void Dialog::parseRawFrame(const olv::RawFrame &frame)
{
    mPlot->showMeasuredValue(frame.measureValue);
    mPlot->showSubpixel(frame.subpixelPosition);
    writeProductFiles(frame);
    mPlot->showRawData(frame.rawSamples, true);
}

void Dialog::writeProductFiles(const olv::RawFrame &frame)
{
    const QString folder = olv::ensureProductDir(QDir(QCoreApplication::applicationDirPath()).absolutePath()
                                                 + QStringLiteral("/Product data"));
    const QString stamp = olv::productStamp(QDateTime::currentDateTime());
    if (!olv::appendFrameFile(QStringLiteral("%1/%2.txt").arg(folder, stamp), frame))
        warnProductFile(QStringLiteral("错误！"));
    if (!olv::appendSubpixelLine(folder + QStringLiteral("/subpixel.txt"), stamp, frame.subpixelPosition))
        warnProductFile(QStringLiteral("亚像素文件错误！"));
}
