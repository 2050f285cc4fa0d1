#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QCheckBox>
#include <QRegularExpression>

using namespace olv;

// The questions and input dialogs of the main window are modal but leave
// the link running: tracked frames are re-sent and acknowledged, replies are
// shown, the value polling goes on (except under the factory-reset
// question), nothing spins, and a port lost meanwhile is reported once.
class TestModalDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void linkRunsUnderTheDialog_data();
    void linkRunsUnderTheDialog();
    void portLostUnderTheDialog_data();
    void portLostUnderTheDialog();

private:
    enum Which { FactoryReset, AxisQuestion, ModbusAddress, FirmwarePassword };
    void addRows() const;
    // Brings the dialog up; returns when it has been answered.
    void openDialog(Which which) const;

    std::unique_ptr<ConsoleFixture> mConsole;
};

static const QString LossTitle = QStringLiteral("错误提示");

void TestModalDialogs::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(mConsole->openAndSettle());
}

void TestModalDialogs::cleanup()
{
    mConsole.reset();
}

void TestModalDialogs::addRows() const
{
    QTest::addColumn<int>("which");
    QTest::newRow("factory-reset question") << int(FactoryReset);
    QTest::newRow("optical-axis question") << int(AxisQuestion);
    QTest::newRow("Modbus address input") << int(ModbusAddress);
    QTest::newRow("firmware password input") << int(FirmwarePassword);
}

void TestModalDialogs::openDialog(Which which) const
{
    switch (which) {
    case FactoryReset:
        mConsole->click("BtnReset");
        break;
    case AxisQuestion:
        // Pressed before the axis is centred: the slot asks.
        mConsole->click("InfoBtn");
        break;
    case ModbusAddress:
        mConsole->click("pushButtonSlaveAddrUpdate");
        break;
    case FirmwarePassword:
        // Its button stays disabled; the slot still answers a call.
        QMetaObject::invokeMethod(mConsole->window.get(), "on_pushButtonUpdate_clicked");
        break;
    }
}

void TestModalDialogs::linkRunsUnderTheDialog_data()
{
    addRows();
}

void TestModalDialogs::linkRunsUnderTheDialog()
{
    QFETCH(int, which);

    test::SimulatedSensor &sensor = mConsole->sensor;
    if (which == AxisQuestion) {
        const qsizetype before = sensor.lineIndex();
        mConsole->click("Btn_init");
        QTRY_COMPARE(mConsole->receivedSince(before, AxisCalibMode).size(), 1);
    }
    // A tracked command lost on the line just before the dialog comes up:
    // the period tick re-sends it under the dialog.
    sensor.acknowledgeOnlyResends(1);
    mConsole->find<QCheckBox>("checkBox")->click();

    // Every dialog is declined: only what runs under it goes on the line.
    BoxAnswerer answerer(700);
    answerer.press(QStringLiteral("恢复出厂设置"), QMessageBox::No);
    answerer.press(QStringLiteral("Question消息框"), QMessageBox::No);
    qsizetype valuesAsked = -1;
    qsizetype valuesAskedWhenAnswered = -1;
    qsizetype copiesWhenAnswered = -1;
    QString axisWhenAnswered;
    answerer.onShown = [&](const BoxAnswerer::Box &) {
        // The values asked for while the dialog is open go unanswered: the
        // event loop then wakes for the console's own idle (polling,
        // re-sends, ticks), not for the showing of 80 values.
        sensor.ignoreRequests(test::SimulatedSensor::Always, ValueReq);
        sensor.send(AxisRsp, hex("05"), true);
        QTimer::singleShot(100, &sensor, [&] { valuesAsked = sensor.receivedNow(ValueReq).size(); });
    };
    answerer.onAnswered = [&](const BoxAnswerer::Box &) {
        valuesAskedWhenAnswered = sensor.receivedNow(ValueReq).size();
        copiesWhenAnswered = sensor.received(MaxminAutoReset).size();
        axisWhenAnswered = mConsole->text("InfoValue");
        sensor.ignoreRequests(0);
    };
    const qsizetype before = sensor.lineIndex();
    openDialog(Which(which));

    QCOMPARE(answerer.boxes().size(), 1);
    const BoxAnswerer::Box &dialog = answerer.boxes().first();
    QVERIFY2(copiesWhenAnswered >= 2, qPrintable(QString::number(copiesWhenAnswered)));
    QCOMPARE(axisWhenAnswered, QStringLiteral("有效光斑太小！"));
    QVERIFY(valuesAsked >= 0);
    // 600 ms of polling every 8 ms, or none at all.
    if (which == FactoryReset)
        QCOMPARE(valuesAskedWhenAnswered, valuesAsked);
    else
        QVERIFY2(valuesAskedWhenAnswered - valuesAsked >= 5,
                 qPrintable(QString::number(valuesAskedWhenAnswered - valuesAsked)));
    // The polling, the re-sends and the simulated sensor share the thread's
    // event loop: it wakes for each of them, where a spin would wake on
    // every turn.
    QVERIFY2(dialog.open.idle(), qPrintable(dialog.open.describe()));

    // Acknowledged on its re-send: not sent again once the console has the
    // acknowledgement (which can come after one more tick on a busy
    // machine), never given up; and the declined dialog sent nothing of its
    // own.
    const qsizetype settled = mConsole->acknowledgedCommand(MaxminAutoReset);
    QVERIFY(settled >= 0);
    QTest::qWait(400);
    QCOMPARE(mConsole->everyFrameSince(settled, MaxminAutoReset).size(), 0);
    QByteArrayList sent = mConsole->commandsSince(before);
    sent.removeAll(hex("21 01"));
    QCOMPARE(sent, QByteArrayList());
    QVERIFY(sensor.bareSequences().isEmpty());
    QCOMPARE(answerer.boxes().size(), 1);
}

