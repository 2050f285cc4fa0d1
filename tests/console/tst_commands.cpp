/*
 * Drives the console's setting pages through a fixture whose simulated sensor reports a chosen
 * parameter record. Each row of the main table names a starting record, the button that opens a
 * page, the editor values to set, the confirm button, the exact command bytes expected and the
 * overview labels to check. The test reads only commands written after a line index taken just
 * before the confirm, then reopens the page to see the edits kept. A second table starts from
 * records holding values a selector lacks and checks that the confirm writes nothing and stays
 * put. A last test confirms with the port closed.
 */
#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/console/editors.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QRegularExpression>
#include <QTabWidget>


using namespace olv;

// The confirm buttons of the setting pages: each sends exactly its command,
// shows the new values on the overview and keeps them for the next opening.
class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    // There is no init: each test builds its own console through start(), so cleanup only has to
    // drop it.
    void cleanup();

    void confirmSendsItsPayload_data();
    void confirmSendsItsPayload();
    void choiceASelectorDoesNotHoldIsNeverSent_data();
    void choiceASelectorDoesNotHoldIsNeverSent();
    void closedPortStoresAndShowsWithoutSending();

private:
    // A console talking to a sensor that reports this record.
    bool start(const SensorPara &record);
    // The tab index, compared against the Dialog page constants.
    int page() const { return mConsole->find<QTabWidget>("tabWidget")->currentIndex(); }
    // An empty result means every named editor or label matched, so the QVERIFY2 calls print the
    // returned text as the failure reason.
    QString differences(const QVariantMap &expected) const { return ::differences(mConsole->window.get(), expected); }

    std::unique_ptr<ConsoleFixture> mConsole;
};

// A fresh fixture on every call, so each row starts from its own record rather than from what an
// earlier row stored; false means the console never settled.
bool TestCommands::start(const SensorPara &record)
{
    mConsole = std::make_unique<ConsoleFixture>();
    return mConsole->startSettled(record);
}

void TestCommands::cleanup()
{
    mConsole.reset();
}

