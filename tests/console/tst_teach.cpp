#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QDoubleSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <limits>

using namespace olv;
using olv::test::LineFrame;

// Zeroing and teaching on the live value, through the window and the sensor:
// what goes over the line, what the overview and the teach page show, and
// the boxes of a teach that cannot be taken.
class TestTeach : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void zeroToggle_data();
    void zeroToggle();
    void onePointTeach_data();
    void onePointTeach();
    void twoAndThreePointTeach_data();
    void twoAndThreePointTeach();
    void linkStaysSoundWhileATeachBoxIsOpen_data();
    void linkStaysSoundWhileATeachBoxIsOpen();

private:
    // A console talking to a sensor that reports this record.
    bool start(const SensorPara &record);
    // The sensor measures mm from now on; true once the console holds it as
    // its live value.
    bool measure(float mm);
    void press() const { mConsole->click("BtnTeachSet"); }
    int page() const { return mConsole->find<QTabWidget>("tabWidget")->currentIndex(); }

    std::unique_ptr<ConsoleFixture> mConsole;
};

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

const QString FirstPrompt = QStringLiteral("请放入第一个测量工件，按确定键设置教导值");
const QString SecondPrompt = QStringLiteral("请放入第二个测量工件，按确定键设置教导值!");
const QString ThirdPrompt = QStringLiteral("请放入第三个测量工件，按确定键设置教导值!");
// The teach page's caption once a teach is done and the page reset.
const QString ToleranceCaption = QStringLiteral("公差(mm):");
const QString SameWorkpieces = QStringLiteral("教导失败：工件1与工件2测量相同！");
const QString ParameterError = QStringLiteral("参数设置错误");

SensorPara withPreset(float preValue)
{
    return recordWith([preValue](SensorPara &p) { p.preValue = preValue; });
}

SensorPara withTolerance(float allowance)
{
    return recordWith([allowance](SensorPara &p) { p.allowance = allowance; });
}

QStringList boxTexts(const BoxAnswerer &answerer)
{
    QStringList texts;
    for (const BoxAnswerer::Box &box : answerer.boxes())
        texts << box.text;
    return texts;
}

} // namespace

bool TestTeach::start(const SensorPara &record)
{
    mConsole = std::make_unique<ConsoleFixture>();
    return mConsole->startSettled(record);
}

bool TestTeach::measure(float mm)
{
    test::SimulatedSensor &sensor = mConsole->sensor;
    sensor.setValue(mm);
    const qsizetype replies = sensor.sent(ValueRsp).size();
    if (!QTest::qWaitFor([&] { return sensor.sent(ValueRsp).size() > replies; }))
        return false;
    // The line keeps order, and the console acknowledges a spot reply after
    // reading it: then it has read the value before it. The reply repeats
    // the spot area of the sensor's record (its bytes 10 to 13).
    sensor.send(SpotRsp, sensor.record().toBytes().mid(10, 4), true);
    return mConsole->acknowledged(sensor.sent().last().seq);
}

void TestTeach::cleanup()
{
    mConsole.reset();
}

void TestTeach::zeroToggle_data()
{
    QTest::addColumn<SensorPara>("record");
    QTest::addColumn<float>("live");
    // One entry per press: the payload sent, the zero button's caption and
    // the overview's preset line after it.
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("presets");

    QTest::newRow("zero on 2.5, then cancel")
        << withPreset(0.0f) << 2.5f << QList<QByteArray>{hex("09 00 00 20 40"), hex("09 00 00 00 00")}
        << QStringList{"取消归零", "归零"} << QStringList{"2.500", "0.000"};
    QTest::newRow("cancel the sensor's preset, then zero")
        << withPreset(-1.0f) << 2.5f << QList<QByteArray>{hex("09 00 00 00 00"), hex("09 00 00 20 40")}
        << QStringList{"归零", "取消归零"} << QStringList{"0.000", "2.500"};
    // Zeroing on a value below 1e-6 sends it but sets no preset: the button
    // keeps offering to zero, and zeroes again.
    QTest::newRow("zero on a value below 1e-6")
        << withPreset(0.0f) << 5e-7f << QList<QByteArray>{hex("09 BD 37 06 35"), hex("09 BD 37 06 35")}
        << QStringList{"归零", "归零"} << QStringList{"0.000", "0.000"};
    QTest::newRow("a preset below 1e-6 is none: zero")
        << withPreset(5e-7f) << 2.5f << QList<QByteArray>{hex("09 00 00 20 40")} << QStringList{"取消归零"}
        << QStringList{"2.500"};
    // The value exactly as the sensor reported it, whatever it stands for.
    QTest::newRow("zero on -12.5") << withPreset(0.0f) << -12.5f << QList<QByteArray>{hex("09 00 00 48 C1")}
                                   << QStringList{"取消归零"} << QStringList{"-12.500"};
}

