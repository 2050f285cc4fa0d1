#include "waveform/plot.h"

#include "forms/plotform.h"

#include <QTimer>

namespace {
// The poll interval is given at construction, so that a restart before the
// first GET never runs a 0 ms timer that spins.
constexpr int RepeatIntervalMs = 300;
} // namespace

Plot::Plot(QWidget *parent)
    : QWidget(parent)
    , form(new PlotForm)
{
    form->setupUi(this);
    rawPlot = form->labelRawData;
    valuePlot = form->valuePlot;
    subpixelPlot = form->subpixelPlot;
    valuePlot->setObjectName("Value");
    subpixelPlot->setObjectName("subpixel");

    repeatTimer = new QTimer(this);
    repeatTimer->setInterval(RepeatIntervalMs);
    stopped = false;

    form->radioButton_NG->setChecked(true);
    rawPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    form->lcdnumber_Measured_value->setStyleSheet(
        "border: 1px solid white; color: white; border-radius:15px; background: #ea5d23;");
    connect(repeatTimer, &QTimer::timeout, this, &Plot::onPlotRepeatTimer);
    resetStatistics();
}

Plot::~Plot()
{
    delete form;
}

void Plot::resetStatistics()
{
    subpixelMax = 0.0;
    subpixelMin = 2500.0;
    valueMax = -15.0;
    valueMin = 15.0;
}

void Plot::on_pushButton_raw_data_clicked()
{
    stopped = false;
    repeatTimer->start(RepeatIntervalMs);
}

void Plot::on_pushButton_stop_clicked()
{
    stopped = true;
    repeatTimer->stop();
}

void Plot::on_pushButton_back_clicked()
{
    stopped = true;
    emit Plot_BACK_signals();
    resetStatistics();
    close();
}

void Plot::on_pushButtonReset_clicked()
{
    resetStatistics();
}

void Plot::onPlotRepeatTimer()
{
    if (!stopped)
        emit Get_raw_data_signals();
}

// The data entry points are filled in with the trend component.
void Plot::showMeasuredValue(float) {}
void Plot::showSubpixel(float) {}
void Plot::showRawData(QList<double>, bool) {}
