// Scaling the window's contents with the window.

#include "console/dialog.h"

// Filled with proportional resizing; until then the layouts alone follow.
void Dialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}
