/*
 * Tests SimulatedSensor from the host's side of the line. A Host writes requests on a plain
 * QSerialPort. The sensor logs each request as a LineFrame in received(), or in bareSequences()
 * for a bare sequence, answers while it reads, and logs its own frames in sent(). The Host keeps
 * every chunk it reads, so tests can compare both the exact bytes and how they were split. init
 * gives each test a fresh sensor and an open Host on its port, and cleanup destroys the Host
 * first. Tests that must not wait for the event loop call flush and then lineIndex, which makes
 * the sensor take in what is already on the line.
 */
#include "link/catalogue.h"
#include "link/frame.h"
#include "tests/support/fake_port_list.h"
#include "tests/support/hex.h"
#include "tests/support/port_test_main.h"
#include "tests/support/simulated_sensor.h"

#include <QSerialPort>
#include <QSerialPortInfo>

#include <memory>

using namespace olv;
using olv::test::LineFrame;
using olv::test::SimulatedSensor;

namespace olv {
// Failing comparisons of records print their bytes.
char *toString(const SensorPara &record)
{
    // QTest frees the string it gets from toString with delete[], so the spaced bytes are
    // duplicated with qstrdup rather than returned from a temporary.
    return qstrdup(spaced(record.toBytes()).constData());
}
} // namespace olv

// The console's end of the line: a plain QSerialPort on the sensor's port
// that keeps every chunk it reads.
struct Host
{
    // The default baud rate of 115200 is the one the console uses. lineBaudRate changes it on the
    // open port later.
    explicit Host(const QString &portPath, qint32 baud = 115200)
    {
        port.setPortName(portPath);
        port.setBaudRate(baud);
        // The port is the context object, so the connection ends with the port. Each readyRead
        // chunk is kept separately, which lets tests count reads, not just bytes.
        QObject::connect(&port, &QSerialPort::readyRead, &port, [this] { chunks.append(port.readAll()); });
    }

    // Joining with no separator yields everything read, in order.
    QByteArray bytes() const { return chunks.join(); }

    QSerialPort port;
    QList<QByteArray> chunks;
};

// A host frame in Checksum16 mode, as the console sends it.
static QByteArray frame16(quint16 seq, const QByteArray &payload)
{
    // Passing true selects Checksum16 mode. Passing false, as logsBothDirections does, builds an
    // 8-bit frame.
    return frame::build(seq, payload, true);
}

class TestSimulatedSensor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answers_data();
    void answers();
    void findsFramesInTheByteStream_data();
    void findsFramesInTheByteStream();
    void logsBothDirections();
    void lineIndexTakesInWhatIsOnTheWay();
    void settingsChangeTheNextParaRsp_data();
    void settingsChangeTheNextParaRsp();
    void resentFramesAreAcknowledgedAgain();
    void lineBaudRate_data();
    void lineBaudRate();

    void dropAcknowledgements_data();
    void dropAcknowledgements();
    void acknowledgeOnlyResends();
    void ignoreRequests();
    void answerByteByByte();
    void splitAFrameAcrossWrites();
    void noiseBetweenFrames();
    void rawDataAnswersInChunksReadOneByOne();
    void vanish();
    void cutLine();

private:
    QByteArray answersTo(const QByteArray &request);

    // Both objects are held by unique_ptr so that init can build new ones for every test function
    // and cleanup can destroy them in a chosen order.
    std::unique_ptr<SimulatedSensor> mSensor;
    std::unique_ptr<Host> mHost;
};

void TestSimulatedSensor::init()
{
    mSensor = std::make_unique<SimulatedSensor>();
    // A sensor that failed to open makes init fail with its own error text, before the Host tries
    // a port that does not exist.
    QVERIFY2(mSensor->isOpen(), qPrintable(mSensor->errorString()));
    mHost = std::make_unique<Host>(mSensor->portPath());
    QVERIFY2(mHost->port.open(QIODevice::ReadWrite), qPrintable(mHost->port.errorString()));
}

void TestSimulatedSensor::cleanup()
{
    // The Host goes first, so its port is closed before the sensor's end of the line disappears.
    mHost.reset();
    mSensor.reset();
}

