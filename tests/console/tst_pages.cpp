/*
 * Checks the setting pages reached from the main page. Each row shows a record through the shared
 * console, clicks the page's button, and compares both the tab index and the page's editors with
 * differences. The console is started once in initTestCase, and cleanup puts the tab widget back
 * on the main page after every row. The cancel rows count the commands put on the line after
 * lineIndex, and they reopen the page to prove the discarded edits did not stick. Two further
 * tests cover the teach page's type selector and the receive box's clear button.
 */
#include "tests/console/consolefixture.h"
#include "tests/console/editors.h"
#include "tests/support/port_test_main.h"

#include <QTabWidget>
#include <QTextEdit>


using namespace olv;

// The setting pages: each opens with its editors loaded from the sensor's
// record, and cancelling returns to the main page without sending. One
// console for all rows; each row shows the record it needs first.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void pageOpensWithTheRecord_data();
    void pageOpensWithTheRecord();
    void cancelSendsNothingAndForgetsTheEdits_data();
    void cancelSendsNothingAndForgetsTheEdits();
    void teachTypeSwitchesTheToleranceEditor();
    void clearEmptiesTheReceiveBox();

private:
    // Compared with the Dialog page constants to tell which page a button opened.
    int page() const { return mConsole->find<QTabWidget>("tabWidget")->currentIndex(); }
    // Passes this window to the free differences function; the :: qualifier is needed because this
    // member's name hides the free one.
    QString differences(const QVariantMap &expected) const { return ::differences(mConsole->window.get(), expected); }

    // Created in initTestCase and kept across every test and row, so widget state carries over
    // unless a test resets it.
    std::unique_ptr<ConsoleFixture> mConsole;
};

// Opening and settling the port once here lets showRecord deliver records in every row; a start
// error fails the whole class.
void TestPages::initTestCase()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(mConsole->openAndSettle());
}

void TestPages::cleanupTestCase()
{
    mConsole.reset();
}

void TestPages::cleanup()
{
    // Runs after every test function and row, so the next one starts on the main page, whose
    // buttons open the setting pages.
    mConsole->find<QTabWidget>("tabWidget")->setCurrentIndex(Dialog::PageMain);
}

