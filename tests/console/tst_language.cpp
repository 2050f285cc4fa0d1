/*
 * Clicks the language button on a Dialog whose port stays closed. After one, two or three clicks
 * it checks button, selector and plot-axis texts and the choice written to the user settings.
 * Selectors must fall back to their first items after each switch. Settings are pointed once at a
 * temporary folder that lives as long as the test object, so a value stored by one test is still
 * there for the next. The last test builds a second Dialog after the first is destroyed, showing
 * that a new window starts in Chinese whatever was stored.
 */
#include "console/dialog.h"
#include "tests/console/findwidget.h"
#include "waveform/plot.h"

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <qcustomplot.h>

// The language button with the port closed: what each click shows, what it
// stores, and that every run starts in Chinese.
class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clicksSwitchTheWindow_data();
    void clicksSwitchTheWindow();
    void selectorsStartOverAfterASwitch();
    void theNextStartIsChinese();

private:
    // Lives for the whole test object, so its settings file stays between test functions.
    QTemporaryDir mSettingsDir;
};

// Real button clicks, so the clicked signal reaches Dialog's slot as an operator's would. An odd
// number of clicks ends in English and an even number in Chinese.
static void clickLanguage(const Dialog &window, int times = 1)
{
    for (int i = 0; i < times; ++i)
        find<QPushButton>(window, "pushButton_language")->click();
}

