#pragma once

// The main window's designer form. Including it costs the compile time of
// qcustomplot.h, which the form's trend plot needs.
#include "ui_dialog.h"

using DialogForm = Ui::Dialog;