// Writes one request and returns the codes of the frames the sensor sent in
// answer. The sensor answers while it handles the request, so its log is
// complete once the request shows up in it.
QByteArray TestSimulatedSensor::answersTo(const QByteArray &request)
{
    // The logs are measured before the write, so only frames that arrive after this request are
    // counted and sliced.
    const qsizetype receivedBefore = mSensor->received().size();
    const qsizetype sentBefore = mSensor->sent().size();
    mHost->port.write(request);
    // On timeout this returns a text that no expected code string matches, so the caller's
    // QCOMPARE fails and shows it.
    if (!QTest::qWaitFor([&] { return mSensor->received().size() > receivedBefore; }))
        return "no request";
    QByteArray codes;
    // Each answer frame adds its code as one byte. For example, an AckRsp followed by a SwInfoRsp
    // gives FD 15.
    for (const LineFrame &f : mSensor->sent().sliced(sentBefore))
        codes.append(char(f.code));
    return codes;
}

void TestSimulatedSensor::answers_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("logged"); // frames and bare sequences the sensor recognised

    // The factory record; the sensor's own frames count from 80 00.
    const char *record = "00 32 0A 00 00 01 02 00 40 00 78 00 08 07 00 00 00 00 A0 40 00 00 A0 C0 00 00 00 00 "
                         "CD CC CC 3D 00 00 00 00 00 00 00 00 01 14 03 00 00 00 00 00 00 00 00 3F";
    // Each answer is a header, the factory record, and the check bytes. Rows for 8-bit mode end in
    // one check byte and rows for Checksum16 mode end in two.
    QTest::newRow("8-bit ParaReq") << hex("AA 00 01 06 02 4C")
                                   << hex("AA 80 00 3A 01") + hex(record) + hex("5B") << 1;
    QTest::newRow("Checksum16 ParaReq, answered by the unsigned rule")
        << hex("AA 00 01 07 02 00 4B") << hex("AA 80 00 3B 01") + hex(record) + hex("F8 5A") << 1;
    QTest::newRow("8-bit ValueReq") << hex("AA 00 02 06 0D 40") << hex("AA 80 00 0E 0E 01 00 00 00 19 04 9E 3F BE") << 1;
    QTest::newRow("Checksum16 ValueReq") << hex("AA 00 02 07 0D 00 3F")
                                         << hex("AA 80 00 0F 0E 01 00 00 00 19 04 9E 3F FD BD") << 1;
    QTest::newRow("8-bit SwInfoReq: AckRsp, then the text")
        << hex("AA 00 03 06 14 38") << hex("AA 00 03 06 FD 4F  AA 80 00 0F 15 53 49 4D 20 32 2E 30 37 00 E1") << 1;
    QTest::newRow("Checksum16 SwInfoReq")
        << hex("AA 00 03 07 14 00 37") << hex("AA 00 03 07 FD FE 4E  AA 80 00 10 15 53 49 4D 20 32 2E 30 37 00 FC E0") << 1;
    QTest::newRow("8-bit MaxminReq") << hex("AA 00 04 06 18 33") << hex("AA 80 00 0E 19 00 00 C0 3F 00 00 80 BE 71") << 1;
    QTest::newRow("Checksum16 MaxminReq") << hex("AA 00 04 07 18 00 32")
                                          << hex("AA 80 00 0F 19 00 00 C0 3F 00 00 80 BE FC 70") << 1;
    QTest::newRow("8-bit SpeedSet: AckRsp with its seq") << hex("AA 01 05 08 04 01 2C 16") << hex("AA 01 05 06 FD 4C") << 1;
    QTest::newRow("Checksum16 SpeedSet") << hex("AA 01 05 09 04 01 2C 00 15") << hex("AA 01 05 07 FD FE 4B") << 1;
    QTest::newRow("8-bit HostAck: nothing") << hex("AA 80 00 06 FE D1") << QByteArray() << 1;
    QTest::newRow("Checksum16 HostAck: nothing") << hex("AA 80 00 07 FE 00 D0") << QByteArray() << 1;
    // RawDataReq is a bare sequence, so it counts towards bareSequences() and not towards
    // received().
    QTest::newRow("RawDataReq: recorded, not answered") << RawDataReq << QByteArray() << 1;
    // logged is 0 here: the sensor records this input neither as a frame nor as a bare sequence,
    // and sends nothing back.
    QTest::newRow("Checksum16 frame by the unsigned rule: ignored") << hex("AA 00 01 07 02 FF 4B") << QByteArray() << 0;
}