static QStringList items(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The same names the switch stores under. An empty string means nothing was stored.
static QString storedLanguage()
{
    return QSettings(QStringLiteral("HMR-QT"), QStringLiteral("mivotra")).value(QStringLiteral("Language")).toString();
}

static const QStringList ChineseModes{"自动边缘检测模式", "边缘检测模式", "宽度检测模式", "内径/间隙检测模式",
                                      "指定边缘",         "顶边缘x",     "底边缘x"};
// Five English items against seven Chinese; both lists are compared whole, so the item count is
// checked too.
static const QStringList EnglishModes{"Auto Edge Mode", "Edge Detection Mode", "Width Detection Mode",
                                      "Inside diameter/gap detection", "assign edge"};
static const QStringList ChineseTeachTypes{"1点教导", "2点教导", "3点教导"};
static const QStringList EnglishTeachTypes{"1-point teaching", "2-point teaching", "3-point teaching"};

void TestLanguage::initTestCase()
{
    // The switch stores its choice in the user's settings: here, a folder of the test's own.
    QVERIFY(mSettingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsDir.path());
}

void TestLanguage::clicksSwitchTheWindow_data()
{
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<QStringList>("teachTypes");
    QTest::addColumn<QStringList>("axisLabels");
    QTest::addColumn<QString>("raisingAndDropping"); // the third label-filter direction

    // Stored values alternate with the clicks: "EN" after odd counts, "CN" after even.
    QTest::newRow("first click: English") << 1 << "EN" << "简体中文" << "Open" << EnglishModes << EnglishTeachTypes
                                          << QStringList{"Number", "Results"} << "Rise and drop";
    // The Chinese resource translates the one direction.
    QTest::newRow("second click: Chinese") << 2 << "CN" << "ENGLISH" << "打开" << ChineseModes << ChineseTeachTypes
                                           << QStringList{"数量", "结果"} << "Raising and dropping";
    QTest::newRow("third click: English again") << 3 << "EN" << "简体中文" << "Open" << EnglishModes
                                                << EnglishTeachTypes << QStringList{"Number", "Results"}
                                                << "Rise and drop";
}

void TestLanguage::clicksSwitchTheWindow()
{
    QFETCH(int, clicks);
    QFETCH(QString, stored);
    QFETCH(QString, button);
    QFETCH(QString, open);
    QFETCH(QStringList, modes);
    QFETCH(QStringList, teachTypes);
    QFETCH(QStringList, axisLabels);
    QFETCH(QString, raisingAndDropping);

    Dialog window;
    window.show();
    clickLanguage(window, clicks);

    // The button names the language that the next click switches to.
    QCOMPARE(text(window, "pushButton_language"), button);
    QCOMPARE(text(window, "ButOpen"), open);
    QCOMPARE(window.windowTitle(), QStringLiteral("OLV-2519"));
    QCOMPARE(text(window, "labelVersion"), QStringLiteral("version: OLV V1.1.4"));
    QCOMPARE(storedLanguage(), stored);
    // The file's presence under the redirected folder shows the choice was written to disk.
    QVERIFY(QFile::exists(mSettingsDir.filePath(QStringLiteral("HMR-QT/mivotra.conf"))));

    auto *modeSelector = find<QComboBox>(window, "comboBoxDetectMode");
    QCOMPARE(items(modeSelector), modes);
    // Both selectors are back at their first item after every switch, whatever the click count.
    QCOMPARE(modeSelector->currentIndex(), 0);
    auto *teachSelector = find<QComboBox>(window, "comboBoxTeachTypes");
    QCOMPARE(items(teachSelector), teachTypes);
    QCOMPARE(teachSelector->currentIndex(), 0);
    QCOMPARE(find<QComboBox>(window, "comboBoxEPSSkipDirect")->itemText(2), raisingAndDropping);

    auto *plot = find<QCustomPlot>(window, "lablePlot");
    QCOMPARE((QStringList{plot->xAxis->label(), plot->yAxis->label()}), axisLabels);
    QCOMPARE(plot->graph(0)->name(), QStringLiteral("波形"));

    // The waveform window keeps its Chinese texts.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (qobject_cast<Plot *>(top))
            QCOMPARE(top->findChild<QLabel *>(QStringLiteral("label_Measured_value"))->text(), QStringLiteral("测量值:"));
}

void TestLanguage::selectorsStartOverAfterASwitch()
{
    Dialog window;
    window.show();
    auto *modes = find<QComboBox>(window, "comboBoxDetectMode");
    auto *teachTypes = find<QComboBox>(window, "comboBoxTeachTypes");
    auto *baud = find<QComboBox>(window, "CbBaudrate");

    // Top edge x: both edge selectors open; 3-point: the teach prompt in
    // place of the tolerance; and a rate other than 115200.
    modes->setCurrentIndex(5);
    // Index 5 enables the second edge selector, showing that the mode slot ran; after the switch
    // that slot must run again for the first item.
    QVERIFY(find(window, "comboBoxEdge2")->isEnabled());
    teachTypes->setCurrentIndex(2);
    // Index 2 is the three-point type, which hides the tolerance editor.
    QVERIFY(find(window, "doubleSpinBoxAllowance")->isHidden());
    baud->setCurrentIndex(baud->findText(QStringLiteral("921600")));

    clickLanguage(window);

    // Their slots ran for the first items: the pages match what they show.
    QCOMPARE(modes->currentText(), QStringLiteral("Auto Edge Mode"));
    for (const char *name : {"comboBoxDetectDirect", "comboBoxEdge1", "comboBoxEdge2"})
        QVERIFY2(!find(window, name)->isEnabled(), name);
    QCOMPARE(teachTypes->currentText(), QStringLiteral("1-point teaching"));
    QVERIFY(!find(window, "doubleSpinBoxAllowance")->isHidden());
    // The English label ends in a full-width colon and the Chinese one in an ASCII colon; both are
    // matched exactly.
    QCOMPARE(text(window, "lableAllowance"), QStringLiteral("Tolerance(mm)："));
    QCOMPARE(baud->currentText(), QStringLiteral("115200"));

    // Different non-first items this time, so the reset is seen from other starting points and on
    // the way back to Chinese.
    modes->setCurrentIndex(4);
    teachTypes->setCurrentIndex(1);
    clickLanguage(window);
    QCOMPARE(modes->currentText(), QStringLiteral("自动边缘检测模式"));
    QCOMPARE(teachTypes->currentText(), QStringLiteral("1点教导"));
    QCOMPARE(text(window, "lableAllowance"), QStringLiteral("公差(mm):"));
}

void TestLanguage::theNextStartIsChinese()
{
    {
        Dialog window;
        window.show();
        clickLanguage(window);
        // The inner scope destroys the first window before the second is built, so only the stored
        // setting could carry the choice across.
        QCOMPARE(storedLanguage(), QStringLiteral("EN"));
    }

    // The stored choice is not read back, nor written at start.
    Dialog window;
    window.show();
    // ENGLISH, as after an even number of clicks.
    QCOMPARE(text(window, "pushButton_language"), QStringLiteral("ENGLISH"));
    QCOMPARE(text(window, "ButOpen"), QStringLiteral("打开"));
    QCOMPARE(items(find<QComboBox>(window, "comboBoxDetectMode")), ChineseModes);
    // At start the third direction shows its built-in Chinese text; only after switching back to
    // Chinese does it read the English phrase from the second data row.
    QCOMPARE(find<QComboBox>(window, "comboBoxEPSSkipDirect")->itemText(2), QStringLiteral("凹凸"));
    QCOMPARE(storedLanguage(), QStringLiteral("EN"));
}

QTEST_MAIN(TestLanguage)

#include "tst_language.moc"
