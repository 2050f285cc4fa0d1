// Teaching HIGH/LOW from one, two or three workpieces, and zeroing on the
// live value.

#include "console/dialog.h"

// Still empty: filled with teaching and zeroing.
void Dialog::on_BtnCancelSetZero_clicked() {}
void Dialog::on_BtnTeachSet_clicked() {}
