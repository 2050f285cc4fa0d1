// The live value: caption, judgement lamps, big display, running max/min,
// trend plot and result log.

#include "console/dialog.h"

#include "forms/dialogform.h"

#include <QDateTime>

#include <cmath>
#include <iterator>

namespace {

// The caption in front of the value, by the kind of the value reply (1 to 6).
// Other kinds leave the caption as it is.
constexpr const char *KindCaptions[] = {
    QT_TRANSLATE_NOOP("Dialog", "测量值:"),
    QT_TRANSLATE_NOOP("Dialog", "顶边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "底边缘:"),
    QT_TRANSLATE_NOOP("Dialog", "间距:"),
    QT_TRANSLATE_NOOP("Dialog", "宽度:"),
    QT_TRANSLATE_NOOP("Dialog", "测量值:"),
};

// Kind 1 carries no value to show: it shows dashes and counts as 0.
constexpr quint8 KindWithoutValue = 1;

// -12.5 mm shows as dashes, never as a number. The running maximum starts
// there and the minimum at 25 mm, so that the first value shown after start
// or 重计 becomes both.
constexpr double DashedValue = -12.5;
constexpr double MaxStart = -12.5;
constexpr double MinStart = 25.0;
constexpr QLatin1String Dashes("-------");

// Values from just above -0.001 mm to 0 show as 0.0000 and count as 0 for
// the maximum, the minimum and the trend; the lamps judge them as received.
constexpr double ZeroBelow = -0.001;
constexpr double ZeroAbove = 0.000001;
// How close two values must be to count as equal.
constexpr double Tolerance = 0.000001;

// The trend shows whole micrometres, cut toward zero. Done in floating point:
// the same result as through an integer for every value that fits one, and
// a defined one for NaN, infinities and values beyond.
float trendPoint(float value)
{
    return std::trunc(value * 1000.0f) / 1000.0f;
}

QString fourDecimals(double value)
{
    return QString::number(value, 'f', 4);
}

// The 60 000th line of the log box clears it, that line included: the
// document then holds 60 001 blocks, the last one empty behind the final
// line break.
constexpr int MaxLogBlocks = 60000;
// In the trend, room above the maximum and below the minimum.
constexpr double TrendMargin = 0.002;

} // namespace

// Every value reply, after mResult has been filled. mResult itself stays as
// received: zeroing and teaching read it.
void Dialog::showResult()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz "));

    const quint8 kind = mResult.kind;
    if (kind >= 1 && kind <= std::size(KindCaptions))
        ui->LB_Msr->setText(tr(KindCaptions[kind - 1]));
    const float value = kind == KindWithoutValue ? 0.0f : mResult.value;

    // Judged as received, in the sensor's single precision; a value that is
    // not a number leaves the lamps as they are.
    if (value > mPara.high)
        ui->HighRadioButton->setChecked(true);
    else if (value < mPara.low)
        ui->LowRradioButton->setChecked(true);
    else if (mPara.low <= value && value <= mPara.high)
        ui->GoRadioButton->setChecked(true);

    double shown = value;
    QString text;
    bool numeric = true;
    if (kind == KindWithoutValue) {
        text = Dashes;
        numeric = false;
    } else if (ZeroBelow < shown && shown < ZeroAbove) {
        shown = 0.0;
        text = fourDecimals(shown);
    } else if (std::abs(shown - DashedValue) < Tolerance) {
        text = Dashes;
        numeric = false;
    } else {
        text = fourDecimals(shown);
    }

    // An equal value rewrites the maximum, not the minimum.
    if (numeric) {
        if (mMaxValue - shown < Tolerance) {
            mMaxValue = shown;
            ui->labelMax->setText(QStringLiteral("Max:") + fourDecimals(shown));
        }
        if (mMinValue - shown > Tolerance) {
            mMinValue = shown;
            ui->labelMin->setText(QStringLiteral("Min:") + fourDecimals(shown));
        }
    }

    mTrendValues.append(double(trendPoint(float(shown))));
    mTrendPlot->xAxis->setRange(0.0, double(mTrendValues.size()));
    mTrendPlot->yAxis->setRange(mMinValue - TrendMargin, mMaxValue + TrendMargin);
    mTrendPlot->replot(QCustomPlot::rpRefreshHint);

    ui->lcd->display(text);

    // At the operator's cursor, which is normally at the end (see below).
    ui->TdRec->textCursor().insertText(stamp + text + QStringLiteral("\r\n"));
    if (ui->TdRec->document()->blockCount() > MaxLogBlocks)
        ui->TdRec->clear();

    if (mDebug)
        appendToValueFile(stamp + u' ' + text + u'\n');

    // The view follows the newest line, and the next one goes after it.
    ui->TdRec->moveCursor(QTextCursor::End);
}

// 重计: the running max/min and the trend start afresh. The plot keeps its
// curve until the next value; the display, the lamps and the log stay.
void Dialog::on_recordButton_clicked()
{
    mMaxValue = MaxStart;
    mMinValue = MinStart;
    ui->labelMax->setText(QStringLiteral("Max:0.000"));
    ui->labelMin->setText(QStringLiteral("Min:0.000"));
    mTrendValues.clear();
}
