// Teaching HIGH/LOW from one, two or three workpieces, and zeroing on the
// live value.
//
// Both take the live value exactly as the sensor last reported it, whatever
// the display made of it, and work in the sensor's single precision with
// exact comparisons.

#include "console/dialog.h"

#include "forms/dialogform.h"
#include "link/catalogue.h"

#include <QMessageBox>
#include <QScopedValueRollback>

#include <cmath>

namespace {

enum TeachType { OnePointTeach = 0, TwoPointTeach, ThreePointTeach };

} // namespace

// Zeroing makes the value measured now the sensor's preset; pressed again it
// cancels the preset. The caption says which the next press does.
void Dialog::on_BtnCancelSetZero_clicked()
{
    const QScopedValueRollback sending(mCmdSending, true);
    // A preset this small is no preset: zero on the live value. Zeroing on a
    // live value that small leaves no preset either, and the caption keeps
    // offering to zero.
    if (std::abs(double(mPara.preValue)) < 1e-6)
        mPara.preValue = mResult.value;
    else
        mPara.preValue = 0;
    showPreValue();
    sendFrame(olv::payload::prevalSet(mPara.preValue), true);
}

// One press per workpiece. The page keeps the progress in mTeachStep and
// mTeachValues; a teach that fails keeps it, so the next press repeats the
// step that failed.
void Dialog::on_BtnTeachSet_clicked()
{
    const float live = mResult.value;
    const auto refuse = [this](const QString &text) { QMessageBox::information(this, tr("教导失败"), text); };
    // A value that is not a number gives thresholds that are none: such a
    // teach is refused as well.
    const auto teach = [&](float high, float low) {
        if (std::isnan(high) || std::isnan(low)) {
            refuse(tr("参数设置错误"));
            return;
        }
        mPara.high = high;
        mPara.low = low;
        sendHighLow();
        showTeachPage(false);
    };

    const int type = ui->comboBoxTeachTypes->currentIndex();
    if (type == OnePointTeach) {
        if (mTeachStep == 0) {
            // The tolerance goes to the sensor only when the operator changed it.
            const float allowance = ui->doubleSpinBoxAllowance->text().toFloat();
            if (allowance != mPara.allowance) { // also when either is not a number
                mPara.allowance = allowance;
                sendFrame(olv::payload::allowanceSet(allowance), true);
            }
            ui->doubleSpinBoxAllowance->hide();
            ui->lableAllowance->setText(tr("请放入第一个测量工件，按确定键设置教导值"));
            mTeachStep = 1;
        } else if (mTeachStep == 1) {
            teach(live + mPara.allowance, live - mPara.allowance);
        }
        return;
    }
    if (type != TwoPointTeach && type != ThreePointTeach)
        return;

    if (mTeachStep == 0) {
        mTeachValues[0] = live;
        ui->lableAllowance->setText(tr("请放入第二个测量工件，按确定键设置教导值!"));
        mTeachStep = 1;
    } else if (mTeachStep == 1 && type == TwoPointTeach) {
        // A failed pair keeps the first workpiece: the next press measures
        // the second again. A value that is not a number compares as equal.
        mTeachValues[1] = live;
        if (mTeachValues[0] > live)
            teach(mTeachValues[0], live);
        else if (live > mTeachValues[0])
            teach(live, mTeachValues[0]);
        else
            refuse(tr("教导失败：工件1与工件2测量相同！"));
    } else if (mTeachStep == 1) {
        // The larger of the two first.
        if (live > mTeachValues[0]) {
            mTeachValues[1] = mTeachValues[0];
            mTeachValues[0] = live;
        } else {
            mTeachValues[1] = live;
        }
        ui->lableAllowance->setText(tr("请放入第三个测量工件，按确定键设置教导值!"));
        mTeachStep = 2;
    } else if (mTeachStep == 2 && type == ThreePointTeach) {
        // Largest, middle, smallest; a value equal to a stored one goes below
        // it. Kept in that order, so that a press after a failure measures the
        // third workpiece against the two larger ones.
        if (live > mTeachValues[0])
            mTeachValues = {live, mTeachValues[0], mTeachValues[1]};
        else if (live > mTeachValues[1])
            mTeachValues = {mTeachValues[0], live, mTeachValues[1]};
        else
            mTeachValues[2] = live;
        const auto [largest, middle, smallest] = mTeachValues;
        // HIGH and LOW halfway from the middle workpiece to the outer ones.
        const float high = (largest - middle) * 0.5f + middle;
        const float low = middle - (middle - smallest) * 0.5f;
        if (high == low)
            refuse(tr("参数设置错误"));
        else
            teach(high, low);
    }
}

// The taught thresholds to the sensor and onto the overview.
void Dialog::sendHighLow()
{
    sendFrame(olv::payload::highLowSet(mPara.high, mPara.low), true);
    showHighLow();
}
