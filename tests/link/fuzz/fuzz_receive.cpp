// libFuzzer target for the receive path: scanner, reply dispatch and the
// tracked list, fed with arbitrary bytes in arbitrary chunks.
//
// Input: byte 0 selects the checksum mode (bit 0 set: Checksum16); the rest
// is a sequence of chunks, each a length byte followed by that many bytes
// (the last one cut short by the end of the input).

#include "link/catalogue.h"
#include "link/frame.h"
#include "link/framescanner.h"
#include "link/pendinglist.h"
#include "tests/link/fuzz/fuzztarget.h"

#include <QBuffer>
#include <QByteArrayView>

#include <cstdint>

using olv::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView input(data, qsizetype(size));
    const bool checksum16 = (input[0] & 1) != 0;

    olv::FrameScanner scanner;
    olv::PendingList pending;
    olv::testing::QuietWindow window;
    for (quint16 seq = 0; seq < 4; ++seq)
        pending.addPendingFrame(olv::frame::build(seq, olv::payload::bare(olv::MaxminReq), checksum16));

    const auto onFrame = [&](const olv::ReceivedFrame &frame) {
        check(frame.payloadLength >= 0 && frame.payloadLength <= olv::frame::WorkAreaSize, "payload length");
        window.dispatchReply(frame, pending);
    };

    for (qsizetype at = 1; at < input.size();) {
        const qsizetype length = std::min<qsizetype>(quint8(input[at]), input.size() - at - 1);
        scanner.receive(input.sliced(at + 1, length), checksum16, onFrame);
        at += 1 + length;
        check(scanner.keptBytes().size() <= olv::FrameScanner::KeepLimit, "kept bytes beyond the bound");
    }

    QBuffer port;
    port.open(QIODevice::WriteOnly);
    pending.resendPendingFrames(window.mPara.speed, port);
    return 0;
}
