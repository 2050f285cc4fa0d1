#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// The command frame that carries every exchange with the sensor:
//
//   AA  seqHi seqLo  N  code  arguments...  checksum (1 byte, or 2 in Checksum16 mode)
//
// N counts the whole frame, head and checksum included. There is no byte
// stuffing: 0xAA may appear anywhere inside a frame.
namespace olv::frame {

inline constexpr quint8 Head = 0xAA;

// Received frames hand their arguments to a fixed work area of this size.
inline constexpr int WorkAreaSize = 64;

// Bytes of a frame that are not payload (code and arguments): head, seq, N
// and the checksum.
constexpr int overhead(bool checksum16) { return checksum16 ? 6 : 5; }

// The shortest frame holds the code alone; the longest that we accept has
// arguments that still fit the work area.
constexpr int minLength(bool checksum16) { return overhead(checksum16) + 1; }
constexpr int maxLength(bool checksum16) { return overhead(checksum16) + 1 + WorkAreaSize; }

// Bytes after the code byte of a received frame of length n.
constexpr int argumentLength(int n, bool checksum16) { return n - minLength(checksum16); }

// The 16-bit checksum the console sends: the complement of the sum of the
// bytes taken as signed 8-bit values. The sensor expects exactly this.
quint16 sendingSum16(QByteArrayView bytes);

// Builds the frame around payload (code byte first). Returns an empty array
// for a payload that cannot be framed (empty, or too long for the length byte).
QByteArray build(quint16 seq, QByteArrayView payload, bool checksum16);

// The host's acknowledgement of a sensor frame, carrying that frame's seq.
QByteArray hostAck(quint16 seq, bool checksum16);

// A frame as the sensor sends it: like build, but a 16-bit checksum follows
// the receiving rule (bytes taken unsigned), so that checksumPasses accepts
// it. The console never sends one; the simulated sensor, the tests and the
// benchmarks speak the sensor's side with it.
QByteArray buildReply(quint16 seq, QByteArrayView payload, bool checksum16);

// The checksum test of a received candidate of exactly N bytes: the 8-bit
// rule, or the 16-bit rule with the bytes taken unsigned.
bool checksumPasses(QByteArrayView frame, bool checksum16);

// Whether a received candidate is a frame we can use: its length lies between
// minLength and maxLength and it passes the checksum test. Anything else is
// treated like a bad checksum.
bool accepted(QByteArrayView frame, bool checksum16);

// Sequence number of a frame (bytes 1 and 2, high first).
inline quint16 seqOf(QByteArrayView frame)
{
    return quint16(quint8(frame[1]) << 8 | quint8(frame[2]));
}

} // namespace olv::frame