void TestSimulatedSensor::answers()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(int, logged);

    // On the line and read by the sensor, which answers as it reads.
    mHost->port.write(request);
    QVERIFY(mHost->port.flush());
    // lineIndex makes the sensor read the flushed request now, so the count below is already final
    // before any event loop runs.
    mSensor->lineIndex();
    QCOMPARE(mSensor->received().size() + mSensor->bareSequences().size(), logged);
    // The host reads the answer only through readyRead, which needs the event loop that
    // QTRY_COMPARE spins.
    QTRY_COMPARE(spaced(mHost->bytes()), spaced(answer));
    // The 20 ms wait gives any extra frame time to arrive, so a comparison that still matches
    // afterwards shows that nothing followed the answer.
    QTest::qWait(20); // and nothing after it
    QCOMPARE(spaced(mHost->bytes()), spaced(answer));
    QCOMPARE(mSensor->received().size() + mSensor->bareSequences().size(), logged);
}

void TestSimulatedSensor::findsFramesInTheByteStream_data()
{
    QTest::addColumn<QList<QByteArray>>("writes");
    QTest::addColumn<QByteArray>("codes"); // of the frames the sensor found, in order

    const QByteArray paraReq = frame16(1, hex("02"));
    const QByteArray speedSet = frame16(2, hex("04 01 2C"));
    // The frame is cut after its third byte, so the sensor must keep the partial frame between
    // reads.
    QTest::newRow("a frame in two writes") << QList<QByteArray>{paraReq.first(3), paraReq.sliced(3)} << hex("02");
    QTest::newRow("two frames in one write") << QList<QByteArray>{paraReq + speedSet} << hex("02 04");
    QTest::newRow("noise before a frame") << QList<QByteArray>{hex("00 AA 01 FF") + speedSet} << hex("04");
    // The frame with the bad checksum is dropped, and the good frame in the next write is still
    // found.
    QTest::newRow("a bad checksum, then a good frame")
        << QList<QByteArray>{hex("AA 00 09 07 02 00 00"), paraReq} << hex("02");
    // The FwUpdateReq is split: its first two bytes trail the ParaReq and the rest come before the
    // SpeedSet. Both frames must still be found around it.
    QTest::newRow("a bare sequence between frames")
        << QList<QByteArray>{paraReq + FwUpdateReq.first(2), FwUpdateReq.sliced(2) + speedSet} << hex("02 04");
}

void TestSimulatedSensor::findsFramesInTheByteStream()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QByteArray, codes);

    // Each write goes on the line and is read by the sensor on its own
    // before the next is written, however late the event loop would run.
    for (const QByteArray &bytes : writes) {
        mHost->port.write(bytes);
        QVERIFY(mHost->port.flush());
        // Reading after each write makes every write reach the sensor as a separate read, which is
        // what each row's split is about.
        mSensor->lineIndex();
    }
    QByteArray found;
    for (const LineFrame &f : mSensor->received())
        found.append(char(f.code));
    QCOMPARE(spaced(found), spaced(codes));
}

void TestSimulatedSensor::logsBothDirections()
{
    // This sets what the ValueRsp will carry. Its arguments are checked byte for byte at the end
    // of the test.
    mSensor->setValue(-0.5f, 5);
    const QByteArray speedSet = frame16(0x0005, hex("04 01 2C"));
    mHost->port.write(speedSet);
    // Passing false builds an 8-bit frame, which is logged with checksum16 false.
    mHost->port.write(frame::build(0x0006, hex("0D"), false));
    mHost->port.write(FwUpdateReq);
    // The HostAck is logged as a frame but draws no answer, which is why sent() ends up holding
    // only two frames.
    mHost->port.write(frame::hostAck(0x8000, true));
    // Four writes give three frames, because the FwUpdateReq goes to bareSequences() instead.
    QTRY_COMPARE(mSensor->received().size(), 3);

    const QList<LineFrame> &in = mSensor->received();
    QCOMPARE(spaced(in[0].bytes), spaced(speedSet));
    QCOMPARE(spaced(in[0].arguments()), spaced(hex("01 2C")));
    QCOMPARE(in[0].seq, 0x0005);
    QVERIFY(in[0].checksum16);
    QCOMPARE(in[1].code, ValueReq);
    QCOMPARE(in[1].seq, 0x0006);
    QVERIFY(!in[1].checksum16);
    QCOMPARE(in[2].code, HostAck);
    QCOMPARE(in[2].seq, 0x8000);
    // atMs is stamped on arrival, so later frames never carry earlier times.
    QVERIFY(in[0].atMs <= in[2].atMs);
    QCOMPARE(mSensor->bareSequences(), QList<QByteArray>{FwUpdateReq});

    // Acknowledgements echo the host's seq, the sensor's own frames count on.
    const QList<LineFrame> &out = mSensor->sent();
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0].code, AckRsp);
    QCOMPARE(out[0].seq, 0x0005);
    QVERIFY(out[0].checksum16);
    QCOMPARE(out[1].code, ValueRsp);
    // The AckRsp reuses the host's seq 0x0005, while the ValueRsp starts the sensor's own count at
    // FirstReplySeq.
    QCOMPARE(out[1].seq, SimulatedSensor::FirstReplySeq);
    QVERIFY(!out[1].checksum16);
    QCOMPARE(spaced(out[1].arguments()), spaced(hex("05 00 00 00 00 00 00 BF")));
    // The host receives exactly the two logged frames, in order, with nothing between them.
    QTRY_COMPARE(spaced(mHost->bytes()), spaced(out[0].bytes + out[1].bytes));
}

