#pragma once

#include <QImage>
#include <QLCDNumber>
#include <QString>

// What a widget shows, as pixels that compare across grabs.
inline QImage picture(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a display set up and sized like lcd shows for text: compared with
// picture(lcd), it tells what lcd displays, which QLCDNumber cannot say.
inline QImage lcdShowing(const QLCDNumber *lcd, const QString &text)
{
    QLCDNumber twin(lcd->digitCount());
    twin.setSegmentStyle(lcd->segmentStyle());
    twin.setSmallDecimalPoint(lcd->smallDecimalPoint());
    twin.setStyleSheet(lcd->styleSheet());
    twin.setFont(lcd->font());
    twin.resize(lcd->size());
    twin.display(text);
    return picture(&twin);
}
