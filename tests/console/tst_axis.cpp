#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"

#include <QTabWidget>

using namespace olv;

// The optical-axis page: the sensor is in calibration mode while the page is
// shown, reports where its axis lies, and takes the reference waveform once
// the axis is centred.
class TestAxis : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enteringClearsThePageAndStartsCalibration();
    void registerButtonOnlyWhileCentred();
    void registering_data();
    void registering();
    void leaving_data();
    void leaving();
    void closedPortChangesThePageWithoutWriting();

private:
    int page() const { return mConsole->find<QTabWidget>("tabWidget")->currentIndex(); }
    bool registerButtonShown() const { return !mConsole->find("InfoBtn")->isHidden(); }
    // The sensor reports its axis; true once the page shows the report.
    bool report(const char *axisCode, const QString &shown) const
    {
        mConsole->sensor.send(AxisRsp, hex(axisCode), true);
        return QTest::qWaitFor([&] { return mConsole->text("InfoValue") == shown; });
    }

    std::unique_ptr<ConsoleFixture> mConsole;
};

static const QString Centred = QStringLiteral("光轴已居中！");
static const QString TowardTop = QStringLiteral("光轴偏向Top！");

void TestAxis::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestAxis::cleanup()
{
    mConsole.reset();
}

void TestAxis::enteringClearsThePageAndStartsCalibration()
{
    QVERIFY(mConsole->openAndSettle());
    // A centred report from an earlier visit is not taken over.
    QVERIFY(report("03", Centred));
    QVERIFY(registerButtonShown());

    const qsizetype before = mConsole->sensor.lineIndex();
    mConsole->click("Btn_init");

    QCOMPARE(page(), int(Dialog::PageInfo));
    QVERIFY(mConsole->find("InfoGroupBox")->isVisible());
    QCOMPARE(mConsole->text("InfoLable"), QStringLiteral("光轴位置："));
    QCOMPARE(mConsole->text("InfoValue"), QString());
    QVERIFY(!registerButtonShown());
    QCOMPARE(mConsole->commandsSince(before), QByteArrayList{hex("0F 01")});
}

void TestAxis::registerButtonOnlyWhileCentred()
{
    QVERIFY(mConsole->openAndSettle());
    mConsole->click("Btn_init");
    const struct
    {
        const char *code;
        QString shown;
        bool button;
    } reports[] = {
        {"01", TowardTop, false},
        {"03", Centred, true},
        {"01", TowardTop, false},
        {"03", Centred, true},
        {"02", QStringLiteral("光轴偏向Bottom！"), false},
        {"03", Centred, true},
        {"05", QStringLiteral("有效光斑太小！"), false},
        {"03", Centred, true},
        {"09", QStringLiteral("--------------"), false},
    };
    for (const auto &r : reports) {
        QVERIFY2(report(r.code, r.shown), r.code);
        QVERIFY2(registerButtonShown() == r.button, r.code);
    }
    QCOMPARE(page(), int(Dialog::PageInfo));
}

// The button is shown only while the axis is centred; pressed in any other
// state (the slot runs, whatever shows it) the operator is asked first.
void TestAxis::registering_data()
{
    QTest::addColumn<QByteArray>("axisCode"); // the report before the press
    QTest::addColumn<int>("answer"); // QMessageBox::StandardButton, or none when no question is expected
    QTest::addColumn<QByteArray>("reportUnderTheQuestion"); // sent while the question is open, if any
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<int>("page");
    // The acknowledgement of the enter frame is lost: the console re-sends
    // it while the register button is pressed, and that is no new command.
    QTest::addColumn<bool>("enterAckLost");

    const QByteArrayList registered{hex("10"), hex("0F 00")}; // and one leave frame, by the page change
    QTest::newRow("centred: registered without a question")
        << hex("03") << int(QMessageBox::NoButton) << QByteArray() << registered << int(Dialog::PageMain) << false;
    QTest::newRow("not centred, Yes") << hex("01") << int(QMessageBox::Yes) << QByteArray() << registered
                                      << int(Dialog::PageMain) << false;
    QTest::newRow("not centred, Yes, the enter frame re-sent meanwhile")
        << hex("01") << int(QMessageBox::Yes) << QByteArray() << registered << int(Dialog::PageMain) << true;
    QTest::newRow("not centred, No: the page stays")
        << hex("01") << int(QMessageBox::No) << QByteArray() << QByteArrayList() << int(Dialog::PageInfo) << false;
    QTest::newRow("centred while the question is open, No: the answer decides")
        << hex("01") << int(QMessageBox::No) << hex("03") << QByteArrayList() << int(Dialog::PageInfo) << false;
}

