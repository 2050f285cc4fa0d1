#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/rawconsole.h"
#include "tests/support/debuglines.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QComboBox>
#include <QTabWidget>

using namespace olv;

static const QString outstandingLine =
    QStringLiteral("======get resource data not write data m_getRawdata_flag : %1  =========");

// The raw-data request: what it shows, when it writes RawDataReq, and the
// requests that it refuses. The sensor records each request and, scripted
// with nothing, answers none of them.
class TestRawRequest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void requestShowsTheWaveformWindowStopsTheTimersAndWaits();
    void requestWithThePortClosed();
    void requestsWhileAFrameIsOutstanding();
    void requestDuringTheWait_data();
    void requestDuringTheWait();
    void noFrameGoesOutInRawMode_data();
    void noFrameGoesOutInRawMode();

private:
    std::unique_ptr<RawConsole> mConsole;
    std::unique_ptr<BoxAnswerer> mBoxes;
};

void TestRawRequest::init()
{
    mConsole = std::make_unique<RawConsole>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    mBoxes = std::make_unique<BoxAnswerer>();
}

void TestRawRequest::cleanup()
{
    if (mBoxes && !mBoxes->boxes().isEmpty())
        QFAIL(qPrintable(QStringLiteral("unexpected box: ") + mBoxes->boxes().first().text));
    mBoxes.reset();
    mConsole.reset();
}

void TestRawRequest::requestShowsTheWaveformWindowStopsTheTimersAndWaits()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    // Unanswered, the parameter request goes out on every period tick.
    sensor.ignoreRequests(test::SimulatedSensor::Always, ParaReq);
    QVERIFY(mConsole->openAndSettle());
    QTRY_VERIFY(mConsole->receivedSince(0, ParaReq).size() >= 2);
    const qsizetype before = sensor.lineIndex();

    QElapsedTimer sinceClick;
    sinceClick.start();
    mConsole->requestRawData();
    QVERIFY(mConsole->plot()->isVisible());
    QVERIFY(!mConsole->window->isVisible());
    QTRY_COMPARE(sensor.rawRequests(), 1);
    QVERIFY2(sinceClick.elapsed() >= 300, qPrintable(QString::number(sinceClick.elapsed())));
    QCOMPARE(spaced(sensor.bareSequences().first()), spaced(hex("DA FF 01 28 02 65")));

    // Polled every 8 and every 200 ms before; now at most what was on its
    // way when the button was pressed.
    QTest::qWait(600);
    QVERIFY(mConsole->valueRequestsSince(before) <= 2);
    QVERIFY(mConsole->receivedSince(before, ParaReq).size() <= 1);
    QCOMPARE(sensor.rawRequests(), 1);
}

void TestRawRequest::requestWithThePortClosed()
{
    const DebugLines written;
    mConsole->requestRawData();
    QCOMPARE(written.lines(), QStringList{"串口未打开"});
    QVERIFY(!mConsole->plot()->isVisible());
    QVERIFY(mConsole->window->isVisible());
    QTest::qWait(400);
    QCOMPARE(mConsole->sensor.rawRequests(), 0);
}

// A click on 原始数据, and every tick of the waveform window's polling, while
// a frame is outstanding write their debug line and nothing else.
void TestRawRequest::requestsWhileAFrameIsOutstanding()
{
    QVERIFY(mConsole->openAndSettle());
    mConsole->requestRawData();
    QTRY_COMPARE(mConsole->sensor.rawRequests(), 1);

    const DebugLines written;
    mConsole->requestRawData();
    QCOMPARE(written.count(outstandingLine.arg("true")), 1);
    mConsole->clickPlot("pushButton_raw_data"); // GET
    QTRY_VERIFY(written.count(outstandingLine.arg("true")) >= 3);
    QCOMPARE(mConsole->sensor.rawRequests(), 1);
    QVERIFY(mConsole->plot()->isVisible());
}

// Something happens 100 ms into the 300 ms wait before the request.
void TestRawRequest::requestDuringTheWait_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<int>("requests");
    QTest::newRow("another request: it is for the same frame") << "request" << 1;
    QTest::newRow("the port closed: nothing is written") << "close" << 0;
    QTest::newRow("BACK: raw mode does not begin") << "BACK" << 0;
}

void TestRawRequest::requestDuringTheWait()
{
    QFETCH(QString, meanwhile);
    QFETCH(int, requests);

    QVERIFY(mConsole->openAndSettle());
    const DebugLines written;
    QTimer::singleShot(100, mConsole->window.get(), [&] {
        if (meanwhile == "request")
            mConsole->requestRawData();
        else if (meanwhile == "close")
            mConsole->click("ButOpen");
        else
            mConsole->clickPlot("pushButton_back");
    });
    // No write to a closed port either.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
    mConsole->requestRawData();
    QTest::qWait(400);
    QCOMPARE(mConsole->sensor.rawRequests(), requests);

    if (meanwhile == "request")
        QCOMPARE(written.count(outstandingLine.arg("false")), 1);
    if (meanwhile == "BACK") {
        // The main window is back, polls its values and shows the replies.
        QVERIFY(mConsole->window->isVisible());
        QVERIFY(!mConsole->plot()->isVisible());
        const qsizetype before = mConsole->sensor.lineIndex();
        QTRY_VERIFY(mConsole->valueRequestsSince(before) >= 5);
        QVERIFY(mConsole->showsMaxminReply());
    }
}

