#pragma once

#include "console/dialog.h"

#include <QString>
#include <QVariant>
#include <QWidget>

// A widget of the main window by its object name; a form without it ends
// the test at once.
template<typename T = QWidget>
T *find(const Dialog &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("the main window has no %s", name);
    return widget;
}

// What a label or button of the main window says.
inline QString text(const Dialog &window, const char *name)
{
    return find(window, name)->property("text").toString();
}
