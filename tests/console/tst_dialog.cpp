/*
 * Builds the main Dialog directly, with no port opened, and checks how it starts: window flags and
 * page, the display and command buttons, the setting selectors, the trend plot, and the top-level
 * waveform window built beside it. Other tests pin down rules that other code depends on. These
 * are the order of Dialog's own meta-object slots, numbers shown in C notation even under a
 * decimal-comma default locale, and closing by button or Escape ending the event loop. The last
 * test tables which config.ini contents make debugModeRequested return 1. Every widget is looked
 * up by its object name.
 */
#include "console/debugswitch.h"
#include "console/dialog.h"
#include "tests/console/commandbuttons.h"
#include "tests/console/findwidget.h"
#include "tests/console/lcdpicture.h"
#include "waveform/plot.h"

#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <qcustomplot.h>

// The main window as the program builds it, before any port is opened.
class TestDialog : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void settingPagesStartState();
    void trendPlot();
    void waveformWindowIsBuiltHidden();
    void slotsInDeclaredOrder();
    void numbersShowInCNotationWhateverTheLocale();
    void closingTheWindowEndsTheProgram_data();
    void closingTheWindowEndsTheProgram();
    void debugSwitch_data();
    void debugSwitch();
};


// Collects every top-level widget that is a Plot. Comparing the list before and after building a
// Dialog isolates the windows that this Dialog created, whatever Plots already exist in the
// process.
static QList<Plot *> waveformWindows()
{
    QList<Plot *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *plot = qobject_cast<Plot *>(w))
            windows.append(plot);
    return windows;
}

// Returns the texts in index order, so whole lists can be compared and any extra, missing or
// reordered item fails.
static QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