// While the waveform window holds the line, the main window's timers stay
// stopped, however the raw request came to be written: no value request,
// no re-sent command and no repeated parameter request may go out, for
// their replies would land in the raw-frame reader. The parameter request
// goes unanswered, so that a running period timer shows on the line; from
// the raw request on the sensor answers nothing at all.
void TestRawRequest::noFrameGoesOutInRawMode_data()
{
    QTest::addColumn<QString>("during");
    QTest::newRow("原始数据 again after BACK, within the first request's wait") << "BACK";
    QTest::newRow("原始数据 within a baud change's wait: its reopen") << "baud change";
    QTest::newRow("原始数据 within the firmware entry's wait") << "firmware entry";
}

void TestRawRequest::noFrameGoesOutInRawMode()
{
    QFETCH(QString, during);

    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.ignoreRequests(test::SimulatedSensor::Always, ParaReq);
    QVERIFY(mConsole->openAndSettle());
    // The frames the sensor had received when it last received a bare
    // sequence (the raw request, the firmware loader's command).
    qsizetype atBare = -1;
    connect(&sensor, &test::SimulatedSensor::bareSequenceReceived, this, [&] {
        atBare = sensor.received().size();
        sensor.ignoreRequests(1'000'000);
    });

    // The line is watched from the last frame that the interrupted action
    // writes itself.
    qsizetype from = -1;
    if (during == "BACK") {
        QTimer::singleShot(100, this, [&] { mConsole->clickPlot("pushButton_back"); });
        QTimer::singleShot(200, this, [&] { mConsole->requestRawData(); });
        mConsole->requestRawData();
        QTRY_VERIFY(atBare >= 0);
        from = atBare;
    } else if (during == "baud change") {
        mConsole->find<QTabWidget>("tabWidget")->setCurrentIndex(Dialog::PageBaudSet);
        auto *rates = mConsole->find<QComboBox>("comboBoxBaudSet");
        rates->setCurrentIndex(rates->findText(QStringLiteral("19200")));
        const qsizetype before = sensor.lineIndex();
        QTimer::singleShot(100, this, [&] { mConsole->requestRawData(); });
        mConsole->click("pushButtonBaudSetOK");
        QCOMPARE(mBoxes->boxes().size(), 1);
        QCOMPARE(mBoxes->boxes().first().title, QStringLiteral("提示"));
        // The reopen asks for the parameters, the software information and
        // the end of the axis calibration, in this order.
        QTRY_VERIFY(!mConsole->receivedSince(before, AxisCalibMode).isEmpty());
        const QList<test::LineFrame> &received = sensor.received();
        const auto axisFrame = std::find_if(received.cbegin() + before, received.cend(),
                                            [](const test::LineFrame &f) { return f.code == AxisCalibMode; });
        from = axisFrame - received.cbegin() + 1;
    } else {
        mBoxes->type(QStringLiteral("固件升级密码输入框"), QStringLiteral("zob7342"));
        mBoxes->onAnswered = [&](const BoxAnswerer::Box &) {
            QTimer::singleShot(100, this, [&] { mConsole->requestRawData(); });
        };
        QMetaObject::invokeMethod(mConsole->window.get(), "on_pushButtonUpdate_clicked");
        QCOMPARE(mBoxes->boxes().size(), 1);
        QTRY_COMPARE(sensor.bareSequences().size(), 2);
        QCOMPARE(spaced(sensor.bareSequences().last()), spaced(FwUpdateReq));
        from = atBare;
    }
    mBoxes = std::make_unique<BoxAnswerer>();
    QCOMPARE(sensor.rawRequests(), 1);
    QVERIFY(mConsole->plot()->isVisible());
    QVERIFY(!mConsole->window->isVisible());

    QTest::qWait(900);
    QStringList written;
    for (const test::LineFrame &f : sensor.received().sliced(from))
        written << QStringLiteral("%1 seq %2").arg(f.code, 2, 16, QLatin1Char('0')).arg(f.seq);
    QVERIFY2(written.isEmpty(), qPrintable(written.join(QStringLiteral(", "))));
    QCOMPARE(sensor.rawRequests(), 1);

    // BACK starts both timers again: values are polled, and the unanswered
    // parameter request is asked again.
    mConsole->clickPlot("pushButton_back");
    QVERIFY(mConsole->window->isVisible());
    QTRY_VERIFY(mConsole->valueRequestsSince(from) >= 5);
    QTRY_VERIFY(!mConsole->receivedSince(from, ParaReq).isEmpty());
}

OLV_PORT_TEST_MAIN(TestRawRequest)

#include "tst_rawrequest.moc"
