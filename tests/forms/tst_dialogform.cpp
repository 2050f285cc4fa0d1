/*
 * Checks the widget tree that the main window's form builds, by running setupUi on plain dialogs
 * and inspecting what comes out. Most tests build a fresh DialogFormFixture, so each one starts
 * from exactly the state setupUi leaves. Data-driven tests use the row's data tag as the object
 * name to look up, so a row's tag must match the form's objectName. The checks cover each widget's
 * class and font, layout classes and stretch factors, where each group box sits on its tab page,
 * grid cells, spin box limits and clamping, starting states, radio-button exclusivity, what
 * retranslateUi resets, slots wired by name, and the logo pixmap.
 */
#include "forms/dialogform.h"

#include <QtTest>

#include <QBoxLayout>
#include <QGridLayout>
#include <QTabBar>

#include <memory>

// The main window's form set up on a plain dialog, as the window's
// constructor does before it touches any widget.
struct DialogFormFixture
{
    // Declared before form, so it is built first and destroyed last; every widget setupUi creates
    // is reachable from it through findChild, so the form's objects live in its child tree.
    QDialog dialog;
    DialogForm form;
    // Building the form in the constructor means a test never sees a half-built dialog.
    DialogFormFixture() { form.setupUi(&dialog); }

    // findChild searches recursively and returns null when nothing matches both type and name; if
    // several objects match it returns one of them, which is why widgets() counts matches
    // separately.
    template<typename T = QWidget>
    T *find(const QString &name) const { return dialog.findChild<T *>(name); }
};

// A dialog with a few slots named after the form's objects, to see that the
// form wires them by name as its last set-up step.
class ProbeDialog : public QDialog
{
    Q_OBJECT
public:
    // Each counter goes up once per signal delivered to its slot; slotsConnectedByName expects
    // exactly 1 for each, so a slot connected twice would show up as 2.
    int openClicks = 0;
    int pageChanges = 0;
    int autoResetStates = 0;

private slots:
    // The slot name follows the on_<objectName>_<signal> pattern, so it is reached only if setupUi
    // connects slots by name to the object called ButOpen.
    void on_ButOpen_clicked() { ++openClicks; }
    // Fires only on a real page change; the form starts on page 7, so switching to page 0 gives
    // one call.
    void on_tabWidget_currentChanged(int) { ++pageChanges; }
    // The checkBox object starts unchecked, so checking it once produces one stateChanged call.
    void on_checkBox_stateChanged(int) { ++autoResetStates; }
};

// Test slots come in pairs: QtTest runs each slot once for every row that its matching *_data slot
// adds.
class TestDialogForm : public QObject
{
    Q_OBJECT

private slots:
    void widgets_data();
    void widgets();
    void layouts_data();
    void layouts();
    void window();
    void pages_data();
    void pages();
    void tabWidgetSettings();
    void compactGroups_data();
    void compactGroups();
    void gridPlacement_data();
    void gridPlacement();
    void spinBoxRanges_data();
    void spinBoxRanges();
    void spinBoxClamping_data();
    void spinBoxClamping();
    void initialState();
    void nothingHidden();
    void atMostOneChecked_data();
    void atMostOneChecked();
    void retranslateSelects115200Again_data();
    void retranslateSelects115200Again();
    void slotsConnectedByName();
    void logoFromResource();
};

// One expected widget: its name is both the data tag and the objectName that widgets() and
// nothingHidden() look up.
struct WidgetRow
{
    const char *name;
    const char *className;
    const char *family; // empty: the widget has no font of its own to check
    // When family is empty, pointSize and bold are ignored, which is why those rows carry 0 and
    // false.
    int pointSize;
    bool bold;
};