// Frames written to the port are in the log at once, without waiting for
// the event loop to report them; the sensor answers them then.
void TestSimulatedSensor::lineIndexTakesInWhatIsOnTheWay()
{
    mHost->port.write(frame16(0x0007, hex("13")));
    mHost->port.write(frame16(0x0008, hex("0D")));
    QVERIFY(mHost->port.flush());
    // The bytes are on the line, but the sensor has not read them yet.
    QCOMPARE(mSensor->received().size(), 0);
    // lineIndex returns the size of the received log, which is 2 here. Both frames are answered
    // during this call.
    QCOMPARE(mSensor->lineIndex(), 2);
    QCOMPARE(mSensor->received(FactoryReset).first().seq, 0x0007);
    QCOMPARE(mSensor->sent().size(), 2);

    // A line that is gone has nothing more to give.
    mSensor->vanish();
    // After vanish, lineIndex reads nothing new and still returns 2.
    QCOMPARE(mSensor->lineIndex(), 2);
}

void TestSimulatedSensor::settingsChangeTheNextParaRsp_data()
{
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<SensorPara>("expected");

    // Each row's expected record is a copy of the factory record with only the fields that the
    // setting changes.
    const SensorPara factory = SimulatedSensor::factoryRecord();
    const auto changed = [&factory](auto change) {
        SensorPara p = factory;
        change(p);
        return p;
    };

    QTest::newRow("DetectSet") << QList<QByteArray>{payload::detectSet(4, 1, 2, 3)} << changed([](SensorPara &p) {
        p.detectMode = 4;
        p.detectDirect = 1;
        p.edge1 = 2;
        p.edge2 = 3;
    });
    QTest::newRow("SpeedSet, big-endian") << QList<QByteArray>{payload::speedSet(300)}
                                          << changed([](SensorPara &p) { p.speed = 300; });
    QTest::newRow("SensitiveSet") << QList<QByteArray>{payload::sensitiveSet(55, 12)} << changed([](SensorPara &p) {
        p.judgeLevel = 55;
        p.judgeFilter = 12;
    });
    QTest::newRow("HighLowSet") << QList<QByteArray>{payload::highLowSet(1.5f, -0.25f)} << changed([](SensorPara &p) {
        p.high = 1.5f;
        p.low = -0.25f;
    });
    QTest::newRow("AllowanceSet") << QList<QByteArray>{payload::allowanceSet(0.2f)}
                                  << changed([](SensorPara &p) { p.allowance = 0.2f; });
    QTest::newRow("PrevalSet") << QList<QByteArray>{payload::prevalSet(-1.25f)}
                               << changed([](SensorPara &p) { p.preValue = -1.25f; });
    QTest::newRow("AnalogSet") << QList<QByteArray>{payload::analogSet(1)}
                               << changed([](SensorPara &p) { p.analogOut = 1; });
    QTest::newRow("SlaveAddrSet") << QList<QByteArray>{payload::slaveAddrSet(7)}
                                  << changed([](SensorPara &p) { p.slaveAddr = 7; });
    QTest::newRow("SmudgeSet") << QList<QByteArray>{payload::smudgeSet(80)}
                               << changed([](SensorPara &p) { p.smudgeLevel = 80; });
    QTest::newRow("EpsSet, skip size scaled by 10000") << QList<QByteArray>{payload::epsSet(9, 1, 2, 1, 0.75f)}
                                                       << changed([](SensorPara &p) {
                                                              p.epsDelayCount = 9;
                                                              p.epsSkipDirect = 1;
                                                              p.epsType = 2;
                                                              p.epsHold = 1;
                                                              p.epsSkipSize = 0.75f;
                                                          });
    // FactoryReset undoes the earlier SpeedSet, so the record is back to the factory values.
    QTest::newRow("FactoryReset after a setting")
        << QList<QByteArray>{payload::speedSet(300), payload::bare(FactoryReset)} << factory;
    QTest::newRow("MaxminReset leaves the record") << QList<QByteArray>{payload::bare(MaxminReset)} << factory;
}

