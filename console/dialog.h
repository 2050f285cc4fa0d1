#pragma once

#include "link/framescanner.h"
#include "link/pendinglist.h"
#include "link/rawframe.h"
#include "link/replydispatcher.h"
#include "waveform/trendseries.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QRect>
#include <QSerialPort>
#include <QString>

#include <array>

class Plot;
class QCustomPlot;
class QTimer;
class QTranslator;

namespace Ui {
class Dialog;
}
using DialogForm = Ui::Dialog;

// The console's main window, and the owner of the link to the sensor: the
// serial port, its two timers, the sequence counter, the tracked frames and
// the receive path all live here, next to the widgets they feed. The link's
// decisions are made in link/ (frame codec, tracked list, scanner, reply
// dispatch); the window's slots hand them bytes and show what comes back.
//
// The implementation is split by area: dialog.cpp (construction and
// teardown), connection.cpp (the port, the timers, the baud change),
// receive.cpp (sending frames and showing replies), pages.cpp (the setting
// pages), and one file for each of the other areas.
class Dialog : public QDialog, public olv::ReplyDispatcher
{
    Q_OBJECT

public:
    // The pages of tabWidget, whose tab bar is hidden: a stack of pages that
    // only the window switches.
    enum PageIndex {
        PageMain = 0,
        PageSpeedSet,
        PageDetectSet,
        PageAnalogSet,
        PageInfo,
        PageHighLow,
        PagePrevalSet,
        PageTeach,
        PageSensitive,
        PageBaudSet,
        PageEPSSet,
        PageSmudge,
    };

    explicit Dialog(QWidget *parent = nullptr);
    ~Dialog() override;

protected:
    void resizeEvent(QResizeEvent *event) override;

    // The reply dispatch's window side (receive.cpp, overview.cpp, results.cpp).
    void refreshParaWidgets() override;
    void showResult() override;
    void showSpotArea() override;
    void showAxisState(const olv::AxisReport &report) override;
    void showSwInfo() override;
    void sensorMaxminUpdata(const olv::SensorMaxmin &maxmin) override;
    void sendHostAck(quint16 seq) override;

private slots:
    // The slot index is each slot's place in this list: keep the order.
    void on_ButOpen_clicked();
    void on_BtnSend_clicked();
    void on_SerialPort_readyRead();
    void on_BtnSetZero_clicked();
    void on_BtnCancelSetZero_clicked();
    void on_BtnClearRecv_clicked();
    void on_Btn_init_clicked();
    void on_BtnAnalogOut_clicked();
    void on_BtnAnalogSelect_clicked();
    void on_InfoBtn_clicked();
    void on_BtnASCancel_clicked();
    void on_BtnASCancel_2_clicked();
    void on_BtnSensitivity_clicked();
    void on_BtnSensitiveSet_clicked();
    void on_BtnSensitiveCancel_clicked();
    void on_BtnHighLow_clicked();
    void on_BtnHighLowSet_clicked();
    void on_BtnHighLowCancel_clicked();
    void on_BtnSpeed_clicked();
    void on_BtnSpeedSet_clicked();
    void on_SpeedSetCancel_clicked();
    void on_timeout();
    void refresh_result_timer();
    void on_BtnDetectMode_clicked();
    void on_BtnDetectSetSelect_clicked();
    void on_BtnDetectSetCancel_clicked();
    void on_comboBoxDetectMode_currentIndexChanged(int index);
    void on_BtnPreValue_clicked();
    void on_BtnPrevalSet_clicked();
    void on_BtnPrevalCancel_clicked();
    void on_BtnTeachSet_clicked();
    void on_BtnTeach_clicked();
    void on_BtnTeachSetCancel_clicked();
    void on_comboBoxTeachTypes_currentIndexChanged(int index);
    void on_BtnSPortRefresh_clicked();
    void on_SpeedSetspinBox_valueChanged(int value);
    void on_BtnReset_clicked();
    void on_recordButton_clicked();
    void on_checkBoxCheckSum16_stateChanged(int state);
    void on_pushButton_raw_data_clicked();
    void on_pushButton_language_clicked();
    void on_BtnMaxminGet_clicked();
    void on_BtnMaxminReset_clicked();
    void on_checkBox_stateChanged(int state);
    void on_pushButtonUpdate_clicked();
    void on_pushButtonBaudSet_clicked();
    void on_pushButtonBaudSetOK_clicked();
    void on_pushButtonBaudSetCancel_clicked();
    void on_pushButtonSlaveAddrUpdate_clicked();
    void on_pushButtonEPSSetOK_clicked();
    void on_pushButtonEPSSetCancel_clicked();
    void on_BtnSmudgeSet_clicked();
    void on_SmudgeSetCancel_clicked();
    void on_pushButtonEPS_clicked();
    void on_pushButtonSmudge_clicked();
    void on_tabWidget_currentChanged(int index);

private:
    // Construction and the waveform window (dialog.cpp).
    void setCommandButtonsEnabled(bool enabled);
    void setUpTrendPlot();
    void onPlotGetRawData();
    void onPlotBack();
    // From a raw-data request that shows the waveform window until BACK,
    // the line is the waveform window's: the main window does not poll.
    bool waveformHoldsTheLine() const { return !mShowPlotOnRequest; }

