#include "link/catalogue.h"
#include "tests/console/boxanswerer.h"
#include "tests/console/consolefixture.h"
#include "tests/support/fake_port_list.h"
#include "tests/support/port_test_main.h"

#include <QComboBox>
#include <QRegularExpression>

using namespace olv;

// A port that goes away while it is open: one box, then the port closed and
// the list refreshed, however the loss shows itself and however long the
// operator takes to read the box.
class TestPortLoss : public QObject
{
    Q_OBJECT

private slots:
    void oneLossOneBox_data();
    void oneLossOneBox();
};

enum class Loss { PulledOut, Unlisted, LineDead };

void TestPortLoss::oneLossOneBox_data()
{
    QTest::addColumn<Loss>("loss");
    QTest::addColumn<bool>("listedAfter");
    QTest::newRow("adapter pulled out: line dead and gone from the list") << Loss::PulledOut << false;
    QTest::newRow("gone from the list, line alive (found by the period tick)") << Loss::Unlisted << false;
    QTest::newRow("line dead, still listed (found by the read error)") << Loss::LineDead << true;
}

void TestPortLoss::oneLossOneBox()
{
    QFETCH(Loss, loss);
    QFETCH(bool, listedAfter);

    // Whatever asks to send while the box is open finds the port let go.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("device not open")));
    ConsoleFixture console;
    const QString error = console.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(console.open());
    QTRY_VERIFY(!console.sensor.received(ValueReq).isEmpty());

    // The operator takes a second to read the box: five period ticks.
    BoxAnswerer answerer(1000);
    qsizetype writtenWhenShown = -1;
    answerer.onShown = [&](const BoxAnswerer::Box &) {
        writtenWhenShown = console.sensor.lineIndex();
        console.click("BtnMaxminGet"); // a tracked command, as a nested dialog's slot may send
    };
    const QString port = console.sensor.portPath();
    switch (loss) {
    case Loss::PulledOut:
        console.sensor.vanish();
        break;
    case Loss::Unlisted:
        test::removeFakePort(port);
        break;
    case Loss::LineDead:
        console.sensor.cutLine();
        break;
    }

    QTRY_COMPARE(console.text("ButOpen"), QStringLiteral("打开"));
    QTest::qWait(600); // three more ticks' time, had a timer been left running
    QCOMPARE(answerer.boxes().size(), 1);
    const BoxAnswerer::Box &box = answerer.boxes().first();
    QCOMPARE(box.title, QStringLiteral("错误提示"));
    QCOMPARE(box.text, QStringLiteral("串口出现异常，将影响正常检测工作，请检查！！！"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.hasParent);
    // While the box is open the console leaves the port alone and idles: a
    // dead line must not keep it reading errors in a loop.
    QCOMPARE(console.sensor.lineIndex(), writtenWhenShown);
    QVERIFY2(box.open.idle(), qPrintable(box.open.describe()));

    QVERIFY(console.find("CbSerialPort")->isEnabled());
    QCOMPARE(console.find<QComboBox>("CbSerialPort")->findText(port) >= 0, listedAfter);
}

OLV_PORT_TEST_MAIN(TestPortLoss)

#include "tst_portloss.moc"