void TestModalDialogs::portLostUnderTheDialog_data()
{
    addRows();
}

void TestModalDialogs::portLostUnderTheDialog()
{
    QFETCH(int, which);

    // Nothing is written to the port once it is gone.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("not open")));
    test::SimulatedSensor &sensor = mConsole->sensor;
    if (which == AxisQuestion)
        mConsole->click("Btn_init");

    // Every dialog is accepted, after the port has gone.
    BoxAnswerer answerer(400);
    answerer.press(QStringLiteral("恢复出厂设置"), QMessageBox::Yes);
    answerer.press(QStringLiteral("Question消息框"), QMessageBox::Yes);
    answerer.type(QStringLiteral("Modbus设备地址"), QStringLiteral("44"));
    answerer.type(QStringLiteral("固件升级密码输入框"), QStringLiteral("zob7342"));
    answerer.onShown = [&](const BoxAnswerer::Box &) {
        if (answerer.boxes().size() == 1)
            QTimer::singleShot(50, &sensor, [&sensor] { sensor.vanish(); });
    };
    openDialog(Which(which));
    QTest::qWait(600); // three period ticks more

    QStringList titles;
    for (const BoxAnswerer::Box &box : answerer.boxes())
        titles << box.title;
    QCOMPARE(titles.count(LossTitle), 1);
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("打开"));
    QVERIFY(mConsole->find("CbSerialPort")->isEnabled());
    // The loss box opens over the dialog once the console has let the port
    // go: from then on it idles, where a dead line read in a loop would
    // keep the thread busy.
    const BoxAnswerer::Box &loss = answerer.boxes().at(titles.indexOf(LossTitle));
    QVERIFY2(loss.open.idle(), qPrintable(loss.open.describe()));
    // What the answer then does with the port closed.
    switch (which) {
    case ModbusAddress:
        QCOMPARE(mConsole->text("ModbusSlaveValue"), QStringLiteral("44"));
        break;
    case FirmwarePassword:
        QCOMPARE(titles.last(), QStringLiteral("提示"));
        QCOMPARE(answerer.boxes().last().text, QStringLiteral("串口未打开！"));
        break;
    default:
        break;
    }
}

OLV_PORT_TEST_MAIN(TestModalDialogs)

#include "tst_modaldialogs.moc"
