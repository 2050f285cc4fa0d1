#pragma once

#include <QByteArray>

// Test fixtures are written as hex, "AA 01 02 06 02 4A"; separators are ignored.
inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Spaced upper-case hex, so that a failing comparison prints readable bytes.
inline QByteArray spaced(const QByteArray &bytes)
{
    return bytes.toHex(' ').toUpper();
}
