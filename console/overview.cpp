// The parameter overview on the main page: the sensor's settings as last
// received or confirmed, the zero button's caption and the effective spot.

#include "console/detectmodes.h"
#include "console/dialog.h"

#include "forms/dialogform.h"

#include <cmath>

namespace {

// Millimetres in the overview: three decimals, no unit.
QString millimetres(float mm)
{
    return QString::number(double(mm), 'f', 3);
}

// A spot this many pixels wide or narrower no longer covers the 12 mm range.
constexpr int NarrowSpotPixels = 1714;
// The spot's first and last pixel are shown this much above the numbers the
// sensor reports; the width is their plain difference.
constexpr int SpotPixelOffset = 48;

} // namespace

void Dialog::refreshParaWidgets()
{
    showSensitivity();
    showHighLow();
    showSpeed();
    showDetectMode();
    showPreValue();
    showSpotArea();
    showSlaveAddr();
    showEpsParams();
    showSmudgeLevel();
}

void Dialog::showSensitivity()
{
    ui->JudgeValue->setText(QString::number(mPara.judgeLevel));
    ui->FilterValue->setText(QString::number(mPara.judgeFilter));
}

void Dialog::showHighLow()
{
    ui->HighValue->setText(millimetres(mPara.high));
    ui->LOWValue->setText(millimetres(mPara.low));
}

void Dialog::showSpeed()
{
    ui->DetSpeedValue->setText(QString::number(mPara.speed));
}

void Dialog::showDetectMode()
{
    // A mode or direction this console does not know shows as an empty text.
    const char *mode = olv::textAt(olv::DetectModeTexts, mPara.detectMode);
    ui->DetModeValue->setText(mode ? tr(mode) : QString());

    // Only the edge detection mode has a direction.
    const bool edgeDetection = mPara.detectMode == 1;
    ui->DetDirectLable->setVisible(edgeDetection);
    ui->DetDirectValue->setVisible(edgeDetection);
    if (edgeDetection)
        ui->DetDirectValue->setText(QString::fromLatin1(olv::textAt(olv::DetectDirectTexts, mPara.detectDirect)));
}

void Dialog::showPreValue()
{
    showZeroButtonCaption();
    ui->PreValue->setText(millimetres(mPara.preValue));
}

// The zero button offers zeroing while no preset is in force and offers to
// cancel it while one is.
void Dialog::showZeroButtonCaption()
{
    const bool noPreset = std::abs(double(mPara.preValue)) < 1e-6; // NaN counts as a preset
    ui->BtnCancelSetZero->setText(noPreset ? tr("归零") : tr("取消归零"));
}

void Dialog::showSpotArea()
{
    const int start = mPara.spotStart;
    const int end = mPara.spotEnd;
    // With a start of 0 the two pixel numbers are left out; the width stays.
    const QString startText = start != 0 ? QString::number(start + SpotPixelOffset) : QString();
    const QString endText = start != 0 ? QString::number(end + SpotPixelOffset) : QString();
    const int width = end - start; // negative when the end lies before the start
    const QString note = width <= NarrowSpotPixels ? tr(",※ 量程小于12.000mm") : QString();
    ui->labelLightRangeInfo->setText(tr("【光斑有效区：") + startText + QStringLiteral("-----") + endText + u'='
                                     + QString::number(width) + note + QStringLiteral("】"));
}

void Dialog::showSlaveAddr()
{
    ui->ModbusSlaveValue->setText(QString::number(mPara.slaveAddr));
}

void Dialog::showEpsParams()
{
    // The EPS selectors' own items, in the language they show; an index they
    // do not hold gives an empty text.
    ui->lableEPSDelayCount->setText(QString::number(mPara.epsDelayCount));
    ui->lableEPSDirect->setText(ui->comboBoxEPSSkipDirect->itemText(mPara.epsSkipDirect));
    ui->lableEPSSkipSize->setText(millimetres(mPara.epsSkipSize));
    ui->lableEPSHolde->setText(ui->comboBoxEPSHold->itemText(mPara.epsHold));
    ui->lableEPSType->setText(ui->comboBoxEPSType->itemText(mPara.epsType));
}

void Dialog::showSmudgeLevel()
{
    ui->lableSmudgeValue->setText(QString::number(mPara.smudgeLevel));
}
