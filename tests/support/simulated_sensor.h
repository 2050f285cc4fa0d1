#pragma once

#include "link/records.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <limits>

class QSocketNotifier;
class QTimer;

// A sensor on a real serial port, for tests that drive the console (or a
// plain QSerialPort) through the whole serial stack.
//
// The sensor owns the master side of a pseudo-terminal and runs on the
// test's event loop; whoever tests opens portPath() with a QSerialPort. A
// window test looks like this:
//
//     OLV_PORT_TEST_MAIN(TestDialogLink)    // tests/support/port_test_main.h, instead of QTEST_MAIN
//
//     SimulatedSensor sensor;
//     QVERIFY2(sensor.plugIn(), qPrintable(sensor.errorString()));   // now in the system's port list
//     Dialog dialog;                        // lists the ports while it is built
//     auto *ports = dialog.findChild<QComboBox *>("CbSerialPort");
//     ports->setCurrentIndex(ports->findText(sensor.portPath()));
//     QTest::mouseClick(dialog.findChild<QPushButton *>("ButOpen"), Qt::LeftButton);
//     QTRY_COMPARE(sensor.received(olv::ParaReq).size(), 1);
//     ...
//     sensor.vanish();                      // the adapter is pulled out
//
// Declare the sensor before the window, so that it outlives the window's port.
//
// built with olv_add_port_test(tst_name tst_name.cpp) in CMake.
//
// The protocol as the sensor speaks it: host frames are accepted in either
// checksum mode, 16-bit frames by the host's sending rule (bytes taken
// signed); every answer goes out in the mode of its request, 16-bit answers
// by the host's checking rule (bytes taken unsigned). ParaReq is answered
// with ParaRsp carrying record(), ValueReq with ValueRsp, SwInfoReq with
// AckRsp and then SwInfoRsp, MaxminReq with MaxminRsp, and every other
// command except HostAck with AckRsp, again for every re-send. Settings are
// applied to record() before they are acknowledged, FactoryReset restores
// factoryRecord(). Frames the sensor starts (ParaRsp, ValueRsp, SwInfoRsp,
// MaxminRsp and those of send()) carry its own sequence numbers from
// FirstReplySeq on; AckRsp carries the acknowledged frame's. RawDataReq is
// recorded and answered only as answerRawDataWith and setRawFrame script it.
namespace olv::test {

// One frame on the line, as the sensor received or sent it.
struct LineFrame
{
    QByteArray bytes; // head to checksum
    quint16 seq = 0;
    quint8 code = 0;
    bool checksum16 = false;
    qint64 atMs = 0; // since the sensor was created

    // The bytes between the code and the checksum.
    QByteArray arguments() const;
};

class SimulatedSensor : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 FirstReplySeq = 0x8000;
    static constexpr int AnyCode = -1;
    // A count for ignoreRequests: every such frame from then on.
    static constexpr int Always = std::numeric_limits<int>::max();
    // Pause between the writes of a frame that a fault cuts up, long enough
    // for the reader to see each write as a chunk of its own.
    static constexpr int ChunkGapMs = 2;
    // The longest a chunk of raw bytes waits for the other side to read the
    // one before it (a port closed meanwhile reads nothing).
    static constexpr int ReadWaitLimitMs = 1000;

    explicit SimulatedSensor(QObject *parent = nullptr);
    ~SimulatedSensor() override;

    // False when no pseudo-terminal could be had; errorString() says why.
    bool isOpen() const { return mMaster >= 0; }
    QString errorString() const { return mError; }

    // The absolute path of the port (the pty's slave), for QSerialPort and
    // as the port list shows it.
    QString portPath() const { return mPortPath; }

    // The baud rate the other side has set on the line, or -1.
    qint32 lineBaudRate() const;

    // Enters the port in the system's port list (fake_port_list.h).
    bool plugIn();

    // The adapter is pulled out: the line goes dead and the port leaves the
    // port list. The other side's reads fail from then on.
    void vanish();
    // The line goes dead, but the port stays in the port list (a driver
    // that hangs on to a device that no longer answers).
    void cutLine() { closeLine(); }

    // What the sensor reports.
    static SensorPara factoryRecord();
    const SensorPara &record() const { return mRecord; }
    void setRecord(const SensorPara &record) { mRecord = record; }
    void setValue(float mm, quint8 kind = 1);
    void setSwInfo(const QByteArray &text) { mSwInfo = text; }
    QByteArray swInfo() const { return mSwInfo; }
    void setMaxmin(float max, float min);

    // A frame of the sensor's own, unasked (AxisRsp, SpotRsp...), with its
    // next sequence number; the faults below apply to it.
    void send(quint8 code, const QByteArray &arguments, bool checksum16);
    // Bytes as they are, for frames the console must reject.
    void sendBytes(const QByteArray &bytes);
    // Bytes as they are, in these chunks: each goes out once the other side
    // has read everything before it, so that it reads each chunk on its own.
    void sendChunks(const QByteArrayList &chunks);
    // Whether the other side has read everything written so far.
    bool allRead() const;

