#pragma once

#include "console/dialog.h"
#include "tests/console/findwidget.h"
#include "link/catalogue.h"
#include "tests/support/simulated_sensor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

// A record in a column of a test table.
Q_DECLARE_METATYPE(olv::SensorPara)

// The simulated sensor's factory record with some fields changed.
inline olv::SensorPara recordWith(const std::function<void(olv::SensorPara &)> &change)
{
    olv::SensorPara record = olv::test::SimulatedSensor::factoryRecord();
    change(record);
    return record;
}

// The console's main window talking to a simulated sensor that the system's
// port list shows. For tests whose main is OLV_PORT_TEST_MAIN.
struct ConsoleFixture
{
    // The sensor first: the window lists the ports while it is built, and
    // its port must go before the sensor's line.
    olv::test::SimulatedSensor sensor;
    std::unique_ptr<Dialog> window;

    // Plugs the sensor in and builds the window. Returns an error text, or
    // an empty one.
    QString start()
    {
        if (!sensor.plugIn())
            return sensor.errorString();
        window = std::make_unique<Dialog>();
        window->show();
        return {};
    }

    // Plugs in a sensor that reports this record, builds the window and
    // opens the port until the sensor's first answers are in. False, with
    // the reason in the test's log, when any of it fails.
    bool startSettled(const olv::SensorPara &record)
    {
        sensor.setRecord(record);
        const QString error = start();
        if (!error.isEmpty())
            qWarning() << error;
        return error.isEmpty() && openAndSettle();
    }

    template<typename T = QWidget>
    T *find(const char *name) const { return ::find<T>(*window, name); }

    void click(const char *button) const { find<QAbstractButton>(button)->click(); }

    QString text(const char *widget) const { return ::text(*window, widget); }

    // Picks the sensor's port and the baud rate, and presses the open button.
    // True when the window then shows the port open.
    bool open(const QString &baud = QStringLiteral("115200"))
    {
        auto *ports = find<QComboBox>("CbSerialPort");
        ports->setCurrentIndex(ports->findText(sensor.portPath()));
        auto *rates = find<QComboBox>("CbBaudrate");
        rates->setCurrentIndex(rates->findText(baud));
        click("ButOpen");
        // In the language the window shows.
        return text("ButOpen") == QCoreApplication::translate("Dialog", "断开");
    }

    // Opens, and waits until the sensor's answers to the opening requests
    // are in: the parameters, then the software information.
    bool openAndSettle(const QString &baud = QStringLiteral("115200"))
    {
        return open(baud) && QTest::qWaitFor([this] { return text("labelVersion").contains(u'/'); });
    }

    // The sensor sends this parameter record; true once the console has
    // acknowledged it, which it does after showing it.
    bool showRecord(const olv::SensorPara &record)
    {
        sensor.send(olv::ParaRsp, record.toBytes(), true);
        return acknowledged(sensor.sent().last().seq);
    }

    // True once the console has acknowledged the sensor's frame with this seq.
    bool acknowledged(quint16 seq) const
    {
        return QTest::qWaitFor([&] {
            const QList<olv::test::LineFrame> acks = sensor.received(olv::HostAck);
            return std::any_of(acks.cbegin(), acks.cend(), [seq](const auto &ack) { return ack.seq == seq; });
        });
    }

    // The commands the console has written since the sensor's index-th
    // frame, each as its payload (code and arguments) and once however often
    // it was re-sent; the value polling and the acknowledgements of the
    // sensor's frames are left out. Complete, for the
    // console writes a peak/valley reset after them and the line keeps order.
    QList<QByteArray> commandsSince(qsizetype index)
    {
        constexpr quint8 marker = olv::MaxminReset;
        const qsizetype markers = sensor.received(marker).size();
        click("BtnMaxminReset");
        if (!QTest::qWaitFor([&] { return sensor.received(marker).size() > markers; }))
            qFatal("the console wrote nothing after its commands");
        QList<QByteArray> commands;
        QList<quint16> seqs;
        for (const olv::test::LineFrame &f : sensor.received().sliced(qMin(index, sensor.received().size()))) {
            if (f.code == olv::ValueReq || f.code == olv::HostAck || f.code == marker || seqs.contains(f.seq))
                continue;
            seqs.append(f.seq);
            commands.append(char(f.code) + f.arguments());
        }
        return commands;
    }

    // Frames the sensor received with this code from the index-th frame on.
    QList<olv::test::LineFrame> receivedSince(qsizetype index, quint8 code) const
    {
        QList<olv::test::LineFrame> frames;
        for (const olv::test::LineFrame &f : sensor.received().sliced(qMin(index, sensor.received().size())))
            if (f.code == code)
                frames.append(f);
        return frames;
    }
};