void TestAxis::registering()
{
    QFETCH(QByteArray, axisCode);
    QFETCH(int, answer);
    QFETCH(QByteArray, reportUnderTheQuestion);
    QFETCH(QByteArrayList, commands);
    QFETCH(int, page);
    QFETCH(bool, enterAckLost);

    QVERIFY(mConsole->openAndSettle());
    qsizetype before = mConsole->sensor.lineIndex();
    if (enterAckLost)
        mConsole->sensor.dropAcknowledgements(1, AxisCalibMode);
    mConsole->click("Btn_init");
    QCOMPARE(mConsole->commandsSince(before), QByteArrayList{hex("0F 01")});
    mConsole->sensor.send(AxisRsp, axisCode, true);
    QTRY_COMPARE(mConsole->text("InfoValue"), axisCode == hex("03") ? Centred : TowardTop);

    BoxAnswerer answerer(300);
    answerer.press(QStringLiteral("Question消息框"), QMessageBox::StandardButton(answer));
    if (!reportUnderTheQuestion.isEmpty())
        answerer.onShown = [&](const BoxAnswerer::Box &) {
            // Answered only once the report is shown, however slow the line.
            mConsole->sensor.send(AxisRsp, reportUnderTheQuestion, true);
            QVERIFY(QTest::qWaitFor([&] { return mConsole->text("InfoValue") == Centred; }));
        };
    before = mConsole->sensor.lineIndex();
    mConsole->click("InfoBtn");

    if (answer == QMessageBox::NoButton) {
        QVERIFY(answerer.boxes().isEmpty());
    } else {
        QCOMPARE(answerer.boxes().size(), 1);
        const BoxAnswerer::Box &box = answerer.boxes().first();
        QCOMPARE(box.title, QStringLiteral("Question消息框"));
        QCOMPARE(box.text, QStringLiteral("光轴未校准，是否继续确认？"));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(box.hasParent);
    }
    if (!reportUnderTheQuestion.isEmpty())
        QCOMPARE(mConsole->text("InfoValue"), Centred); // handled while the question was open
    QCOMPARE(this->page(), page);
    QCOMPARE(mConsole->commandsSince(before), commands);
}

// However the page is left, the sensor is told to leave calibration mode;
// page changes elsewhere tell it nothing.
void TestAxis::leaving_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QByteArrayList>("commands");
    QTest::addColumn<int>("page");

    const QByteArray enter = hex("0F 01");
    const QByteArray leave = hex("0F 00");
    // The button leaves, and so does the page change it makes.
    QTest::newRow("return button: two leave frames")
        << QStringList{"Btn_init", "BtnASCancel_2"} << QByteArrayList{enter, leave, leave} << int(Dialog::PageMain);
    QTest::newRow("another page's button") << QStringList{"Btn_init", "BtnSpeed"} << QByteArrayList{enter, leave}
                                           << int(Dialog::PageSpeedSet);
    QTest::newRow("entering again from the page")
        << QStringList{"Btn_init", "Btn_init"} << QByteArrayList{enter, enter} << int(Dialog::PageInfo);
    QTest::newRow("between other pages") << QStringList{"BtnHighLow", "BtnSpeed", "SpeedSetCancel"}
                                         << QByteArrayList() << int(Dialog::PageMain);
}

void TestAxis::leaving()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArrayList, commands);
    QFETCH(int, page);

    QVERIFY(mConsole->openAndSettle());
    const qsizetype before = mConsole->sensor.lineIndex();
    for (const QString &button : clicks)
        mConsole->click(qPrintable(button));

    QCOMPARE(this->page(), page);
    QCOMPARE(mConsole->commandsSince(before), commands);
}

// The command buttons are enabled at start-up, before any open.
void TestAxis::closedPortChangesThePageWithoutWriting()
{
    mConsole->click("Btn_init");
    QCOMPARE(page(), int(Dialog::PageInfo));
    QCOMPARE(mConsole->text("InfoLable"), QStringLiteral("光轴位置："));
    QVERIFY(!registerButtonShown());
    mConsole->click("BtnASCancel_2");
    QCOMPARE(page(), int(Dialog::PageMain));

    QTest::qWait(50);
    QVERIFY(mConsole->sensor.received().isEmpty());
}

OLV_PORT_TEST_MAIN(TestAxis)

#include "tst_axis.moc"