void TestTeach::zeroToggle()
{
    QFETCH(SensorPara, record);
    QFETCH(float, live);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, presets);

    QVERIFY(start(record));
    QVERIFY(measure(live));
    for (qsizetype i = 0; i < payloads.size(); ++i) {
        const qsizetype before = mConsole->sensor.lineIndex();
        mConsole->click("BtnCancelSetZero");
        QCOMPARE(mConsole->text("BtnCancelSetZero"), captions[i]);
        QCOMPARE(mConsole->text("PreValue"), presets[i]);
        const QList<QByteArray> sent = mConsole->commandsSince(before);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(spaced(sent.first()), spaced(payloads[i]));
    }
    QCOMPARE(page(), int(Dialog::PageMain));
}

void TestTeach::onePointTeach_data()
{
    QTest::addColumn<SensorPara>("record");
    QTest::addColumn<double>("tolerance"); // in the editor at the first press
    QTest::addColumn<float>("live"); // at the second press
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QString>("high"); // on the overview afterwards
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("box"); // the refusal, or empty when taught

    // HIGH and LOW are single-precision sums: 1.2 - 0.05 is 34 33 93 3F, not
    // the 33 33 93 3F of 1.15.
    const QByteArray taught = hex("06 00 00 A0 3F 34 33 93 3F");
    QTest::newRow("tolerance as stored: not sent")
        << withTolerance(0.05f) << 0.05 << 1.2f << QList<QByteArray>{taught} << "1.250" << "1.150" << "";
    QTest::newRow("tolerance changed: sent first")
        << withTolerance(0.1f) << 0.05 << 1.2f << QList<QByteArray>{hex("08 CD CC 4C 3D"), taught} << "1.250"
        << "1.150" << "";
    QTest::newRow("live value -12.5 taken as it came")
        << withTolerance(0.05f) << 0.05 << -12.5f << QList<QByteArray>{hex("06 33 33 47 C1 CD CC 48 C1")}
        << "-12.450" << "-12.550" << "";
    QTest::newRow("live value not a number: refused")
        << withTolerance(0.05f) << 0.05 << NaN << QList<QByteArray>{} << "5.000" << "-5.000" << ParameterError;
}

void TestTeach::onePointTeach()
{
    QFETCH(SensorPara, record);
    QFETCH(double, tolerance);
    QFETCH(float, live);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QFETCH(QString, box);

    QVERIFY(start(record));
    BoxAnswerer answerer;
    // The value at the first press plays no part.
    QVERIFY(measure(9.0f));
    mConsole->click("BtnTeach");
    auto *toleranceEditor = mConsole->find<QDoubleSpinBox>("doubleSpinBoxAllowance");
    toleranceEditor->setValue(tolerance);
    const qsizetype before = mConsole->sensor.lineIndex();

    press();
    QVERIFY(toleranceEditor->isHidden());
    QCOMPARE(mConsole->text("lableAllowance"), FirstPrompt);
    QCOMPARE(page(), int(Dialog::PageTeach));
    QVERIFY(measure(live));
    press();

    QCOMPARE(boxTexts(answerer), box.isEmpty() ? QStringList{} : QStringList{box});
    const QList<QByteArray> sent = mConsole->commandsSince(before);
    QCOMPARE(sent.size(), payloads.size());
    for (qsizetype i = 0; i < sent.size(); ++i)
        QCOMPARE(spaced(sent[i]), spaced(payloads[i]));
    QCOMPARE(mConsole->text("HighValue"), high);
    QCOMPARE(mConsole->text("LOWValue"), low);
    QCOMPARE(page(), int(box.isEmpty() ? Dialog::PageMain : Dialog::PageTeach));
    if (box.isEmpty())
        QCOMPARE(mConsole->find<QComboBox>("comboBoxTeachTypes")->currentText(), QStringLiteral("1点教导"));
    else
        QCOMPARE(answerer.boxes().first().title, QStringLiteral("教导失败"));
}

