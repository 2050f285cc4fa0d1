#pragma once

// The waveform window's designer form. Including it costs the compile time of
// qcustomplot.h, which the form's three plots need.
#include "ui_plot.h"

using PlotForm = Ui::Plot;
