// Switching the window between its Chinese texts and the English translation.

#include "console/dialog.h"

// Still empty: filled with the language switch.
void Dialog::on_pushButton_language_clicked() {}
