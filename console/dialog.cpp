#include "console/dialog.h"

#include "console/debugswitch.h"
#include "forms/dialogform.h"
#include "waveform/plot.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QSerialPortInfo>
#include <QTabBar>
#include <QTimer>

Dialog::Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new DialogForm)
{
    // Every setting slot reads its editor's displayed text as a number, so
    // the editors must show numbers as the sensor's own notation: 1.500, not
    // 1,500 (which reads as 0 and would send zeros). The forms take the
    // default locale when they are built.
    QLocale::setDefault(QLocale::c());

    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);

    mDebug = olv::debugModeRequested(
        QStringLiteral("%1/%2").arg(QDir(QCoreApplication::applicationDirPath()).absolutePath(),
                                    QStringLiteral("config.ini")));

    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        ui->CbSerialPort->addItem(port.portName());
    connect(&mSerialPort, &QSerialPort::readyRead, this, &Dialog::on_SerialPort_readyRead);
    // A vanished adapter makes Qt report read errors in a busy loop without
    // ever closing the port: the window lets go of it at once (connection.cpp).
    connect(&mSerialPort, &QSerialPort::errorOccurred, this, &Dialog::onSerialPortError);
    connect(&mPendingList, &olv::PendingList::gaveUp, this, &Dialog::showGiveUp);

    ui->lcd->setSegmentStyle(QLCDNumber::Flat);
    ui->lcd->setStyleSheet("border: 1px solid white; color: white; border-radius:15px; background: #ea5d23;");
    ui->lcd->setDigitCount(7);
    // The decimal point sits between two digits instead of taking one, so
    // that a value of -10 mm or below keeps its minus sign in seven digits.
    ui->lcd->setSmallDecimalPoint(true);
    ui->lcd->display(QStringLiteral("-------"));
    // The result log takes a line per value reply, up to 60 000 of them,
    // none of which is the operator's to undo: it keeps no undo history.
    ui->TdRec->setUndoRedoEnabled(false);
    setWindowIcon(QIcon(QStringLiteral(":/1_03.png")));

    // Enabled although the port is closed: a close is what first disables them.
    setCommandButtonsEnabled(true);

    openAnalogPage();
    showInfoPage(true);
    // Every page once, so that each group box is shown; leaving the
    // optical-axis page asks to end calibration, which the closed port drops.
    ui->groupBoxSensitive->show();
    ui->tabWidget->setCurrentIndex(PageSensitive);
    ui->groupBoxHighLow->show();
    ui->tabWidget->setCurrentIndex(PageHighLow);
    ui->groupBoxSpeedSet->show();
    ui->tabWidget->setCurrentIndex(PageSpeedSet);
    ui->groupBoxDetectSet->show();
    ui->tabWidget->setCurrentIndex(PageDetectSet);
    ui->groupBoxPrevalSet->show();
    ui->tabWidget->setCurrentIndex(PagePrevalSet);
    showTeachPage(true);
    ui->groupBoxBaudSet->show();
    ui->tabWidget->setCurrentIndex(PageBaudSet);
    ui->groupBoxEPSSet->show();
    ui->tabWidget->setCurrentIndex(PageEPSSet);
    ui->groupBoxSmudge->show();
    ui->tabWidget->setCurrentIndex(PageSmudge);

    initSensitivityRanges();
    fillDetectModes();
    fillTeachTypes();
    fillBaudSetCombo();

    mPeriodTimer = new QTimer(this);
    connect(mPeriodTimer, &QTimer::timeout, this, &Dialog::on_timeout);
    mRefreshTimer = new QTimer(this);
    connect(mRefreshTimer, &QTimer::timeout, this, &Dialog::refresh_result_timer);

    // The refresh interval, the parameter record, the running max/min and the
    // raw-mode state keep their in-class start values: nothing above changes them.
    mVersionText = QStringLiteral("version: OLV V1.1.4");
    ui->labelVersion->setText(mVersionText);

    // What proportional resizing scales from: the window's direct children
    // as built (their own children follow through the layouts).
    mChildWidgets = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : std::as_const(mChildWidgets))
        mGeometryMap.insert(child, QRect(child->x(), child->y(), child->width(), child->height()));
    mOrigWidth = float(width());
    mOrigHeight = float(height());
    mLastFontScale = 1.0f;

    mChecksum16 = ui->checkBoxCheckSum16->isChecked();

    // A window of its own, built once and shown by the raw-data request.
    mPlot = new Plot;
    connect(mPlot, &Plot::Get_raw_data_signals, this, &Dialog::onPlotGetRawData);

    setUpTrendPlot();

    // The smudge page, the free send line and the firmware update stay out
    // of the operator's reach.
    ui->pushButtonSmudge->hide();
    ui->BtnSend->hide();
    ui->TdSend->hide();
    ui->tabWidget->setCurrentIndex(PageMain);
    ui->tabWidget->tabBar()->hide();
    ui->pushButtonUpdate->setEnabled(false);
    ui->CalibratinoLable->setEnabled(false);
}

Dialog::~Dialog()
{
    // The waveform window is not ours to delete: it stays until the program
    // ends.
    delete ui;
}

void Dialog::setCommandButtonsEnabled(bool enabled)
{
    for (QPushButton *button : {ui->BtnAnalogOut, ui->BtnHighLow, ui->BtnSensitivity, ui->BtnReset, ui->BtnTeach,
                                ui->BtnPreValue, ui->InfoBtn, ui->BtnDetectMode, ui->Btn_init, ui->BtnCancelSetZero,
                                ui->BtnSend, ui->BtnSpeed, ui->pushButtonBaudSet})
        button->setEnabled(enabled);
}

void Dialog::onPlotGetRawData()
{
    on_pushButton_raw_data_clicked();
}

// The operator pressed BACK in the waveform window.
void Dialog::onPlotBack()
{
    mShowPlotOnRequest = true;
    // Raw mode ends with the waveform window: a frame still outstanding is
    // not waited for, and the replies go to the main window again.
    m_getRawdata_flag = false;
    mRawReader.reset();
    mRefreshTimer->start();
    mPeriodTimer->start();
    show();
    mPlot->close();
}

// The trend of the live value on the main page, filled by the result display.
void Dialog::setUpTrendPlot()
{
    mTrendPlot = ui->lablePlot;
    mTrendPlot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    mTrendPlot->rescaleAxes(true);
    mTrendPlot->addGraph();
    mTrendPlot->graph(0)->setPen(QPen(Qt::red));
    // A long trend fills every pixel column from its lowest to its highest
    // value, and smoothing that much ink on every reply would make a reply's
    // cost grow with the history; the one-pixel line reads the same without.
    mTrendPlot->graph(0)->setAntialiased(false);
    mTrendPlot->graph(0)->setName(tr("波形"));
    mTrendPlot->xAxis->setLabel(tr("数量"));
    mTrendPlot->yAxis->setLabel(tr("结果"));
    mTrendPlot->yAxis->setTickLabels(true);
    mTrendPlot->yAxis->setTickLabelSide(QCPAxis::lsInside);
    mTrendValues.attach(mTrendPlot->graph(0));
}
