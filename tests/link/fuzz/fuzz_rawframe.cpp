// libFuzzer target for the raw-frame reader and the spot-area analysis.
//
// Input: byte 0 selects what is fuzzed. Bit 0 clear: the reader, fed the rest as a
// sequence of chunks, each a length byte followed by that many bytes (the
// last one cut short by the end of the input; a length of 0 is an empty
// chunk); the head search is armed again wherever a request would arm it.
// Bit 0 set: the spot-area analysis of a profile built from the rest, each
// byte a run of (byte >> 3) + 1 samples at one of eight levels around the
// thresholds (byte & 7).

#include "link/rawframe.h"
#include "tests/link/fuzz/fuzztarget.h"
#include "waveform/spotarea.h"

#include <QtEndian>

#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

using olv::fuzz::check;

namespace {

constexpr qsizetype MostSamples = 0xFFFF / 2 - 3;

// A whole frame at the start of the chunk is also checked on its own, in an
// allocation of exactly its size, so that a read past its end is caught.
void checkAlone(QByteArrayView chunk)
{
    const qsizetype head = olv::findRawFrameHead(chunk);
    if (head != 0 || chunk.size() < 4)
        return;
    const qsizetype size = qsizetype(qFromLittleEndian<quint16>(chunk.data() + 2)) + olv::raw::Overhead;
    if (chunk.size() < size)
        return;
    const std::unique_ptr<char[]> exact(new char[size_t(size)]);
    std::memcpy(exact.get(), chunk.data(), size_t(size));
    olv::RawFrame frame;
    if (olv::checkRawFrame(QByteArrayView(exact.get(), size), &frame) == olv::RawCheck::Accepted)
        check(frame.rawSamples.size() == std::max<qsizetype>(0, (size - olv::raw::Overhead) / 2 - 3), "sample count");
}

void fuzzReader(QByteArrayView input)
{
    olv::RawFrameReader reader;
    reader.armHeadSearch();
    for (qsizetype at = 0; at < input.size();) {
        const qsizetype length = std::min<qsizetype>(quint8(input[at]), input.size() - at - 1);
        const QByteArrayView chunk = input.sliced(at + 1, length);
        at += 1 + length;

        checkAlone(chunk);
        const olv::RawFrameReader::Intake intake = reader.receive(chunk);
        check(reader.bufferedBytes() < qsizetype(reader.frameLength()) + olv::raw::Overhead, "buffer beyond L + 6");
        check(!(intake.headMissing && (intake.rejected || !intake.frames.isEmpty())), "frames without a head");
        for (const olv::RawFrame &frame : intake.frames)
            check(frame.rawSamples.size() <= MostSamples, "more samples than a frame holds");
        // Raw mode ends, or the next frame is asked for: a request arms the
        // head search again.
        if (intake.headMissing || intake.rejected || !intake.frames.isEmpty())
            reader.armHeadSearch();
    }
}

void fuzzSpotArea(QByteArrayView input)
{
    static const double levels[] = {std::numeric_limits<double>::quiet_NaN(), 100.0, 800.0, 801.0,
                                    2999.0, 3000.0, 3001.0, 32767.0};
    QList<double> samples;
    for (char byte : input)
        samples.insert(samples.size(), (quint8(byte) >> 3) + 1, levels[quint8(byte) & 7]);

    const std::optional<olv::SpotArea> spot = olv::findSpotArea(samples, 3000);
    check(spot.has_value() == (samples.size() >= 200), "judged by the profile's length");
    if (!spot)
        return;
    check(spot->riseIndex == 0 || (spot->riseIndex >= 50 && spot->riseIndex <= 1247), "rise outside 50..1247");
    check(spot->fallIndex == 0 || (spot->fallIndex >= 1249 && spot->fallIndex + 2 < samples.size() - 47),
          "fall outside 1249..the last window");
    check(spot->areaWidth == spot->areaEnd - spot->areaStart, "width");
    check(!spot->areaText().isEmpty() && !spot->rangeText().isEmpty(), "label texts");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView input(data, qsizetype(size));
    if ((input[0] & 1) == 0)
        fuzzReader(input.sliced(1));
    else
        fuzzSpotArea(input.sliced(1));
    return 0;
}