void TestTeach::twoAndThreePointTeach_data()
{
    QTest::addColumn<int>("type"); // index of the teach type
    QTest::addColumn<QList<float>>("lives"); // one per press
    QTest::addColumn<QStringList>("prompts"); // the page's caption after each press
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("payload"); // HighLowSet's, or empty when nothing is taught
    QTest::addColumn<QString>("high"); // on the overview afterwards
    QTest::addColumn<QString>("low");

    const QByteArray high3low2 = hex("06 00 00 40 40 00 00 00 40");
    QTest::newRow("2 points, larger first") << 1 << QList<float>{3.0f, 2.0f} << QStringList{SecondPrompt, ToleranceCaption}
                                            << QStringList{} << high3low2 << "3.000" << "2.000";
    QTest::newRow("2 points, smaller first") << 1 << QList<float>{2.0f, 3.0f}
                                             << QStringList{SecondPrompt, ToleranceCaption} << QStringList{}
                                             << high3low2 << "3.000" << "2.000";
    // A failed pair keeps the first workpiece; the next press measures the
    // second again.
    QTest::newRow("2 points equal, the second measured again")
        << 1 << QList<float>{2.0f, 2.0f, 2.5f} << QStringList{SecondPrompt, SecondPrompt, ToleranceCaption}
        << QStringList{SameWorkpieces} << hex("06 00 00 20 40 00 00 00 40") << "2.500" << "2.000";
    QTest::newRow("2 points, the second not a number") << 1 << QList<float>{2.0f, NaN}
                                                       << QStringList{SecondPrompt, SecondPrompt}
                                                       << QStringList{SameWorkpieces} << QByteArray() << "5.000"
                                                       << "-5.000";

    // HIGH and LOW halfway from the middle workpiece to the outer ones.
    QTest::newRow("3 points 1, 3, 2") << 2 << QList<float>{1.0f, 3.0f, 2.0f}
                                      << QStringList{SecondPrompt, ThirdPrompt, ToleranceCaption} << QStringList{}
                                      << hex("06 00 00 20 40 00 00 C0 3F") << "2.500" << "1.500";
    // In single precision LOW is D0 CC 0C BF; worked in double and narrowed
    // it would be CE CC 0C BF.
    QTest::newRow("3 points in single precision")
        << 2 << QList<float>{2.6f, -3.7f, 3.5f} << QStringList{SecondPrompt, ThirdPrompt, ToleranceCaption}
        << QStringList{} << hex("06 33 33 43 40 D0 CC 0C BF") << "3.050" << "-0.550";
    // A failed teach keeps the two larger values; the next press measures
    // the third workpiece again.
    QTest::newRow("3 points equal, the third measured again")
        << 2 << QList<float>{2.0f, 2.0f, 2.0f, 3.0f}
        << QStringList{SecondPrompt, ThirdPrompt, ThirdPrompt, ToleranceCaption} << QStringList{ParameterError}
        << hex("06 00 00 20 40 00 00 00 40") << "2.500" << "2.000";
    QTest::newRow("3 points, the third not a number: refused")
        << 2 << QList<float>{1.0f, 3.0f, NaN} << QStringList{SecondPrompt, ThirdPrompt, ThirdPrompt}
        << QStringList{ParameterError} << QByteArray() << "5.000" << "-5.000";
    QTest::newRow("3 points, the first not a number: refused")
        << 2 << QList<float>{NaN, 1.0f, 3.0f} << QStringList{SecondPrompt, ThirdPrompt, ThirdPrompt}
        << QStringList{ParameterError} << QByteArray() << "5.000" << "-5.000";
}