// Shared by widgets() for class and font checks and by nothingHidden() for visibility, so a widget
// missing from this table gets neither check. Rows with an empty family are the outer container
// and the twelve tab pages, which are checked only by class.
static const WidgetRow widgetRows[] = {
    {"layoutWidget", "QWidget", "", 0, false},
    {"tabWidget", "QTabWidget", "", 0, false},
    {"tab_11", "QWidget", "", 0, false},
    {"Tab1", "QWidget", "", 0, false},
    {"tab_2", "QWidget", "", 0, false},
    {"tab", "QWidget", "", 0, false},
    {"tab_7", "QWidget", "", 0, false},
    {"tab_4", "QWidget", "", 0, false},
    {"tab_6", "QWidget", "", 0, false},
    {"tab_5", "QWidget", "", 0, false},
    {"tab_3", "QWidget", "", 0, false},
    {"tab_8", "QWidget", "", 0, false},
    {"tab_9", "QWidget", "", 0, false},
    {"tab_10", "QWidget", "", 0, false},
    {"LB_logo", "QLabel", "Microsoft YaHei UI", 9, false},
    {"LB_Msr", "QLabel", "Microsoft JhengHei UI", 24, true},
    {"lcd", "QLCDNumber", "Microsoft YaHei UI", 6, true},
    {"label_2", "QLabel", "Microsoft YaHei UI", 24, true},
    {"groupBox_3", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"LbSerialPort", "QLabel", "Microsoft YaHei UI", 9, true},
    {"CbSerialPort", "QComboBox", "Microsoft YaHei UI", 9, true},
    {"LbBaudrate", "QLabel", "Microsoft YaHei UI", 9, true},
    {"CbBaudrate", "QComboBox", "Microsoft YaHei UI", 9, true},
    {"ButOpen", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"BtnSPortRefresh", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"labelVersion", "QLabel", "Microsoft YaHei UI", 9, true},
    {"TdRec", "QTextEdit", "Microsoft YaHei UI", 9, true},
    {"BtnClearRecv", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"TdSend", "QLineEdit", "Microsoft YaHei UI", 9, false},
    {"BtnSend", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"checkBoxCheckSum16", "QCheckBox", "Microsoft YaHei UI", 8, true},
    {"pushButton_language", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"pushButtonUpdate", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"pushButton_raw_data", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"LowRradioButton", "QRadioButton", "Microsoft YaHei UI", 10, true},
    {"GoRadioButton", "QRadioButton", "Microsoft YaHei UI", 10, true},
    {"HighRadioButton", "QRadioButton", "Microsoft YaHei UI", 10, true},
    {"lablePlot", "QCustomPlot", "Microsoft YaHei UI", 9, false},
    {"labelMax", "QLabel", "Microsoft YaHei UI", 10, true},
    {"labelMin", "QLabel", "Microsoft YaHei UI", 10, true},
    {"recordButton", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBoxMaxmin", "QGroupBox", "Microsoft YaHei UI", 9, false},
    {"labelMaxValue", "QLabel", "Microsoft YaHei UI", 9, false},
    {"labelMinValue", "QLabel", "Microsoft YaHei UI", 9, false},
    {"BtnMaxminGet", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"BtnMaxminReset", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"checkBox", "QCheckBox", "Microsoft YaHei UI", 9, false},
    {"BtnCancelSetZero", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnReset", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"groupBox", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"labelLightRangeInfo", "QLabel", "Microsoft YaHei UI", 9, true},
    {"HighLayble", "QLabel", "Microsoft YaHei UI", 9, true},
    {"HighValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetSpeedLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetSpeedValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"JudgeLevelLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"JudgeValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValueLable_3", "QLabel", "Microsoft YaHei UI", 9, true},
    {"lableEPSType", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValueLable_5", "QLabel", "Microsoft YaHei UI", 9, true},
    {"lableEPSDelayCount", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetSpeedLable_2", "QLabel", "Microsoft YaHei UI", 9, true},
    {"lableSmudgeValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"LOWLayble", "QLabel", "Microsoft YaHei UI", 9, true},
    {"LOWValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetModeLayble", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetModeValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"FilterLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"FilterValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValueLable_4", "QLabel", "Microsoft YaHei UI", 9, true},
    {"lableEPSDirect", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValueLable_6", "QLabel", "Microsoft YaHei UI", 9, true},
    {"lableEPSSkipSize", "QLabel", "Microsoft YaHei UI", 9, true},
    {"RevertLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"RevertValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValueLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetDirectLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"DetDirectValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"label_8", "QLabel", "Microsoft YaHei UI", 9, true},
    {"PreValueLable_7", "QLabel", "Microsoft YaHei UI", 9, true},
    {"lableEPSHolde", "QLabel", "Microsoft YaHei UI", 9, true},
    {"label_9", "QLabel", "Microsoft YaHei UI", 9, true},
    {"ModbusSlaveLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"ModbusSlaveValue", "QLabel", "Microsoft YaHei UI", 9, true},
    {"CalibratinoLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"groupBoxSpeedSet", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"SpeedSetLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"SpeedSetspinBox", "QSpinBox", "Microsoft YaHei UI", 9, true},
    {"BtnSpeedSet", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"SpeedSetCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBoxDetectSet", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"labelDetectMode", "QLabel", "Microsoft YaHei UI", 9, true},
    {"comboBoxDetectMode", "QComboBox", "Microsoft YaHei UI", 9, true},
    {"labelEDGE1", "QLabel", "Microsoft YaHei UI", 9, true},
    {"comboBoxEdge1", "QComboBox", "Microsoft YaHei UI", 9, true},
    {"labelDetectDirect", "QLabel", "Microsoft YaHei UI", 9, true},
    {"comboBoxDetectDirect", "QComboBox", "Microsoft YaHei UI", 8, false},
    {"labelEDGE2", "QLabel", "Microsoft YaHei UI", 9, true},
    {"comboBoxEdge2", "QComboBox", "Microsoft YaHei UI", 9, true},
    {"BtnDetectSetSelect", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"BtnDetectSetCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBoxAnalogSet", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"VoltageRadioButton", "QRadioButton", "Microsoft YaHei UI", 9, true},
    {"CurruntRadioButton", "QRadioButton", "Microsoft YaHei UI", 9, true},
    {"BtnAnalogSelect", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"BtnASCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"InfoGroupBox", "QGroupBox", "Microsoft YaHei UI", 8, false},
    {"InfoLable", "QLabel", "Microsoft YaHei UI", 12, true},
    {"InfoValue", "QLabel", "Microsoft YaHei UI", 12, true},
    {"InfoBtn", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"BtnASCancel_2", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"groupBoxHighLow", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"HighLowHLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"doubleSpinBoxHigh", "QDoubleSpinBox", "Microsoft YaHei UI", 9, true},
    {"HighLowLLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"doubleSpinBoxLow", "QDoubleSpinBox", "Microsoft YaHei UI", 9, true},
    {"BtnHighLowSet", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"BtnHighLowCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBoxPrevalSet", "QGroupBox", "Microsoft YaHei UI", 10, true},
    {"PrevalSetLable", "QLabel", "Microsoft YaHei UI", 10, true},
    {"doubleSpinBoxPreval", "QDoubleSpinBox", "Microsoft YaHei UI", 10, true},
    {"BtnPrevalSet", "QPushButton", "Microsoft YaHei UI", 10, true},
    {"BtnPrevalCancel", "QPushButton", "Microsoft YaHei UI", 10, true},
    {"groupBoxTeach", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"labelTeachTypes", "QLabel", "Microsoft YaHei UI", 9, true},
    {"comboBoxTeachTypes", "QComboBox", "Microsoft YaHei UI", 9, true},
    {"lableAllowance", "QLabel", "Microsoft YaHei UI", 9, true},
    {"doubleSpinBoxAllowance", "QDoubleSpinBox", "Microsoft YaHei UI", 9, true},
    {"BtnTeachSet", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"BtnTeachSetCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBoxSensitive", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"JudgeLaveLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"JudgeLevelspinBox", "QSpinBox", "Microsoft YaHei UI", 9, true},
    {"JudgeFilterLable", "QLabel", "Microsoft YaHei UI", 9, true},
    {"JudgeFilterspinBox", "QSpinBox", "Microsoft YaHei UI", 9, true},
    {"BtnSensitiveSet", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"BtnSensitiveCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBoxBaudSet", "QGroupBox", "Microsoft YaHei UI", 9, false},
    {"label", "QLabel", "Microsoft YaHei UI", 9, false},
    {"comboBoxBaudSet", "QComboBox", "Microsoft YaHei UI", 9, false},
    {"pushButtonBaudSetOK", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"pushButtonBaudSetCancel", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"groupBoxEPSSet", "QGroupBox", "Microsoft YaHei UI", 9, false},
    {"label_3", "QLabel", "Microsoft YaHei UI", 9, false},
    {"comboBoxEPSType", "QComboBox", "Microsoft YaHei UI", 9, false},
    {"label_6", "QLabel", "Microsoft YaHei UI", 9, false},
    {"spinBoxESPSkipSize", "QDoubleSpinBox", "Microsoft YaHei UI", 9, false},
    {"label_4", "QLabel", "Microsoft YaHei UI", 9, false},
    {"spinBoxEPSDelayCount", "QSpinBox", "Microsoft YaHei UI", 9, false},
    {"label_7", "QLabel", "Microsoft YaHei UI", 9, false},
    {"comboBoxEPSHold", "QComboBox", "Microsoft YaHei UI", 9, false},
    {"label_5", "QLabel", "Microsoft YaHei UI", 9, false},
    {"comboBoxEPSSkipDirect", "QComboBox", "Microsoft YaHei UI", 9, false},
    {"pushButtonEPSSetOK", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"pushButtonEPSSetCancel", "QPushButton", "Microsoft YaHei UI", 9, false},
    {"groupBoxSmudge", "QGroupBox", "Microsoft YaHei UI", 9, true},
    {"SpeedSetLable_2", "QLabel", "Microsoft YaHei UI", 9, true},
    {"spinBoxSmudgeSet", "QSpinBox", "Microsoft YaHei UI", 9, true},
    {"BtnSmudgeSet", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"SmudgeSetCancel", "QPushButton", "Microsoft YaHei UI", 9, true},
    {"groupBox_4", "QGroupBox", "Microsoft YaHei UI", 10, true},
    {"BtnSpeed", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnDetectMode", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnAnalogOut", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"Btn_init", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnHighLow", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnPreValue", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnTeach", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"BtnSensitivity", "QPushButton", "Microsoft YaHei UI", 8, true},
    {"pushButtonBaudSet", "QPushButton", "Microsoft YaHei UI", 10, true},
    {"pushButtonEPS", "QPushButton", "Microsoft YaHei UI", 10, true},
    {"pushButtonSmudge", "QPushButton", "Microsoft YaHei UI", 10, true},
    {"pushButtonSlaveAddrUpdate", "QPushButton", "Microsoft YaHei UI", 10, true},
};

// The object name isn't a column: widgets() reads it back through QTest::currentDataTag(), so
// every name here must also be a valid, unique tag.
void TestDialogForm::widgets_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    for (const WidgetRow &row : widgetRows)
        QTest::newRow(row.name) << row.className << QString::fromUtf8(row.family) << row.pointSize << row.bold;
}

void TestDialogForm::widgets()
{
    QFETCH(QString, className);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);

    DialogFormFixture f;
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    // findChildren rather than find, so that two objects sharing the name fail the count instead
    // of one of them being picked silently.
    const QList<QWidget *> found = f.dialog.findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    // Compares the exact class name from the meta-object rather than testing inheritance, so a row
    // naming QLabel would fail for a widget of any other class that has its own meta-object.
    QCOMPARE(QString::fromUtf8(found.first()->metaObject()->className()), className);
    if (family.isEmpty())
        return;
    // font() is the resolved font, so the check passes whether the value is set on the widget
    // itself or inherited from a parent; for example, a 9-point non-bold row matches the dialog's
    // own font unchanged.
    const QFont font = found.first()->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSize(), pointSize);
    QCOMPARE(font.bold(), bold);
}

// An empty stretch list means only the layout's class is checked; a non-empty list gives one
// factor per item, in item order.
void TestDialogForm::layouts_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QList<int>>("stretch");

    // Two items: the second gets ten parts of any extra space and the first gets one.
    QTest::newRow("verticalLayout_38") << "QVBoxLayout" << QList<int>{1, 10};
    QTest::newRow("horizontalLayout_31") << "QHBoxLayout" << QList<int>{};
    QTest::newRow("horizontalLayout_72") << "QHBoxLayout" << QList<int>{1, 10};
    QTest::newRow("verticalLayout_35") << "QVBoxLayout" << QList<int>{1, 1, 8};
    // Three items; the first has stretch 0, so it gets no share of extra space once the others
    // have stretch.
    QTest::newRow("horizontalLayout") << "QHBoxLayout" << QList<int>{0, 3, 1};
    QTest::newRow("verticalLayout_34") << "QVBoxLayout" << QList<int>{};
    QTest::newRow("verticalLayout_12") << "QVBoxLayout" << QList<int>{10, 1};
    QTest::newRow("verticalLayout_37") << "QVBoxLayout" << QList<int>{10, 1};
    QTest::newRow("verticalLayout_10") << "QVBoxLayout" << QList<int>{1, 10, 1};
    QTest::newRow("horizontalLayout_33") << "QHBoxLayout" << QList<int>{};
    QTest::newRow("verticalLayout_36") << "QVBoxLayout" << QList<int>{};
    QTest::newRow("verticalLayout_6") << "QVBoxLayout" << QList<int>{};
    QTest::newRow("gridLayout") << "QGridLayout" << QList<int>{};
    QTest::newRow("gridLayout_3") << "QGridLayout" << QList<int>{};
}

void TestDialogForm::layouts()
{
    QFETCH(QString, className);
    QFETCH(QList<int>, stretch);

    DialogFormFixture f;
    // Layouts are QObjects in the dialog's child tree, so findChild finds them by objectName just
    // like widgets.
    const auto *layout = f.find<QLayout>(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(layout);
    QCOMPARE(QString::fromUtf8(layout->metaObject()->className()), className);
    // Grid layouts always leave here, since their rows carry no stretch list.
    if (stretch.isEmpty())
        return;
    // Stretch factors exist only on box layouts; the cast returns null for any other class, so a
    // stretch list on a non-box row fails at the next check.
    const auto *box = qobject_cast<const QBoxLayout *>(layout);
    QVERIFY(box);
    // The item count must equal the list length, so the list covers every item; {1, 1, 8}, for
    // example, demands exactly three items.
    QCOMPARE(box->count(), stretch.size());
    for (int i = 0; i < stretch.size(); ++i)
        QCOMPARE(box->stretch(i), stretch.at(i));
}

void TestDialogForm::window()
{
    DialogFormFixture f;
    QCOMPARE(f.dialog.objectName(), QStringLiteral("Dialog"));
    // A fixed 1013 by 761 size with Fixed policies in both directions.
    QCOMPARE(f.dialog.size(), QSize(1013, 761));
    QCOMPARE(f.dialog.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(f.dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // This is the font that rows with an empty family, and any widget without a font of its own,
    // inherit.
    QCOMPARE(f.dialog.font().family(), QStringLiteral("Microsoft YaHei UI"));
    QCOMPARE(f.dialog.font().pointSize(), 9);
    QVERIFY(!f.dialog.font().bold());

    // Everything hangs off one container, the only direct child widget that
    // the window's proportional resizing records.
    const QList<QWidget *> direct = f.dialog.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // An empty name with FindDirectChildrenOnly matches every direct child widget regardless of
    // name, so the count really is one.
    QCOMPARE(direct.size(), 1);
    QCOMPARE(direct.first()->objectName(), QStringLiteral("layoutWidget"));
    // The container's right edge is at 1001, 12 pixels short of the 1013 width; its bottom edge is
    // at 751, 10 short of 761.
    QCOMPARE(direct.first()->geometry(), QRect(10, 10, 991, 741));

    // A dialog that already has a name keeps it.
    QDialog named;
    named.setObjectName("console");
    DialogForm form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("console"));
}

// index is the page's position in the tab widget, and the data tag is that page's objectName.
void TestDialogForm::pages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<QRect>("placement"); // null: laid out by the page

    // QRect() is a null rectangle, unlike any rectangle with a set size, and that is what pages()
    // uses to tell the two placement kinds apart.
    QTest::newRow("tab_11") << 0 << "groupBox" << QRect();
    QTest::newRow("Tab1") << 1 << "groupBoxSpeedSet" << QRect(9, 9, 311, 151);
    QTest::newRow("tab_2") << 2 << "groupBoxDetectSet" << QRect();
    QTest::newRow("tab") << 3 << "groupBoxAnalogSet" << QRect(10, 10, 301, 121);
    QTest::newRow("tab_7") << 4 << "InfoGroupBox" << QRect(0, 0, 391, 181);
    QTest::newRow("tab_4") << 5 << "groupBoxHighLow" << QRect(0, 0, 364, 94);
    QTest::newRow("tab_6") << 6 << "groupBoxPrevalSet" << QRect(0, 0, 271, 131);
    QTest::newRow("tab_5") << 7 << "groupBoxTeach" << QRect(10, 0, 441, 171);
    QTest::newRow("tab_3") << 8 << "groupBoxSensitive" << QRect(10, 0, 371, 131);
    QTest::newRow("tab_8") << 9 << "groupBoxBaudSet" << QRect(0, 10, 251, 101);
    QTest::newRow("tab_9") << 10 << "groupBoxEPSSet" << QRect(0, 0, 461, 161);
    QTest::newRow("tab_10") << 11 << "groupBoxSmudge" << QRect(10, 10, 211, 91);
}

void TestDialogForm::pages()
{
    QFETCH(int, index);
    QFETCH(QString, groupBox);
    QFETCH(QRect, placement);

    DialogFormFixture f;
    auto *tabs = f.find<QTabWidget>("tabWidget");
    // Checking the count first keeps the indexes 0 to 11 in the data valid; widget() returns null
    // outside that range.
    QCOMPARE(tabs->count(), 12);
    QWidget *page = tabs->widget(index);
    // The tag must match the page at this index, so reordering the pages breaks these rows.
    QCOMPARE(page->objectName(), QString::fromUtf8(QTest::currentDataTag()));
    auto *box = f.find<QGroupBox>(groupBox);
    QVERIFY(box);
    // The box must be a direct child of the page, not nested inside some other widget on it.
    QCOMPARE(box->parentWidget(), page);
    // A null placement means the page has a layout and the group box is one of its items, so the
    // layout decides its geometry.
    if (placement.isNull()) {
        QVERIFY(page->layout());
        QVERIFY(page->layout()->indexOf(box) >= 0);
    } else {
        // An explicit placement means the page has no layout; a layout would move the box away
        // from the rectangle set by the form.
        QVERIFY(!page->layout());
        QCOMPARE(box->geometry(), placement);
    }
}

void TestDialogForm::tabWidgetSettings()
{
    DialogFormFixture f;
    auto *tabs = f.find<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabPosition(), QTabWidget::South);
    QCOMPARE(tabs->tabShape(), QTabWidget::Rounded);
    QCOMPARE(tabs->iconSize(), QSize(16, 16));
    QCOMPARE(tabs->elideMode(), Qt::ElideLeft);
    QVERIFY(tabs->usesScrollButtons());
    QVERIFY(!tabs->documentMode());
    QVERIFY(!tabs->tabsClosable());
    QVERIFY(!tabs->isMovable());
    // Auto-hide hides the tab bar only when there are fewer than two tabs; with twelve tabs it
    // stays visible, which nothingHidden() confirms after showing the dialog.
    QVERIFY(tabs->tabBarAutoHide());
}

// QMargins takes left, top, right, bottom, so groupBox_4 has a 1-pixel right margin and 2 pixels
// on its other three sides.
void TestDialogForm::compactGroups_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    QTest::newRow("groupBoxMaxmin") << 2 << QMargins(2, 2, 2, 2);
    QTest::newRow("groupBox_4") << 1 << QMargins(2, 2, 1, 2);
}

void TestDialogForm::compactGroups()
{
    QFETCH(int, spacing);
    QFETCH(QMargins, margins);

    DialogFormFixture f;
    // The group box's own layout, reached through the widget named by the tag.
    const QLayout *layout = f.find(QString::fromUtf8(QTest::currentDataTag()))->layout();
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), spacing);
    QCOMPARE(layout->contentsMargins(), margins);
}

void TestDialogForm::gridPlacement_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("rowSpan");
    QTest::addColumn<int>("columnSpan");

    // The page buttons: two rows of nine columns.
    QTest::newRow("BtnSpeed") << "gridLayout_3" << 0 << 0 << 1 << 1;
    QTest::newRow("BtnDetectMode") << "gridLayout_3" << 0 << 1 << 1 << 1;
    QTest::newRow("BtnAnalogOut") << "gridLayout_3" << 0 << 2 << 1 << 2;
    QTest::newRow("Btn_init") << "gridLayout_3" << 0 << 4 << 1 << 2;
    QTest::newRow("BtnHighLow") << "gridLayout_3" << 0 << 6 << 1 << 2;
    QTest::newRow("BtnPreValue") << "gridLayout_3" << 0 << 8 << 1 << 1;
    QTest::newRow("BtnTeach") << "gridLayout_3" << 1 << 0 << 1 << 1;
    QTest::newRow("BtnSensitivity") << "gridLayout_3" << 1 << 1 << 1 << 2;
    QTest::newRow("pushButtonBaudSet") << "gridLayout_3" << 1 << 3 << 1 << 2;
    QTest::newRow("pushButtonEPS") << "gridLayout_3" << 1 << 5 << 1 << 2;
    QTest::newRow("pushButtonSmudge") << "gridLayout_3" << 1 << 7 << 1 << 1;
    QTest::newRow("pushButtonSlaveAddrUpdate") << "gridLayout_3" << 1 << 8 << 1 << 1;
    // The label-filter page: left pairs in columns 0-1, right pairs in column 3.
    QTest::newRow("label_3") << "gridLayout" << 0 << 0 << 1 << 1;
    QTest::newRow("comboBoxEPSType") << "gridLayout" << 0 << 1 << 1 << 1;
    QTest::newRow("label_4") << "gridLayout" << 1 << 0 << 1 << 1;
    QTest::newRow("spinBoxEPSDelayCount") << "gridLayout" << 1 << 1 << 1 << 1;
    // label_5 and its combo box span rows 2 and 3, so the OK button lands on row 4.
    QTest::newRow("label_5") << "gridLayout" << 2 << 0 << 2 << 1;
    QTest::newRow("comboBoxEPSSkipDirect") << "gridLayout" << 2 << 1 << 2 << 1;
    QTest::newRow("pushButtonEPSSetOK") << "gridLayout" << 4 << 0 << 1 << 2;
    // OK spans columns 0 and 1 while Cancel sits alone in column 3, which leaves column 2 empty on
    // that row.
    QTest::newRow("pushButtonEPSSetCancel") << "gridLayout" << 4 << 3 << 1 << 1;
}

void TestDialogForm::gridPlacement()
{
    QFETCH(QString, grid);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, rowSpan);
    QFETCH(int, columnSpan);

    DialogFormFixture f;
    auto *layout = f.find<QGridLayout>(grid);
    QVERIFY(layout);
    // indexOf returns -1 when the widget isn't an item of this particular grid, including when it
    // sits in another layout.
    const int index = layout->indexOf(f.find(QString::fromUtf8(QTest::currentDataTag())));
    QVERIFY(index >= 0);
    // Preset to -1 so an unfilled position shows up plainly in the comparison.
    int r = -1, c = -1, rs = -1, cs = -1;
    layout->getItemPosition(index, &r, &c, &rs, &cs);
    // Comparing the four numbers as one list reports row, column and both spans together when any
    // of them differs.
    QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({row, column, rowSpan, columnSpan}));
}

// Integer spin boxes share these double columns; spinBoxRanges() converts them with int(), so
// their values here are whole numbers and decimals is 0.
void TestDialogForm::spinBoxRanges_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals"); // 0 for the whole-number spin boxes
    QTest::addColumn<double>("start");

    QTest::newRow("SpeedSetspinBox") << 1.0 << 500.0 << 1.0 << 0 << 1.0;
    QTest::newRow("JudgeLevelspinBox") << 5.0 << 95.0 << 5.0 << 0 << 5.0;
    QTest::newRow("JudgeFilterspinBox") << 0.0 << 99.0 << 1.0 << 0 << 0.0;
    QTest::newRow("spinBoxEPSDelayCount") << 0.0 << 255.0 << 1.0 << 0 << 0.0;
    QTest::newRow("spinBoxSmudgeSet") << 0.0 << 100.0 << 1.0 << 0 << 0.0;
    QTest::newRow("doubleSpinBoxHigh") << 0.0 << 15.5 << 0.001 << 3 << 0.0;
    QTest::newRow("doubleSpinBoxLow") << -10.5 << 10.5 << 0.001 << 3 << 0.0;
    QTest::newRow("doubleSpinBoxPreval") << -12.0 << 12.0 << 0.001 << 3 << 0.0;
    QTest::newRow("doubleSpinBoxAllowance") << -12.0 << 12.0 << 0.001 << 3 << 0.0;
    QTest::newRow("spinBoxESPSkipSize") << 0.0 << 12.0 << 0.001 << 3 << 0.0;
}

void TestDialogForm::spinBoxRanges()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, start);

    DialogFormFixture f;
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    // QSpinBox and QDoubleSpinBox are sibling classes, so this lookup returns null for an integer
    // box and the test falls through to the QSpinBox branch.
    if (auto *box = f.find<QDoubleSpinBox>(name)) {
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->minimum(), minimum);
        QCOMPARE(box->maximum(), maximum);
        QCOMPARE(box->singleStep(), step);
        QCOMPARE(box->value(), start);
        // One step up from the start value; for doubleSpinBoxHigh that is 0.0 + 0.001 = 0.001,
        // well inside 0 to 15.5, and qBound keeps the expected value correct for a start that sits
        // at the maximum.
        box->stepBy(1);
        QCOMPARE(box->value(), qBound(minimum, start + step, maximum));
        return;
    }
    auto *box = f.find<QSpinBox>(name);
    QVERIFY(box);
    // A double row with decimals above 0 pointing at an integer box fails here, catching a row
    // with the wrong type.
    QCOMPARE(decimals, 0);
    QCOMPARE(box->minimum(), int(minimum));
    QCOMPARE(box->maximum(), int(maximum));
    QCOMPARE(box->singleStep(), int(step));
    QCOMPARE(box->value(), int(start));
}

