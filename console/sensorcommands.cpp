// The one-shot sensor commands outside the setting pages: peak and valley,
// factory reset, Modbus address and the firmware-update entry.

#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/catalogue.h"

#include <QDebug>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

namespace {

// 0xAA is the head byte of every frame: the console never gives it as an address.
constexpr int FrameHeadAddress = 0xAA;
constexpr int MaxSlaveAddress = 255;

// Keeps the sensor's firmware loader for service staff.
constexpr auto FirmwarePassword = QLatin1String("zob7342");
// The line is left without value polling this long before the loader
// command goes out.
constexpr int FirmwareQuietMs = 200;

} // namespace

void Dialog::on_BtnMaxminGet_clicked()
{
    mCmdSending = true;
    qDebug() << "------get Maxmin : " << mSeq << "------";
    // The sensor's answer fills the two labels (sensorMaxminUpdata).
    sendFrame(olv::payload::bare(olv::MaxminReq), true);
    mCmdSending = false;
}

void Dialog::on_BtnMaxminReset_clicked()
{
    mCmdSending = true;
    sendFrame(olv::payload::bare(olv::MaxminReset), true);
    // Shown at once, without waiting for the sensor.
    ui->labelMaxValue->setText(QStringLiteral("Max:%1").arg(0.0, 0, 'f', 3));
    ui->labelMinValue->setText(QStringLiteral("Min:%1").arg(0.0, 0, 'f', 3));
    mCmdSending = false;
}

void Dialog::on_checkBox_stateChanged(int state)
{
    mCmdSending = true;
    qDebug() << "------reset Maxmin : " << mSeq << "------";
    sendFrame(olv::payload::maxminAutoReset(state != Qt::Unchecked), true);
    mCmdSending = false;
}

void Dialog::on_BtnReset_clicked()
{
    const QString title = tr("恢复出厂设置");
    const QString text = tr("恢复出厂设置后，传感器参数将会被设定为出厂默认值，请确认是否继续？");
    // The live value stands still while the operator decides.
    mCmdSending = true;
    if (QMessageBox::question(this, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        sendFrame(olv::payload::bare(olv::FactoryReset), true);
        qDebug() << "------------reset mSeq:" << mSeq;
    }
    // The overview keeps its values until the sensor reports its new ones.
    mCmdSending = false;
}

void Dialog::on_pushButtonSlaveAddrUpdate_clicked()
{
    bool accepted = false;
    const QString entered = QInputDialog::getText(this, tr("Modbus设备地址"),
                                                  tr("请输入新的Modbus设备地址(除170(0xAA)外，0~255):"),
                                                  QLineEdit::Normal, QString::number(mPara.slaveAddr), &accepted);
    if (!accepted || entered.isEmpty())
        return;
    bool isNumber = false;
    const int address = entered.toInt(&isNumber, 10);
    qDebug() << "输入的文本为：" << entered << "newSlave:" << quint8(address);
    if (!isNumber || address < 0 || address > MaxSlaveAddress || address == FrameHeadAddress) {
        QMessageBox::warning(nullptr, tr("Modbus设备地址错误"), tr("请输入正确的设备地址（除170(0xAA)外，0~255)!"),
                             QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    if (address == mPara.slaveAddr)
        return;
    mPara.slaveAddr = quint8(address);
    sendFrame(olv::payload::slaveAddrSet(mPara.slaveAddr), true);
    showSlaveAddr();
}

// The button stays disabled on this console; the slot is what it does when
// a build enables it.
void Dialog::on_pushButtonUpdate_clicked()
{
    bool accepted = false;
    // Pre-filled with a space, which the password does not have: the
    // operator has to clear the line first.
    const QString entered = QInputDialog::getText(this, tr("固件升级密码输入框"), tr("请输入固件升级密码"),
                                                  QLineEdit::Password, QStringLiteral(" "), &accepted);
    if (!accepted)
        return;
    if (entered != FirmwarePassword) {
        QMessageBox::warning(nullptr, tr("警告"), tr("密码错误！"), QMessageBox::Yes, QMessageBox::Yes);
        return;
    }
    if (!mPortOpen) {
        QMessageBox::warning(nullptr, tr("提示"), tr("串口未打开！"), QMessageBox::Yes, QMessageBox::Yes);
        return;
    }

    mRefreshTimer->stop();
    delayMs(FirmwareQuietMs);
    // The wait serves replies, ticks and clicks: the port may have been lost
    // or closed meanwhile. Then there is nothing to write to, and no polling
    // to resume.
    if (!mPortOpen || !mSerialPort.isOpen())
        return;
    mCmdSending = true;
    mSerialPort.write(olv::FwUpdateReq);
    mCmdSending = false;
    // A raw-data request during the wait has handed the line to the
    // waveform window: BACK starts the polling.
    if (!waveformHoldsTheLine())
        mRefreshTimer->start(mRefreshInterval);
}
