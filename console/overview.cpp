// The parameter overview on the main page: the sensor's settings as last
// received or confirmed, the zero button's caption and the effective spot.

#include "console/dialog.h"

// Still empty: filled with the parameter overview.
void Dialog::refreshParaWidgets() {}
void Dialog::showSpotArea() {}
