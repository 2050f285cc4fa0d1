#include "link/catalogue.h"
#include "tests/console/consolefixture.h"
#include "tests/support/port_test_main.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextEdit>

using namespace olv;

// Debug mode, switched on by config.ini beside the program, keeps every
// chunk the port delivers, and every value the window shows, in value.txt
// there. This test has a folder of its own, so that its config.ini reaches
// no other test.
class TestDebugMode : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void receivedBytesAndShownValuesAreKept_data();
    void receivedBytesAndShownValuesAreKept();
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

void TestDebugMode::receivedBytesAndShownValuesAreKept_data()
{
    QTest::addColumn<QByteArray>("config"); // empty: no file
    QTest::newRow("debug mode") << QByteArray("mode:debug\n");
    QTest::newRow("no config.ini") << QByteArray();
}

void TestDebugMode::receivedBytesAndShownValuesAreKept()
{
    QFETCH(QByteArray, config);
    if (!config.isEmpty()) {
        QFile file(besideTheProgram("config.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config);
    }

    ConsoleFixture console;
    console.sensor.setValue(1.5f, 5);
    const QString error = console.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(console.openAndSettle());
    auto *log = console.find<QTextEdit>("TdRec");
    QTRY_VERIFY(log->document()->blockCount() > 3);

    QFile kept(besideTheProgram("value.txt"));
    if (config.isEmpty()) {
        QVERIFY(!kept.exists());
        return;
    }
    QVERIFY(kept.open(QIODevice::ReadOnly | QIODevice::Text));
    // Read together with the log box, before another value can come.
    const QByteArray file = kept.readAll();
    const QStringList logLines = log->toPlainText().split(u'\n', Qt::SkipEmptyParts);

    QByteArray received;
    QStringList shown;
    // A shown value: the log box's line with one more blank after the time.
    static const QRegularExpression valueLine(QStringLiteral(R"(^(\d{4}\.\d\d\.\d\d \d\d:\d\d:\d\d\.\d{3} ) (1\.5000)$)"));
    for (const QByteArray &line : file.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith("serial port data:")) {
            received += line.mid(int(qstrlen("serial port data:")));
            continue;
        }
        const QRegularExpressionMatch match = valueLine.match(QString::fromUtf8(line));
        QVERIFY2(match.hasMatch(), line.constData());
        shown << match.captured(1) + match.captured(2);
    }
    QCOMPARE(shown, logLines);
    // Lower-case hex without separators, chunk by chunk as they came.
    QVERIFY(received.contains(console.sensor.sent(ParaRsp).first().bytes.toHex()));
    QVERIFY(received.contains(console.sensor.sent(SwInfoRsp).first().bytes.toHex()));
    QVERIFY(received.contains(console.sensor.sent(ValueRsp).first().bytes.toHex()));
}

OLV_PORT_TEST_MAIN(TestDebugMode)

#include "tst_debugmode.moc"
