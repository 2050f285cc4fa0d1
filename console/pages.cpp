// The setting pages: the page operations and fillers that the window runs
// while it is built, and the two selectors that change their page while it
// is open.

#include "console/detectmodes.h"
#include "console/dialog.h"

#include "forms/dialogform.h"

#include <QDebug>

namespace {

enum TeachType { OnePointTeach = 0 };

// Which detection modes let the operator choose what.
enum DetectMode { EdgeDetection = 1, AssignedEdge = 4, TopEdgeX = 5 };

} // namespace

void Dialog::openAnalogPage()
{
    // Checking one unchecks the other, so exactly one is checked.
    ui->VoltageRadioButton->setChecked(mPara.analogOut == 0);
    ui->CurruntRadioButton->setChecked(mPara.analogOut != 0);
    ui->groupBoxAnalogSet->show();
    ui->VoltageRadioButton->show();
    ui->CurruntRadioButton->show();
    ui->BtnAnalogSelect->show();
    ui->tabWidget->setCurrentIndex(PageAnalogSet);
}

void Dialog::showInfoPage(bool on)
{
    ui->InfoGroupBox->setVisible(on);
    ui->InfoLable->setVisible(on);
    ui->InfoValue->setVisible(on);
    ui->tabWidget->setCurrentIndex(on ? PageInfo : PageMain);
}

