#pragma once

#include "tests/support/hex.h"

// Raw frames as the sensor sends them, for the reader's tests and the
// console's.
namespace olv::test::rawframes {

// 12.345 mm at 1024.25 px with the samples 100, -5, 3000.
inline const QByteArray frame3 = hex("5B FF 0C 00 39 30 00 08 80 44 64 00 FB FF B8 0B BC 65");
// Head DB: -0.25 mm at 3.5 px, samples 1, 2.
inline const QByteArray frameDB = hex("DB FF 0A 00 06 FF 00 00 60 40 01 00 02 00 8C 65");
// Marker 00 instead of FF: 0.5 mm at 2 px, sample 7.
inline const QByteArray marker00 = hex("5B 00 08 00 F4 01 00 00 00 40 07 00 9F 65");
// L = 7: 0 mm at 1.5 px, no sample; the odd byte 11 belongs to none.
inline const QByteArray length7 = hex("5B FF 07 00 00 00 00 00 C0 3F 11 71 65");
// L = 8: 0.001 mm at 1.5 px, one sample (258) at bytes 10..11.
inline const QByteArray length8 = hex("5B FF 08 00 01 00 00 00 C0 3F 02 01 65 65");
// L = 9: the same sample; byte 12 belongs to none.
inline const QByteArray length9 = hex("5B FF 09 00 01 00 00 00 C0 3F 02 01 22 88 65");
// measure_value FF FF: -1 um, at 0.5 px.
inline const QByteArray minusOneUm = hex("5B FF 06 00 FF FF 00 00 00 3F 9D 65");
// L below 6 with sum and tail right: the fields would lie past the frame's end.
inline const QByteArray length0 = hex("5B FF 00 00 5A 65");
inline const QByteArray length5 = hex("5B FF 05 00 01 02 03 04 05 6E 65");

// The frame with its sum byte changed.
inline QByteArray withSum(QByteArray frame, quint8 sum)
{
    frame[frame.size() - 2] = char(sum);
    return frame;
}

} // namespace olv::test::rawframes