// shown is the displayed text, so it carries the box's fixed number of decimals, for example
// "0.000" rather than "0".
void TestDialogForm::spinBoxClamping_data()
{
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<double>("entered");
    QTest::addColumn<QString>("shown");

    QTest::newRow("HIGH below its default minimum") << "doubleSpinBoxHigh" << -3.0 << "0.000";
    // 15.5004 lies above the 15.5 maximum, so it is clamped to it and shown as 15.500.
    QTest::newRow("HIGH just above its maximum") << "doubleSpinBoxHigh" << 15.5004 << "15.500";
    QTest::newRow("HIGH far above its maximum") << "doubleSpinBoxHigh" << 99.0 << "15.500";
    // Within range but with four decimals: 1.2346 is rounded to three and shown as 1.235.
    QTest::newRow("HIGH rounded to three decimals") << "doubleSpinBoxHigh" << 1.2346 << "1.235";
    QTest::newRow("LOW below") << "doubleSpinBoxLow" << -11.0 << "-10.500";
    QTest::newRow("LOW above") << "doubleSpinBoxLow" << 10.6 << "10.500";
    QTest::newRow("preset below") << "doubleSpinBoxPreval" << -12.5 << "-12.000";
    QTest::newRow("tolerance above") << "doubleSpinBoxAllowance" << 13.0 << "12.000";
    QTest::newRow("skip size below") << "spinBoxESPSkipSize" << -0.001 << "0.000";
    QTest::newRow("skip size smallest step") << "spinBoxESPSkipSize" << 0.001 << "0.001";
    // The entered 256.0 becomes int 256, which setValue clamps to the 255 maximum.
    QTest::newRow("delay count above") << "spinBoxEPSDelayCount" << 256.0 << "255";
    QTest::newRow("delay count below") << "spinBoxEPSDelayCount" << -1.0 << "0";
    QTest::newRow("filter above its default maximum") << "JudgeFilterspinBox" << 100.0 << "99";
    QTest::newRow("judge level below") << "JudgeLevelspinBox" << 2.0 << "5";
    QTest::newRow("judge level above") << "JudgeLevelspinBox" << 96.0 << "95";
    QTest::newRow("averaging count above") << "SpeedSetspinBox" << 600.0 << "500";
    QTest::newRow("averaging count below") << "SpeedSetspinBox" << 0.0 << "1";
    QTest::newRow("smudge level above") << "spinBoxSmudgeSet" << 101.0 << "100";
}

