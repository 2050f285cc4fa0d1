// The setting pages: the page operations and fillers that the window runs
// while it is built, and the two selectors that change their page while it
// is open.

#include "console/detectmodes.h"
#include "console/dialog.h"

#include "forms/dialogform.h"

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

// Filled with the setting pages: opening, cancelling, and the two small slots.
void Dialog::on_BtnClearRecv_clicked() {}
void Dialog::on_BtnAnalogOut_clicked() {}
void Dialog::on_BtnASCancel_clicked() {}
void Dialog::on_BtnSensitivity_clicked() {}
void Dialog::on_BtnSensitiveCancel_clicked() {}
void Dialog::on_BtnHighLow_clicked() {}
void Dialog::on_BtnHighLowCancel_clicked() {}
void Dialog::on_BtnSpeed_clicked() {}
void Dialog::on_SpeedSetCancel_clicked() {}
void Dialog::on_BtnDetectMode_clicked() {}
void Dialog::on_BtnDetectSetCancel_clicked() {}
void Dialog::on_BtnPreValue_clicked() {}
void Dialog::on_BtnPrevalCancel_clicked() {}
void Dialog::on_BtnTeach_clicked() {}
void Dialog::on_BtnTeachSetCancel_clicked() {}
void Dialog::on_SpeedSetspinBox_valueChanged(int) {}
void Dialog::on_pushButtonBaudSet_clicked() {}
void Dialog::on_pushButtonBaudSetCancel_clicked() {}
void Dialog::on_pushButtonEPS_clicked() {}
void Dialog::on_pushButtonEPSSetCancel_clicked() {}
void Dialog::on_pushButtonSmudge_clicked() {}
void Dialog::on_SmudgeSetCancel_clicked() {}
