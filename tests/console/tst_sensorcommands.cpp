/*
 * Covers the main window's one-shot sensor commands: max/min fetch and reset, the auto-reset box,
 * factory reset and the Modbus address. Each test opens the port and marks the line index, clicks
 * a button, then compares the labels and the commands the sensor got since the mark. BoxAnswerer
 * answers the message and input boxes the click opens. The sensor's record has slave address 33,
 * so rows that send nothing can check that 33 is still shown.
 */
#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QCheckBox>

using namespace olv;

// The one-shot commands of the main window: the sensor's peak and valley,
// the factory reset and the Modbus address.
class TestSensorCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void peakValleyGetShowsTheSensorsValues();
    void peakValleyResetShowsZerosAtOnce();
    void autoResetFollowsTheBox();
    void factoryReset_data();
    void factoryReset();
    void modbusAddress_data();
    void modbusAddress();
    void closedPortKeepsAndShowsWithoutAWord();

private:
    // Set up in init and reset in cleanup, so each data row gets a new console and sensor.
    std::unique_ptr<ConsoleFixture> mConsole;
};

// BoxAnswerer matches boxes by these titles, so they must match the window's exactly.
static const QString ModbusTitle = QStringLiteral("Modbus设备地址");
static const QString ResetTitle = QStringLiteral("恢复出厂设置");

void TestSensorCommands::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    // Set before start so that the opening's parameter reply already carries address 33.
    mConsole->sensor.setRecord(recordWith([](SensorPara &p) { p.slaveAddr = 33; }));
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSensorCommands::cleanup()
{
    mConsole.reset();
}

void TestSensorCommands::peakValleyGetShowsTheSensorsValues()
{
    QVERIFY(mConsole->openAndSettle());
    mConsole->sensor.setMaxmin(2.25f, -1.125f);
    // Marked after the opening and the change to setMaxmin, so commandsSince sees only what the
    // click sends.
    const qsizetype before = mConsole->sensor.lineIndex();
    mConsole->click("BtnMaxminGet");

    QTRY_COMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:2.250"));
    QCOMPARE(mConsole->text("labelMinValue"), QStringLiteral("Min:-1.125"));
    // Exactly one command, with nothing else sent for the click.
    QCOMPARE(mConsole->commandsSince(before), QByteArrayList{hex("18")});
}

void TestSensorCommands::peakValleyResetShowsZerosAtOnce()
{
    QVERIFY(mConsole->openAndSettle());
    // A nonzero maximum first, so that the zeros below show the reset and not the starting state.
    mConsole->click("BtnMaxminGet");
    QTRY_COMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:1.500"));
    const qsizetype before = mConsole->sensor.lineIndex();
    mConsole->click("BtnMaxminReset");

    // Before any reply could have come.
    QCOMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:0.000"));
    QCOMPARE(mConsole->text("labelMinValue"), QStringLiteral("Min:0.000"));
    // The reset reaches the sensor once, with no arguments.
    QTRY_COMPARE(mConsole->receivedSince(before, MaxminReset).size(), 1);
    QCOMPARE(mConsole->receivedSince(before, MaxminReset).first().arguments(), QByteArray());
}

void TestSensorCommands::autoResetFollowsTheBox()
{
    QVERIFY(mConsole->openAndSettle());
    auto *box = mConsole->find<QCheckBox>("checkBox");
    QVERIFY(!box->isChecked());
    const qsizetype before = mConsole->sensor.lineIndex();
    // Checking and then unchecking sends one command each, in that order.
    box->click();
    box->click();

    QCOMPARE(mConsole->commandsSince(before), (QByteArrayList{hex("21 01"), hex("21 00")}));
}

void TestSensorCommands::factoryReset_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QByteArrayList>("commands");
    // Only Yes sends the reset; No sends nothing.
    QTest::newRow("Yes") << int(QMessageBox::Yes) << QByteArrayList{hex("13")};
    QTest::newRow("No") << int(QMessageBox::No) << QByteArrayList();
}

void TestSensorCommands::factoryReset()
{
    QFETCH(int, answer);
    QFETCH(QByteArrayList, commands);

    test::SimulatedSensor &sensor = mConsole->sensor;
    QVERIFY(mConsole->openAndSettle());
    QCOMPARE(mConsole->text("ModbusSlaveValue"), QStringLiteral("33"));

    // The question stays open half a second; the values asked for before it
    // came up are on the line by 100 ms.
    BoxAnswerer answerer(500);
    answerer.press(ResetTitle, QMessageBox::StandardButton(answer));
    qsizetype valuesAsked = -1;
    qsizetype valuesAskedWhenAnswered = -1;
    // A hundred ms after the question shows, the value requests on the line are counted; the
    // answer comes at 500 ms.
    answerer.onShown = [&](const BoxAnswerer::Box &) {
        QTimer::singleShot(100, &sensor, [&] { valuesAsked = sensor.receivedNow(ValueReq).size(); });
    };
    // Counted again at the answer; equal counts show that no value was asked for while the
    // question stayed open.
    answerer.onAnswered = [&](const BoxAnswerer::Box &) { valuesAskedWhenAnswered = sensor.receivedNow(ValueReq).size(); };
    const qsizetype before = sensor.lineIndex();
    mConsole->click("BtnReset");

    QCOMPARE(answerer.boxes().size(), 1);
    const BoxAnswerer::Box &box = answerer.boxes().first();
    QCOMPARE(box.title, ResetTitle);
    QCOMPARE(box.text, QStringLiteral("恢复出厂设置后，传感器参数将会被设定为出厂默认值，请确认是否继续？"));
    QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(box.hasParent);
    // The 100 ms timer fired before the box was answered.
    QVERIFY(valuesAsked >= 0);
    QCOMPARE(valuesAskedWhenAnswered, valuesAsked);

    // Nothing more: no new parameter request, and the overview keeps its
    // values until the sensor reports again.
    QCOMPARE(mConsole->commandsSince(before), commands);
    QCOMPARE(mConsole->text("ModbusSlaveValue"), QStringLiteral("33"));
    const qsizetype answered = sensor.lineIndex();
    // Value requests resume after the answer.
    QTRY_VERIFY(!mConsole->receivedSince(answered, ValueReq).isEmpty()); // the polling goes on
}

