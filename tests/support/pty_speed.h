#pragma once

#include <QtGlobal>

namespace olv::test {

// The output baud rate set on a pseudo-terminal, read through either of its
// file descriptors, or -1. Kept apart from the pty code because the kernel's
// termios2, which carries rates that have no B constant (2250000), cannot
// share a file with <termios.h>.
qint32 ptySpeed(int fd);

} // namespace olv::test