// Each row gives the record to show, the button that opens the page, the Dialog page it must land
// on, and the editor values or states expected there.
void TestPages::pageOpensWithTheRecord_data()
{
    QTest::addColumn<SensorPara>("record");
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<int>("openedPage");
    QTest::addColumn<QVariantMap>("editors");

    // A local alias that only shortens the rows below.
    const auto with = recordWith;
    QTest::newRow("averaging count") << with([](SensorPara &p) { p.speed = 300; }) << "BtnSpeed"
                                     << int(Dialog::PageSpeedSet) << QVariantMap{{"SpeedSetspinBox", "300"}};
    // 600 is above the editor's maximum of 500, so the spin box shows 500 rather than rejecting
    // the record.
    QTest::newRow("averaging count above the editor's 500") << with([](SensorPara &p) { p.speed = 600; }) << "BtnSpeed"
                                                            << int(Dialog::PageSpeedSet)
                                                            << QVariantMap{{"SpeedSetspinBox", "500"}};
    // Besides the two values, the sensitivity group box must be visible when the page opens.
    QTest::newRow("sensitivity") << with([](SensorPara &p) { p.judgeLevel = 35, p.judgeFilter = 50; })
                                 << "BtnSensitivity" << int(Dialog::PageSensitive)
                                 << QVariantMap{{"JudgeLevelspinBox", "35"}, {"JudgeFilterspinBox", "50"},
                                                {"groupBoxSensitive:shown", true}};
    // Level 100 is clamped down to 95 and filter 2 up to 3, the editors' limits.
    QTest::newRow("sensitivity beyond its ranges")
        << with([](SensorPara &p) { p.judgeLevel = 100, p.judgeFilter = 2; }) << "BtnSensitivity"
        << int(Dialog::PageSensitive) << QVariantMap{{"JudgeLevelspinBox", "95"}, {"JudgeFilterspinBox", "3"}};
    QTest::newRow("HIGH/LOW") << with([](SensorPara &p) { p.high = 1.5f, p.low = -0.25f; }) << "BtnHighLow"
                              << int(Dialog::PageHighLow)
                              << QVariantMap{{"doubleSpinBoxHigh", "1.500"}, {"doubleSpinBoxLow", "-0.250"}};
    // HIGH is clamped up to 0 and LOW down to 10.5.
    QTest::newRow("HIGH below 0, LOW above 10.5")
        << with([](SensorPara &p) { p.high = -1.0f, p.low = 11.0f; }) << "BtnHighLow" << int(Dialog::PageHighLow)
        << QVariantMap{{"doubleSpinBoxHigh", "0.000"}, {"doubleSpinBoxLow", "10.500"}};
    // The other ends: HIGH is capped at 15.5 and LOW held at -10.5.
    QTest::newRow("HIGH above 15.5, LOW below -10.5") << with([](SensorPara &p) { p.high = 20.0f, p.low = -11.0f; })
                                                      << "BtnHighLow" << int(Dialog::PageHighLow)
                                                      << QVariantMap{{"doubleSpinBoxHigh", "15.500"},
                                                                     {"doubleSpinBoxLow", "-10.500"}};
    QTest::newRow("preset") << with([](SensorPara &p) { p.preValue = -1.25f; }) << "BtnPreValue"
                            << int(Dialog::PagePrevalSet) << QVariantMap{{"doubleSpinBoxPreval", "-1.250"}};

    // The detection page: the mode decides which other selectors are enabled.
    const auto detection = [](int mode, int direct, int edge1, int edge2) {
        // Each argument is cast to quint8 before it is stored in the record.
        return recordWith([=](SensorPara &p) {
            p.detectMode = quint8(mode), p.detectDirect = quint8(direct), p.edge1 = quint8(edge1);
            p.edge2 = quint8(edge2);
        });
    };
    // The four selector indices, and which of the direction and the two edge selectors are
    // enabled.
    const auto selectors = [](int mode, int direct, int edge1, int edge2, bool directOn, bool edge1On, bool edge2On) {
        return QVariantMap{{"comboBoxDetectMode", mode},
                           {"comboBoxDetectDirect", direct},
                           {"comboBoxEdge1", edge1},
                           {"comboBoxEdge2", edge2},
                           {"comboBoxDetectDirect:enabled", directOn},
                           {"comboBoxEdge1:enabled", edge1On},
                           {"comboBoxEdge2:enabled", edge2On}};
    };
    // Edges count from 1 in the record and from 0 in the selectors, so edge 1 is index 0 and edge
    // 11 is index 10; mode 1 enables only the direction selector.
    QTest::newRow("edge detection, Bottom") << detection(1, 1, 1, 11) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                            << selectors(1, 1, 0, 10, true, false, false);
    // Compares item texts instead of indices: edge 1 reads Bottom and edge 11 reads Top.
    QTest::newRow("edge 1 Bottom and edge 11 Top")
        << detection(5, 0, 1, 11) << "BtnDetectMode" << int(Dialog::PageDetectSet)
        << QVariantMap{{"comboBoxEdge1", "Bottom"}, {"comboBoxEdge2", "Top"}};
    // Mode 4 enables edge 1 alone; edges 11 and 3 load as indices 10 and 2.
    QTest::newRow("assigned edge") << detection(4, 0, 11, 3) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                   << selectors(4, 0, 10, 2, false, true, false);
    // Mode 5 enables both edge selectors but not the direction, even with direction 1 set.
    QTest::newRow("top edge x") << detection(5, 1, 2, 3) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                << selectors(5, 1, 1, 2, false, true, true);
    // Modes 2 and 6 disable all three dependent selectors, while their values still load.
    QTest::newRow("width detection") << detection(2, 0, 2, 3) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                     << selectors(2, 0, 1, 2, false, false, false);
    QTest::newRow("bottom edge x") << detection(6, 0, 2, 3) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                   << selectors(6, 0, 1, 2, false, false, false);
    // Numbers the selectors do not hold leave them without an item.
    QTest::newRow("edges 0 and 12") << detection(5, 0, 0, 12) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                    << selectors(5, 0, -1, -1, false, true, true);
    // Mode 9 has no item, so the mode selector reads -1 and every dependent selector is disabled;
    // the edges still load as 0 and 1.
    QTest::newRow("unknown mode 9") << detection(9, 0, 1, 2) << "BtnDetectMode" << int(Dialog::PageDetectSet)
                                    << selectors(-1, 0, 0, 1, false, false, false);
    // Direction 7 leaves the direction selector at -1, yet mode 1 still enables it.
    QTest::newRow("edge detection, unknown direction 7") << detection(1, 7, 1, 2) << "BtnDetectMode"
                                                         << int(Dialog::PageDetectSet)
                                                         << selectors(1, -1, 0, 1, true, false, false);

    QTest::newRow("analogue voltage") << with([](SensorPara &p) { p.analogOut = 0; }) << "BtnAnalogOut"
                                      << int(Dialog::PageAnalogSet)
                                      << QVariantMap{{"VoltageRadioButton", true}, {"CurruntRadioButton", false}};
    QTest::newRow("analogue current") << with([](SensorPara &p) { p.analogOut = 1; }) << "BtnAnalogOut"
                                      << int(Dialog::PageAnalogSet)
                                      << QVariantMap{{"VoltageRadioButton", false}, {"CurruntRadioButton", true}};
    // Any non-zero value, such as 7, is read as current rather than rejected.
    QTest::newRow("analogue 7 is current") << with([](SensorPara &p) { p.analogOut = 7; }) << "BtnAnalogOut"
                                           << int(Dialog::PageAnalogSet)
                                           << QVariantMap{{"VoltageRadioButton", false}, {"CurruntRadioButton", true}};

    // Every label-filter field at its largest value the page holds: type 5, hold 1, skip direction
    // 2, skip size 12.000 and delay count 255.
    QTest::newRow("label filter") << with([](SensorPara &p) {
        p.epsType = 5, p.epsHold = 1, p.epsSkipDirect = 2, p.epsSkipSize = 12.0f, p.epsDelayCount = 255;
    }) << "pushButtonEPS" << int(Dialog::PageEPSSet)
       << QVariantMap{{"comboBoxEPSType", 5}, {"comboBoxEPSHold", 1}, {"comboBoxEPSSkipDirect", 2},
                      {"spinBoxESPSkipSize", "12.000"}, {"spinBoxEPSDelayCount", "255"}};
    // Type 6, hold 2 and skip direction 3 leave their selectors at -1, and the skip size 13 is
    // clamped to 12.000; the delay count is not checked.
    QTest::newRow("label filter bytes beyond the selectors")
        << with([](SensorPara &p) { p.epsType = 6, p.epsHold = 2, p.epsSkipDirect = 3, p.epsSkipSize = 13.0f; })
        << "pushButtonEPS" << int(Dialog::PageEPSSet)
        << QVariantMap{{"comboBoxEPSType", -1}, {"comboBoxEPSHold", -1}, {"comboBoxEPSSkipDirect", -1},
                       {"spinBoxESPSkipSize", "12.000"}};
    // Its button stays hidden, but the page works.
    QTest::newRow("smudge level above 100") << with([](SensorPara &p) { p.smudgeLevel = 150; }) << "pushButtonSmudge"
                                            << int(Dialog::PageSmudge) << QVariantMap{{"spinBoxSmudgeSet", "100"}};
    // The page opens on the one-point type, with the tolerance editor visible under its caption
    // and loaded with -0.125.
    QTest::newRow("teach") << with([](SensorPara &p) { p.allowance = -0.125f; }) << "BtnTeach" << int(Dialog::PageTeach)
                           << QVariantMap{{"doubleSpinBoxAllowance", "-0.125"}, {"doubleSpinBoxAllowance:shown", true},
                                          {"comboBoxTeachTypes", 0}, {"lableAllowance", "公差(mm):"}};
    // The record holds no baud rate: the page starts from the rate in use.
    QTest::newRow("baud rate") << with([](SensorPara &) {}) << "pushButtonBaudSet" << int(Dialog::PageBaudSet)
                               << QVariantMap{{"comboBoxBaudSet", "115200"}};
}