void TestSensorCommands::modbusAddress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<QString>("shown");

    // The sensor's address is 33.
    QTest::newRow("0") << false << "0" << false << QByteArrayList{hex("32 00")} << "0";
    QTest::newRow("255") << false << "255" << false << QByteArrayList{hex("32 FF")} << "255";
    QTest::newRow("170, the frame head") << false << "170" << true << QByteArrayList() << "33";
    QTest::newRow("256") << false << "256" << true << QByteArrayList() << "33";
    QTest::newRow("-1") << false << "-1" << true << QByteArrayList() << "33";
    QTest::newRow("a text") << false << "abc" << true << QByteArrayList() << "33";
    QTest::newRow("hexadecimal") << false << "0x20" << true << QByteArrayList() << "33";
    QTest::newRow("the current address") << false << "33" << false << QByteArrayList() << "33";
    QTest::newRow("empty") << false << "" << false << QByteArrayList() << "33";
    QTest::newRow("Cancel") << true << "" << false << QByteArrayList() << "33";
}

void TestSensorCommands::modbusAddress()
{
    QFETCH(bool, cancel);
    QFETCH(QString, entry);
    QFETCH(bool, refused);
    QFETCH(QByteArrayList, commands);
    QFETCH(QString, shown);

    QVERIFY(mConsole->openAndSettle());
    BoxAnswerer answerer;
    // The Cancel row gives the input box no entry.
    if (!cancel)
        answerer.type(ModbusTitle, entry);
    const qsizetype before = mConsole->sensor.lineIndex();
    mConsole->click("pushButtonSlaveAddrUpdate");

    // A refused entry adds a warning box after the input box.
    QCOMPARE(answerer.boxes().size(), refused ? 2 : 1);
    const BoxAnswerer::Box &input = answerer.boxes().first();
    QCOMPARE(input.title, ModbusTitle);
    QCOMPARE(input.text, QStringLiteral("请输入新的Modbus设备地址(除170(0xAA)外，0~255):"));
    QCOMPARE(input.initialText, QStringLiteral("33"));
    QCOMPARE(input.echo, QLineEdit::Normal);
    QVERIFY(input.hasParent);
    if (refused) {
        const BoxAnswerer::Box &warning = answerer.boxes().at(1);
        QCOMPARE(warning.title, QStringLiteral("Modbus设备地址错误"));
        QCOMPARE(warning.text, QStringLiteral("请输入正确的设备地址（除170(0xAA)外，0~255)!"));
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The warning has no parent, unlike the input box.
        QVERIFY(!warning.hasParent);
    }
    QCOMPARE(mConsole->text("ModbusSlaveValue"), shown);
    QCOMPARE(mConsole->commandsSince(before), commands);
}

// With the port closed the commands outside the pages send nothing, yet
// keep and show what the operator set, without a message.
void TestSensorCommands::closedPortKeepsAndShowsWithoutAWord()
{
    QVERIFY(mConsole->openAndSettle());
    mConsole->click("BtnMaxminGet");
    QTRY_COMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:1.500"));
    // A second click on the open button closes the port, and its caption goes back to 打开.
    mConsole->click("ButOpen");
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("打开"));
    const qsizetype before = mConsole->sensor.lineIndex();

    BoxAnswerer answerer;
    answerer.type(ModbusTitle, QStringLiteral("44"));
    mConsole->click("pushButtonSlaveAddrUpdate");
    mConsole->click("BtnMaxminGet");
    mConsole->click("BtnMaxminReset");
    mConsole->find<QCheckBox>("checkBox")->click();

    // No box tells the operator that the port is closed.
    QCOMPARE(answerer.boxes().size(), 1); // the input dialog alone
    QCOMPARE(mConsole->text("ModbusSlaveValue"), QStringLiteral("44"));
    QCOMPARE(mConsole->text("labelMaxValue"), QStringLiteral("Max:0.000"));
    QCOMPARE(mConsole->text("labelMinValue"), QStringLiteral("Min:0.000"));
    // Time for anything queued to reach the line; the index staying put means nothing was written.
    QTest::qWait(50);
    QCOMPARE(mConsole->sensor.lineIndex(), before);
}

OLV_PORT_TEST_MAIN(TestSensorCommands)

#include "tst_sensorcommands.moc"
