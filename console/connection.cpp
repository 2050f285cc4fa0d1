// The serial connection: the port list, the open/close toggle, the period
// and refresh timers, the lost-port watch, the baud change and the short wait
// that several commands run before they write.

#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/catalogue.h"

#include <QDebug>
#include <QEventLoop>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QSerialPortInfo>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int PeriodMs = 200;
// A value reply (15 bytes) takes under 3 ms on the line from 57600 baud on,
// so the display can follow at 125 values a second; at 19200 it takes 8 ms.
constexpr int FastRefreshMs = 8;
constexpr int SlowRefreshMs = 50;
constexpr int FastBaudAbove = 57599;
constexpr int BaudChangeWaitMs = 200;

bool portListed(const QString &name)
{
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    return std::any_of(ports.cbegin(), ports.cend(),
                       [&name](const QSerialPortInfo &port) { return port.portName() == name; });
}

} // namespace

bool Dialog::openSerialPort()
{
    mPortName = ui->CbSerialPort->currentText();
    mBaudText = ui->CbBaudrate->currentText();
    mSerialPort.setPortName(mPortName);
    mSerialPort.setBaudRate(mBaudText.toInt());
    mSerialPort.setDataBits(QSerialPort::Data8);
    mSerialPort.setParity(QSerialPort::NoParity);
    mSerialPort.setStopBits(QSerialPort::OneStop);
    return mSerialPort.open(QIODevice::ReadWrite);
}

void Dialog::on_ButOpen_clicked()
{
    if (!mPortOpen) {
        // A port that cannot be opened (missing, in use, rate refused) leaves
        // everything as it was, without a word.
        if (!openSerialPort()) {
            mPortOpen = false;
            return;
        }
        mPortOpen = true;
        mPortLossReported = false;
        ui->ButOpen->setText(tr("断开"));
        qDebug() << "成功打开串口" << mPortName;
        ui->BtnSend->setEnabled(true);
        ui->CbSerialPort->setEnabled(false);
        ui->CbBaudrate->setEnabled(false);
        ui->pushButton_language->setEnabled(false);

        // Frames left from an earlier connection are not this sensor's business.
        mPendingList.clear();
        requestSensorPara();
        requestSwInfo();
        setAxisCalibMode(false);

        mPeriodTimer->setInterval(PeriodMs);
        mRefreshInterval = mBaudText.toInt() > FastBaudAbove ? FastRefreshMs : SlowRefreshMs;
        mRefreshTimer->setInterval(mRefreshInterval);
        // A baud change reopens the port from under its wait, in which a
        // raw-data request may have shown the waveform window: then BACK
        // starts the polling.
        if (!waveformHoldsTheLine()) {
            mPeriodTimer->start();
            mRefreshTimer->start();
        }
        setCommandButtonsEnabled(true);
    } else {
        if (mSerialPort.isOpen()) // a lost port has been released already
            mSerialPort.close();
        ui->ButOpen->setText(tr("打开"));
        mPortOpen = false;
        ui->BtnSend->setEnabled(false);
        ui->CbSerialPort->setEnabled(true);
        ui->CbBaudrate->setEnabled(true);
        ui->pushButton_language->setEnabled(true);
        setCommandButtonsEnabled(false);
        mPeriodTimer->stop();
        mRefreshTimer->stop();
        mParaReceived = false;
    }
}

void Dialog::on_BtnSPortRefresh_clicked()
{
    ui->CbSerialPort->clear();
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        ui->CbSerialPort->addItem(port.portName());
}

void Dialog::on_timeout()
{
    if (mPortOpen) {
        // Untracked and never given up: asked again until the sensor answers.
        if (!mParaReceived) {
            qDebug() << "-----sensor para init timout ,resent request------";
            requestSensorPara();
        }
        if (!mPendingList.isEmpty())
            mPendingList.resendPendingFrames(mPara.speed, mSerialPort);
    }
    if (!portListed(mPortName))
        reportLostPort();
}

