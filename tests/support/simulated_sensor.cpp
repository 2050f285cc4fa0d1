#include "tests/support/simulated_sensor.h"

#include "link/catalogue.h"
#include "link/frame.h"
#include "tests/support/fake_port_list.h"
#include "tests/support/pty_speed.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QtEndian>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>

namespace olv::test {

namespace {

QByteArray sensorFrame(quint16 seq, quint8 code, const QByteArray &arguments, bool checksum16)
{
    return frame::buildReply(seq, QByteArray(1, char(code)) + arguments, checksum16);
}

// The checksum mode a complete host frame was sent in, if it passes either:
// 16-bit by the console's sending rule, 8-bit by the common one.
std::optional<bool> hostFrameMode(QByteArrayView candidate)
{
    const qsizetype n = candidate.size();
    if (n >= frame::minLength(true)
        && frame::sendingSum16(candidate.first(n - 2)) == qFromBigEndian<quint16>(candidate.data() + n - 2))
        return true;
    if (n >= frame::minLength(false) && frame::checksumPasses(candidate, false))
        return false;
    return std::nullopt;
}

// The commands the console tracks, and so sends again until they are
// acknowledged.
bool isTracked(quint8 code)
{
    return code != ParaReq && code != ValueReq && code != HostAck;
}

// A setting's arguments, zero past the bytes received, as the console's own
// work area reads a short reply.
class Arguments
{
public:
    explicit Arguments(QByteArrayView bytes)
    {
        std::copy_n(bytes.data(), std::min<qsizetype>(bytes.size(), mBytes.size()), mBytes.data());
    }
    quint8 u8(int at) const { return mBytes[at]; }
    quint16 u16(int at) const { return qFromBigEndian<quint16>(mBytes.data() + at); }
    qint32 i32(int at) const { return qFromBigEndian<qint32>(mBytes.data() + at); }
    float f32(int at) const { return qFromLittleEndian<float>(mBytes.data() + at); }

private:
    std::array<uchar, frame::WorkAreaSize> mBytes{};
};

// The sequences the console writes without a frame.
const QList<QByteArray> &bareRequests()
{
    static const QList<QByteArray> sequences{RawDataReq, FwUpdateReq};
    return sequences;
}

} // namespace

QByteArray LineFrame::arguments() const
{
    const int checksumBytes = checksum16 ? 2 : 1;
    return bytes.mid(5, bytes.size() - 5 - checksumBytes);
}

SimulatedSensor::SimulatedSensor(QObject *parent)
    : QObject(parent)
{
    mClock.start();
    setValue(1.2345f);

    termios raw{};
    cfmakeraw(&raw);
    int slave = -1;
    if (::openpty(&mMaster, &slave, nullptr, &raw, nullptr) != 0) {
        mError = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        mMaster = -1;
        return;
    }
    mSlaveHold = slave;
    ::fcntl(mMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(mSlaveHold, F_SETFD, FD_CLOEXEC);
    ::fcntl(mMaster, F_SETFL, ::fcntl(mMaster, F_GETFL) | O_NONBLOCK);

    char path[128] = {};
    ::ptsname_r(mMaster, path, sizeof path);
    mPortPath = QString::fromLocal8Bit(path);

    mReadable = new QSocketNotifier(mMaster, QSocketNotifier::Read, this);
    connect(mReadable, &QSocketNotifier::activated, this, &SimulatedSensor::readLine);
    mWritable = new QSocketNotifier(mMaster, QSocketNotifier::Write, this);
    mWritable->setEnabled(false);
    connect(mWritable, &QSocketNotifier::activated, this, &SimulatedSensor::flush);
    mChunkGap = new QTimer(this);
    mChunkGap->setSingleShot(true);
    mChunkGap->setTimerType(Qt::PreciseTimer);
    mChunkGap->setInterval(ChunkGapMs);
    connect(mChunkGap, &QTimer::timeout, this, &SimulatedSensor::flush);
}

SimulatedSensor::~SimulatedSensor()
{
    vanish();
    if (mSlaveHold >= 0)
        ::close(mSlaveHold);
}

qint32 SimulatedSensor::lineBaudRate() const
{
    return isOpen() ? ptySpeed(mMaster) : -1;
}

bool SimulatedSensor::plugIn()
{
    if (!isOpen())
        return false;
    mPluggedIn = addFakePort(mPortPath, &mError);
    return mPluggedIn;
}

void SimulatedSensor::vanish()
{
    closeLine();
    if (mPluggedIn)
        removeFakePort(mPortPath);
    mPluggedIn = false;
}

void SimulatedSensor::closeLine()
{
    // Later, since this may run inside a handler of the line's own notifiers
    // (a test that unplugs the sensor when a frame arrives).
    for (QSocketNotifier *notifier : {mReadable, mWritable}) {
        if (notifier) {
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    mReadable = nullptr;
    mWritable = nullptr;
    if (mChunkGap)
        mChunkGap->stop();
    mOutbox.clear();
    // The slave stays held until the sensor goes: the pty's number is not
    // handed out again while anyone has it open, and QSerialPort closes its
    // descriptor before it removes its lock file (named after that number),
    // so a port test running beside this one could otherwise find the lock
    // of a port that is already gone.
    if (mMaster >= 0)
        ::close(mMaster);
    mMaster = -1;
}

SensorPara SimulatedSensor::factoryRecord()
{
    SensorPara p;
    p.analogOut = 0;
    p.judgeLevel = 50;
    p.judgeFilter = 10;
    p.detectMode = 0;
    p.detectDirect = 0;
    p.edge1 = 1;
    p.edge2 = 2;
    p.speed = 64; // 8 or more: the console gives a frame up after 15 re-sends
    p.spotStart = 120;
    p.spotEnd = 1800;
    p.high = 5.0f;
    p.low = -5.0f;
    p.preValue = 0.0f;
    p.allowance = 0.1f;
    p.slaveAddr = 1;
    p.smudgeLevel = 20;
    p.epsDelayCount = 3;
    p.epsSkipSize = 0.5f;
    return p;
}

void SimulatedSensor::setValue(float mm, quint8 kind)
{
    mValue.kind = kind;
    mValue.value = mm;
}

void SimulatedSensor::setMaxmin(float max, float min)
{
    mMax = max;
    mMin = min;
}

void SimulatedSensor::dropAcknowledgements(int count, int code)
{
    mDropCount = count;
    mDropCode = code;
}

void SimulatedSensor::ignoreRequests(int count, int code)
{
    mIgnoreCount = count;
    mIgnoreCode = code;
}

// Whether the next frame with this code goes unanswered.
bool SimulatedSensor::ignores(quint8 code) const
{
    return mIgnoreCount > 0 && (mIgnoreCode == AnyCode || mIgnoreCode == code);
}

bool SimulatedSensor::ignoresForGood(quint8 code) const
{
    return mIgnoreCount == Always && ignores(code);
}

void SimulatedSensor::acknowledgeOnlyResends(int count)
{
    mLoseFirstCopies = count;
}

static QList<LineFrame> withCode(const QList<LineFrame> &log, quint8 code)
{
    QList<LineFrame> frames;
    std::copy_if(log.cbegin(), log.cend(), std::back_inserter(frames),
                 [code](const LineFrame &f) { return f.code == code; });
    return frames;
}

QList<LineFrame> SimulatedSensor::received(quint8 code) const
{
    return withCode(mReceived, code);
}

QList<LineFrame> SimulatedSensor::sent(quint8 code) const
{
    return withCode(mSent, code);
}

bool SimulatedSensor::hasAcknowledged(quint16 seq) const
{
    return std::any_of(mSent.cbegin(), mSent.cend(), [seq](const LineFrame &f) { return f.code == AckRsp && f.seq == seq; });
}

qsizetype SimulatedSensor::lineIndex()
{
    // A read of the master takes in what the pty has still to pass on, which
    // waiting for the notifier would leave to the kernel's own time.
    if (isOpen() && mReadable && mReadable->isEnabled())
        readLine();
    return mReceived.size();
}

QList<LineFrame> SimulatedSensor::receivedNow(quint8 code)
{
    lineIndex();
    return received(code);
}

void SimulatedSensor::clearLog()
{
    mReceived.clear();
    mSent.clear();
    mBare.clear();
}

void SimulatedSensor::readLine()
{
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(mMaster, buffer, sizeof buffer);
        if (n > 0) {
            mInput.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            mReadable->setEnabled(false); // a dead line: stop listening rather than spin
        break;
    }
    scanInput();
}

// Where the first complete host frame after the head at the start of the
// input begins, or -1.
qsizetype SimulatedSensor::completeFrameAfterHead() const
{
    for (qsizetype i = mInput.indexOf(char(frame::Head), 1); i >= 0 && i + 3 < mInput.size();
         i = mInput.indexOf(char(frame::Head), i + 1)) {
        const int n = quint8(mInput[i + 3]);
        if (i + n <= mInput.size() && hostFrameMode(QByteArrayView(mInput).sliced(i, n)))
            return i;
    }
    return -1;
}

// Finds host frames and bare sequences in what has arrived. An incomplete
// frame waits for the rest; bytes that start neither are passed over.
void SimulatedSensor::scanInput()
{
    while (!mInput.isEmpty()) {
        const auto bare = std::find_if(bareRequests().cbegin(), bareRequests().cend(), [this](const QByteArray &s) {
            return mInput.startsWith(s) || s.startsWith(mInput);
        });
        if (bare != bareRequests().cend()) {
            if (mInput.size() < bare->size())
                return;
            mBare.append(*bare);
            mInput.remove(0, bare->size());
            emit bareSequenceReceived(mBare.last());
            if (*bare == RawDataReq)
                answerRawData();
            continue;
        }
        if (quint8(mInput[0]) != frame::Head) {
            mInput.remove(0, 1);
            continue;
        }
        if (mInput.size() < 4)
            return;
        const int n = quint8(mInput[3]);
        if (n < frame::minLength(false)) {
            mInput.remove(0, 1);
            continue;
        }
        if (mInput.size() < n) {
            // Either the rest is still on its way, or this head was noise:
            // a complete frame further on settles it.
            const qsizetype next = completeFrameAfterHead();
            if (next < 0)
                return;
            mInput.remove(0, next);
            continue;
        }
        const QByteArray candidate = mInput.first(n);
        const std::optional<bool> checksum16 = hostFrameMode(candidate);
        if (!checksum16) {
            mInput.remove(0, 1);
            continue;
        }
        mInput.remove(0, n);
        handle({candidate, frame::seqOf(candidate), quint8(candidate[4]), *checksum16, mClock.elapsed()});
    }
}

void SimulatedSensor::handle(const LineFrame &frame)
{
    mReceived.append(frame);
    emit frameReceived(frame);

    if (ignores(frame.code)) {
        if (mIgnoreCount != Always)
            --mIgnoreCount;
        return;
    }
    if (isTracked(frame.code) && mLostOnce.remove(frame.bytes)) {
        answer(frame);
    } else if (isTracked(frame.code) && mLoseFirstCopies > 0 && !heardBefore(frame)) {
        --mLoseFirstCopies;
        mLostOnce.insert(frame.bytes);
    } else {
        answer(frame);
    }
}

// Whether a copy of this frame, the one just received, came before it.
bool SimulatedSensor::heardBefore(const LineFrame &frame) const
{
    return std::any_of(mReceived.cbegin(), mReceived.cend() - 1,
                       [&frame](const LineFrame &f) { return f.bytes == frame.bytes; });
}

void SimulatedSensor::answer(const LineFrame &frame)
{
    switch (frame.code) {
    case HostAck:
        break;
    case ParaReq:
        send(ParaRsp, mRecord.toBytes(), frame.checksum16);
        break;
    case ValueReq:
        send(ValueRsp, mValue.toBytes(), frame.checksum16);
        break;
    case SwInfoReq:
        acknowledge(frame);
        send(SwInfoRsp, mSwInfo + '\0', frame.checksum16);
        break;
    case MaxminReq:
        if (!dropsAcknowledgement(frame.code)) {
            QByteArray maxmin(8, '\0');
            qToLittleEndian(mMax, maxmin.data());
            qToLittleEndian(mMin, maxmin.data() + 4);
            send(MaxminRsp, maxmin, frame.checksum16);
        }
        break;
    default:
        apply(frame.code, frame.arguments());
        acknowledge(frame);
        break;
    }
}

void SimulatedSensor::apply(quint8 code, const QByteArray &arguments)
{
    const Arguments a(arguments);
    SensorPara &r = mRecord;
    switch (code) {
    case DetectSet:
        r.detectMode = a.u8(0);
        r.detectDirect = a.u8(1);
        r.edge1 = a.u8(2);
        r.edge2 = a.u8(3);
        break;
    case SpeedSet:
        r.speed = a.u16(0);
        break;
    case SensitiveSet:
        r.judgeLevel = a.u8(0);
        r.judgeFilter = a.u8(1);
        break;
    case HighLowSet:
        r.high = a.f32(0);
        r.low = a.f32(4);
        break;
    case AllowanceSet:
        r.allowance = a.f32(0);
        break;
    case PrevalSet:
        r.preValue = a.f32(0);
        break;
    case AnalogSet:
        r.analogOut = a.u8(0);
        break;
    case SlaveAddrSet:
        r.slaveAddr = a.u8(0);
        break;
    case SmudgeSet:
        r.smudgeLevel = a.u8(0);
        break;
    case EpsSet:
        r.epsDelayCount = a.u8(0);
        r.epsSkipDirect = a.u8(1);
        r.epsType = a.u8(2);
        r.epsHold = a.u8(3);
        r.epsSkipSize = float(a.i32(4)) / 10000.0f;
        break;
    case FactoryReset:
        r = factoryRecord();
        break;
    default:
        break;
    }
}

bool SimulatedSensor::dropsAcknowledgement(quint8 code)
{
    if (mDropCount <= 0 || (mDropCode != AnyCode && mDropCode != code))
        return false;
    --mDropCount;
    return true;
}

void SimulatedSensor::acknowledge(const LineFrame &frame)
{
    if (!dropsAcknowledgement(frame.code))
        transmit(frame.seq, AckRsp, {}, frame.checksum16);
}

void SimulatedSensor::send(quint8 code, const QByteArray &arguments, bool checksum16)
{
    transmit(mReplySeq++, code, arguments, checksum16);
}

void SimulatedSensor::transmit(quint16 seq, quint8 code, const QByteArray &arguments, bool checksum16)
{
    const QByteArray bytes = sensorFrame(seq, code, arguments, checksum16);
    mSent.append({bytes, seq, code, checksum16, mClock.elapsed()});
    queue(bytes);
}

void SimulatedSensor::sendBytes(const QByteArray &bytes)
{
    queue(bytes);
}

void SimulatedSensor::sendChunks(const QByteArrayList &chunks)
{
    if (!isOpen())
        return;
    for (const QByteArray &chunk : chunks) {
        if (!chunk.isEmpty())
            mOutbox.append({chunk, false, true});
    }
    flush();
}

bool SimulatedSensor::allRead() const
{
    return mOutbox.isEmpty() && !unreadOnLine();
}

qsizetype SimulatedSensor::rawRequests() const
{
    return mBare.count(RawDataReq);
}

void SimulatedSensor::answerRawData()
{
    if (!mRawAnswers.isEmpty())
        sendChunks(mRawAnswers.takeFirst());
    else if (!mRawFrame.isEmpty())
        sendChunks({mRawFrame});
}

// Bytes written that the other side has not read yet. A poll of the slave
// also hands it what the pty has still to pass on, which a count of the
// bytes waiting there would miss.
bool SimulatedSensor::unreadOnLine() const
{
    if (mSlaveHold < 0 || !isOpen())
        return false;
    pollfd slave{mSlaveHold, POLLIN, 0};
    return ::poll(&slave, 1, 0) > 0 && (slave.revents & POLLIN);
}

// Cuts a frame up as the faults ask and writes it.
void SimulatedSensor::queue(const QByteArray &bytes)
{
    if (!isOpen())
        return;
    const QByteArray out = mNoise + bytes;
    if (mByteByByte) {
        for (char b : out)
            mOutbox.append({QByteArray(1, b), true});
    } else if (mSplitAt > 0 && mSplitAt < out.size()) {
        mOutbox.append({out.first(mSplitAt), true});
        mOutbox.append({out.sliced(mSplitAt), true});
    } else {
        mOutbox.append({out, false});
    }
    flush();
}

void SimulatedSensor::flush()
{
    if (!isOpen())
        return;
    mWritable->setEnabled(false);
    while (!mOutbox.isEmpty() && !mChunkGap->isActive()) {
        if (mAwaitingRead && unreadOnLine() && mReadWait.elapsed() < ReadWaitLimitMs) {
            mChunkGap->start(); // look again in a moment
            return;
        }
        mAwaitingRead = false;
        Chunk &chunk = mOutbox.first();
        const ssize_t n = ::write(mMaster, chunk.bytes.constData(), size_t(chunk.bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            mWritable->setEnabled(true); // the other side is not reading: go on when it has
            return;
        }
        if (n < 0) {
            mOutbox.clear(); // a dead line loses what was to go out
            return;
        }
        chunk.bytes.remove(0, n);
        if (!chunk.bytes.isEmpty())
            continue;
        const bool pause = chunk.pauseAfter;
        if (chunk.untilRead) {
            mAwaitingRead = true;
            mReadWait.start();
        }
        mOutbox.removeFirst();
        if (pause)
            mChunkGap->start();
    }
}

} // namespace olv::test
