#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "tests/support/port_test_main.h"

#include <QDir>

using namespace olv;

// Debug mode, switched on by config.ini beside the program, keeps every
// chunk the port delivers in value.txt there. This test has a folder of its
// own, so that its config.ini reaches no other test.
class TestDebugMode : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void receivedBytesAreKept_data();
    void receivedBytesAreKept();
};

static QString besideTheProgram(const char *name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name));
}

void TestDebugMode::cleanup()
{
    QFile::remove(besideTheProgram("config.ini"));
    QFile::remove(besideTheProgram("value.txt"));
}

void TestDebugMode::receivedBytesAreKept_data()
{
    QTest::addColumn<QByteArray>("config"); // empty: no file
    QTest::newRow("debug mode") << QByteArray("mode:debug\n");
    QTest::newRow("no config.ini") << QByteArray();
}

void TestDebugMode::receivedBytesAreKept()
{
    QFETCH(QByteArray, config);
    if (!config.isEmpty()) {
        QFile file(besideTheProgram("config.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
    }

    ConsoleFixture console;
    const QString error = console.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(console.openAndSettle());
    QTest::qWait(100);

    QFile kept(besideTheProgram("value.txt"));
    if (config.isEmpty()) {
        QVERIFY(!kept.exists());
        return;
    }
    QVERIFY(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    QByteArray received;
    for (const QByteArray &line : kept.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        QVERIFY2(line.startsWith("serial port data:"), line.constData());
        received += line.mid(int(qstrlen("serial port data:")));
    }
    // Lower-case hex without separators, chunk by chunk as they came.
    QVERIFY(received.contains(console.sensor.sent(ParaRsp).first().bytes.toHex()));
    QVERIFY(received.contains(console.sensor.sent(SwInfoRsp).first().bytes.toHex()));
}

OLV_PORT_TEST_MAIN(TestDebugMode)

#include "tst_debugmode.moc"
