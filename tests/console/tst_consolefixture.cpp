#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "tests/console/eventloopwakes.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

using namespace olv;

// How the console fixture reads the line: what it counts as the console's
// new frames, when the console re-sends or asks again because an answer was
// late, when an opening is over; and how the console tests tell an idle GUI
// thread from a busy one.
class TestConsoleFixture : public QObject
{
    Q_OBJECT

private slots:
    void aResendOfAnEarlierCommandIsNotNew();
    void aParameterRequestAskedAgainIsNoOpening();
    void nothingOfTheOpeningArrivesAfterSettling_data();
    void nothingOfTheOpeningArrivesAfterSettling();
    void anIdleWaitAndASpinAreToldApart_data();
    void anIdleWaitAndASpinAreToldApart();
};

// A command is on the line and the sensor has it, but its acknowledgement is
// lost; the index is taken; the period tick re-sends the command after it.
void TestConsoleFixture::aResendOfAnEarlierCommandIsNotNew()
{
    ConsoleFixture console;
    QVERIFY(console.startSettled(test::SimulatedSensor::factoryRecord()));
    test::SimulatedSensor &sensor = console.sensor;
    auto *autoReset = console.find<QCheckBox>("checkBox");

    // The index right behind the first copy, before any re-send can come.
    qsizetype index = -1;
    connect(&sensor, &test::SimulatedSensor::frameReceived, this, [&](const test::LineFrame &f) {
        if (f.code == MaxminAutoReset && index < 0)
            index = sensor.received().size();
    });
    sensor.dropAcknowledgements(1, MaxminAutoReset);
    autoReset->click();
    QTRY_VERIFY(index >= 0 && !console.everyFrameSince(index, MaxminAutoReset).isEmpty());

    // New commands count, the one with the earlier command's payload too:
    // it has a seq of its own.
    autoReset->click();
    autoReset->click();
    QCOMPARE(console.commandsSince(index), (QByteArrayList{hex("21 00"), hex("21 01")}));
    const QList<test::LineFrame> since = console.receivedSince(index, MaxminAutoReset);
    QCOMPARE(since.size(), 2);
    QVERIFY(since.last().seq != sensor.received(MaxminAutoReset).first().seq);
}

// The parameter request goes unanswered once and is asked again on the next
// period tick, alone; an opening asks together with the software request.
void TestConsoleFixture::aParameterRequestAskedAgainIsNoOpening()
{
    ConsoleFixture console;
    const QString error = console.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    test::SimulatedSensor &sensor = console.sensor;

    sensor.ignoreRequests(1, ParaReq);
    QVERIFY(console.openAndSettle());
    QTRY_VERIFY(sensor.received(ParaReq).size() >= 2);
    QCOMPARE(console.openingsSince(0).size(), 1);

    const qsizetype index = sensor.lineIndex();
    console.click("ButOpen");
    QVERIFY(console.openAndSettle());
    QCOMPARE(console.openingsSince(index).size(), 1);
    QCOMPARE(console.openingsSince(0).size(), 2);
}

enum class OpeningFault { None, FirstParameterRequestUnanswered, TrackedFramesLostOnce };

void TestConsoleFixture::nothingOfTheOpeningArrivesAfterSettling_data()
{
    QTest::addColumn<OpeningFault>("fault");
    QTest::newRow("every request answered at once") << OpeningFault::None;
    // The parameters come on the period tick's second request.
    QTest::newRow("the first parameter request unanswered") << OpeningFault::FirstParameterRequestUnanswered;
    // The software request and the calibration frame are answered on their
    // re-sends.
    QTest::newRow("the tracked frames lost once") << OpeningFault::TrackedFramesLostOnce;
}

void TestConsoleFixture::nothingOfTheOpeningArrivesAfterSettling()
{
    QFETCH(OpeningFault, fault);

    ConsoleFixture console;
    test::SimulatedSensor &sensor = console.sensor;
    sensor.setRecord(recordWith([](SensorPara &p) { p.speed = 500; }));
    const QString error = console.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (fault == OpeningFault::FirstParameterRequestUnanswered)
        sensor.ignoreRequests(1, ParaReq);
    else if (fault == OpeningFault::TrackedFramesLostOnce)
        sensor.acknowledgeOnlyResends(2);

    QVERIFY(console.openAndSettle());
    QCOMPARE(console.text("DetSpeedValue"), QStringLiteral("500"));
    const qsizetype sentAtSettle = sensor.sent().size();
    const qsizetype index = sensor.lineIndex();
    QTest::qWait(500); // two period ticks

    // Only the polling goes on: no request of the opening asked or sent
    // again, no answer to one.
    for (quint8 code : {ParaReq, SwInfoReq, AxisCalibMode})
        QVERIFY2(console.everyFrameSince(index, code).isEmpty(), qPrintable(QString::number(code, 16)));
    for (const test::LineFrame &f : sensor.sent().sliced(sentAtSettle))
        QVERIFY2(f.code == ValueRsp, qPrintable(QString::number(f.code, 16)));
}