void TestDialog::startUpState()
{
    Dialog window;
    window.show();

    QCOMPARE(window.windowTitle(), QStringLiteral("OLV-2519"));
    QCOMPARE(window.windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = window.windowFlags();
    // testFlags needs all three hints at once, while the context-help hint must be absent.
    QVERIFY(flags.testFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!window.windowIcon().isNull());

    auto *pages = find<QTabWidget>(window, "tabWidget");
    // The main page is current while the tab bar is hidden, so no tab is there to switch pages.
    QCOMPARE(pages->currentIndex(), int(Dialog::PageMain));
    QVERIFY(pages->tabBar()->isHidden());
    QCOMPARE(find<QLabel>(window, "labelVersion")->text(), QStringLiteral("version: OLV V1.1.4"));

    // The big display shows seven dashes: it looks like a display set to them.
    auto *lcd = find<QLCDNumber>(window, "lcd");
    QCOMPARE(lcd->digitCount(), 7);
    QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
    QCOMPARE(picture(lcd), lcdShowing(lcd, QStringLiteral("-------")));

    // The connection panel is closed, the command buttons enabled all the same.
    QCOMPARE(find<QPushButton>(window, "ButOpen")->text(), QStringLiteral("打开"));
    QCOMPARE(find<QComboBox>(window, "CbBaudrate")->currentText(), QStringLiteral("115200"));
    for (const char *name : {"CbSerialPort", "CbBaudrate", "pushButton_language", "BtnSPortRefresh"})
        QVERIFY2(find(window, name)->isEnabled(), name);
    for (const char *name : CommandButtons)
        QVERIFY2(find(window, name)->isEnabled(), name);
    // These two start disabled although the port state is the same as for the enabled buttons
    // above.
    QVERIFY(!find(window, "pushButtonUpdate")->isEnabled());
    QVERIFY(!find(window, "CalibratinoLable")->isEnabled());
    for (const char *name : {"pushButtonSmudge", "BtnSend", "TdSend"})
        QVERIFY2(find(window, name)->isHidden(), name);
}

void TestDialog::settingPagesStartState()
{
    Dialog window;

    auto *modes = find<QComboBox>(window, "comboBoxDetectMode");
    QCOMPARE(items(modes), (QStringList{"自动边缘检测模式", "边缘检测模式", "宽度检测模式", "内径/间隙检测模式",
                                        "指定边缘", "顶边缘x", "底边缘x"}));
    QCOMPARE(modes->currentIndex(), 0);
    // Mode 0 lets the operator choose neither direction nor edges.
    QCOMPARE(items(find<QComboBox>(window, "comboBoxDetectDirect")), (QStringList{"Top", "Bottom"}));
    // Eleven entries, from Bottom through 2 to 10 to Top, shared by both edge selectors.
    const QStringList edges{"Bottom", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Top"};
    QCOMPARE(items(find<QComboBox>(window, "comboBoxEdge1")), edges);
    QCOMPARE(items(find<QComboBox>(window, "comboBoxEdge2")), edges);
    for (const char *name : {"comboBoxDetectDirect", "comboBoxEdge1", "comboBoxEdge2"})
        QVERIFY2(!find(window, name)->isEnabled(), name);

    QCOMPARE(items(find<QComboBox>(window, "comboBoxTeachTypes")), (QStringList{"1点教导", "2点教导", "3点教导"}));
    QCOMPARE(find<QLabel>(window, "lableAllowance")->text(), QStringLiteral("公差(mm):"));
    // The tolerance editor is visible because the first teach type is current; the language test
    // shows the three-point type hiding it.
    QVERIFY(!find(window, "doubleSpinBoxAllowance")->isHidden());

    // The baud-setting page offers exactly the connection panel's rates, in the same order.
    QCOMPARE(items(find<QComboBox>(window, "comboBoxBaudSet")), items(find<QComboBox>(window, "CbBaudrate")));

    auto *level = find<QSpinBox>(window, "JudgeLevelspinBox");
    // With these limits the level reaches 19 values: 5, 10, up to 95.
    QCOMPARE((QList<int>{level->minimum(), level->maximum(), level->singleStep()}), (QList<int>{5, 95, 5}));
    auto *filter = find<QSpinBox>(window, "JudgeFilterspinBox");
    // Only the filter's range is fixed here, not its step.
    QCOMPARE((QList<int>{filter->minimum(), filter->maximum()}), (QList<int>{3, 50}));

    QVERIFY(find<QRadioButton>(window, "VoltageRadioButton")->isChecked());
    QVERIFY(!find<QRadioButton>(window, "CurruntRadioButton")->isChecked());
    for (const char *name : {"groupBoxAnalogSet", "InfoGroupBox", "InfoLable", "InfoValue", "groupBoxTeach",
                             "groupBoxSensitive", "groupBoxHighLow", "groupBoxBaudSet", "groupBoxEPSSet"})
        QVERIFY2(!find(window, name)->isHidden(), name);
}

void TestDialog::trendPlot()
{
    Dialog window;
    auto *plot = find<QCustomPlot>(window, "lablePlot");

    QCOMPARE(plot->graphCount(), 1);
    QCOMPARE(plot->graph(0)->name(), QStringLiteral("波形"));
    QCOMPARE(plot->graph(0)->pen().color(), QColor(Qt::red));
    QCOMPARE(plot->xAxis->label(), QStringLiteral("数量"));
    QCOMPARE(plot->yAxis->label(), QStringLiteral("结果"));
    QVERIFY(plot->yAxis->tickLabels());
    // Tick labels sit inside the axis rect. The whole interaction set is compared, so adding or
    // dropping any interaction fails.
    QCOMPARE(plot->yAxis->tickLabelSide(), QCPAxis::lsInside);
    QCOMPARE(plot->interactions(), QCP::Interactions(QCP::iRangeDrag | QCP::iRangeZoom));
}

void TestDialog::waveformWindowIsBuiltHidden()
{
    // Taken before the Dialog exists, so Plots built by earlier tests are removed from the count.
    const QList<Plot *> before = waveformWindows();
    Dialog window;
    window.show();
    QList<Plot *> built = waveformWindows();
    for (Plot *plot : before)
        built.removeOne(plot);
    QCOMPARE(built.size(), 1);
    QVERIFY(built.first()->isHidden());
    // A null parent makes it a window of its own rather than a child of the Dialog.
    QCOMPARE(built.first()->parentWidget(), nullptr);
}

void TestDialog::slotsInDeclaredOrder()
{
    // Other code may reach the slots by index, so their order is fixed.
    const QStringList expected{
        "on_ButOpen_clicked", "on_BtnSend_clicked", "on_SerialPort_readyRead", "on_BtnSetZero_clicked",
        "on_BtnCancelSetZero_clicked", "on_BtnClearRecv_clicked", "on_Btn_init_clicked", "on_BtnAnalogOut_clicked",
        "on_BtnAnalogSelect_clicked", "on_InfoBtn_clicked", "on_BtnASCancel_clicked", "on_BtnASCancel_2_clicked",
        "on_BtnSensitivity_clicked", "on_BtnSensitiveSet_clicked", "on_BtnSensitiveCancel_clicked",
        "on_BtnHighLow_clicked", "on_BtnHighLowSet_clicked", "on_BtnHighLowCancel_clicked", "on_BtnSpeed_clicked",
        "on_BtnSpeedSet_clicked", "on_SpeedSetCancel_clicked", "on_timeout", "refresh_result_timer",
        "on_BtnDetectMode_clicked", "on_BtnDetectSetSelect_clicked", "on_BtnDetectSetCancel_clicked",
        "on_comboBoxDetectMode_currentIndexChanged", "on_BtnPreValue_clicked", "on_BtnPrevalSet_clicked",
        "on_BtnPrevalCancel_clicked", "on_BtnTeachSet_clicked", "on_BtnTeach_clicked",
        "on_BtnTeachSetCancel_clicked", "on_comboBoxTeachTypes_currentIndexChanged", "on_BtnSPortRefresh_clicked",
        "on_SpeedSetspinBox_valueChanged", "on_BtnReset_clicked", "on_recordButton_clicked",
        "on_checkBoxCheckSum16_stateChanged", "on_pushButton_raw_data_clicked", "on_pushButton_language_clicked",
        "on_BtnMaxminGet_clicked", "on_BtnMaxminReset_clicked", "on_checkBox_stateChanged",
        "on_pushButtonUpdate_clicked", "on_pushButtonBaudSet_clicked", "on_pushButtonBaudSetOK_clicked",
        "on_pushButtonBaudSetCancel_clicked", "on_pushButtonSlaveAddrUpdate_clicked",
        "on_pushButtonEPSSetOK_clicked", "on_pushButtonEPSSetCancel_clicked", "on_BtnSmudgeSet_clicked",
        "on_SmudgeSetCancel_clicked", "on_pushButtonEPS_clicked", "on_pushButtonSmudge_clicked",
        "on_tabWidget_currentChanged"};
    // Guards the literal list itself, so an entry lost or added while editing is caught before the
    // order is compared.
    QCOMPARE(expected.size(), 56);

    const QMetaObject &meta = Dialog::staticMetaObject;
    QStringList declared;
    // methodOffset skips the methods Dialog inherits, so only its own are listed. Each must be a
    // slot, so a signal or invokable method declared in Dialog fails the type check.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        QCOMPARE(meta.method(i).methodType(), QMetaMethod::Slot);
        declared << QString::fromLatin1(meta.method(i).name());
    }
    QCOMPARE(declared, expected);
}

// The setting slots read numbers from the editors' displayed text. Under a
// decimal-comma locale an editor would show 1,500, which reads as 0.
void TestDialog::numbersShowInCNotationWhateverTheLocale()
{
    // Set before any widget exists. The plain spin box proves this locale really gives a comma, so
    // the later dot comes from constructing the Dialog.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QDoubleSpinBox beforeTheWindow;
    beforeTheWindow.setDecimals(3);
    beforeTheWindow.setValue(1.5);
    QCOMPARE(beforeTheWindow.text(), QStringLiteral("1,500"));

    Dialog window;
    auto *high = find<QDoubleSpinBox>(window, "doubleSpinBoxHigh");
    high->setValue(1.5);
    // This is the text the setting slots parse. "1.500" gives 1.5, and the last check shows that
    // the default locale itself was changed by the Dialog.
    QCOMPARE(high->text(), QStringLiteral("1.500"));
    QCOMPARE(high->text().toFloat(), 1.5f);
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
}

void TestDialog::closingTheWindowEndsTheProgram_data()
{
    QTest::addColumn<bool>("escape");
    // QDialog handles Escape by rejecting, which hides the window just as close does.
    QTest::newRow("close button") << false;
    QTest::newRow("Escape") << true;
}

void TestDialog::closingTheWindowEndsTheProgram()
{
    QFETCH(bool, escape);
    Dialog window;
    window.show();
    // A zero timer makes the close happen inside the loop that exec starts, so the quit that
    // follows the last visible window closing ends that loop.
    QTimer::singleShot(0, &window, [&window, escape] {
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            window.close();
    });
    // The program's exit code is the event loop's: the hidden waveform
    // window does not keep the program running.
    QCOMPARE(QApplication::exec(), 0);
    // exec returning 0 plus a hidden window means the loop ended through the close, not some other
    // way.
    QVERIFY(!window.isVisible());
}

void TestDialog::debugSwitch_data()
{
    QTest::addColumn<QByteArray>("config"); // empty: no file
    QTest::addColumn<int>("debug");

    // The rows pin down the rule. Only the first line counts, it is split at colons, and its
    // second part must contain lower-case "debug". So "mode:nodebugging" gives 1, while
    // "mode:on:debug" gives 0 because the word is in the third part.
    QTest::newRow("second part says debug") << QByteArray("mode:debug\n") << 1;
    QTest::newRow("inside a longer word") << QByteArray("mode:nodebugging\n") << 1;
    QTest::newRow("more parts after it") << QByteArray("mode:debug:x") << 1;
    QTest::newRow("no colon") << QByteArray("debug\n") << 0;
    QTest::newRow("capitals") << QByteArray("mode:DEBUG\n") << 0;
    QTest::newRow("only in the third part") << QByteArray("mode:on:debug\n") << 0;
    QTest::newRow("only on the second line") << QByteArray("mode:on\nmode:debug\n") << 0;
    QTest::newRow("no file") << QByteArray() << 0;
}

void TestDialog::debugSwitch()
{
    QFETCH(QByteArray, config);
    QFETCH(int, debug);

    // A temporary folder rather than the program's own, so no config.ini is left for other tests;
    // debugModeRequested takes the path as an argument.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    if (!config.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
    }
    QCOMPARE(olv::debugModeRequested(path), debug);
}

// QTEST_MAIN builds the QApplication whose exec the closing test runs.
QTEST_MAIN(TestDialog)

#include "tst_dialog.moc"
