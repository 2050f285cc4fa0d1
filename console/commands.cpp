// The confirm buttons of the setting pages: each stores its page's values in
// the parameter record and sends them to the sensor.

#include "console/dialog.h"

// Still empty: filled with the setting commands.
void Dialog::on_BtnAnalogSelect_clicked() {}
void Dialog::on_BtnSensitiveSet_clicked() {}
void Dialog::on_BtnHighLowSet_clicked() {}
void Dialog::on_BtnSpeedSet_clicked() {}
void Dialog::on_BtnDetectSetSelect_clicked() {}
void Dialog::on_BtnPrevalSet_clicked() {}
void Dialog::on_pushButtonEPSSetOK_clicked() {}
void Dialog::on_BtnSmudgeSet_clicked() {}