    // Raw frames. Each RawDataReq is answered with the next of these
    // answers, chunk by chunk as sendChunks writes them; an answer without
    // chunks leaves its request unanswered. Requests beyond the script get
    // the frame of setRawFrame, or no answer.
    void answerRawDataWith(const QList<QByteArrayList> &answers) { mRawAnswers = answers; }
    // The answer to every RawDataReq beyond the script; empty: none.
    void setRawFrame(const QByteArray &frame) { mRawFrame = frame; }
    // RawDataReq received so far.
    qsizetype rawRequests() const;

    // Faults, scripted before the frames they affect arrive.
    //
    // The next count acknowledgements of commands with code (every command
    // for AnyCode) are not sent. An acknowledgement is the AckRsp, or for
    // MaxminReq the MaxminRsp, the only answer the console waits for.
    void dropAcknowledgements(int count, int code = AnyCode);
    // The next count frames with code (any frame for AnyCode) go unanswered
    // and are not applied, as if the sensor had not heard them.
    void ignoreRequests(int count, int code = AnyCode);
    // Whether every frame with this code from now on goes unanswered
    // (ignoreRequests with Always).
    bool ignoresForGood(quint8 code) const;
    // The next count commands that the console tracks are lost on the line
    // the first time: not applied, not answered. Each is answered when it
    // comes again. A late copy of a command the sensor has had before is not
    // one of them.
    void acknowledgeOnlyResends(int count = 1);
    // Every frame goes out one byte per write.
    void setAnswerByteByByte(bool on) { mByteByByte = on; }
    // Every frame goes out in two writes, the first with firstPart bytes
    // (noise included); 0 turns it off.
    void setSplitAt(int firstPart) { mSplitAt = firstPart; }
    // These bytes go out before every frame.
    void setNoiseBetweenFrames(const QByteArray &noise) { mNoise = noise; }

    // What went over the line, oldest first.
    const QList<LineFrame> &received() const { return mReceived; }
    // The number of frames received, once the sensor has read what the other
    // side has written and the line still carries: an index into received()
    // that no frame written before it can pass. (A QSerialPort writes what it
    // is given when its event loop next turns; until then it is not on the
    // line.)
    qsizetype lineIndex();
    QList<LineFrame> received(quint8 code) const;
    // received(code) once the sensor has read what is on its way (lineIndex).
    QList<LineFrame> receivedNow(quint8 code);
    const QList<LineFrame> &sent() const { return mSent; }
    QList<LineFrame> sent(quint8 code) const;
    // Whether the sensor has sent an AckRsp for the frame with this seq.
    bool hasAcknowledged(quint16 seq) const;
    // Bare sequences received (RawDataReq, FwUpdateReq).
    const QList<QByteArray> &bareSequences() const { return mBare; }
    void clearLog();

signals:
    void frameReceived(const olv::test::LineFrame &frame);
    void bareSequenceReceived(const QByteArray &sequence);

private:
    struct Chunk
    {
        QByteArray bytes;
        bool pauseAfter = false;
        bool untilRead = false; // the next chunk waits until this one has been read
    };

    void readLine();
    void scanInput();
    qsizetype completeFrameAfterHead() const;
    void handle(const LineFrame &frame);
    bool heardBefore(const LineFrame &frame) const;
    bool ignores(quint8 code) const;
    void answerRawData();
    bool unreadOnLine() const;
    void answer(const LineFrame &frame);
    void apply(quint8 code, const QByteArray &arguments);
    void acknowledge(const LineFrame &frame);
    bool dropsAcknowledgement(quint8 code);
    void transmit(quint16 seq, quint8 code, const QByteArray &arguments, bool checksum16);
    void queue(const QByteArray &bytes);
    void flush();
    void closeLine();

    int mMaster = -1;
    // Keeps the line up while the other side has the port closed, and the
    // pty's number taken until the sensor is destroyed.
    int mSlaveHold = -1;
    QString mPortPath;
    QString mError;
    bool mPluggedIn = false;
    QSocketNotifier *mReadable = nullptr;
    QSocketNotifier *mWritable = nullptr;
    QTimer *mChunkGap = nullptr;
    QElapsedTimer mClock;

    QByteArray mInput;
    QList<Chunk> mOutbox;

    SensorPara mRecord = factoryRecord();
    MeasureResult mValue;
    QByteArray mSwInfo = "SIM 2.07";
    float mMax = 1.5f;
    float mMin = -0.25f;
    quint16 mReplySeq = FirstReplySeq;

    int mDropCount = 0;
    int mDropCode = AnyCode;
    int mIgnoreCount = 0;
    int mIgnoreCode = AnyCode;
    int mLoseFirstCopies = 0;
    QSet<QByteArray> mLostOnce;
    bool mByteByByte = false;
    int mSplitAt = 0;
    QByteArray mNoise;
    QList<QByteArrayList> mRawAnswers;
    QByteArray mRawFrame;
    bool mAwaitingRead = false;
    QElapsedTimer mReadWait;

    QList<LineFrame> mReceived;
    QList<LineFrame> mSent;
    QList<QByteArray> mBare;
};

} // namespace olv::test
