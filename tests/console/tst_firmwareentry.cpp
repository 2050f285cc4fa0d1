#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/console/eventloopwakes.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>

using namespace olv;

// The firmware-update entry: a password, then the loader command written
// bare after a short pause in the value polling. Its button stays disabled
// on this console; the tests call the slot, as an enabled button would.
class TestFirmwareEntry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusedOrCancelled_data();
    void refusedOrCancelled();
    void closedPortIsSaid();
    void loaderCommandAfterTheWait();
    void portLostDuringTheWait();

private:
    void invoke() const { QMetaObject::invokeMethod(mConsole->window.get(), "on_pushButtonUpdate_clicked"); }

    std::unique_ptr<ConsoleFixture> mConsole;
};

static const QString PasswordTitle = QStringLiteral("固件升级密码输入框");
static const QString Password = QStringLiteral("zob7342");

void TestFirmwareEntry::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!mConsole->find("pushButtonUpdate")->isEnabled());
}

void TestFirmwareEntry::cleanup()
{
    mConsole.reset();
}

void TestFirmwareEntry::refusedOrCancelled_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("entry");
    QTest::newRow("typed behind the pre-filled space") << false << QStringLiteral(" ") + Password;
    QTest::newRow("upper case") << false << Password.toUpper();
    QTest::newRow("a trailing space") << false << Password + u' ';
    QTest::newRow("Cancel") << true << QString();
}

void TestFirmwareEntry::refusedOrCancelled()
{
    QFETCH(bool, cancel);
    QFETCH(QString, entry);

    QVERIFY(mConsole->openAndSettle());
    BoxAnswerer answerer;
    if (!cancel)
        answerer.type(PasswordTitle, entry);
    const qsizetype before = mConsole->sensor.lineIndex();
    invoke();

    QCOMPARE(answerer.boxes().size(), cancel ? 1 : 2);
    const BoxAnswerer::Box &input = answerer.boxes().first();
    QCOMPARE(input.title, PasswordTitle);
    QCOMPARE(input.text, QStringLiteral("请输入固件升级密码"));
    QCOMPARE(input.initialText, QStringLiteral(" "));
    QCOMPARE(input.echo, QLineEdit::Password);
    QVERIFY(input.hasParent);
    if (!cancel) {
        const BoxAnswerer::Box &warning = answerer.boxes().at(1);
        QCOMPARE(warning.title, QStringLiteral("警告"));
        QCOMPARE(warning.text, QStringLiteral("密码错误！"));
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
        QVERIFY(!warning.hasParent);
    }
    // The line keeps order: what the console wrote before its next command
    // has arrived with it.
    QCOMPARE(mConsole->commandsSince(before), QByteArrayList());
    QVERIFY(mConsole->sensor.bareSequences().isEmpty());
}

void TestFirmwareEntry::closedPortIsSaid()
{
    BoxAnswerer answerer;
    answerer.type(PasswordTitle, Password);
    invoke();

    QCOMPARE(answerer.boxes().size(), 2);
    const BoxAnswerer::Box &notice = answerer.boxes().at(1);
    QCOMPARE(notice.title, QStringLiteral("提示"));
    QCOMPARE(notice.text, QStringLiteral("串口未打开！"));
    QCOMPARE(notice.buttons, QMessageBox::StandardButtons(QMessageBox::Yes));
    QVERIFY(!notice.hasParent);
    QTest::qWait(50);
    QVERIFY(mConsole->sensor.received().isEmpty());
    QVERIFY(mConsole->sensor.bareSequences().isEmpty());
}

// Timed: measured from the dialog closing to the bytes' arrival, with wide
// margins, and run alone (RUN_SERIAL).
void TestFirmwareEntry::loaderCommandAfterTheWait()
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->openAndSettle());

    QElapsedTimer clock;
    clock.start();
    qint64 closedAt = -1;
    qint64 bytesAt = -1;
    EventLoopWakes wait; // from the dialog closing to the bytes' arrival
    QList<qint64> valuesAt;
    connect(&sensor, &test::SimulatedSensor::frameReceived, this, [&](const test::LineFrame &f) {
        if (f.code == ValueReq)
            valuesAt << clock.elapsed();
    });
    connect(&sensor, &test::SimulatedSensor::bareSequenceReceived, this, [&](const QByteArray &) {
        bytesAt = clock.elapsed();
        wait.stop();
    });
    BoxAnswerer answerer;
    answerer.type(PasswordTitle, Password);
    answerer.onAnswered = [&](const BoxAnswerer::Box &) {
        closedAt = clock.elapsed();
        wait.start();
    };
    const qsizetype before = sensor.lineIndex();
    invoke();

    QTRY_VERIFY(bytesAt >= 0);
    QCOMPARE(answerer.boxes().size(), 1);
    QCOMPARE(sensor.bareSequences(), QByteArrayList{hex("CD AB BB 67 BE 01")});
    const qint64 waitedMs = bytesAt - closedAt;
    QVERIFY2(waitedMs >= 190 && waitedMs < 1000, qPrintable(QString::number(waitedMs)));
    QVERIFY2(wait.idle(), qPrintable(wait.describe()));
    // No polling in the wait: at most the requests still on their way when
    // the dialog closed, where 8 ms polling would have sent some 25.
    const qsizetype valuesInTheWait =
        std::count_if(valuesAt.cbegin(), valuesAt.cend(), [&](qint64 t) { return t > closedAt && t < bytesAt; });
    QVERIFY2(valuesInTheWait <= 3, qPrintable(QString::number(valuesInTheWait)));
    QTRY_VERIFY(!valuesAt.isEmpty() && valuesAt.last() > bytesAt); // polling again
    // Bare: no frame, no tracking.
    QCOMPARE(mConsole->commandsSince(before), QByteArrayList());
}

// The wait lets the event loop run, so the port may be lost in it: then
// there is nothing to write to, and the lost port is reported once.
void TestFirmwareEntry::portLostDuringTheWait()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not open")));
    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->openAndSettle());
    BoxAnswerer answerer;
    answerer.type(PasswordTitle, Password);
    // Pulled out 50 ms into the wait. Pulled out as the dialog closed, a
    // period tick due in the same turn of its event loop could find the
    // loss before the dialog returned: the slot then finds the port closed
    // and says so, with no wait at all.
    answerer.onAnswered = [&](const BoxAnswerer::Box &box) {
        if (box.title == PasswordTitle)
            QTimer::singleShot(50, &sensor, [&sensor] { sensor.vanish(); });
    };
    invoke();
    QTest::qWait(600); // three period ticks

    QCOMPARE(answerer.boxes().size(), 2);
    QCOMPARE(answerer.boxes().at(1).title, QStringLiteral("错误提示"));
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("打开"));
    QVERIFY(sensor.bareSequences().isEmpty());
}

OLV_PORT_TEST_MAIN(TestFirmwareEntry)

#include "tst_firmwareentry.moc"