void TestCommands::confirmSendsItsPayload_data()
{
    QTest::addColumn<SensorPara>("record");
    QTest::addColumn<QString>("openButton");
    // The edits map is read twice: once to set the editors and once to check them after the page
    // is reopened.
    QTest::addColumn<QVariantMap>("edits"); // also what the page shows when it opens again
    QTest::addColumn<QString>("confirmButton");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QVariantMap>("overview");

    const SensorPara factory = test::SimulatedSensor::factoryRecord();
    // The count goes out high byte first after the code: 500 is 0x01F4, hence 01 F4; a count of 1
    // gives 00 01.
    QTest::newRow("averaging count 500") << factory << "BtnSpeed" << QVariantMap{{"SpeedSetspinBox", 500}}
                                         << "BtnSpeedSet" << hex("04 01 F4") << QVariantMap{{"DetSpeedValue", "500"}};
    QTest::newRow("averaging count 1") << factory << "BtnSpeed" << QVariantMap{{"SpeedSetspinBox", 1}} << "BtnSpeedSet"
                                       << hex("04 00 01") << QVariantMap{{"DetSpeedValue", "1"}};
    // Level 95 is 0x5F and filter 3 is 03, one byte each.
    QTest::newRow("sensitivity") << factory << "BtnSensitivity"
                                 << QVariantMap{{"JudgeLevelspinBox", 95}, {"JudgeFilterspinBox", 3}}
                                 << "BtnSensitiveSet" << hex("05 5F 03")
                                 << QVariantMap{{"JudgeValue", "95"}, {"FilterValue", "3"},
                                                {"groupBoxSensitive:shown", false}};
    // The limits go out as 32-bit floats, low byte first: 1.5 is 0x3FC00000, giving 00 00 C0 3F,
    // and -0.25 is 0xBE800000, giving 00 00 80 BE.
    QTest::newRow("HIGH/LOW") << factory << "BtnHighLow"
                              << QVariantMap{{"doubleSpinBoxHigh", 1.5}, {"doubleSpinBoxLow", -0.25}} << "BtnHighLowSet"
                              << hex("06 00 00 C0 3F 00 00 80 BE")
                              << QVariantMap{{"HighValue", "1.500"}, {"LOWValue", "-0.250"}};
    // The mode byte is the selector index, 5; the edge bytes are index plus one, so indices 0 and
    // 10 give 01 and 0B.
    QTest::newRow("top edge x, edges 1 and 11")
        << factory << "BtnDetectMode"
        << QVariantMap{{"comboBoxDetectMode", 5}, {"comboBoxEdge1", 0}, {"comboBoxEdge2", 10}} << "BtnDetectSetSelect"
        << hex("03 05 00 01 0B") << QVariantMap{{"DetModeValue", "顶边缘x"}, {"DetDirectValue:shown", false}};
    QTest::newRow("edge detection, Bottom")
        << recordWith([](SensorPara &p) { p.detectMode = 1; }) << "BtnDetectMode"
        << QVariantMap{{"comboBoxDetectDirect", 1}} << "BtnDetectSetSelect" << hex("03 01 01 01 02")
        << QVariantMap{{"DetModeValue", "边缘检测模式"}, {"DetDirectValue", "Bottom"}, {"DetDirectValue:shown", true}};
    // A direction the selector does not hold goes out once the operator chose one.
    QTest::newRow("unknown direction byte, then Top chosen")
        << recordWith([](SensorPara &p) { p.detectMode = 1, p.detectDirect = 9; }) << "BtnDetectMode"
        << QVariantMap{{"comboBoxDetectDirect", 0}} << "BtnDetectSetSelect" << hex("03 01 00 01 02")
        << QVariantMap{{"DetDirectValue", "Top"}};
    // The preset line shows the editor's text; the zero button offers to
    // cancel a preset that is in force.
    QTest::newRow("preset 0.000") << recordWith([](SensorPara &p) { p.preValue = 1.0f; }) << "BtnPreValue"
                                  << QVariantMap{{"doubleSpinBoxPreval", 0.0}} << "BtnPrevalSet"
                                  << hex("09 00 00 00 00")
                                  << QVariantMap{{"PreValue", "0.000"}, {"BtnCancelSetZero", "归零"}};
    // 0.001 as a float is 0x3A83126F, sent low byte first as 6F 12 83 3A; any non-zero preset puts
    // the cancel text on the zero button.
    QTest::newRow("preset 0.001") << factory << "BtnPreValue" << QVariantMap{{"doubleSpinBoxPreval", 0.001}}
                                  << "BtnPrevalSet" << hex("09 6F 12 83 3A")
                                  << QVariantMap{{"PreValue", "0.001"}, {"BtnCancelSetZero", "取消归零"}};
    // -1.25 is 0xBFA00000, sent as 00 00 A0 BF.
    QTest::newRow("preset -1.25") << factory << "BtnPreValue" << QVariantMap{{"doubleSpinBoxPreval", -1.25}}
                                  << "BtnPrevalSet" << hex("09 00 00 A0 BF")
                                  << QVariantMap{{"PreValue", "-1.250"}, {"BtnCancelSetZero", "取消归零"}};
    // Current sends 01 and voltage 00; an empty overview map leaves only the page and the payload
    // to check.
    QTest::newRow("analogue current") << factory << "BtnAnalogOut" << QVariantMap{{"CurruntRadioButton", true}}
                                      << "BtnAnalogSelect" << hex("0A 01") << QVariantMap{};
    QTest::newRow("analogue voltage") << recordWith([](SensorPara &p) { p.analogOut = 1; }) << "BtnAnalogOut"
                                      << QVariantMap{{"VoltageRadioButton", true}} << "BtnAnalogSelect" << hex("0A 00")
                                      << QVariantMap{};
    // Bytes after 36: delay 255 (FF), direction 2, type 5, hold 1, then the skip size times 10000
    // as a big-endian 32-bit number: 12.000 gives 120000, 0x0001D4C0.
    QTest::newRow("label filter, skip size 12.000")
        << factory << "pushButtonEPS"
        << QVariantMap{{"comboBoxEPSType", 5}, {"comboBoxEPSHold", 1}, {"comboBoxEPSSkipDirect", 2},
                       {"spinBoxESPSkipSize", 12.0}, {"spinBoxEPSDelayCount", 255}}
        << "pushButtonEPSSetOK" << hex("36 FF 02 05 01 00 01 D4 C0")
        << QVariantMap{{"lableEPSDelayCount", "255"}, {"lableEPSDirect", "凹凸"}, {"lableEPSSkipSize", "12.000"},
                       {"lableEPSHolde", "开启"}, {"lableEPSType", "EPS5"}};
    // 0.001 times 10000 is 10, so the skip size ends in 0A; the other bytes come from the factory
    // record.
    QTest::newRow("label filter, skip size 0.001")
        << factory << "pushButtonEPS" << QVariantMap{{"spinBoxESPSkipSize", 0.001}} << "pushButtonEPSSetOK"
        << hex("36 03 00 00 00 00 00 00 0A") << QVariantMap{{"lableEPSSkipSize", "0.001"}, {"lableEPSType", "None"}};
    // Level 100 is 0x64, followed by a 00 byte.
    QTest::newRow("smudge level") << factory << "pushButtonSmudge" << QVariantMap{{"spinBoxSmudgeSet", 100}}
                                  << "BtnSmudgeSet" << hex("34 64 00") << QVariantMap{{"lableSmudgeValue", "100"}};
}

