#pragma once

#include <QString>

class QDateTime;

// The product files: every raw frame the console accepts while the waveform
// window polls is kept in text files in a folder beside the program, one
// file per second of frames and one line per frame in subpixel.txt, which
// collects every frame of every run. Text mode: line ends are the
// platform's.
namespace olv {

struct RawFrame;

// The time a frame was processed, as its file is named and its line in
// subpixel.txt begins: "yyyy.MM.dd.hh.mm.ss", 24-hour.
QString productStamp(const QDateTime &at);

// Makes sure the folder exists, with its missing ancestors, and returns its
// path. Something else of that name is left as it is: the files in it then
// fail to open.
QString ensureProductDir(const QString &path);

// Appends the frame's lines to the file at path: "subpixel_position:" with
// the position in fixed notation with 5 decimals, "measure_value:" with the
// value as a text stream writes a real number (up to 6 significant digits),
// then "k sample" for every sample. False when the file cannot be opened or
// written (a full disk, say).
bool appendFrameFile(const QString &path, const RawFrame &frame);

// Appends "stamp subpixel:position" (5 decimals) to the file at path. False
// when it cannot be opened or written.
bool appendSubpixelLine(const QString &path, const QString &stamp, float subpixelPosition);

} // namespace olv
