// Raw waveform acquisition: the raw-data request, the raw-frame reader and
// the product files.

#include "console/dialog.h"

// Still empty: filled with the raw waveform acquisition.
void Dialog::on_pushButton_raw_data_clicked() {}
void Dialog::receiveRawData(const QByteArray &) {}
