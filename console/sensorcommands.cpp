// The one-shot sensor commands outside the setting pages: peak and valley,
// factory reset, Modbus address and the firmware-update entry.

#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/catalogue.h"

void Dialog::on_BtnMaxminReset_clicked()
{
    mCmdSending = true;
    sendFrame(olv::payload::bare(olv::MaxminReset), true);
    // Shown at once, without waiting for the sensor.
    ui->labelMaxValue->setText(QStringLiteral("Max:%1").arg(0.0, 0, 'f', 3));
    ui->labelMinValue->setText(QStringLiteral("Min:%1").arg(0.0, 0, 'f', 3));
    mCmdSending = false;
}

// Still empty: filled with the rest of these commands.
void Dialog::on_BtnMaxminGet_clicked() {}
void Dialog::on_checkBox_stateChanged(int) {}
void Dialog::on_BtnReset_clicked() {}
void Dialog::on_pushButtonSlaveAddrUpdate_clicked() {}
void Dialog::on_pushButtonUpdate_clicked() {}