// The measure the console tests judge an idle GUI thread by, with the
// console open and polling: how often the event loop wakes, and whether it
// sleeps between its wakes. The values are left unanswered, as in the tests
// that weigh the console's own idle.
//
// A loop that sleeps 1 ms between its passes of processEvents is judged
// idle: it gives the processor away between passes and wakes about once a
// ms, as a 1 ms timer would. What the checks guard against is a thread that
// never lets go (a spin, a timer of 0 ms, a notifier that fires on every
// pass), which wakes hundreds of times as often, or never sleeps when its
// every pass is dear; a line drawn between a 1 ms pulse and the console's
// own polling, answers and re-sends would leave no margin on a busy machine.
namespace {
enum class Wait { EventLoop, Spin, SleepBetweenPasses, DearZeroTimer };
}
Q_DECLARE_METATYPE(Wait)

void TestConsoleFixture::anIdleWaitAndASpinAreToldApart_data()
{
    QTest::addColumn<Wait>("wait");
    QTest::addColumn<bool>("idle");
    QTest::newRow("a wait on the event loop") << Wait::EventLoop << true;
    QTest::newRow("a processEvents spin") << Wait::Spin << false;
    QTest::newRow("processEvents with 1 ms sleeps between") << Wait::SleepBetweenPasses << true;
    QTest::newRow("a 0 ms timer whose every pass takes 0.5 ms") << Wait::DearZeroTimer << false;
}

void TestConsoleFixture::anIdleWaitAndASpinAreToldApart()
{
    QFETCH(Wait, wait);
    QFETCH(bool, idle);

    ConsoleFixture console;
    console.sensor.ignoreRequests(test::SimulatedSensor::Always, ValueReq);
    QVERIFY(console.startSettled(test::SimulatedSensor::factoryRecord()));

    // The stretch lasts 200 ms and holds at least 5 polls however long the
    // host keeps the thread from running; a console that stopped polling
    // ends it after 5 s.
    QElapsedTimer clock;
    qsizetype polled = 0;
    connect(&console.sensor, &test::SimulatedSensor::frameReceived, this,
            [&polled](const test::LineFrame &f) { polled += f.code == ValueReq; });
    const auto over = [&] { return clock.elapsed() >= 200 && (polled >= 5 || clock.elapsed() >= 5000); };

    QTimer dear;
    dear.setInterval(0);
    connect(&dear, &QTimer::timeout, this, [] {
        QElapsedTimer work;
        work.start();
        while (work.nsecsElapsed() < 500'000) {
        }
    });

    EventLoopWakes stretch;
    stretch.start();
    clock.start();
    switch (wait) {
    case Wait::DearZeroTimer:
        dear.start();
        Q_FALLTHROUGH();
    case Wait::EventLoop: {
        QEventLoop loop;
        const auto quitWhenOver = [&] {
            if (over())
                loop.quit();
        };
        connect(&console.sensor, &test::SimulatedSensor::frameReceived, &loop, quitWhenOver);
        QTimer::singleShot(200, Qt::PreciseTimer, &loop, quitWhenOver);
        QTimer::singleShot(5000, Qt::PreciseTimer, &loop, quitWhenOver);
        loop.exec();
        break;
    }
    case Wait::Spin:
        while (!over())
            QCoreApplication::processEvents();
        break;
    case Wait::SleepBetweenPasses:
        while (!over()) {
            QCoreApplication::processEvents();
            QThread::msleep(1);
        }
        break;
    }
    stretch.stop();
    dear.stop();

    QVERIFY2(polled >= 5, qPrintable(QString::number(polled))); // polled meanwhile
    QVERIFY2(stretch.idle() == idle, qPrintable(stretch.describe()));
}

OLV_PORT_TEST_MAIN(TestConsoleFixture)

#include "tst_consolefixture.moc"
