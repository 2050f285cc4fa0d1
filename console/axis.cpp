// Optical-axis calibration and the reference waveform: the sensor stays in
// calibration mode while the optical-axis page is shown.

#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/catalogue.h"
#include "link/replies.h"

#include <QDebug>
#include <QMessageBox>

void Dialog::on_Btn_init_clicked()
{
    // The position comes with the sensor's first report; until then there
    // is nothing to register.
    ui->InfoLable->setText(tr("光轴位置："));
    ui->InfoValue->clear();
    ui->InfoBtn->hide();
    showInfoPage(true);
    setAxisCalibMode(true);
}

void Dialog::on_InfoBtn_clicked()
{
    // The button shows only while the axis is centred; should the slot run
    // in any other state, the operator decides. Reports keep arriving under
    // the question, but only the answer counts.
    if (mAxisState != olv::AxisCentred
        && QMessageBox::question(this, tr("Question消息框"), tr("光轴未校准，是否继续确认？"),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    sendFrame(olv::payload::bare(olv::RefWaveRegister), true);
    // Leaving the page ends calibration mode (on_tabWidget_currentChanged).
    showInfoPage(false);
}

void Dialog::on_BtnASCancel_2_clicked()
{
    // The page change sends a second leave frame: the sensor takes either.
    setAxisCalibMode(false);
    showInfoPage(false);
}

void Dialog::on_tabWidget_currentChanged(int index)
{
    // However the optical-axis page is left, the sensor leaves calibration
    // mode with it.
    if (preIdex == PageInfo && index != PageInfo) {
        qDebug() << "preIdex: " << preIdex << " ; index:" << index << "  \n";
        setAxisCalibMode(false);
    }
    preIdex = index;
}
