#pragma once

#include <QString>

// The system's serial-port list as a port test sees it.
//
// QSerialPortInfo::availablePorts() never lists a pseudo-terminal, and the
// console closes any port that has left the list. So a port test runs in a
// private mount namespace with a tmpfs over /sys/class/tty, and the simulated
// sensor's pseudo-terminal is entered there as a USB-serial adapter: Qt then
// lists it with the pty's absolute path as port name and system location.
// Nothing outside the test process sees any of this, and /dev is untouched.
//
// How Qt 6.4 finds ports on Linux: it asks libudev first, and libudev skips
// every sysfs entry that is not on a real sysfs (it checks the file system
// type), so with our tmpfs it finds no tty at all and Qt falls back to
// reading /sys/class/tty itself: for each symlink whose target path contains
// "usb" it reads DEVNAME from the entry's uevent, the driver from
// device/uevent, and description, manufacturer, serial number and ids from
// the USB-device directory above. A machine without libudev takes that path
// directly.
namespace olv::test {

// ctest reports a test that exits with this code as skipped
// (olv_add_port_test sets SKIP_RETURN_CODE to it).
inline constexpr int SkipExitCode = 77;

// Enters a private mount namespace (inside a new user namespace when not
// root, or when root may not create one) and mounts an empty tmpfs over
// /sys/class/tty. Must run before any thread exists: the kernel refuses a
// user namespace to a threaded process. OLV_PORT_TEST_MAIN calls it first.
// Returns false when the machine allows neither; it has then printed why and
// set *exitCode to SkipExitCode, or to 1 under CI=true, where a skip would
// hide a broken test machine.
bool enterPrivatePortList(int *exitCode);

// Whether enterPrivatePortList succeeded in this process.
bool privatePortListReady();

// Plugs in a USB-serial adapter whose device node is devicePath (absolute,
// such as /dev/pts/5). False, with *error set, when the private port list is
// not in place or the entry cannot be written.
bool addFakePort(const QString &devicePath, QString *error = nullptr);

// Unplugs it: the port leaves the list. Nothing happens for a path that is
// not plugged in.
void removeFakePort(const QString &devicePath);

} // namespace olv::test
