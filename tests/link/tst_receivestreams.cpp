#include "link/frame.h"
#include "link/framescanner.h"
#include "tests/link/quietwindow.h"
#include "tests/link/randomreplies.h"
#include "tests/support/hex.h"

#include <QtTest>

using namespace olv;
using namespace olv::testing;

namespace {

// A stream as it leaves the sensor: replies with noise between them.
struct Stream
{
    bool checksum16 = false;
    QByteArray bytes;
    QByteArrayList frames;
    QList<qsizetype> starts; // where each frame begins in bytes
};

// Line noise, rich in head bytes and in stray heads with plausible lengths.
QByteArray randomNoise(QRandomGenerator &rng, int length)
{
    QByteArray noise;
    while (noise.size() < length) {
        switch (rng.bounded(4)) {
        case 0:
            noise.append(char(frame::Head));
            break;
        case 1: // a stray head whose length byte a reply could have
            noise.append(char(frame::Head)).append(randomBytes(rng, 2)).append(char(rng.bounded(6, 72)));
            break;
        default:
            noise.append(char(rng.bounded(256)));
        }
    }
    noise.truncate(length);
    return noise;
}

// Whether a frame the console would accept starts anywhere but at a real
// reply: noise, or noise and reply bytes together, that happen to form one.
// No receive path can tell such a frame from a real one.
bool hasFalseFrame(const Stream &s)
{
    const QByteArrayView bytes(s.bytes);
    for (qsizetype p = 0; p + 3 < bytes.size(); ++p) {
        const int n = quint8(bytes[p + 3]);
        if (quint8(bytes[p]) == frame::Head && p + n <= bytes.size()
            && frame::accepted(bytes.sliced(p, n), s.checksum16) && !s.starts.contains(p))
            return true;
    }
    return false;
}

Stream randomStream(QRandomGenerator &rng)
{
    Stream s;
    s.checksum16 = rng.bounded(2) == 1;
    do {
        s.bytes.clear();
        s.frames.clear();
        s.starts.clear();
        const int replies = rng.bounded(1, 12);
        for (int r = 0; r <= replies; ++r) {
            if (rng.bounded(3) == 0)
                s.bytes.append(randomNoise(rng, rng.bounded(1, 24)));
            // The stream ends with a value reply, as polling always follows: a
            // 6-byte AckRsp at the very end would rightly wait for more bytes.
            const quint8 code = r == replies ? quint8(ValueRsp) : ReplyCodes[rng.bounded(int(ReplyCodes.size()))];
            s.starts.append(s.bytes.size());
            s.frames.append(randomReply(rng, code, s.checksum16));
            s.bytes.append(s.frames.last());
        }
    } while (hasFalseFrame(s));
    return s;
}

// Chunk sizes as the port might deliver them: from byte by byte to all at once.
QList<int> randomChunks(QRandomGenerator &rng, qsizetype total)
{
    static constexpr int largest[] = {1, 2, 3, 6, 7, 8, 15, 64, 256};
    const int bound = rng.bounded(10) == 9 ? int(total) : largest[rng.bounded(9)];
    QList<int> chunks;
    for (qsizetype at = 0; at < total;) {
        const int size = int(std::min<qsizetype>(rng.bounded(1, bound + 1), total - at));
        chunks.append(size);
        at += size;
    }
    return chunks;
}

QString describe(const Stream &s, const QList<int> &chunks)
{
    QStringList sizes;
    for (int c : chunks)
        sizes << QString::number(c);
    return QString("checksum16 %1, chunks %2\n%3")
        .arg(s.checksum16)
        .arg(sizes.join(' '))
        .arg(QString::fromLatin1(spaced(s.bytes)));
}

} // namespace

class TestReceiveStreams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyReplyDeliveredOnceInOrder();

private:
    QtMessageHandler mPreviousHandler = nullptr;
};

// Short chunks make the scanner log each one; keep the run quiet and fast.
void TestReceiveStreams::initTestCase()
{
    mPreviousHandler = discardDebugLines();
}

void TestReceiveStreams::cleanupTestCase()
{
    qInstallMessageHandler(mPreviousHandler);
}

void TestReceiveStreams::everyReplyDeliveredOnceInOrder()
{
    const quint32 start = qEnvironmentVariableIsSet("OLV_STREAM_START")
                              ? quint32(qEnvironmentVariableIntValue("OLV_STREAM_START"))
                              : 20240611u;
    const int streams = qEnvironmentVariableIsSet("OLV_STREAMS") ? qEnvironmentVariableIntValue("OLV_STREAMS") : 100000;
    QRandomGenerator rng(start);

    for (int n = 0; n < streams; ++n) {
        const Stream s = randomStream(rng);
        const QList<int> chunks = randomChunks(rng, s.bytes.size());

        FrameScanner scanner;
        QByteArrayList delivered;
        const auto onFrame = [&](const ReceivedFrame &f) {
            delivered.append(frame::buildReply(f.seq, char(f.code) + f.payload().toByteArray(), s.checksum16));
        };
        qsizetype at = 0;
        for (int size : chunks) {
            scanner.receive(QByteArrayView(s.bytes).sliced(at, size), s.checksum16, onFrame);
            at += size;
            // A kept partial frame is shorter than the longest frame we
            // accept, well inside the 250-byte bound.
            if (scanner.keptBytes().size() >= frame::maxLength(s.checksum16))
                QFAIL(qPrintable(QString("stream %1 keeps %2 bytes: %3")
                                     .arg(n)
                                     .arg(scanner.keptBytes().size())
                                     .arg(describe(s, chunks))));
        }
        if (delivered != s.frames)
            QFAIL(qPrintable(QString("stream %1 (start %2): %3 replies sent, %4 delivered; %5")
                                 .arg(n)
                                 .arg(start)
                                 .arg(s.frames.size())
                                 .arg(delivered.size())
                                 .arg(describe(s, chunks))));
    }
}

QTEST_GUILESS_MAIN(TestReceiveStreams)
#include "tst_receivestreams.moc"
