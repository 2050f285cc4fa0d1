/*
 * Asks the kernel for the terminal's settings with TCGETS2 and returns the output speed, or -1
 * when the ioctl fails.
 */
#include "tests/support/pty_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace olv::test {

qint32 ptySpeed(int fd)
{
    struct termios2 settings{};
    if (::ioctl(fd, TCGETS2, &settings) != 0)
        return -1;
    // c_ospeed holds the rate itself as a number, not a B constant's code.
    return qint32(settings.c_ospeed);
}

} // namespace olv::test
