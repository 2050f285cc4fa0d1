/*
 * Loads the English and Chinese translation files from the embedded resources once, before any
 * test, into two translators that every later test reads. Each of the main window's run-time texts
 * must translate under context "Dialog" to exactly its listed English. The Chinese file must
 * answer only its single entry, and both pictures must decode at a usable size.
 */
#include <QtTest>

#include <QImage>
#include <QTranslator>

// The resources that olvconsole embeds for any program linking it: the two
// translations and the two pictures.

struct RunTimeText
{
    // UTF-8 bytes of the source text, passed unchanged to translate() as the lookup key.
    const char *chinese;
    // The expected translation, compared exactly, including punctuation and spacing.
    const char *english;
};

// The main window's run-time texts (context "Dialog"), with their English.
static const RunTimeText runTimeTexts[] = {
    {"错误提示", "Error"},
    {"参数请求失败！", "Parameter request failed!"},
    {"检测设定失败！", "Detection setting failed!"},
    {"平均次数设定失败！", "The average number of settings failed!"},
    {"感度设定失败！", "Sensitivity setting failed!"},
    {"High/Low值设定失败！", "High/Low value setting failed!"},
    {"滞后值设定失败！", "The lag value setting failed!"},
    {"公差设定失败！", "Tolerance setting failed!"},
    {"预设值设定失败！", "The preset value setting failed！"},
    {"模拟输出设定失败！", "Analog output setting failed!"},
    {"翻转设定失败！", "Flip setting failed!"},
    {"校准值设定失败！", "Calibration value setting failed!"},
    {"基准波形登录失败！", "Reference waveform login failed!"},
    {"恢复出厂设置失败！", "Restore factory settings failed !"},
    {"脏污等级设置失败！", "Setting smudge level fail"},
    {"标签参数设置失败！", "Parameter setting fail"},
    {"未知错误！", "Unknown error!"},
    {"光轴偏向Top！", "Light biased towards Top!"},
    {"光轴偏向Bottom！", "Light biased towards Bottom!"},
    {"光轴已居中！", "Centered!"},
    {"有效光斑太小！", "The effective spot is too small!"},
    {"打开", "Open"},
    {"断开", "Close"},
    {"串口出现异常，将影响正常检测工作，请检查！！！", "Abnormal serial port will affect normal detection. Please check!!!"},
    {"提示", "Warning"},
    {"波特率已改为%1，串口将重新打开，\r\n若接收数据不正常，请按如下操作：\r\n1.请先关闭串口,\r\n2.请选择正确波特率,\r\n3.重新打开串口！", "Baud had change to %1,Serial port will reopen "},
    {"自动边缘检测模式", "Auto Edge Mode"},
    {"边缘检测模式", "Edge Detection Mode"},
    {"宽度检测模式", "Width Detection Mode"},
    {"内径/间隙检测模式", "Inside diameter/gap detection"},
    {"指定边缘", "fixed edge"},
    {"顶边缘x", "Top edge x"},
    {"底边缘x", "Bottom edge x"},
    {"1点教导", "1-point teaching"},
    {"2点教导", "2-point teaching"},
    {"3点教导", "3-point teaching"},
    {"数量", "Number"},
    {"结果", "Results"},
    {"归零", "Zeroing"},
    {"取消归零", "Cancel Zeroing"},
    {"【光斑有效区：", "【Spot effective area："},
    {",※ 量程小于12.000mm", ", ※ Range less than 12.000 mm"},
    {"公差(mm):", "Tolerance(mm)："},
    {"请放入第一个测量工件，按确定键设置教导值!", "Please put in the first measuring workpiece！"},
    {"请放入第一个测量工件，按确定键设置教导值", "Please put in the first measuring workpiece"},
    {"请放入第二个测量工件，按确定键设置教导值!", "Please put in the second measuring workpiece！"},
    {"请放入第三个测量工件，按确定键设置教导值!", "Please put in the third measuring workpiece！"},
    {"教导失败", "Teaching failure"},
    {"教导失败：工件1与工件2测量相同！", "Teaching failure : workpiece 1 and workpiece 2 measure the same!"},
    {"参数设置错误", "Parameter setting error"},
    {"光轴位置：", "Optic Axis："},
    {"Question消息框", "Question message box"},
    {"光轴未校准，是否继续确认？", "The optical axis is not calibrated, whether to continue to confirm?"},
    {"恢复出厂设置", "Reset"},
    {"恢复出厂设置后，传感器参数将会被设定为出厂默认值，请确认是否继续？", "After the factory setting is restored, the sensor parameters will be set as the factory default value. Please confirm whether to continue ?"},
    {"Modbus设备地址", "Modbus addr"},
    {"请输入新的Modbus设备地址(除170(0xAA)外，0~255):", "Please enter the new Modbus device address (other than 170 (0xAA), ranging from 0 to 255):"},
    {"Modbus设备地址错误", "The Modbus device address is incorrect."},
    {"请输入正确的设备地址（除170(0xAA)外，0~255)!", "Please enter a valid device address (other than 170 (0xAA), ranging from 0 to 255)!"},
    {"固件升级密码输入框", "Password input box for firmware upgrade"},
    {"请输入固件升级密码", "Please enter the password for firmware upgrade."},
    {"警告", "Warning"},
    {"密码错误！", "password not correct"},
    {"串口未打开！", "Serial port is close"},
    {"测量值:", "Value："},
    {"顶边缘:", "Top ："},
    {"底边缘:", "Bot. ："},
    {"间距:", "Spacing："},
    {"宽度:", "Width："},
};

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other test; a failed load here stops the run, since every later test
    // reads both translators.
    void initTestCase();
    void englishRunTimeTexts_data();
    void englishRunTimeTexts();
    void chineseResourceHoldsOneEntry();
    void images_data();
    void images();