void TestCommands::confirmSendsItsPayload()
{
    QFETCH(SensorPara, record);
    QFETCH(QString, openButton);
    QFETCH(QVariantMap, edits);
    QFETCH(QString, confirmButton);
    QFETCH(QByteArray, payload);
    QFETCH(QVariantMap, overview);

    QVERIFY(start(record));
    mConsole->click(qPrintable(openButton));
    setEditors(mConsole->window.get(), edits);
    // Taken after the page was opened and edited, so only what the confirm writes is counted.
    const qsizetype before = mConsole->sensor.lineIndex();
    mConsole->click(qPrintable(confirmButton));

    // A confirm that took its values leaves the setting page for the main one.
    QCOMPARE(page(), int(Dialog::PageMain));
    QString wrong = differences(overview);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    const QList<QByteArray> sent = mConsole->commandsSince(before);
    // Exactly one command: a second frame, or none, fails here before the bytes are compared.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(spaced(sent.first()), spaced(payload));
    // The console keeps what it sent: the page opens with it again.
    mConsole->click(qPrintable(openButton));
    // Reopening must show the edited values again, read from what the console stored rather than
    // from the sensor.
    wrong = differences(edits);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A selector opened with a number it does not hold has no current item;
// the confirm then sends nothing and stays on its page.
void TestCommands::choiceASelectorDoesNotHoldIsNeverSent_data()
{
    QTest::addColumn<SensorPara>("record");
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QString>("confirmButton");
    // For the detect page the mode line is watched, for the label-filter page the skip size, which
    // the edit below would change.
    QTest::addColumn<QString>("overviewLine"); // unchanged

    // Mode 9 lies outside the mode selector, which is then opened with no current item.
    QTest::newRow("unknown mode 9") << recordWith([](SensorPara &p) { p.detectMode = 9; }) << "BtnDetectMode"
                                    << "BtnDetectSetSelect" << "DetModeValue";
    QTest::newRow("unknown direction 2") << recordWith([](SensorPara &p) { p.detectDirect = 2; }) << "BtnDetectMode"
                                         << "BtnDetectSetSelect" << "DetModeValue";
    // Edge 0 sits below the lowest edge entry, which the rows above send as 01.
    QTest::newRow("edge 0") << recordWith([](SensorPara &p) { p.edge1 = 0; }) << "BtnDetectMode"
                            << "BtnDetectSetSelect" << "DetModeValue";
    // Edge 12 sits above the highest entry, index 10, which is sent as 0B.
    QTest::newRow("edge 12") << recordWith([](SensorPara &p) { p.edge2 = 12; }) << "BtnDetectMode"
                             << "BtnDetectSetSelect" << "DetModeValue";
    QTest::newRow("label filter type 6") << recordWith([](SensorPara &p) { p.epsType = 6; }) << "pushButtonEPS"
                                         << "pushButtonEPSSetOK" << "lableEPSSkipSize";
    QTest::newRow("label filter hold 2") << recordWith([](SensorPara &p) { p.epsHold = 2; }) << "pushButtonEPS"
                                         << "pushButtonEPSSetOK" << "lableEPSSkipSize";
    QTest::newRow("label filter direction 3") << recordWith([](SensorPara &p) { p.epsSkipDirect = 3; })
                                              << "pushButtonEPS" << "pushButtonEPSSetOK" << "lableEPSSkipSize";
}

void TestCommands::choiceASelectorDoesNotHoldIsNeverSent()
{
    QFETCH(SensorPara, record);
    QFETCH(QString, openButton);
    QFETCH(QString, confirmButton);
    QFETCH(QString, overviewLine);

    QVERIFY(start(record));
    mConsole->click(qPrintable(openButton));
    // The confirm must leave the console on this page, so the page is recorded before clicking.
    const int openedPage = page();
    // On the label-filter page an edited skip size would reach the overview
    // if the page's values were taken.
    mConsole->find<QDoubleSpinBox>("spinBoxESPSkipSize")->setValue(7.0);
    const QString shown = mConsole->text(qPrintable(overviewLine));
    const qsizetype before = mConsole->sensor.lineIndex();
    // The console logs a debug line matching "not sent" on this path; ignoreMessage expects it and
    // keeps it out of the output.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("not sent")));
    mConsole->click(qPrintable(confirmButton));

    QCOMPARE(page(), openedPage);
    // Compared with an empty list, so any frame written after the index fails and is printed.
    QCOMPARE(mConsole->commandsSince(before), QList<QByteArray>());
    QCOMPARE(mConsole->text(qPrintable(overviewLine)), shown);
}

// The label filter page stays within reach while the port is closed: the
// values are kept and shown, without a word.
void TestCommands::closedPortStoresAndShowsWithoutSending()
{
    QVERIFY(start(test::SimulatedSensor::factoryRecord()));
    // startSettled leaves the port open; this click closes it, which the button's text confirms.
    mConsole->click("ButOpen");
    QCOMPARE(mConsole->text("ButOpen"), QStringLiteral("打开"));
    // Made after the close, so any box raised by the confirm below is caught.
    BoxAnswerer answerer;

    mConsole->click("pushButtonEPS");
    mConsole->find<QDoubleSpinBox>("spinBoxESPSkipSize")->setValue(2.5);
    mConsole->click("pushButtonEPSSetOK");

    QCOMPARE(page(), int(Dialog::PageMain));
    QCOMPARE(mConsole->text("lableEPSSkipSize"), QStringLiteral("2.500"));
    mConsole->click("pushButtonEPS");
    // The editor reopens at 2.5 although nothing reached the sensor: the value was stored on the
    // closed port.
    QCOMPARE(mConsole->find<QDoubleSpinBox>("spinBoxESPSkipSize")->value(), 2.5);
    QVERIFY(answerer.boxes().isEmpty());
}

OLV_PORT_TEST_MAIN(TestCommands)

#include "tst_commands.moc"