// Checks both the page it lands on and the listed editors; keys missing from the map are not
// compared.
void TestPages::pageOpensWithTheRecord()
{
    QFETCH(SensorPara, record);
    QFETCH(QString, openButton);
    QFETCH(int, openedPage);
    QFETCH(QVariantMap, editors);

    QVERIFY(mConsole->showRecord(record));
    mConsole->click(qPrintable(openButton));
    QCOMPARE(page(), openedPage);
    const QString wrong = differences(editors);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Each row opens a page, edits it, cancels, then reopens it; the reopened map holds what the
// factory record loads, so any kept edit shows as a difference.
void TestPages::cancelSendsNothingAndForgetsTheEdits_data()
{
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QVariantMap>("edits");
    QTest::addColumn<QString>("cancelButton");
    QTest::addColumn<QVariantMap>("reopened"); // the factory record's values

    // The factory averaging count 64 comes back after 7 was entered and cancelled.
    QTest::newRow("averaging count") << "BtnSpeed" << QVariantMap{{"SpeedSetspinBox", 7}} << "SpeedSetCancel"
                                     << QVariantMap{{"SpeedSetspinBox", 64}};
    QTest::newRow("detection") << "BtnDetectMode" << QVariantMap{{"comboBoxDetectMode", 5}, {"comboBoxEdge1", 6}}
                               << "BtnDetectSetCancel"
                               << QVariantMap{{"comboBoxDetectMode", 0}, {"comboBoxEdge1", 0}};
    QTest::newRow("analogue") << "BtnAnalogOut" << QVariantMap{{"CurruntRadioButton", true}} << "BtnASCancel"
                              << QVariantMap{{"VoltageRadioButton", true}};
    QTest::newRow("HIGH/LOW") << "BtnHighLow" << QVariantMap{{"doubleSpinBoxHigh", 9.0}} << "BtnHighLowCancel"
                              << QVariantMap{{"doubleSpinBoxHigh", 5.0}};
    QTest::newRow("preset") << "BtnPreValue" << QVariantMap{{"doubleSpinBoxPreval", 2.0}} << "BtnPrevalCancel"
                            << QVariantMap{{"doubleSpinBoxPreval", 0.0}};
    QTest::newRow("teach") << "BtnTeach" << QVariantMap{{"doubleSpinBoxAllowance", 3.0}} << "BtnTeachSetCancel"
                           << QVariantMap{{"doubleSpinBoxAllowance", "0.100"}};
    QTest::newRow("sensitivity") << "BtnSensitivity" << QVariantMap{{"JudgeLevelspinBox", 90}} << "BtnSensitiveCancel"
                                 << QVariantMap{{"JudgeLevelspinBox", 50}};
    // Index 2 is the rate in use when the page reopens; the record holds no rate to restore.
    QTest::newRow("baud rate") << "pushButtonBaudSet" << QVariantMap{{"comboBoxBaudSet", 0}}
                               << "pushButtonBaudSetCancel" << QVariantMap{{"comboBoxBaudSet", 2}};
    // Two edits on one page, both dropped: skip size goes back to 0.5 and type to index 0.
    QTest::newRow("label filter") << "pushButtonEPS" << QVariantMap{{"spinBoxESPSkipSize", 3.0}, {"comboBoxEPSType", 4}}
                                  << "pushButtonEPSSetCancel"
                                  << QVariantMap{{"spinBoxESPSkipSize", 0.5}, {"comboBoxEPSType", 0}};
    QTest::newRow("smudge level") << "pushButtonSmudge" << QVariantMap{{"spinBoxSmudgeSet", 99}} << "SmudgeSetCancel"
                                  << QVariantMap{{"spinBoxSmudgeSet", 20}};
}

void TestPages::cancelSendsNothingAndForgetsTheEdits()
{
    QFETCH(QString, openButton);
    QFETCH(QVariantMap, edits);
    QFETCH(QString, cancelButton);
    QFETCH(QVariantMap, reopened);

    // The factory record is shown again in each row, so the reopened values are known whatever
    // earlier rows showed.
    QVERIFY(mConsole->showRecord(test::SimulatedSensor::factoryRecord()));
    // Only line traffic after this index counts, so frames from showing the record are left out.
    const qsizetype before = mConsole->sensor.lineIndex();
    mConsole->click(qPrintable(openButton));
    setEditors(mConsole->window.get(), edits);
    mConsole->click(qPrintable(cancelButton));

    QCOMPARE(page(), int(Dialog::PageMain));
    // An empty list means neither the edits nor the cancel button put a command on the line.
    QCOMPARE(mConsole->commandsSince(before), QList<QByteArray>());
    // Reopening must reload the editors from the record, not keep what was typed before the
    // cancel.
    mConsole->click(qPrintable(openButton));
    const QString wrong = differences(reopened);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestPages::teachTypeSwitchesTheToleranceEditor()
{
    // The typed 0.7 below must give way to this 0.1 once the type goes back to one point.
    QVERIFY(mConsole->showRecord(test::SimulatedSensor::factoryRecord())); // tolerance 0.1
    mConsole->click("BtnTeach");
    auto *types = mConsole->find<QComboBox>("comboBoxTeachTypes");
    auto *tolerance = mConsole->find<QDoubleSpinBox>("doubleSpinBoxAllowance");
    tolerance->setValue(0.7);

    // Two and three points need no tolerance: the caption prompts instead.
    types->setCurrentIndex(1);
    QVERIFY(tolerance->isHidden());
    QCOMPARE(mConsole->text("lableAllowance"), QStringLiteral("请放入第一个测量工件，按确定键设置教导值!"));
    // Back to one point: the stored tolerance, not the one typed before.
    types->setCurrentIndex(0);
    QVERIFY(!tolerance->isHidden());
    QCOMPARE(mConsole->text("lableAllowance"), QStringLiteral("公差(mm):"));
    QCOMPARE(tolerance->text(), QStringLiteral("0.100"));

    // Cancelling resets the type; reopening starts from one point again.
    types->setCurrentIndex(2);
    mConsole->click("BtnTeachSetCancel");
    QCOMPARE(page(), int(Dialog::PageMain));
    // The selector is back at 0 as soon as the page is left, before it is reopened.
    QCOMPARE(types->currentIndex(), 0);
    mConsole->click("BtnTeach");
    QCOMPARE(page(), int(Dialog::PageTeach));
    QVERIFY(!tolerance->isHidden());
    QCOMPARE(mConsole->text("lableAllowance"), QStringLiteral("公差(mm):"));
}

// Needs no record: the box is filled directly, then the clear button must leave it empty.
void TestPages::clearEmptiesTheReceiveBox()
{
    auto *log = mConsole->find<QTextEdit>("TdRec");
    log->setPlainText(QStringLiteral("1.2345\n"));
    mConsole->click("BtnClearRecv");
    QCOMPARE(log->toPlainText(), QString());
}

OLV_PORT_TEST_MAIN(TestPages)

#include "tst_pages.moc"