void Dialog::showTeachPage(bool on)
{
    if (on) {
        ui->groupBoxTeach->show();
        ui->tabWidget->setCurrentIndex(PageTeach);
        return;
    }
    ui->comboBoxTeachTypes->setCurrentIndex(OnePointTeach);
    clearTeachProgress();
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::clearTeachProgress()
{
    mTeachStep = 0;
    mTeachValues = {};
}

void Dialog::initSensitivityRanges()
{
    // Each maximum before its minimum, as the sensor's ranges were first set.
    ui->JudgeLevelspinBox->setMaximum(95);
    ui->JudgeLevelspinBox->setMinimum(5);
    ui->JudgeLevelspinBox->setSingleStep(5);
    ui->JudgeFilterspinBox->setMaximum(50);
    ui->JudgeFilterspinBox->setMinimum(3);
}

void Dialog::fillDetectModes()
{
    for (const char *mode : olv::DetectModeTexts)
        ui->comboBoxDetectMode->addItem(tr(mode));
    for (const char *direction : olv::DetectDirectTexts)
        ui->comboBoxDetectDirect->addItem(QString::fromLatin1(direction));
    // The sensor counts edges from 1, at the bottom, to 11, at the top.
    QStringList edges{QStringLiteral("Bottom")};
    for (int edge = 2; edge <= 10; ++edge)
        edges << QString::number(edge);
    edges << QStringLiteral("Top");
    ui->comboBoxEdge1->addItems(edges);
    ui->comboBoxEdge2->addItems(edges);
}

void Dialog::fillTeachTypes()
{
    ui->comboBoxTeachTypes->addItem(tr("1点教导"));
    ui->comboBoxTeachTypes->addItem(tr("2点教导"));
    ui->comboBoxTeachTypes->addItem(tr("3点教导"));
    clearTeachProgress();
}

void Dialog::fillBaudSetCombo()
{
    for (int i = 0; i < ui->CbBaudrate->count(); ++i)
        ui->comboBoxBaudSet->addItem(ui->CbBaudrate->itemText(i));
}

void Dialog::on_comboBoxDetectMode_currentIndexChanged(int index)
{
    // Disabled selectors keep their choice; the confirm reads all four.
    if (index == EdgeDetection)
        ui->comboBoxDetectDirect->setCurrentIndex(mPara.detectDirect);
    ui->comboBoxDetectDirect->setEnabled(index == EdgeDetection);
    ui->comboBoxEdge1->setEnabled(index == AssignedEdge || index == TopEdgeX);
    ui->comboBoxEdge2->setEnabled(index == TopEdgeX);
}

void Dialog::on_comboBoxTeachTypes_currentIndexChanged(int index)
{
    if (index == OnePointTeach) {
        // Only the one-point teach uses the tolerance.
        ui->lableAllowance->setText(tr("公差(mm):"));
        ui->doubleSpinBoxAllowance->setValue(double(mPara.allowance));
        ui->doubleSpinBoxAllowance->show();
    } else {
        ui->doubleSpinBoxAllowance->hide();
        ui->lableAllowance->setText(tr("请放入第一个测量工件，按确定键设置教导值!"));
    }
    // A new type starts the teach over.
    clearTeachProgress();
}

// Opening a page loads its editors from the record, so they always start
// from what the sensor last reported or the operator last confirmed; an
// editor clamps a value beyond its range, a selector shows no item for an
// index it does not hold. Cancelling just leaves the page: nothing is sent
// and the record keeps its values.

void Dialog::on_BtnSpeed_clicked()
{
    ui->SpeedSetspinBox->setValue(mPara.speed);
    showPage(ui->groupBoxSpeedSet, PageSpeedSet);
}

void Dialog::on_BtnDetectMode_clicked()
{
    // The mode first: its selector decides which of the others are enabled.
    ui->comboBoxDetectMode->setCurrentIndex(mPara.detectMode);
    ui->comboBoxDetectDirect->setCurrentIndex(mPara.detectDirect);
    // The sensor numbers the edges from 1, the selectors from 0.
    ui->comboBoxEdge1->setCurrentIndex(mPara.edge1 - 1);
    ui->comboBoxEdge2->setCurrentIndex(mPara.edge2 - 1);
    showPage(ui->groupBoxDetectSet, PageDetectSet);
}

void Dialog::on_BtnAnalogOut_clicked()
{
    openAnalogPage();
}

void Dialog::on_BtnHighLow_clicked()
{
    ui->doubleSpinBoxHigh->setValue(double(mPara.high));
    ui->doubleSpinBoxLow->setValue(double(mPara.low));
    showPage(ui->groupBoxHighLow, PageHighLow);
}

void Dialog::on_BtnPreValue_clicked()
{
    ui->doubleSpinBoxPreval->setValue(double(mPara.preValue));
    showPage(ui->groupBoxPrevalSet, PagePrevalSet);
}

void Dialog::on_BtnTeach_clicked()
{
    ui->doubleSpinBoxAllowance->setValue(double(mPara.allowance));
    ui->lableAllowance->setText(tr("公差(mm):"));
    ui->doubleSpinBoxAllowance->show();
    ui->comboBoxTeachTypes->setCurrentIndex(OnePointTeach);
    clearTeachProgress();
    showTeachPage(true);
}

void Dialog::on_BtnSensitivity_clicked()
{
    ui->JudgeLevelspinBox->setValue(mPara.judgeLevel);
    ui->JudgeFilterspinBox->setValue(mPara.judgeFilter);
    showPage(ui->groupBoxSensitive, PageSensitive);
}

void Dialog::on_pushButtonBaudSet_clicked()
{
    // The record holds no baud rate: the page starts from the rate in use.
    ui->comboBoxBaudSet->setCurrentIndex(ui->CbBaudrate->currentIndex());
    showPage(ui->groupBoxBaudSet, PageBaudSet);
}

void Dialog::on_pushButtonEPS_clicked()
{
    ui->comboBoxEPSType->setCurrentIndex(mPara.epsType);
    ui->comboBoxEPSHold->setCurrentIndex(mPara.epsHold);
    ui->comboBoxEPSSkipDirect->setCurrentIndex(mPara.epsSkipDirect);
    ui->spinBoxESPSkipSize->setValue(double(mPara.epsSkipSize));
    ui->spinBoxEPSDelayCount->setValue(mPara.epsDelayCount);
    showPage(ui->groupBoxEPSSet, PageEPSSet);
}

void Dialog::on_pushButtonSmudge_clicked()
{
    ui->spinBoxSmudgeSet->setValue(mPara.smudgeLevel);
    showPage(ui->groupBoxSmudge, PageSmudge);
}

void Dialog::showPage(QWidget *groupBox, PageIndex page)
{
    groupBox->show();
    ui->tabWidget->setCurrentIndex(page);
}

void Dialog::on_SpeedSetCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnDetectSetCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnASCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnHighLowCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnPrevalCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

// A teach left half-way starts over next time.
void Dialog::on_BtnTeachSetCancel_clicked()
{
    showTeachPage(false);
}

void Dialog::on_BtnSensitiveCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_pushButtonBaudSetCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_pushButtonEPSSetCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_SmudgeSetCancel_clicked()
{
    ui->tabWidget->setCurrentIndex(PageMain);
}

void Dialog::on_BtnClearRecv_clicked()
{
    ui->TdRec->clear();
}

// The averaging count is taken only when it is confirmed.
void Dialog::on_SpeedSetspinBox_valueChanged(int value)
{
    qDebug() << "speed spin box" << value;
}