void TestTeach::twoAndThreePointTeach()
{
    QFETCH(int, type);
    QFETCH(QList<float>, lives);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, payload);
    QFETCH(QString, high);
    QFETCH(QString, low);

    QVERIFY(start(test::SimulatedSensor::factoryRecord()));
    BoxAnswerer answerer;
    mConsole->click("BtnTeach");
    mConsole->find<QComboBox>("comboBoxTeachTypes")->setCurrentIndex(type);
    const qsizetype before = mConsole->sensor.lineIndex();
    for (qsizetype i = 0; i < lives.size(); ++i) {
        QVERIFY(measure(lives[i]));
        press();
        QCOMPARE(mConsole->text("lableAllowance"), prompts[i]);
    }

    QCOMPARE(boxTexts(answerer), boxes);
    for (const BoxAnswerer::Box &box : answerer.boxes()) {
        QCOMPARE(box.title, QStringLiteral("教导失败"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.hasParent);
    }
    const QList<QByteArray> sent = mConsole->commandsSince(before);
    QCOMPARE(sent.size(), payload.isEmpty() ? 0 : 1);
    if (!payload.isEmpty())
        QCOMPARE(spaced(sent.first()), spaced(payload));
    QCOMPARE(mConsole->text("HighValue"), high);
    QCOMPARE(mConsole->text("LOWValue"), low);
    QCOMPARE(page(), int(payload.isEmpty() ? Dialog::PageTeach : Dialog::PageMain));
    if (!payload.isEmpty())
        QCOMPARE(mConsole->find<QComboBox>("comboBoxTeachTypes")->currentText(), QStringLiteral("1点教导"));
}

// A teach box stays open while the operator reads it; meanwhile the console
// keeps polling and re-sending, and a port lost meanwhile is reported once.
void TestTeach::linkStaysSoundWhileATeachBoxIsOpen_data()
{
    QTest::addColumn<bool>("portVanishes");
    QTest::newRow("the sensor stays") << false;
    QTest::newRow("the port vanishes while the box is open") << true;
}

void TestTeach::linkStaysSoundWhileATeachBoxIsOpen()
{
    QFETCH(bool, portVanishes);

    QVERIFY(start(withTolerance(0.1f)));
    test::SimulatedSensor &sensor = mConsole->sensor;
    // A changed tolerance whose first copy the line loses: the box below
    // opens while it waits for its re-send.
    mConsole->click("BtnTeach");
    mConsole->find<QDoubleSpinBox>("doubleSpinBoxAllowance")->setValue(0.05);
    sensor.acknowledgeOnlyResends(1);
    press();
    QVERIFY(measure(NaN));

    // The operator reads each box for a second: five period ticks.
    BoxAnswerer answerer(1000);
    qsizetype writtenWhenShown = -1;
    answerer.onShown = [&](const BoxAnswerer::Box &) {
        if (writtenWhenShown >= 0)
            return; // the port-loss box, or the teach box again after it
        writtenWhenShown = sensor.lineIndex();
        if (portVanishes)
            sensor.vanish();
    };
    press();
    QVERIFY(writtenWhenShown >= 0);
    QCOMPARE(answerer.boxes().first().text, ParameterError);
    const QList<LineFrame> whileOpen = sensor.received().sliced(writtenWhenShown);

    if (portVanishes) {
        QTRY_COMPARE(mConsole->text("ButOpen"), QStringLiteral("打开"));
        QTest::qWait(600); // three more ticks' time, had a timer been left running
        const QList<BoxAnswerer::Box> &boxes = answerer.boxes();
        QCOMPARE(std::count_if(boxes.cbegin(), boxes.cend(),
                               [](const BoxAnswerer::Box &b) { return b.title == QStringLiteral("错误提示"); }),
                 1);
        return;
    }

    // Teaching holds nothing off: the value polling went on while the box was open.
    QVERIFY(std::count_if(whileOpen.cbegin(), whileOpen.cend(), [](const LineFrame &f) { return f.code == ValueReq; })
            >= 3);
    // The tolerance came again, was acknowledged and left the tracked list:
    // once the console has the acknowledgement (after one more tick, on a
    // busy machine), it comes no more.
    const qsizetype settled = mConsole->acknowledgedCommand(AllowanceSet);
    QVERIFY(settled >= 0);
    QVERIFY(sensor.received(AllowanceSet).size() >= 2);
    QTest::qWait(600);
    QCOMPARE(mConsole->everyFrameSince(settled, AllowanceSet).size(), 0);
    QCOMPARE(answerer.boxes().size(), 1);
}

OLV_PORT_TEST_MAIN(TestTeach)

#include "tst_teach.moc"
