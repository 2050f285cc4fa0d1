// Optical-axis calibration and the reference waveform: the sensor stays in
// calibration mode while the optical-axis page is shown.

#include "console/dialog.h"

// Still empty: filled with the optical-axis calibration.
void Dialog::on_Btn_init_clicked() {}
void Dialog::on_InfoBtn_clicked() {}
void Dialog::on_BtnASCancel_2_clicked() {}
void Dialog::on_tabWidget_currentChanged(int) {}