void TestDialogForm::spinBoxClamping()
{
    QFETCH(QString, spinBox);
    QFETCH(double, entered);
    QFETCH(QString, shown);

    DialogFormFixture f;
    // setValue clamps to the range, and on a double box it also rounds to the box's decimals, so
    // the text shows the stored value.
    if (auto *box = f.find<QDoubleSpinBox>(spinBox))
        box->setValue(entered);
    else
        f.find<QSpinBox>(spinBox)->setValue(int(entered));
    // QAbstractSpinBox::text() includes any prefix or suffix, so the expected strings assume there
    // are none.
    QCOMPARE(f.find<QAbstractSpinBox>(spinBox)->text(), shown);
}

void TestDialogForm::initialState()
{
    DialogFormFixture f;
    // Page 7 is tab_5, the page that pages_data places groupBoxTeach on.
    QCOMPARE(f.find<QTabWidget>("tabWidget")->currentIndex(), 7);
    QCOMPARE(f.find<QTabWidget>("tabWidget")->currentWidget()->objectName(), QStringLiteral("tab_5"));

    auto *baud = f.find<QComboBox>("CbBaudrate");
    // Twelve entries with index 2 current; retranslateSelects115200Again relies on the same index
    // after retranslation.
    QCOMPARE(baud->count(), 12);
    QCOMPARE(baud->currentIndex(), 2);
    QCOMPARE(baud->currentText(), QStringLiteral("115200"));

    QVERIFY(f.find<QCheckBox>("checkBoxCheckSum16")->isChecked());
    QVERIFY(!f.find<QCheckBox>("checkBox")->isChecked());
    // Every radio button in the dialog, across both groups, starts unchecked.
    for (const QRadioButton *radio : f.dialog.findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));

    const QStringList disabled = {"pushButtonUpdate", "CalibratinoLable"};
    // Every descendant widget is enabled except the two listed, so a new widget disabled in the
    // form must be added to this list.
    for (const QWidget *widget : f.dialog.findChildren<QWidget *>())
        QCOMPARE(widget->isEnabled(), !disabled.contains(widget->objectName()));

    // These combo boxes come out of setupUi with no items.
    for (const char *name : {"CbSerialPort", "comboBoxDetectMode", "comboBoxDetectDirect", "comboBoxEdge1",
                             "comboBoxEdge2", "comboBoxTeachTypes", "comboBoxBaudSet"})
        QVERIFY2(f.find<QComboBox>(name)->count() == 0, name);

    QVERIFY(!f.find<QTextEdit>("TdRec")->isReadOnly());
    QCOMPARE(f.find("TdRec")->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(f.find("TdRec")->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(f.find("groupBox_4")->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // SetFixedSize makes the layout hold its widget at the layout's size hint.
    QCOMPARE(f.find<QLayout>("horizontalLayout")->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(f.find<QLabel>("LbSerialPort")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
}

void TestDialogForm::nothingHidden()
{
    DialogFormFixture f;
    auto *tabs = f.find<QTabWidget>("tabWidget");
    for (const WidgetRow &row : widgetRows) {
        const QWidget *widget = f.find(QString::fromUtf8(row.name));
        // The page stack hides the pages that are not current: its own doing.
        if (tabs->indexOf(const_cast<QWidget *>(widget)) >= 0)
            continue;
        // Before show() every widget reports not visible, so isVisible() can't be used yet; both
        // attributes together mean hide() or setVisible(false) was called on the widget itself.
        const bool hiddenExplicitly =
            widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->testAttribute(Qt::WA_WState_Hidden);
        QVERIFY2(!hiddenExplicitly, row.name);
    }

    // Once the window is exposed, isVisible() reflects the real state all the way up the parent
    // chain.
    f.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
    QVERIFY(tabs->tabBar()->isVisible());
    QVERIFY(f.find("TdSend")->isVisible());
    QVERIFY(f.find("BtnSend")->isVisible());
    QVERIFY(f.find("pushButtonSmudge")->isVisible());
}

// Each row lists buttons that must exclude one another.
void TestDialogForm::atMostOneChecked_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("judgement lamps") << QStringList{"LowRradioButton", "GoRadioButton", "HighRadioButton"};
    QTest::newRow("analog output") << QStringList{"VoltageRadioButton", "CurruntRadioButton"};
}

void TestDialogForm::atMostOneChecked()
{
    QFETCH(QStringList, buttons);

    DialogFormFixture f;
    for (const QString &name : buttons) {
        // Checking each button in turn must leave exactly that one checked, so every earlier
        // choice in the row has to be cleared.
        f.find<QRadioButton>(name)->setChecked(true);
        for (const QString &other : buttons)
            QCOMPARE(f.find<QRadioButton>(other)->isChecked(), other == name);
    }
}

void TestDialogForm::retranslateSelects115200Again_data()
{
    QTest::addColumn<QString>("translation");
    // An empty path installs no translator, so retranslateUi runs on the source texts.
    QTest::newRow("no translation") << QString();
    QTest::newRow("English") << ":/mivotra_en.qm";
    QTest::newRow("Chinese") << ":/mivotra_cn.qm";
}

void TestDialogForm::retranslateSelects115200Again()
{
    QFETCH(QString, translation);

    DialogFormFixture f;
    auto *baud = f.find<QComboBox>("CbBaudrate");
    // Index 9 is chosen so the later jump back to 2 can only come from retranslateUi.
    baud->setCurrentIndex(9);
    QCOMPARE(baud->currentText(), QStringLiteral("921600"));

    // A stack translator that must be removed before it goes out of scope; removing one that was
    // never installed just returns false.
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QCoreApplication::installTranslator(&translator);
    }
    // retranslateUi sets the baud combo's current index back to 2, whatever the user picked and
    // whatever the language, and index 2 still reads 115200 afterwards.
    f.form.retranslateUi(&f.dialog);
    // Removed straight after, so the translator is no longer installed when it is destroyed and
    // later rows run with no translation.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(baud->currentIndex(), 2);
    QCOMPARE(baud->currentText(), QStringLiteral("115200"));
}

void TestDialogForm::slotsConnectedByName()
{
    // ProbeDialog rather than the fixture, because the slots being matched by name must exist on
    // the dialog passed to setupUi.
    ProbeDialog dialog;
    DialogForm form;
    form.setupUi(&dialog);

    form.ButOpen->click();
    // The form starts on page 7, so moving to page 0 emits currentChanged exactly once; choosing 7
    // here would emit nothing.
    form.tabWidget->setCurrentIndex(0);
    form.checkBox->setChecked(true);

    // Exactly 1 for each counter: 0 means the slot was never connected, and 2 means it was
    // connected twice.
    QCOMPARE(dialog.openClicks, 1);
    QCOMPARE(dialog.pageChanges, 1);
    QCOMPARE(dialog.autoResetStates, 1);
}

void TestDialogForm::logoFromResource()
{
    DialogFormFixture f;
    auto *logo = f.find<QLabel>("LB_logo");
    // A non-null pixmap means the label's image resource was found and loaded when setupUi ran.
    QVERIFY(!logo->pixmap().isNull());
    // Scaled contents stretch the pixmap to fill the label's fixed size.
    QVERIFY(logo->hasScaledContents());
    QCOMPARE(logo->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(logo->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

// QTEST_MAIN creates the application object that the widgets need and runs every private slot.
QTEST_MAIN(TestDialogForm)
#include "tst_dialogform.moc"
