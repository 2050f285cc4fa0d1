// The live value: caption, judgement lamps, big display, running max/min,
// trend plot and result log.

#include "console/dialog.h"

// Still empty: filled with the result display.
void Dialog::showResult() {}
void Dialog::on_recordButton_clicked() {}
