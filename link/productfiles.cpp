#include "link/productfiles.h"

#include "link/rawframe.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <functional>

namespace olv {

namespace {

QString fixed5(float value)
{
    return QString::number(double(value), 'f', 5);
}

// Opens path for appending in text mode and writes what `write` puts into
// the stream. Only a file whose bytes all reached the disk counts: a failed
// write shows in the stream's status once it is flushed, or in the file's
// error.
bool appendText(const QString &path, const std::function<void(QTextStream &)> &write)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&file);
    write(out);
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

QString productStamp(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyy.MM.dd.hh.mm.ss"));
}

QString ensureProductDir(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

bool appendFrameFile(const QString &path, const RawFrame &frame)
{
    return appendText(path, [&frame](QTextStream &out) {
        out << "subpixel_position:" << fixed5(frame.subpixelPosition) << '\n';
        out << "measure_value:" << frame.measureValue << '\n';
        for (qsizetype k = 0; k < frame.rawSamples.size(); ++k)
            out << k << ' ' << qint64(frame.rawSamples[k]) << '\n';
    });
}

bool appendSubpixelLine(const QString &path, const QString &stamp, float subpixelPosition)
{
    return appendText(path, [&](QTextStream &out) {
        out << stamp << " subpixel:" << fixed5(subpixelPosition) << '\n';
    });
}

} // namespace olv