void TestSimulatedSensor::settingsChangeTheNextParaRsp()
{
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(SensorPara, expected);

    // The seq goes up by one for every frame, so no frame is a copy of an earlier one.
    quint16 seq = 0x10;
    for (const QByteArray &p : payloads)
        QCOMPARE(answersTo(frame16(seq++, p)), hex("FD"));
    QCOMPARE(answersTo(frame16(seq++, hex("02"))), hex("01"));

    const QByteArray paraRsp = mSensor->sent().last().bytes;
    QTRY_VERIFY(mHost->bytes().endsWith(paraRsp));
    // The record starts after the five header bytes, as in the factory answers above.
    QCOMPARE(SensorPara::fromBytes(paraRsp.sliced(5, SensorPara::Size)), expected);
    QCOMPARE(mSensor->record(), expected);
}

void TestSimulatedSensor::resentFramesAreAcknowledgedAgain()
{
    const QByteArray speedSet = frame16(0x0042, payload::speedSet(300));
    // The same frame is sent three times with the same seq, and each copy is acknowledged.
    for (int copy = 0; copy < 3; ++copy)
        QCOMPARE(answersTo(speedSet), hex("FD"));

    // All three acknowledgements are byte-identical, because they echo the same seq.
    const QByteArray ack = hex("AA 00 42 07 FD FE 0F");
    QTRY_COMPARE(spaced(mHost->bytes()), spaced(ack + ack + ack));
    // Each copy is logged; none is dropped as a duplicate.
    QCOMPARE(mSensor->received(SpeedSet).size(), 3);
}

void TestSimulatedSensor::lineBaudRate_data()
{
    QTest::addColumn<qint32>("baud");
    QTest::newRow("19200") << 19200;
    // Per the row name, this rate has no B constant, and the sensor must still report it.
    QTest::newRow("2250000, no B constant") << 2250000;
}

void TestSimulatedSensor::lineBaudRate()
{
    QFETCH(qint32, baud);
    QVERIFY(mHost->port.setBaudRate(baud));
    // The rate set on the host's open port is read back from the sensor's side.
    QCOMPARE(mSensor->lineBaudRate(), baud);
}

void TestSimulatedSensor::dropAcknowledgements_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<QList<QByteArray>>("answers"); // codes of the sensor's frames, per command

    // The ParaReq's ParaRsp is not an acknowledgement, so it is sent and does not use up the
    // count. The two drops fall on the first SpeedSet and the AnalogSet, and the last SpeedSet is
    // acknowledged.
    QTest::newRow("the next two, whatever the command")
        << 2 << SimulatedSensor::AnyCode
        << QList<QByteArray>{payload::speedSet(300), payload::bare(ParaReq), payload::analogSet(1), payload::speedSet(300)}
        << QList<QByteArray>{"", hex("01"), "", hex("FD")};
    // The count of 16 applies only to SwInfoReq. Its AckRsp is dropped but its text still comes,
    // and the AxisCalib command is acknowledged as usual.
    QTest::newRow("only SwInfoReq's, its text still comes")
        << 16 << int(SwInfoReq)
        << QList<QByteArray>{payload::bare(SwInfoReq), payload::axisCalibMode(false), payload::bare(SwInfoReq)}
        << QList<QByteArray>{hex("15"), hex("FD"), hex("15")};
    // With a count of 1, the first MaxminReq gets nothing, because its MaxminRsp is what gets
    // dropped. The second MaxminReq is answered.
    QTest::newRow("MaxminRsp is MaxminReq's acknowledgement")
        << 1 << int(MaxminReq) << QList<QByteArray>{payload::bare(MaxminReq), payload::bare(MaxminReq)}
        << QList<QByteArray>{"", hex("19")};
}

