#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/console/eventloopwakes.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QComboBox>
#include <QTabWidget>

using namespace olv;
using olv::test::LineFrame;

// The baud-rate page's confirm: the sensor is told the new rate, and the
// port is closed and opened again at it.
class TestBaudChange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theRateInUseChangesNothing();
    void aNewRateReopensThePortAtIt();
    void aSecondClickDuringTheWaitIsIgnored();
    void withThePortClosedTheTogglesOpenAndCloseIt();

private:
    void chooseRate(const char *baud) const;
    QPushButton *confirm() const { return mConsole->find<QPushButton>("pushButtonBaudSetOK"); }

    std::unique_ptr<ConsoleFixture> mConsole;
};

void TestBaudChange::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestBaudChange::cleanup()
{
    mConsole.reset();
}

// The baud page as the operator leaves it: open, with a rate chosen.
void TestBaudChange::chooseRate(const char *baud) const
{
    mConsole->find<QTabWidget>("tabWidget")->setCurrentIndex(Dialog::PageBaudSet);
    auto *rates = mConsole->find<QComboBox>("comboBoxBaudSet");
    rates->setCurrentIndex(rates->findText(QLatin1String(baud)));
}

void TestBaudChange::theRateInUseChangesNothing()
{
    BoxAnswerer answerer;
    QVERIFY(mConsole->openAndSettle("115200"));
    chooseRate("115200");
    confirm()->click();

    const qsizetype before = mConsole->sensor.lineIndex();
    QTest::qWait(400);
    QVERIFY(mConsole->sensor.received(BaudSet).isEmpty());
    QVERIFY(answerer.boxes().isEmpty());
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("断开"));
    QTRY_VERIFY(mConsole->receivedSince(before, ValueReq).size() > 10); // polling goes on
    QVERIFY(mConsole->receivedSince(before, ParaReq).isEmpty()); // no reopen
}

void TestBaudChange::aNewRateReopensThePortAtIt()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->openAndSettle("115200"));
    chooseRate("19200");

    // The 200 ms wait before BaudSet lets the event loop run: a reply that
    // comes meanwhile is shown before the box, and the wait leaves the GUI
    // thread idle. It ends where the console writes BaudSet and turns to the
    // main page, before the page and the box are drawn.
    QString axisAtBox;
    EventLoopWakes wait;
    const QMetaObject::Connection waitEnds = connect(mConsole->find<QTabWidget>("tabWidget"),
                                                     &QTabWidget::currentChanged, this, [&wait] { wait.stop(); });
    // Read for a moment, as an operator does: the BaudSet has left by then.
    BoxAnswerer answerer(300);
    answerer.onShown = [&](const BoxAnswerer::Box &) { axisAtBox = mConsole->text("InfoValue"); };
    QTimer::singleShot(50, &sensor, [&sensor] { sensor.send(AxisRsp, hex("01"), true); });
    const qsizetype before = sensor.lineIndex();
    wait.start();
    confirm()->click();
    disconnect(waitEnds);

    QCOMPARE(axisAtBox, QStringLiteral("光轴偏向Top！"));
    QVERIFY2(wait.wallMs() >= 200, qPrintable(QString::number(wait.wallMs())));
    QVERIFY2(wait.idle(), qPrintable(wait.describe()));

    QCOMPARE(answerer.boxes().size(), 1);
    const BoxAnswerer::Box &box = answerer.boxes().first();
    QCOMPARE(box.title, QStringLiteral("提示"));
    QVERIFY2(box.text.startsWith(QStringLiteral("波特率已改为19200，串口将重新打开，")), qPrintable(box.text));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QVERIFY(!box.hasParent);

    const QList<LineFrame> baudSet = mConsole->receivedSince(before, BaudSet);
    QVERIFY(!baudSet.isEmpty());
    QCOMPARE(spaced(baudSet.first().arguments()), spaced(hex("00 00 4B 00")));
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("断开"));
    QCOMPARE(sensor.lineBaudRate(), 19200);
    QCOMPARE(mConsole->find<QComboBox>("CbBaudrate")->currentText(), QStringLiteral("19200"));
    QCOMPARE(mConsole->find<QTabWidget>("tabWidget")->currentIndex(), int(Dialog::PageMain));
    QTRY_COMPARE(mConsole->openingsSince(before).size(), 1);
    QVERIFY(mConsole->openingsSince(before).first().atMs > baudSet.first().atMs);
}

void TestBaudChange::aSecondClickDuringTheWaitIsIgnored()
{
    BoxAnswerer answerer(300);
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->openAndSettle("115200"));
    chooseRate("460800");
    const qsizetype before = sensor.lineIndex();
    QTimer::singleShot(50, confirm(), &QPushButton::click);
    confirm()->click();

    QTest::qWait(400);
    QCOMPARE(mConsole->receivedSince(before, BaudSet).size(), 1);
    QCOMPARE(answerer.boxes().size(), 1);
    // One close and one open.
    QCOMPARE(mConsole->openingsSince(before).size(), 1);
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("断开"));
    QCOMPARE(sensor.lineBaudRate(), 460800);
}

void TestBaudChange::withThePortClosedTheTogglesOpenAndCloseIt()
{
    // The baud page can be reached before any open: the command buttons are
    // enabled at start-up.
    test::SimulatedSensor &sensor = mConsole->sensor;
    auto *ports = mConsole->find<QComboBox>("CbSerialPort");
    ports->setCurrentIndex(ports->findText(sensor.portPath()));
    chooseRate("57600");

    qsizetype writtenAtBox = -1;
    BoxAnswerer answerer;
    answerer.onShown = [&](const BoxAnswerer::Box &) { writtenAtBox = sensor.lineIndex(); };
    confirm()->click();

    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(writtenAtBox, 0);
    // The first toggle opened the port at the new rate and the second closed
    // it at once, before the opening requests had left.
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("打开"));
    QVERIFY(mConsole->find("CbSerialPort")->isEnabled());
    QCOMPARE(mConsole->find<QComboBox>("CbBaudrate")->currentText(), QStringLiteral("57600"));
    QTest::qWait(300);
    QVERIFY(sensor.received(BaudSet).isEmpty());
}

OLV_PORT_TEST_MAIN(TestBaudChange)

#include "tst_baudchange.moc"
