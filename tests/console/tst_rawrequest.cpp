#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/rawconsole.h"
#include "tests/support/debuglines.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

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
    sensor.ignoreRequests(1'000'000, ParaReq);
    QVERIFY(mConsole->openAndSettle());
    QTRY_VERIFY(mConsole->receivedSince(0, ParaReq).size() >= 2);
    const qsizetype before = sensor.received().size();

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
        const qsizetype before = mConsole->sensor.received().size();
        QTRY_VERIFY(mConsole->valueRequestsSince(before) >= 5);
        QVERIFY(mConsole->showsMaxminReply());
    }
}

OLV_PORT_TEST_MAIN(TestRawRequest)

#include "tst_rawrequest.moc"