void TestSimulatedSensor::dropAcknowledgements()
{
    QFETCH(int, count);
    QFETCH(int, code);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(QList<QByteArray>, answers);

    mSensor->dropAcknowledgements(count, code);
    // Each command uses its index as its seq, so every command is new.
    for (qsizetype i = 0; i < payloads.size(); ++i)
        QCOMPARE(spaced(answersTo(frame16(quint16(i), payloads[i]))), spaced(answers[i]));
}

void TestSimulatedSensor::acknowledgeOnlyResends()
{
    const QByteArray earlier = frame16(0x1E, payload::analogSet(1));
    // This command is heard before the setting below, so a later copy of it is not a new command.
    QCOMPARE(answersTo(earlier), hex("FD"));
    // The next new tracked command is swallowed whole: it is neither answered nor applied. A
    // resend of it is then handled normally.
    mSensor->acknowledgeOnlyResends(1);
    const QByteArray speedSet = frame16(0x20, payload::speedSet(300));

    QCOMPARE(answersTo(frame16(0x1F, hex("02"))), hex("01")); // untracked: never lost
    QCOMPARE(answersTo(earlier), hex("FD")); // a late copy of a command heard before: not the next one
    // Nothing is sent for the swallowed SpeedSet, and the record keeps the factory speed.
    QCOMPARE(answersTo(speedSet), QByteArray());
    QCOMPARE(mSensor->record().speed, SimulatedSensor::factoryRecord().speed);
    // The resend with the same seq is acknowledged and applied.
    QCOMPARE(answersTo(speedSet), hex("FD"));
    QCOMPARE(mSensor->record().speed, 300);
    QCOMPARE(answersTo(frame16(0x21, payload::analogSet(1))), hex("FD")); // only the next one was lost
    // Both copies are logged, although only the second was applied.
    QCOMPARE(mSensor->received(SpeedSet).size(), 2);
}

void TestSimulatedSensor::ignoreRequests()
{
    // The next two ParaReqs are ignored. Commands with other codes are still heard and do not use
    // up the count.
    mSensor->ignoreRequests(2, ParaReq);
    QCOMPARE(answersTo(frame16(1, hex("02"))), QByteArray());
    QCOMPARE(answersTo(frame16(2, payload::speedSet(300))), hex("FD")); // other codes are heard
    QCOMPARE(answersTo(frame16(3, hex("02"))), QByteArray());
    QCOMPARE(answersTo(frame16(4, hex("02"))), hex("01"));

    // With no code given, the rule covers any command. The SpeedSet is neither acknowledged nor
    // applied.
    mSensor->ignoreRequests(1);
    QCOMPARE(answersTo(frame16(5, payload::speedSet(400))), QByteArray());
    QCOMPARE(mSensor->record().speed, 300); // not applied either

    // For good: the count never runs out.
    QVERIFY(!mSensor->ignoresForGood(ParaReq));
    // Always never runs out, and ignoresForGood reports it for the one code it was set for.
    mSensor->ignoreRequests(SimulatedSensor::Always, ParaReq);
    for (quint16 seq = 6; seq < 9; ++seq)
        QCOMPARE(answersTo(frame16(seq, hex("02"))), QByteArray());
    QVERIFY(mSensor->ignoresForGood(ParaReq));
    QVERIFY(!mSensor->ignoresForGood(ValueReq));
    // A count of 0 clears the rule, and the next ParaReq is answered.
    mSensor->ignoreRequests(0);
    QVERIFY(!mSensor->ignoresForGood(ParaReq));
    QCOMPARE(answersTo(frame16(9, hex("02"))), hex("01"));
}

void TestSimulatedSensor::answerByteByByte()
{
    // Each byte of the answer goes out in a write of its own, so the host sees one read per byte.
    mSensor->setAnswerByteByByte(true);
    mHost->port.write(frame16(1, hex("02")));
    QTRY_COMPARE(mSensor->sent().size(), 1);
    const QByteArray paraRsp = mSensor->sent().first().bytes;

    QTRY_COMPARE(spaced(mHost->bytes()), spaced(paraRsp));
    QCOMPARE(mHost->chunks.size(), paraRsp.size());
}

