#pragma once

#include <QString>

namespace olv {

// Debug mode is asked for by the first line of the configuration file: split
// at ':', its second part contains "debug" (case-sensitive), as in
// "mode:debug". A file that cannot be read asks for nothing. Returns 1 for
// debug mode, else 0.
int debugModeRequested(const QString &configPath);

} // namespace olv
