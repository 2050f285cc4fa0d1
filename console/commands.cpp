// The confirm buttons of the setting pages: each stores its page's values in
// the parameter record, sends them to the sensor as one tracked command,
// shows them on the overview and returns to the main page. Nothing waits for
// the sensor: an unanswered command is re-sent and at last reported by the
// tracked list, and the next parameter record replaces what was stored here.
// With the port closed the values are still stored and shown.
//
// Whole numbers and millimetres are read from the editors' displayed text
// (a text that does not convert reads as 0) and cut to the field's width.

#include "console/detectmodes.h"
#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/catalogue.h"

#include <QDebug>
#include <QScopedValueRollback>

namespace {

// What a selector sends: its current item; with none (the page was opened
// with a number it does not hold) the stored number when the selector holds
// it after all; otherwise -1, and the page sends nothing, for a number that
// no selector offers must never reach the sensor.
int sendableIndex(const QComboBox *selector, int stored)
{
    if (selector->currentIndex() >= 0)
        return selector->currentIndex();
    return stored >= 0 && stored < selector->count() ? stored : -1;
}

} // namespace

void Dialog::on_BtnAnalogSelect_clicked()
{
    const QScopedValueRollback sending(mCmdSending, true);
    // 0 voltage, 1 current; the page always has exactly one of them checked.
    const quint8 analogOut = ui->CurruntRadioButton->isChecked() ? 1 : 0;
    sendFrame(olv::payload::analogSet(analogOut), true);
    mPara.analogOut = analogOut;
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnSensitiveSet_clicked()
{
    const QScopedValueRollback sending(mCmdSending, true);
    mPara.judgeLevel = quint8(ui->JudgeLevelspinBox->text().toInt());
    mPara.judgeFilter = quint8(ui->JudgeFilterspinBox->text().toInt());
    sendFrame(olv::payload::sensitiveSet(mPara.judgeLevel, mPara.judgeFilter), true);
    ui->groupBoxSensitive->hide();
    ui->tabWidget->setCurrentIndex(PageMain);
    showSensitivity();
}

void Dialog::on_BtnHighLowSet_clicked()
{
    const QScopedValueRollback sending(mCmdSending, true);
    mPara.high = ui->doubleSpinBoxHigh->text().toFloat();
    mPara.low = ui->doubleSpinBoxLow->text().toFloat();
    sendFrame(olv::payload::highLowSet(mPara.high, mPara.low), true);
    ui->tabWidget->setCurrentIndex(PageMain);
    showHighLow();
}

void Dialog::on_BtnSpeedSet_clicked()
{
    const QScopedValueRollback sending(mCmdSending, true);
    mPara.speed = quint16(ui->SpeedSetspinBox->text().toInt());
    sendFrame(olv::payload::speedSet(mPara.speed), true);
    ui->tabWidget->setCurrentIndex(PageMain);
    showSpeed();
}

void Dialog::on_BtnDetectSetSelect_clicked()
{
    const int mode = sendableIndex(ui->comboBoxDetectMode, mPara.detectMode);
    const int direct = sendableIndex(ui->comboBoxDetectDirect, mPara.detectDirect);
    // The sensor numbers the edges from 1, the selectors from 0.
    const int edge1 = sendableIndex(ui->comboBoxEdge1, mPara.edge1 - 1);
    const int edge2 = sendableIndex(ui->comboBoxEdge2, mPara.edge2 - 1);
    if (mode < 0 || mode >= int(olv::DetectModeTexts.size()) || direct < 0 || edge1 < 0 || edge2 < 0) {
        qDebug() << "******** detection setting not sent: no valid choice, mode" << mode << "direction" << direct
                 << "edges" << edge1 << edge2 << "********";
        return;
    }

    const QScopedValueRollback sending(mCmdSending, true);
    mPara.detectMode = quint8(mode);
    mPara.detectDirect = quint8(direct);
    mPara.edge1 = quint8(edge1 + 1);
    mPara.edge2 = quint8(edge2 + 1);
    sendFrame(olv::payload::detectSet(mPara.detectMode, mPara.detectDirect, mPara.edge1, mPara.edge2), true);
    ui->tabWidget->setCurrentIndex(PageMain);
    showDetectMode();
}

void Dialog::on_BtnPrevalSet_clicked()
{
    const QScopedValueRollback sending(mCmdSending, true);
    mPara.preValue = ui->doubleSpinBoxPreval->text().toFloat();
    showZeroButtonCaption();
    // The preset line shows the editor's text as the operator confirmed it.
    ui->PreValue->setText(ui->doubleSpinBoxPreval->text());
    sendFrame(olv::payload::prevalSet(mPara.preValue), true);
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_pushButtonEPSSetOK_clicked()
{
    const int type = sendableIndex(ui->comboBoxEPSType, mPara.epsType);
    const int hold = sendableIndex(ui->comboBoxEPSHold, mPara.epsHold);
    const int skipDirect = sendableIndex(ui->comboBoxEPSSkipDirect, mPara.epsSkipDirect);
    if (type < 0 || hold < 0 || skipDirect < 0) {
        qDebug() << "******** label filter setting not sent: no valid choice, type" << type << "hold" << hold
                 << "direction" << skipDirect << "********";
        return;
    }
    mPara.epsType = quint8(type);
    mPara.epsHold = quint8(hold);
    mPara.epsSkipDirect = quint8(skipDirect);
    mPara.epsSkipSize = float(ui->spinBoxESPSkipSize->value());
    mPara.epsDelayCount = quint8(ui->spinBoxEPSDelayCount->value());

    const QScopedValueRollback sending(mCmdSending, true);
    sendFrame(olv::payload::epsSet(mPara.epsDelayCount, mPara.epsSkipDirect, mPara.epsType, mPara.epsHold,
                                   mPara.epsSkipSize),
              true);
    showEpsParams();
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnSmudgeSet_clicked()
{
    mPara.smudgeLevel = quint8(ui->spinBoxSmudgeSet->text().toInt());
    const QScopedValueRollback sending(mCmdSending, true);
    sendFrame(olv::payload::smudgeSet(mPara.smudgeLevel), true);
    ui->tabWidget->setCurrentIndex(PageMain);
    showSmudgeLevel();
}