    // The link (connection.cpp, receive.cpp).
    bool openSerialPort();
    void requestSensorPara();
    void requestSwInfo();
    void requestValue();
    void setAxisCalibMode(bool on);
    void sendFrame(const QByteArray &payload, bool track);
    void delayMs(int ms);
    void onSerialPortError(QSerialPort::SerialPortError error);
    void releasePort();
    void reportLostPort();
    void showGiveUp(const char *failText);
    void appendToValueFile(const QString &text) const;

    // Raw waveform acquisition (rawdata.cpp).
    void receiveRawData(const QByteArray &chunk);
    void parseRawFrame(const olv::RawFrame &frame);
    void writeProductFiles(const olv::RawFrame &frame);

    // The parameter overview on the main page (overview.cpp): each writes
    // its group of mPara into the labels. refreshParaWidgets runs them all.
    void showSensitivity();
    void showHighLow();
    void showSpeed();
    void showDetectMode();
    void showPreValue();
    void showZeroButtonCaption();
    void showSlaveAddr();
    void showEpsParams();
    void showSmudgeLevel();

    // Setting pages (pages.cpp).
    void openAnalogPage();
    void showPage(QWidget *groupBox, PageIndex page);
    void showInfoPage(bool on);
    void showTeachPage(bool on);
    void clearTeachProgress();
    void initSensitivityRanges();
    void fillDetectModes();
    void fillTeachTypes();
    void fillBaudSetCombo();

    // Teaching (teach.cpp).
    void sendHighLow();

    // In declaration order, as the window's start values are given. The
    // records the replies fill (mPara, mResult, mParaReceived, mAxisState,
    // mSwInfo) live in ReplyDispatcher, the scanner's kept bytes in mScanner,
    // the raw frame being assembled in mRawReader; each accepted raw frame
    // carries its own samples (mRawSamples) to the waveform window.
    // In-class start values: the form set-up and the constructor's page
    // stepping already run slots that read some of these.
    DialogForm *ui = nullptr;
    bool mPortOpen = false;
    QSerialPort mSerialPort;
    QString mPortName;
    QString mBaudText;
    quint16 mSeq = 0;
    QTimer *mPeriodTimer = nullptr;
    QTimer *mRefreshTimer = nullptr;
    quint16 mRefreshInterval = 8;
    quint8 mTeachStep = 0;
    std::array<float, 3> mTeachValues{};
    QString mVersionText;
    olv::PendingList mPendingList;
    double mMaxValue = -12.5;
    double mMinValue = 25.0;
    bool mCmdSending = false;
    olv::FrameScanner mScanner; // lose_frameData and mLoseFrameFlag
    QList<QWidget *> mChildWidgets;
    QMap<QWidget *, QRect> mGeometryMap;
    bool mChecksum16 = true;
    Plot *mPlot = nullptr;
    float mOrigWidth = 0;
    float mOrigHeight = 0;
    float mLastFontScale = 1.0f;
    int mResizeCount = 0;
    bool m_getRawdata_flag = false;
    olv::RawFrameReader mRawReader; // mRawBuffer, mRawFrameLen and mFindHead
    bool mShowPlotOnRequest = true;
    QTranslator *mTranslator = nullptr;
    bool mEnglish = false;
    QCustomPlot *mTrendPlot = nullptr;
    // One value per value reply since the last 重计, at keys 1, 2, 3, ...;
    // graph 0 of mTrendPlot draws it at a cost set by the plot's width.
    olv::TrendSeries mTrendValues{1.0};
    int mDebug = 0;

    // A lost port (gone from the port list, or its line dead) is reported
    // once: the flag stays up until the port is opened again, so ticks and
    // errors that follow the same loss add no box and no toggle.
    bool mPortLossReported = false;
    // A baud change waits and shows a box; a second click meanwhile is ignored.
    bool mBaudChanging = false;
    // The page that was current before the last page change: leaving the
    // optical-axis page ends calibration mode (axis.cpp).
    int preIdex = 0;
    // A raw request waits 300 ms before it is written; a request meanwhile is
    // for the same frame and writes nothing.
    bool mRawRequestWaiting = false;
    // The receive path runs; bytes that come meanwhile are read when it ends.
    bool mReadingPort = false;
};