void TestSimulatedSensor::splitAFrameAcrossWrites()
{
    // The answer is written in two parts, cut after its ninth byte, and the host reads them as two
    // chunks.
    mSensor->setSplitAt(9);
    mHost->port.write(frame16(1, hex("02")));
    QTRY_COMPARE(mSensor->sent().size(), 1);
    const QByteArray paraRsp = mSensor->sent().first().bytes;

    QTRY_COMPARE(spaced(mHost->bytes()), spaced(paraRsp));
    QCOMPARE(mHost->chunks, (QList<QByteArray>{paraRsp.first(9), paraRsp.sliced(9)}));
}

void TestSimulatedSensor::noiseBetweenFrames()
{
    const QByteArray noise = hex("00 55 AA 03");
    mSensor->setNoiseBetweenFrames(noise);
    // A SwInfoReq draws an AckRsp and then the text, so noise goes out twice.
    QCOMPARE(answersTo(frame16(3, hex("14"))), hex("FD 15"));

    const QList<LineFrame> &out = mSensor->sent();
    // The noise comes before each frame, not after it.
    QTRY_COMPARE(spaced(mHost->bytes()), spaced(noise + out[0].bytes + noise + out[1].bytes));
}

void TestSimulatedSensor::rawDataAnswersInChunksReadOneByOne()
{
    const QByteArray first = hex("12 34 5B FF 06 00 FF FF 00 00 00 3F 9D 65");
    const QByteArray every = hex("5B FF 06 00 01 00 00 00 00 3F 9F 65");
    // The script gives the first request its frame in three chunks and the second request nothing.
    // Requests after the script get the frame set by setRawFrame.
    mSensor->answerRawDataWith({{first.first(3), first.sliced(3, 1), first.sliced(4)}, {}});
    mSensor->setRawFrame(every);

    mHost->port.write(RawDataReq);
    QTRY_COMPARE(spaced(mHost->bytes()), spaced(first));
    // Each chunk in a read of its own, although they follow at once.
    QCOMPARE(mHost->chunks, (QList<QByteArray>{first.first(3), first.sliced(3, 1), first.sliced(4)}));
    QVERIFY(mSensor->allRead());

    mHost->port.write(RawDataReq); // scripted without an answer
    // The second request draws no bytes, so the test waits on the sensor's request count instead.
    QTRY_COMPARE(mSensor->rawRequests(), 2);
    // Two requests in a single write still draw one frame each.
    mHost->port.write(RawDataReq + RawDataReq); // beyond the script
    QTRY_COMPARE(spaced(mHost->bytes()), spaced(first + every + every));
    QCOMPARE(mSensor->rawRequests(), 4);
    QVERIFY(mSensor->received().isEmpty()); // bare sequences are no frames
}

void TestSimulatedSensor::vanish()
{
    // After plugIn, the port is listed, so QSerialPortInfo(path) is not null.
    QVERIFY2(mSensor->plugIn(), qPrintable(mSensor->errorString()));
    const QString path = mSensor->portPath();
    QVERIFY(!QSerialPortInfo(path).isNull());

    QList<QSerialPort::SerialPortError> errors;
    // Each error kind is kept once, because ReadError keeps repeating.
    connect(&mHost->port, &QSerialPort::errorOccurred, this, [&errors](QSerialPort::SerialPortError e) {
        if (!errors.contains(e))
            errors.append(e);
    });
    mSensor->vanish();
    QVERIFY(QSerialPortInfo(path).isNull());
    // vanish removes both the listing and the file at the path.
    QVERIFY(!QFile::exists(path));

    // As with an adapter pulled out: Qt reports ReadError (over and over,
    // and the port stays open), and a write then fails with ResourceError.
    QTRY_VERIFY(errors.contains(QSerialPort::ReadError));
    QVERIFY(mHost->port.isOpen());
    mHost->port.write(frame16(1, hex("02")));
    QTRY_VERIFY(errors.contains(QSerialPort::ResourceError));
    mHost->port.close();
}

void TestSimulatedSensor::cutLine()
{
    QVERIFY2(mSensor->plugIn(), qPrintable(mSensor->errorString()));
    bool readError = false;
    connect(&mHost->port, &QSerialPort::errorOccurred, this, [&readError](QSerialPort::SerialPortError e) {
        readError = readError || e == QSerialPort::ReadError;
    });
    // Unlike vanish, cutLine breaks the line but keeps the port listed.
    mSensor->cutLine();

    QTRY_VERIFY(readError);
    QVERIFY(!QSerialPortInfo(mSensor->portPath()).isNull()); // still listed
    mHost->port.close();
}

OLV_PORT_TEST_MAIN(TestSimulatedSensor)

#include "tst_simulated_sensor.moc"
