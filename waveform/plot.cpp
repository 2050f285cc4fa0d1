#include "waveform/plot.h"

#include "forms/plotform.h"
#include "waveform/spotarea.h"

#include <QTimer>

#include <utility>

namespace {

// The poll interval is given at construction, so that a restart before the
// first GET never runs a 0 ms timer that spins.
constexpr int RepeatIntervalMs = 300;

// Intensity above which a CMOS pixel counts as lit by the spot.
constexpr quint16 SpotThreshold = 3000;

// What every update of one of the window's plots sets before its data: the
// single graph 0 (made by the plot's first update), its pen and name, the axis
// labels and the fixed ranges, which replace any range the operator dragged
// or zoomed to.
QCPGraph *preparePlot(QCustomPlot *plot, const QString &xLabel, const QString &yLabel,
                      const QCPRange &xRange, const QCPRange &yRange)
{
    QCPGraph *graph = plot->graphCount() > 0 ? plot->graph(0) : plot->addGraph();
    graph->setPen(QColor(Qt::red));
    graph->setName(QStringLiteral("波形"));
    plot->xAxis->setLabel(xLabel);
    plot->yAxis->setLabel(yLabel);
    plot->yAxis->setTickLabels(true);
    plot->yAxis->setTickLabelSide(QCPAxis::lsInside);
    plot->xAxis->setRange(xRange);
    plot->yAxis->setRange(yRange);
    return graph;
}

// A trend over time, x from 0 to its length so that the newest value sits one
// unit left of the right edge. The history hands the graph its display series
// during the replot.
void showTrend(QCustomPlot *plot, olv::TrendSeries &history, const QString &yLabel, const QCPRange &yRange)
{
    QCPGraph *graph = preparePlot(plot, QStringLiteral("时间"), yLabel, QCPRange(0.0, double(history.size())), yRange);
    history.attach(graph);
    plot->replot(QCustomPlot::rpRefreshHint);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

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

// The sentinels are fixed start values, not the ends of a range: a first
// value of 20 mm raises the maximum and leaves the minimum at 15.
void Plot::resetStatistics()
{
    subpixelMax = 0.0;
    subpixelMin = 2500.0;
    valueMax = -15.0;
    valueMin = 15.0;
}

// The plots keep showing the old curves until the next value starts the
// trends again at key 0.
void Plot::clearHistories()
{
    valueHistory.clear();
    subpixelHistory.clear();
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

// The timer is left as it is: its ticks ask for nothing until GET.
void Plot::on_pushButton_back_clicked()
{
    stopped = true;
    emit Plot_BACK_signals();
    clearHistories();
    resetStatistics();
    close();
}

void Plot::on_pushButtonReset_clicked()
{
    resetStatistics();
    clearHistories();
}

void Plot::onPlotRepeatTimer()
{
    if (!stopped)
        emit Get_raw_data_signals();
}

void Plot::showMeasuredValue(float measureValue)
{
    const double value = measureValue;
    form->lcdnumber_Measured_value->display(fixed(value, 3));
    valueHistory.append(value);
    if (value > valueMax)
        valueMax = value;
    if (value < valueMin)
        valueMin = value;
    showTrend(valuePlot, valueHistory, QStringLiteral("测量值"), QCPRange(valueMin - 0.1, valueMax + 0.1));
    form->labelValueMax->setText(QStringLiteral("测量值 Max: %1").arg(fixed(valueMax, 5)));
    form->labelValueMin->setText(QStringLiteral("测量值 Min: %1").arg(fixed(valueMin, 5)));
}

void Plot::showSubpixel(float subpixelPosition)
{
    const double position = subpixelPosition;
    form->labelSubpixel->setText(fixed(position, 5));
    subpixelHistory.append(position);
    if (position > subpixelMax)
        subpixelMax = position;
    // A minimum at 0 or below holds only until the next position, whatever
    // that is, so a position of 0 or below never pins it.
    if (position < subpixelMin || subpixelMin <= 0.0)
        subpixelMin = position;
    showTrend(subpixelPlot, subpixelHistory, QStringLiteral("亚像素"), QCPRange(subpixelMin - 2.0, subpixelMax + 2.0));
    form->labelSubpixelMax->setText(QStringLiteral("亚像素 Max: %1").arg(fixed(subpixelMax, 5)));
    form->labelSubpixelMin->setText(QStringLiteral("亚像素 Min: %1").arg(fixed(subpixelMin, 5)));
}

// The x range covers the sensor's whole CMOS line, whatever the frame holds.
void Plot::showRawData(QList<double> rawSamples, bool frameOk)
{
    if (!frameOk) {
        // Polling resumes from here even before the first GET; with STOP or
        // BACK in force its ticks still ask for nothing.
        form->radioButton_NG->setChecked(true);
        repeatTimer->start();
        return;
    }
    form->radioButton_OK->setChecked(true);
    QCPGraph *graph = preparePlot(rawPlot, QStringLiteral("CMOS"), QStringLiteral("光强"),
                                  QCPRange(2.0, 2548.0), QCPRange(-10.0, 3500.0));
    // Pixel k at key k: the keys come in order, so each sample is appended in
    // place, in a container that keeps its capacity from frame to frame.
    QCPGraphDataContainer &profile = *graph->data();
    profile.clear();
    for (qsizetype pixel = 0; pixel < rawSamples.size(); ++pixel)
        profile.add(QCPGraphData(double(pixel), rawSamples.at(pixel)));
    rawPlot->replot(QCustomPlot::rpRefreshHint);
    analyzeSpotArea(std::move(rawSamples), SpotThreshold);
}

// A profile too short to judge leaves the last verdict standing.
void Plot::analyzeSpotArea(QList<double> rawSamples, quint16 threshold)
{
    const std::optional<olv::SpotArea> spot = olv::findSpotArea(rawSamples, threshold);
    if (!spot)
        return;
    form->label_Effective_spot_area->setText(spot->areaText());
    form->label_measuring_range->setText(spot->rangeText());
}
