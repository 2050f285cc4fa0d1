#pragma once

#include "console/dialog.h"
#include "tests/console/findwidget.h"
#include "link/catalogue.h"
#include "tests/support/simulated_sensor.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSet>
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

    // Opens, and waits until the opening is over: every answer to it has
    // reached the console, and the console asks nothing more of it.
    // - The software information: shown, and acknowledged once shown.
    // - The parameters: asked again on every period tick until a record
    //   comes, so a record can answer a second request after the first.
    //   The console acknowledges each record it takes in, and asks no more
    //   once it has one; the line keeps order, so a request written before
    //   that acknowledgement reached the sensor ahead of it, and its record
    //   was sent then. Once every record sent since the opening is
    //   acknowledged, none can follow. A sensor that leaves parameter
    //   requests unanswered for good (ignoresForGood) sends none.
    // - The calibration frame's acknowledgement, sent after the software
    //   information, and those of re-sends: caughtUp twice. Once the first
    //   is in, the console has every acknowledgement and re-sends nothing
    //   more; the second follows the answers to what it re-sent before.
    // What the console wrote meanwhile is then in the sensor's log.
    bool openAndSettle(const QString &baud = QStringLiteral("115200"))
    {
        const qsizetype sentBefore = sensor.sent().size();
        if (!open(baud))
            return false;
        const auto sentSinceOpening = [&](quint8 code) {
            QList<olv::test::LineFrame> frames = sensor.sent().sliced(sentBefore);
            frames.removeIf([code](const olv::test::LineFrame &f) { return f.code != code; });
            return frames;
        };
        const bool swInfoShown = QTest::qWaitFor([&] { return !sentSinceOpening(olv::SwInfoRsp).isEmpty(); })
            && acknowledged(sentSinceOpening(olv::SwInfoRsp).first().seq) && text("labelVersion").contains(u'/');
        const bool parametersIn = swInfoShown && QTest::qWaitFor([&] {
            const QList<olv::test::LineFrame> records = sentSinceOpening(olv::ParaRsp);
            if (records.isEmpty())
                return sensor.ignoresForGood(olv::ParaReq);
            return std::all_of(records.cbegin(), records.cend(),
                               [this](const olv::test::LineFrame &f) { return acknowledgedAt(f.seq) >= 0; });
        });
        return parametersIn && caughtUp() >= 0 && caughtUp() >= 0;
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
        return QTest::qWaitFor([&] { return acknowledgedAt(seq) >= 0; });
    }

    // The index in the sensor's log just after the console's acknowledgement
    // of the sensor's frame with this seq, or -1. The console acknowledges a
    // frame once it has taken it in, and the line keeps order: what it wrote
    // before is ahead of the index.
    qsizetype acknowledgedAt(quint16 seq) const
    {
        const QList<olv::test::LineFrame> &log = sensor.received();
        const auto ack = std::find_if(log.cbegin(), log.cend(), [seq](const olv::test::LineFrame &f) {
            return f.code == olv::HostAck && f.seq == seq;
        });
        return ack == log.cend() ? -1 : ack - log.cbegin() + 1;
    }

    // Sends the console a frame that it acknowledges, the software
    // information it shows already, and returns acknowledgedAt of it once
    // the acknowledgement is in: the console has then taken in everything the
    // sensor sent before, and whatever it wrote until then (a re-send that an
    // acknowledgement came too late to stop, among them) is ahead of the
    // index. -1 when no acknowledgement comes.
    qsizetype caughtUp()
    {
        sensor.send(olv::SwInfoRsp, sensor.swInfo() + '\0', true);
        const quint16 seq = sensor.sent().last().seq;
        return acknowledged(seq) ? acknowledgedAt(seq) : -1;
    }

    // Waits until the sensor has acknowledged the latest tracked command with
    // this code, and then for caughtUp(): from the index it returns the
    // console must not write that command again. -1 when either never comes.
    qsizetype acknowledgedCommand(quint8 code)
    {
        const bool acknowledgedBySensor = QTest::qWaitFor([&] {
            const QList<olv::test::LineFrame> copies = sensor.received(code);
            return !copies.isEmpty() && sensor.hasAcknowledged(copies.last().seq);
        });
        return acknowledgedBySensor ? caughtUp() : -1;
    }

    // Every frame with this code from the sensor's index-th frame on,
    // re-sends included.
    QList<olv::test::LineFrame> everyFrameSince(qsizetype index, quint8 code) const
    {
        const QList<olv::test::LineFrame> &log = sensor.received();
        QList<olv::test::LineFrame> frames;
        std::copy_if(log.cbegin() + qBound(qsizetype(0), index, log.size()), log.cend(), std::back_inserter(frames),
                     [code](const olv::test::LineFrame &f) { return f.code == code; });
        return frames;
    }

    // The frames the console wrote from the sensor's index-th frame on, each
    // once. The console writes a tracked command again, unchanged, on every
    // period tick until the sensor's acknowledgement reaches it, and on a busy
    // machine that can be after the index: a frame that repeats one already
    // on the line, before the index or after it, is such a re-send and not
    // counted. Every frame written anew carries a new seq, and counts.
    QList<olv::test::LineFrame> framesSince(qsizetype index) const
    {
        const QList<olv::test::LineFrame> &log = sensor.received();
        index = qBound(qsizetype(0), index, log.size());
        QSet<QByteArray> onTheLine;
        for (const olv::test::LineFrame &f : log.first(index))
            onTheLine.insert(f.bytes);
        QList<olv::test::LineFrame> frames;
        for (const olv::test::LineFrame &f : log.sliced(index)) {
            const qsizetype known = onTheLine.size();
            onTheLine.insert(f.bytes);
            if (onTheLine.size() > known)
                frames.append(f);
        }
        return frames;
    }

    // The commands the console has written since the sensor's index-th
    // frame (framesSince), each as its payload (code and arguments); the
    // value polling and the acknowledgements of the sensor's frames are left
    // out. Complete, for the console writes a peak/valley reset after them
    // and the line keeps order.
    QList<QByteArray> commandsSince(qsizetype index)
    {
        // A late re-send of an earlier marker is no sign of this one.
        constexpr quint8 marker = olv::MaxminReset;
        const qsizetype beforeMarker = sensor.lineIndex();
        click("BtnMaxminReset");
        if (!QTest::qWaitFor([&] { return !receivedSince(beforeMarker, marker).isEmpty(); }))
            qFatal("the console wrote nothing after its commands");
        QList<QByteArray> commands;
        for (const olv::test::LineFrame &f : framesSince(index)) {
            if (f.code != olv::ValueReq && f.code != olv::HostAck && f.code != marker)
                commands.append(char(f.code) + f.arguments());
        }
        return commands;
    }

    // The openings of the port from the sensor's index-th frame on, each as
    // its parameter request. An opening writes ParaReq, SwInfoReq and
    // AxisCalibMode in one go, with consecutive seqs; a parameter request
    // asked again on a period tick, while the answer was still on its way,
    // comes alone.
    QList<olv::test::LineFrame> openingsSince(qsizetype index) const
    {
        const QList<olv::test::LineFrame> &log = sensor.received();
        QList<olv::test::LineFrame> openings;
        for (qsizetype i = qMax(index, qsizetype(0)); i + 1 < log.size(); ++i) {
            if (log[i].code == olv::ParaReq && log[i + 1].code == olv::SwInfoReq
                && log[i + 1].seq == quint16(log[i].seq + 1))
                openings.append(log[i]);
        }
        return openings;
    }

    // The frames with this code from the sensor's index-th frame on
    // (framesSince: each once, without re-sends of earlier frames).
    QList<olv::test::LineFrame> receivedSince(qsizetype index, quint8 code) const
    {
        QList<olv::test::LineFrame> frames = framesSince(index);
        frames.removeIf([code](const olv::test::LineFrame &f) { return f.code != code; });
        return frames;
    }
};
