/*
 * Checks the visible text of every widget in the dialog form and the plot form against a table,
 * first as the forms come up and then after a translation resource is loaded and the forms are
 * retranslated. Each table row becomes one data-driven test row. For each row, Forms builds both
 * forms fresh, and its text() turns a form/object/slot triple into a window title, a property
 * value, a combo box item or a tab label. The texts test compares the Chinese text before any
 * resource is loaded and the English text after. A second test loads the Chinese resource and
 * expects it to change only one combo box item.
 */
#include "forms/dialogform.h"
#include "forms/plotform.h"
#include "installedtranslator.h"

#include <QtTest>

// Every text of both forms, in Chinese as set up and in English with the
// English translation resource installed, as the language switch shows them.

struct FormText
{
    const char *form;   // translation context and top-level object: "Dialog" or "Plot"
    // objectName of the widget inside its form. When it equals form, the top-level window itself
    // is meant. Names such as groupBox and pushButton_raw_data occur in both forms, and the form
    // column tells them apart.
    const char *object;
    const char *slot;   // text, title, windowTitle, itemN (combo box), tabN (tab widget)
    // UTF-8 text expected straight after setupUi, before any translation resource is loaded.
    const char *chinese;
    // UTF-8 text expected after the English resource is loaded and retranslateUi has run. It can
    // equal chinese, as for numbers and units, and the row still checks that nothing changed it.
    const char *english;
};

