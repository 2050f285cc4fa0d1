#pragma once

#include "waveform/trendseries.h"

#include <QList>
#include <QWidget>

class QCustomPlot;
class QTimer;

namespace Ui {
class Plot;
}
using PlotForm = Ui::Plot;

// The waveform window: the raw CMOS light profile of the last raw frame, the
// trends of the measured value and of the sub-pixel edge position with their
// running maximum and minimum, the OK/NG indicator and the effective
// spot-area verdict. While the operator lets it poll (GET), it asks the main
// window for a raw frame every 300 ms; BACK hands control back.
class Plot : public QWidget
{
    Q_OBJECT

public:
    explicit Plot(QWidget *parent = nullptr);
    ~Plot() override;

    // Fed by the raw-frame reader, in this order, for every intact frame.
    void showMeasuredValue(float measureValue);
    void showSubpixel(float subpixelPosition);
    void showRawData(QList<double> rawSamples, bool frameOk);

    // Whether the window still wants frames: from its construction, from
    // GET and from each opening by the main window, until STOP or BACK.
    bool isPolling() const { return !stopped; }
    // The main window opens this window again after a BACK: frames follow one
    // another as at its first opening (and the repeat timer's ticks, if GET
    // left it running, ask again), until STOP or BACK.
    void resumePolling() { stopped = false; }

signals:
    void Plot_BACK_signals();
    void Get_raw_data_signals();

private slots:
    void on_pushButton_raw_data_clicked();
    void on_pushButton_stop_clicked();
    void on_pushButton_back_clicked();
    void on_pushButtonReset_clicked();
    void onPlotRepeatTimer();

private:
    void resetStatistics();
    void clearHistories();
    void analyzeSpotArea(QList<double> rawSamples, quint16 threshold);

    PlotForm *form;
    QCustomPlot *rawPlot;
    QCustomPlot *valuePlot;
    QCustomPlot *subpixelPlot;
    // Every value since the last BACK or 重计, at keys 0, 1, 2, ...; each
    // trend plot draws its history at a cost set by the plot's width.
    olv::TrendSeries valueHistory{0.0};
    olv::TrendSeries subpixelHistory{0.0};
    double subpixelMax = 0.0;
    double subpixelMin = 2500.0;
    double valueMax = -15.0;
    double valueMin = 15.0;
    QTimer *repeatTimer;
    bool stopped = false;
};