private:
    // Queried directly through translate() and never installed on the application, so no test
    // depends on which translator is active.
    QTranslator mEnglish;
    QTranslator mChinese;
};

void TestResources::initTestCase()
{
    // The ":/" prefix reads from the compiled-in resources, so the load fails if the resource file
    // is not linked into the test.
    QVERIFY(mEnglish.load(QStringLiteral(":/mivotra_en.qm")));
    QVERIFY(mChinese.load(QStringLiteral(":/mivotra_cn.qm")));
}

void TestResources::englishRunTimeTexts_data()
{
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    for (const RunTimeText &t : runTimeTexts) {
        const QString chinese = QString::fromUtf8(t.chinese);
        // The tag is the simplified source, so the "\r\n" line breaks in the baud-rate message
        // become spaces and the tag stays on one line.
        QTest::newRow(chinese.simplified().toUtf8().constData()) << chinese << QString::fromUtf8(t.english);
    }
}

void TestResources::englishRunTimeTexts()
{
    QFETCH(QString, chinese);
    QFETCH(QString, english);

    // A source with no entry yields an empty string, which fails against any listed English.
    QCOMPARE(mEnglish.translate("Dialog", chinese.toUtf8().constData()), english);
}

void TestResources::chineseResourceHoldsOneEntry()
{
    // The one entry answers only under context "Dialog"; the same source under "Plot" gives
    // nothing, so the context is part of the key.
    QCOMPARE(mChinese.translate("Dialog", "凹凸"), QStringLiteral("Raising and dropping"));
    QVERIFY(mChinese.translate("Plot", "凹凸").isEmpty());
    // Other sources, and every run-time text in the next loop, must find nothing in this file.
    for (const char *source : {"凸起", "凹下", "测量值：", "ENGLISH", "打开"})
        QVERIFY2(mChinese.translate("Dialog", source).isEmpty(), source);
    for (const RunTimeText &t : runTimeTexts)
        QVERIFY2(mChinese.translate("Dialog", t.chinese).isEmpty(), t.chinese);
}

void TestResources::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("window icon") << ":/1_03.png";
    QTest::newRow("logo") << ":/newlogo.png";
}

void TestResources::images()
{
    QFETCH(QString, path);
    // A missing path or undecodable data leaves the image null.
    const QImage image(path);
    QVERIFY(!image.isNull());
    // Both sides must be at least 32 pixels.
    QVERIFY(image.width() >= 32 && image.height() >= 32);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
