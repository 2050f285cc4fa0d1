#include "tests/console/consolefixture.h"
#include "tests/console/editors.h"
#include "tests/console/readable.h"
#include "tests/support/port_test_main.h"

#include <QTabWidget>

using namespace olv;

// The language switch around a connection: it waits for the port to close,
// and the sensor's next record brings the overview back in the new language.
class TestLanguageSensor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void overviewWaitsForTheNextRecord();
    void everyTextReadableAtTheBuiltSize_data();
    void everyTextReadableAtTheBuiltSize();

private:
    QTemporaryDir mSettingsDir;
    std::unique_ptr<ConsoleFixture> mConsole;
};

// The record with the longest texts the overview shows.
static SensorPara longTexts()
{
    return recordWith([](SensorPara &p) {
        p.detectMode = 3;                     // inside diameter/gap detection
        p.preValue = -1.5f;                   // the zero button offers to cancel zeroing
        p.epsSkipDirect = 2, p.epsHold = 1;   // rise and drop; output held
        p.spotStart = 1000, p.spotEnd = 2400; // a narrow spot, with its note
        p.high = -10.5f, p.low = -10.5f;      // the longest numbers
    });
}

void TestLanguageSensor::initTestCase()
{
    QVERIFY(mSettingsDir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsDir.path());
}

void TestLanguageSensor::init()
{
    mConsole = std::make_unique<ConsoleFixture>();
    mConsole->sensor.setRecord(longTexts());
    const QString error = mConsole->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestLanguageSensor::cleanup()
{
    mConsole.reset();
}

void TestLanguageSensor::overviewWaitsForTheNextRecord()
{
    ConsoleFixture &c = *mConsole;
    QVERIFY(c.openAndSettle());
    QVERIFY(!c.find("pushButton_language")->isEnabled());
    c.click("pushButton_language");
    QCOMPARE(c.text("pushButton_language"), QStringLiteral("ENGLISH"));

    c.click("ButOpen");
    QVERIFY(c.find("pushButton_language")->isEnabled());
    c.click("pushButton_language");

    // The form's own texts stand until the sensor reports again; the
    // version loses the sensor's software.
    const QString placeholders = differences(
        c.window.get(), {{"DetModeValue", "Auto Edge Mode"},
                         {"BtnCancelSetZero", "Zeroing"},
                         {"lableEPSDirect", "rise"},
                         {"PreValue", "1.000mm"},
                         {"labelLightRangeInfo", "【Spot Effective Area：0-----2496】"},
                         {"labelVersion", "version: OLV V1.1.4"}});
    QVERIFY2(placeholders.isEmpty(), qPrintable(placeholders));

    QVERIFY(c.openAndSettle());
    QVERIFY(!c.find("pushButton_language")->isEnabled());
    const QString values = differences(
        c.window.get(), {{"DetModeValue", "Inside diameter/gap detection"},
                         {"BtnCancelSetZero", "Cancel Zeroing"},
                         {"lableEPSDirect", "Rise and drop"},
                         {"lableEPSHolde", "Launch"},
                         {"PreValue", "-1.500"},
                         {"labelLightRangeInfo",
                          "【Spot effective area：1048-----2448=1400, ※ Range less than 12.000 mm】"}});
    QVERIFY2(values.isEmpty(), qPrintable(values));
}

void TestLanguageSensor::everyTextReadableAtTheBuiltSize_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("Chinese") << 0;
    QTest::newRow("English") << 1;
    // The label-filter direction then reads "Raising and dropping".
    QTest::newRow("Chinese after English") << 2;
}

// Every page, first with the form's texts that the switch puts back, then
// with the sensor's longest texts on the overview; every selector with all
// its items, and the teach page in both of its forms.
void TestLanguageSensor::everyTextReadableAtTheBuiltSize()
{
    QFETCH(int, clicks);
    ConsoleFixture &c = *mConsole;
    auto *pages = c.find<QTabWidget>("tabWidget");
    const auto layOut = [] {
        for (int pass = 0; pass < 3; ++pass) // nested layouts settle one level a pass
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    };
    QStringList unreadable;
    const auto lookAtEveryPage = [&](const QString &when) {
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            layOut();
            for (const QString &text : unreadableTexts(*c.window))
                unreadable << QStringLiteral("%1, page %2: %3").arg(when).arg(page).arg(text);
        }
        c.click("BtnTeach");
        setEditors(c.window.get(), {{"comboBoxTeachTypes", 1}});
        layOut();
        for (const QString &text : unreadableTexts(*c.window))
            unreadable << QStringLiteral("%1, teach prompt: %2").arg(when, text);
        setEditors(c.window.get(), {{"comboBoxTeachTypes", 0}});
    };

    // The selectors size themselves to their items when first shown: an
    // operator may have seen every page before switching.
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        layOut();
    }
    for (int i = 0; i < clicks; ++i)
        c.click("pushButton_language");
    QCOMPARE(c.window->size(), QSize(1013, 761));
    lookAtEveryPage(QStringLiteral("form's texts"));
    QVERIFY(c.openAndSettle());
    lookAtEveryPage(QStringLiteral("sensor's record"));
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

OLV_PORT_TEST_MAIN(TestLanguageSensor)

#include "tst_languagesensor.moc"
