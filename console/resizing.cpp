// Scaling the window's contents with the window.

#include "console/dialog.h"

#include <QFont>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Fonts follow the window only every so many resize events, so that
// dragging a window edge does not re-lay the whole form out at every step,
// and only when the window has grown or shrunk by more than this since the
// last font step.
constexpr int FontCheckEvery = 30;
constexpr double FontStepScale = 0.02;

int scaled(int length, float factor)
{
    return int(float(length) * factor); // toward zero
}

} // namespace

// The form is laid out for the size the window was built with; its direct
// children keep their places relative to the window. Their geometry is
// always scaled from the built one, so rounding never adds up, while fonts
// move one point at a time.
void Dialog::resizeEvent(QResizeEvent *event)
{
    const float sx = float(width()) / mOrigWidth;
    const float sy = float(height()) / mOrigHeight;
    const float s = std::min(sx, sy);
    ++mResizeCount;

    QFont font; // only its size is set: everything else comes from the parent
    for (auto it = mGeometryMap.cbegin(); it != mGeometryMap.cend(); ++it) {
        QWidget *widget = it.key();
        const QRect &built = it.value();
        widget->setGeometry(scaled(built.x(), sx), scaled(built.y(), sy), scaled(built.width(), sx),
                            scaled(built.height(), sy));

        const float d = s - mLastFontScale;
        // A font has at least one point: a step below it would be refused
        // and leave the widget with its parent's, larger, size.
        const int points = widget->font().pointSize();
        if (mResizeCount == FontCheckEvery && points > 0) {
            if (double(d) > FontStepScale) {
                font.setPointSize(points + 1);
                widget->setFont(font);
            } else if (double(d) < -FontStepScale && points > 1) {
                font.setPointSize(points - 1);
                widget->setFont(font);
            }
        }
    }
    if (mResizeCount >= FontCheckEvery) {
        mResizeCount = 0;
        mLastFontScale = s;
    }

    QDialog::resizeEvent(event);
}
