/*
 * Checks that the port list the tests see holds only simulated sensors that are plugged in. Each
 * SimulatedSensor's plugIn adds its port path to what QSerialPortInfo enumerates, and
 * removeFakePort or vanish takes it out again. A port opened by the listed name reaches that
 * sensor. The first test checks privatePortListReady before anything else, because every other
 * check assumes the machine's real ports are hidden.
 */
#include "link/catalogue.h"
#include "link/frame.h"
#include "tests/support/fake_port_list.h"
#include "tests/support/port_test_main.h"
#include "tests/support/simulated_sensor.h"

#include <QSerialPort>
#include <QSerialPortInfo>

using olv::test::SimulatedSensor;

// The names are sorted so that comparisons do not depend on the order in which the enumeration
// returns ports.
static QStringList listedPorts()
{
    QStringList names;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        names.append(port.portName());
    names.sort();
    return names;
}

class TestFakePortList : public QObject
{
    Q_OBJECT

private slots:
    void listsPluggedPortsUnderTheirPath();
    void theListedNameOpensThePort();
};

void TestFakePortList::listsPluggedPortsUnderTheirPath()
{
    QVERIFY(olv::test::privatePortListReady());
    QCOMPARE(listedPorts(), QStringList()); // the machine's own ports are out of sight

    SimulatedSensor first;
    SimulatedSensor second;
    QVERIFY2(first.plugIn(), qPrintable(first.errorString()));
    QVERIFY2(second.plugIn(), qPrintable(second.errorString()));
    // This list is sorted the same way as listedPorts, so it matches whichever sensor was plugged
    // in first.
    QStringList both{first.portPath(), second.portPath()};
    both.sort();
    QCOMPARE(listedPorts(), both);

    // Both the port name and the system location are the full path, which is why the path itself
    // works as a port name.
    const QSerialPortInfo info(first.portPath());
    QCOMPARE(info.portName(), first.portPath());
    QCOMPARE(info.systemLocation(), first.portPath());
    QCOMPARE(info.description(), QStringLiteral("USB Serial"));
    QCOMPARE(info.manufacturer(), QStringLiteral("Simulated sensor"));
    QVERIFY(!info.serialNumber().isEmpty());
    QVERIFY(info.hasVendorIdentifier() && info.hasProductIdentifier());
    QCOMPARE(info.vendorIdentifier(), 0x1a86);
    QCOMPARE(info.productIdentifier(), 0x7523);

    // Removing one entry leaves the other sensor listed. vanish then empties the list.
    olv::test::removeFakePort(first.portPath());
    QCOMPARE(listedPorts(), QStringList{second.portPath()});
    second.vanish();
    QCOMPARE(listedPorts(), QStringList());
}

// The console opens the port by the name the list gives.
void TestFakePortList::theListedNameOpensThePort()
{
    SimulatedSensor sensor;
    QVERIFY2(sensor.plugIn(), qPrintable(sensor.errorString()));
    // There is exactly one listed port here, so first() below is this sensor's port.
    QCOMPARE(listedPorts().size(), 1);

    QSerialPort port;
    port.setPortName(listedPorts().first());
    port.setBaudRate(115200);
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    port.write(olv::frame::build(1, olv::payload::bare(olv::ParaReq), true));
    // QTRY_COMPARE runs the event loop until the sensor has logged the ParaReq, or the test times
    // out.
    QTRY_COMPARE(sensor.received(olv::ParaReq).size(), 1);
}

OLV_PORT_TEST_MAIN(TestFakePortList)

#include "tst_fake_port_list.moc"