// One entry per checked text. texts_data turns each entry into a test row, and the
// Chinese-resource test walks the whole array again, so a new entry is covered by both tests.
static const FormText formTexts[] = {
    {"Dialog", "Dialog", "windowTitle", "OLV-2519", "OLV-2519"},
    {"Dialog", "LB_logo", "text", "", ""},
    {"Dialog", "LB_Msr", "text", "测量值：", "Value："},
    {"Dialog", "label_2", "text", "mm", "mm"},
    {"Dialog", "groupBox_3", "title", "串口", "Serial Port"},
    {"Dialog", "LbSerialPort", "text", "串口号：", "SP No.："},
    {"Dialog", "LbBaudrate", "text", "波特率：", "Baud Rate："},
    {"Dialog", "CbBaudrate", "item0", "19200", "19200"},
    {"Dialog", "CbBaudrate", "item1", "57600", "57600"},
    {"Dialog", "CbBaudrate", "item2", "115200", "115200"},
    {"Dialog", "CbBaudrate", "item3", "230400", "230400"},
    {"Dialog", "CbBaudrate", "item4", "312000", "312000"},
    {"Dialog", "CbBaudrate", "item5", "460800", "460800"},
    {"Dialog", "CbBaudrate", "item6", "500000", "500000"},
    {"Dialog", "CbBaudrate", "item7", "625000", "625000"},
    {"Dialog", "CbBaudrate", "item8", "833000", "833000"},
    {"Dialog", "CbBaudrate", "item9", "921600", "921600"},
    {"Dialog", "CbBaudrate", "item10", "1250000", "1250000"},
    {"Dialog", "CbBaudrate", "item11", "2250000", "2250000"},
    {"Dialog", "ButOpen", "text", "打开", "Open"},
    {"Dialog", "BtnSPortRefresh", "text", "刷新串口", "Refresh"},
    {"Dialog", "labelVersion", "text", "Version:", "Version:"},
    {"Dialog", "BtnClearRecv", "text", "清除接收", "Clear"},
    {"Dialog", "BtnSend", "text", "发送", "Send"},
    {"Dialog", "checkBoxCheckSum16", "text", "Checksum16", "Checksum16"},
    {"Dialog", "pushButton_language", "text", "ENGLISH", "简体中文"},
    {"Dialog", "pushButtonUpdate", "text", "Update FW", "Update FW"},
    {"Dialog", "pushButton_raw_data", "text", "原始数据", "Raw Data"},
    {"Dialog", "LowRradioButton", "text", "LOW", "LOW"},
    {"Dialog", "GoRadioButton", "text", "GO", "GO"},
    {"Dialog", "HighRadioButton", "text", "HIGH", "HIGH"},
    {"Dialog", "labelMax", "text", "Max:                     ", "Max:                     "},
    {"Dialog", "labelMin", "text", "Min:                        ", "Min:                        "},
    {"Dialog", "recordButton", "text", "重计", "Record"},
    {"Dialog", "groupBoxMaxmin", "title", "传感器峰值谷值", "Sensor peak and valley"},
    {"Dialog", "labelMaxValue", "text", "峰值:", "Peak"},
    {"Dialog", "labelMinValue", "text", "谷值:", "Valley"},
    {"Dialog", "BtnMaxminGet", "text", "获取峰值谷值", "Get peak - valley values"},
    {"Dialog", "BtnMaxminReset", "text", "重置峰值谷值", "Reset peak - valley values"},
    {"Dialog", "checkBox", "text", "自动重置峰值谷值", "Auto reset"},
    {"Dialog", "BtnCancelSetZero", "text", "归零", "Zeroing"},
    {"Dialog", "BtnReset", "text", "恢复出厂设置", "Reset"},
    {"Dialog", "groupBox", "title", "传感器参数：", "Sensor Parameters："},
    {"Dialog", "labelLightRangeInfo", "text", "【光斑有效区：0-----2496】", "【Spot Effective Area：0-----2496】"},
    {"Dialog", "HighLayble", "text", "HIGH 值：", "HIGH Value："},
    {"Dialog", "HighValue", "text", "0.000mm", "0.000mm"},
    {"Dialog", "DetSpeedLable", "text", "平均次数：", "Average Time："},
    {"Dialog", "DetSpeedValue", "text", "30", "30"},
    {"Dialog", "JudgeLevelLable", "text", "判定等级：", "Judge Grade："},
    {"Dialog", "JudgeValue", "text", "25%", "25%"},
    {"Dialog", "PreValueLable_3", "text", "EPS类型：", "EPS Type:"},
    {"Dialog", "lableEPSType", "text", "无", "None"},
    {"Dialog", "PreValueLable_5", "text", "EPS延时次数：", "delay count: "},
    {"Dialog", "lableEPSDelayCount", "text", "10", "10"},
    {"Dialog", "DetSpeedLable_2", "text", "脏污等级：", "smudge level: "},
    {"Dialog", "lableSmudgeValue", "text", "0", "0"},
    {"Dialog", "LOWLayble", "text", "LOW  值：", "LOW Value："},
    {"Dialog", "LOWValue", "text", "0.000mm", "0.000mm"},
    {"Dialog", "DetModeLayble", "text", "检测模式：", "Mode："},
    {"Dialog", "DetModeValue", "text", "自动边缘模式", "Auto Edge Mode"},
    {"Dialog", "FilterLable", "text", "判定过滤器：", "Judging Filter："},
    {"Dialog", "FilterValue", "text", "9", "9"},
    {"Dialog", "PreValueLable_4", "text", "EPS方向：", "EPS Direct: "},
    {"Dialog", "lableEPSDirect", "text", "凸起", "rise"},
    {"Dialog", "PreValueLable_6", "text", "EPS跳读尺寸：", "Skip size: "},
    {"Dialog", "lableEPSSkipSize", "text", "0.100", "0.100"},
    {"Dialog", "RevertLable", "text", "是否翻转：", "Flip："},
    {"Dialog", "RevertValue", "text", "否", "NO"},
    {"Dialog", "PreValueLable", "text", "预设值：", "Preset Val："},
    {"Dialog", "PreValue", "text", "1.000mm", "1.000mm"},
    {"Dialog", "DetDirectLable", "text", "检测方向：", "Direction："},
    {"Dialog", "DetDirectValue", "text", "Bottom", "Bottom"},
    {"Dialog", "label_8", "text", "", ""},
    {"Dialog", "PreValueLable_7", "text", "EPS输出保持：", "Output Hold: "},
    {"Dialog", "lableEPSHolde", "text", "关闭", "close"},
    {"Dialog", "label_9", "text", "", ""},
    {"Dialog", "ModbusSlaveLable", "text", "Modbus站号：", "Modbus address:"},
    {"Dialog", "ModbusSlaveValue", "text", "108", "108"},
    {"Dialog", "CalibratinoLable", "text", "校准值：", "Calibrate Val："},
    {"Dialog", "groupBoxSpeedSet", "title", "平均次数", "Average Time"},
    {"Dialog", "SpeedSetLable", "text", "平均次数：", "Average Time："},
    {"Dialog", "BtnSpeedSet", "text", "确定", "Yes"},
    {"Dialog", "SpeedSetCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxDetectSet", "title", "检测设定", "Detection Mode Setting"},
    {"Dialog", "labelDetectMode", "text", "检测模式：", "Mode："},
    {"Dialog", "labelEDGE1", "text", "边缘1：", "Edge 1:"},
    {"Dialog", "labelDetectDirect", "text", "检测方向：", "Direction："},
    {"Dialog", "labelEDGE2", "text", "边缘2：", "Edge 2:"},
    {"Dialog", "BtnDetectSetSelect", "text", "确定", "Yes"},
    {"Dialog", "BtnDetectSetCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxAnalogSet", "title", "模拟输出选择", "Analogue Output Set"},
    {"Dialog", "VoltageRadioButton", "text", "电压输出（0~5V）", "V（0~5V）"},
    {"Dialog", "CurruntRadioButton", "text", "电流输出（4~20ma）", "A（4~20ma）"},
    {"Dialog", "BtnAnalogSelect", "text", "确定", "Yes"},
    {"Dialog", "BtnASCancel", "text", "取消", "Cancel"},
    {"Dialog", "InfoGroupBox", "title", "", ""},
    {"Dialog", "InfoLable", "text", "光轴校准：", "Optic Axis："},
    {"Dialog", "InfoValue", "text", "光轴偏向TOP端", "Light biased towards the TOP"},
    {"Dialog", "InfoBtn", "text", "基准波形登录", "Reference waveform login"},
    {"Dialog", "BtnASCancel_2", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxHighLow", "title", "HIGH/LOW值设定", "High/Low value"},
    {"Dialog", "HighLowHLable", "text", "HIGH值（mm)：", "HIGH Value(mm)："},
    {"Dialog", "HighLowLLable", "text", "LOW值（mm)：", "LOW Value(mm)："},
    {"Dialog", "BtnHighLowSet", "text", "确定", "Yes"},
    {"Dialog", "BtnHighLowCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxPrevalSet", "title", "预设值设定", "Preset Value"},
    {"Dialog", "PrevalSetLable", "text", "预设值：", "Preset Val："},
    {"Dialog", "BtnPrevalSet", "text", "确定", "Yes"},
    {"Dialog", "BtnPrevalCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxTeach", "title", "教导", "Teach-in"},
    {"Dialog", "labelTeachTypes", "text", "教导种类：", "Teach-in type："},
    {"Dialog", "lableAllowance", "text", "公差(mm)：", "Tolerance(mm)："},
    {"Dialog", "BtnTeachSet", "text", "确定", "Yes"},
    {"Dialog", "BtnTeachSetCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxSensitive", "title", "感度设定", "Sensitivity"},
    {"Dialog", "JudgeLaveLable", "text", "判定等级(%)：", "Judge Grade(%)："},
    {"Dialog", "JudgeFilterLable", "text", "过 滤 器：", "Filter："},
    {"Dialog", "BtnSensitiveSet", "text", "确定", "Yes"},
    {"Dialog", "BtnSensitiveCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxBaudSet", "title", "波特率设定", "Baud Setting"},
    {"Dialog", "label", "text", "波特率：", "Baud Rate："},
    {"Dialog", "pushButtonBaudSetOK", "text", "确定", "Yes"},
    {"Dialog", "pushButtonBaudSetCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxEPSSet", "title", "标签过滤器", "EPS"},
    {"Dialog", "label_3", "text", "类型：", "Type: "},
    {"Dialog", "comboBoxEPSType", "item0", "None", "None"},
    {"Dialog", "comboBoxEPSType", "item1", "EPS1", "EPS1"},
    {"Dialog", "comboBoxEPSType", "item2", "EPS2", "EPS2"},
    {"Dialog", "comboBoxEPSType", "item3", "EPS3", "EPS3"},
    {"Dialog", "comboBoxEPSType", "item4", "EPS4", "EPS4"},
    {"Dialog", "comboBoxEPSType", "item5", "EPS5", "EPS5"},
    {"Dialog", "label_6", "text", "跳读尺寸：", "skip size : "},
    {"Dialog", "label_4", "text", "延迟次数：", "Delay count : "},
    {"Dialog", "label_7", "text", "保持输出：", "Output holding : "},
    {"Dialog", "comboBoxEPSHold", "item0", "关闭", "close"},
    {"Dialog", "comboBoxEPSHold", "item1", "开启", "Launch"},
    {"Dialog", "label_5", "text", "跳读方向：", "skip direct : "},
    {"Dialog", "comboBoxEPSSkipDirect", "item0", "凸起", "rise"},
    {"Dialog", "comboBoxEPSSkipDirect", "item1", "凹下", "Drop"},
    {"Dialog", "comboBoxEPSSkipDirect", "item2", "凹凸", "Rise and drop"},
    {"Dialog", "pushButtonEPSSetOK", "text", "确定", "Yes"},
    {"Dialog", "pushButtonEPSSetCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBoxSmudge", "title", "脏污等级", "smudge level"},
    {"Dialog", "SpeedSetLable_2", "text", "脏污等级：", "smudge level: "},
    {"Dialog", "BtnSmudgeSet", "text", "确定", "Yes"},
    {"Dialog", "SmudgeSetCancel", "text", "取消", "Cancel"},
    {"Dialog", "groupBox_4", "title", "", ""},
    {"Dialog", "BtnSpeed", "text", "平均次数", "Average Time"},
    {"Dialog", "BtnDetectMode", "text", "模式选择", "Mode"},
    {"Dialog", "BtnAnalogOut", "text", "模拟输出", "Analogue"},
    {"Dialog", "Btn_init", "text", "光轴校准", "Optical Axis"},
    {"Dialog", "BtnHighLow", "text", "HIGH/LOW值", "HIGH/LOW"},
    {"Dialog", "BtnPreValue", "text", "预设值设定", "Preset Value"},
    {"Dialog", "BtnTeach", "text", "教导", "Teach-in"},
    {"Dialog", "BtnSensitivity", "text", "感度设定", "Sensitivity"},
    {"Dialog", "pushButtonBaudSet", "text", "波特率设置", "Baud"},
    {"Dialog", "pushButtonEPS", "text", "标签(EPS)", "EPS"},
    {"Dialog", "pushButtonSmudge", "text", "脏污", "Smudge"},
    {"Dialog", "pushButtonSlaveAddrUpdate", "text", "Modbus 地址修改", "Modbus Address"},
    {"Dialog", "tabWidget", "tab0", "0", "0"},
    {"Dialog", "tabWidget", "tab1", "1", "1"},
    {"Dialog", "tabWidget", "tab2", "2", "2"},
    {"Dialog", "tabWidget", "tab3", "3", "3"},
    {"Dialog", "tabWidget", "tab4", "4", "4"},
    {"Dialog", "tabWidget", "tab5", "5", "5"},
    {"Dialog", "tabWidget", "tab6", "6", "6"},
    {"Dialog", "tabWidget", "tab7", "7", "7"},
    {"Dialog", "tabWidget", "tab8", "8", "8"},
    {"Dialog", "tabWidget", "tab9", "9", "9"},
    {"Dialog", "tabWidget", "tab10", "A", "A"},
    {"Dialog", "tabWidget", "tab11", "b", "b"},
    {"Plot", "Plot", "windowTitle", "Form", "Form"},
    {"Plot", "groupBox", "title", "", ""},
    {"Plot", "pushButton_raw_data", "text", "GET", "GET"},
    {"Plot", "pushButton_stop", "text", "STOP", "STOP"},
    {"Plot", "pushButton_back", "text", "BACK", "BACK"},
    {"Plot", "radioButton_NG", "text", "NG", "NG"},
    {"Plot", "radioButton_OK", "text", "OK", "OK"},
    {"Plot", "label_Measured_value", "text", "测量值:", "Measure Val.:"},
    {"Plot", "label_Measured_value_mm", "text", "mm", "mm"},
    {"Plot", "label_Measured_value_2", "text", "亚像素：", "Sub-pixel"},
    {"Plot", "labelSubpixel", "text", "", ""},
    {"Plot", "labelValueMax", "text", "TextLabel", "TextLabel"},
    {"Plot", "labelValueMin", "text", "TextLabel", "TextLabel"},
    {"Plot", "label_measuring_range", "text", "测量范围：", "Measurement range"},
    {"Plot", "label_Effective_spot_area", "text", "光斑有效区：", "Effective spot area"},
    {"Plot", "labelSubpixelMax", "text", "TextLabel", "TextLabel"},
    {"Plot", "labelSubpixelMin", "text", "TextLabel", "TextLabel"},
    {"Plot", "pushButtonReset", "text", "重计", "Record"},
};

// Both forms set up on plain windows.
struct Forms
{
    // Top-level windows are plain QDialog/QWidget. text() looks objects up from these, so each
    // lookup stays within one form.
    QDialog dialog;
    DialogForm dialogForm;
    QWidget plot;
    PlotForm plotForm;

    // The constructor runs both setupUi calls, so every new Forms starts with the untranslated
    // texts. The tests build a new instance instead of reusing one.
    Forms()
    {
        dialogForm.setupUi(&dialog);
        plotForm.setupUi(&plot);
    }

    // Reapplies the texts through retranslateUi. A translation resource loaded after construction
    // only shows up once this runs.
    void retranslate()
    {
        dialogForm.retranslateUi(&dialog);
        plotForm.retranslateUi(&plot);
    }

    // Returns the displayed string for one table row. A missing object does not crash; it yields a
    // marker string, so the comparison fails and the message names the object.
    QString text(const QString &form, const QString &object, const QString &slot) const
    {
        // Any form name other than "Dialog" selects the plot window.
        const QWidget *top = form == QLatin1String("Dialog") ? &dialog : &plot;
        // findChild searches the whole child tree by objectName and returns the first match. Rows
        // such as ("Dialog", "Dialog", "windowTitle") skip the search and use the window itself.
        const QObject *owner = object == form ? top : top->findChild<QObject *>(object);
        if (!owner)
            return QStringLiteral("<no object %1>").arg(object);
        // The index is whatever follows the four letters "item": "item10" gives mid(4) = "10", so
        // itemText(10), which the table expects to be 1250000.
        if (slot.startsWith(QLatin1String("item")))
            return qobject_cast<const QComboBox *>(owner)->itemText(slot.mid(4).toInt());
        // The same scheme with a three-letter prefix: "tab11" gives tabText(11), expected to be
        // "b".
        if (slot.startsWith(QLatin1String("tab")))
            return qobject_cast<const QTabWidget *>(owner)->tabText(slot.mid(3).toInt());
        // Every other slot is read as a Qt property by name: "text" for labels and buttons,
        // "title" for group boxes, "windowTitle" for the top-level windows.
        return owner->property(slot.toLatin1().constData()).toString();
    }
};

// Qt Test runs each private slot as a test function. A slot ending in _data supplies rows to the
// test function of the same name without the suffix.
class TestFormTexts : public QObject
{
    Q_OBJECT

private slots:
    // Supplies the rows that texts runs on: one row per formTexts entry.
    void texts_data();
    // Runs once per row from texts_data, checking one text before and after the English resource.
    void texts();
    // Loads the Chinese resource and checks that it changes exactly one text in the table.
    void chineseResourceTranslatesOnlyRaisingAndDropping();
};

void TestFormTexts::texts_data()
{
    // The column names must match the QFETCH names in texts().
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    for (const FormText &t : formTexts) {
        // Each row is named form.object.slot, for example "Dialog.CbBaudrate.item10", so a failure
        // points straight at the widget. The two expected texts are decoded from UTF-8 because the
        // literals hold Chinese characters.
        QTest::addRow("%s.%s.%s", t.form, t.object, t.slot)
            << t.form << t.object << t.slot << QString::fromUtf8(t.chinese) << QString::fromUtf8(t.english);
    }
}

void TestFormTexts::texts()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, slot);
    QFETCH(QString, chinese);
    QFETCH(QString, english);

    // A new Forms for every row keeps a retranslation done in an earlier row from changing what
    // this row sees as the untranslated text.
    Forms forms;
    // This check runs before any translation resource is created, so it sees the text exactly as
    // setupUi set it.
    QCOMPARE(forms.text(form, object, slot), chinese);

    // Loads the English resource from the Qt resource path. The translator object stays alive
    // until this row ends.
    InstalledTranslator translation(QStringLiteral(":/mivotra_en.qm"));
    // Stops the row if the resource did not load; otherwise every row whose two texts differ would
    // fail with a misleading mismatch.
    QVERIFY(translation.loaded());
    // Must come after the translator is created: the forms were built earlier and only show the
    // translated texts once retranslateUi runs again.
    forms.retranslate();
    QCOMPARE(forms.text(form, object, slot), english);
}

void TestFormTexts::chineseResourceTranslatesOnlyRaisingAndDropping()
{
    // A fresh instance, so texts changed by the English resource in other tests are not carried
    // over.
    Forms forms;
    InstalledTranslator translation(QStringLiteral(":/mivotra_cn.qm"));
    QVERIFY(translation.loaded());
    forms.retranslate();

    // The one string that the Chinese resource changes: the third skip-direction combo item, whose
    // table entry (both before and after the English resource) is "凹凸" / "Rise and drop".
    QCOMPARE(forms.text("Dialog", "comboBoxEPSSkipDirect", "item2"), QStringLiteral("Raising and dropping"));
    // Every other entry of both forms must still show its Chinese text. This shows the resource
    // changes nothing else that the table covers, including the plot form.
    for (const FormText &t : formTexts) {
        // The only entry whose Chinese text is this string is comboBoxEPSSkipDirect item2, which
        // was checked just above.
        if (qstrcmp(t.chinese, "凹凸") == 0)
            continue;
        QCOMPARE(forms.text(t.form, t.object, t.slot), QString::fromUtf8(t.chinese));
    }
}

// Generates main(), which creates the application object that widgets need and runs all three test
// slots.
QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