void Dialog::refresh_result_timer()
{
    if (mPortOpen && !mCmdSending)
        requestValue();
}

void Dialog::onSerialPortError(QSerialPort::SerialPortError error)
{
    // A dead line (the adapter pulled out, its driver gone) makes Qt report a
    // read error on every turn of the event loop, hundreds of thousands a
    // second, and a write after it a resource error; the port never closes by
    // itself. Let go of the device at once, then tell the operator as for a
    // port gone from the list. The box waits for the event loop, not inside
    // the port's own notification.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    if (!mSerialPort.isOpen())
        return;
    releasePort();
    QTimer::singleShot(0, this, &Dialog::reportLostPort);
}

// Stops talking to a port that is gone. Closing a dead line reports errors
// of its own, which are not news.
void Dialog::releasePort()
{
    mPeriodTimer->stop();
    mRefreshTimer->stop();
    const QSignalBlocker quiet(mSerialPort);
    if (mSerialPort.isOpen())
        mSerialPort.close();
}

// One lost port, one box: ticks and errors that come while the box is open,
// or after it for the same loss, add neither a box nor a toggle.
void Dialog::reportLostPort()
{
    if (mPortLossReported)
        return;
    mPortLossReported = true;
    // Nothing more goes to a port that is gone while the operator reads.
    releasePort();

    QMessageBox::information(this, tr("错误提示"), tr("串口出现异常，将影响正常检测工作，请检查！！！"));
    if (mPortOpen)
        on_ButOpen_clicked();
    on_BtnSPortRefresh_clicked();
}

void Dialog::on_pushButtonBaudSetOK_clicked()
{
    // Not twice at once: a second click during the wait would send a second
    // BaudSet and toggle the port four times.
    if (mBaudChanging)
        return;
    const QString baudText = ui->comboBoxBaudSet->currentText();
    if (baudText == mBaudText)
        return;
    const QScopedValueRollback changing(mBaudChanging, true);
    const int baud = baudText.toInt();

    mRefreshTimer->stop();
    delayMs(BaudChangeWaitMs);
    sendFrame(olv::payload::baudSet(quint32(baud)), true);
    ui->tabWidget->setCurrentIndex(PageMain);
    if (const int item = ui->CbBaudrate->findText(baudText); item >= 0)
        ui->CbBaudrate->setCurrentIndex(item);
    QMessageBox::warning(nullptr, tr("提示"),
                         tr("波特率已改为%1，串口将重新打开，\r\n若接收数据不正常，请按如下操作：\r\n1.请先关闭串口,\r\n"
                            "2.请选择正确波特率,\r\n3.重新打开串口！")
                             .arg(baud),
                         QMessageBox::Yes, QMessageBox::Yes);
    // Close, and open again at the rate now selected.
    on_ButOpen_clicked();
    on_ButOpen_clicked();
}

void Dialog::requestSensorPara()
{
    sendFrame(olv::payload::bare(olv::ParaReq), false);
}

void Dialog::requestSwInfo()
{
    qDebug() << "------SwInfoReq seq : " << mSeq << "------";
    sendFrame(olv::payload::bare(olv::SwInfoReq), true);
}

void Dialog::requestValue()
{
    sendFrame(olv::payload::bare(olv::ValueReq), false);
}

void Dialog::setAxisCalibMode(bool on)
{
    sendFrame(olv::payload::axisCalibMode(on), true);
}

// Waits while the event loop goes on: timer ticks, received data and clicks
// are handled meanwhile, as the commands that wait rely on. The wait is
// timed on the monotonic clock and costs no CPU.
void Dialog::delayMs(int ms)
{
    QEventLoop wait;
    QTimer::singleShot(ms, Qt::PreciseTimer, &wait, &QEventLoop::quit);
    wait.exec();
}

// The free send line is hidden: there is no free-form sending.
void Dialog::on_BtnSend_clicked() {}

// No button of this name exists, so nothing ever calls it.
void Dialog::on_BtnSetZero_clicked() {}
