#include "tests/support/fake_port_list.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace olv::test {

namespace {

constexpr char TtyClass[] = "/sys/class/tty";

bool gReady = false;

// What plugging in a device path wrote: its link in /sys/class/tty and the
// USB device directory that holds the rest.
struct PluggedPort
{
    QString link;
    QString usbDevice;
};

QHash<QString, PluggedPort> &pluggedPorts()
{
    static QHash<QString, PluggedPort> ports;
    return ports;
}

// Writes a /proc file of the user namespace. Runs before main() has an
// application object, so plain stdio.
bool writeProcFile(const char *path, const char *text)
{
    FILE *file = std::fopen(path, "w");
    if (!file)
        return false;
    const bool written = std::fputs(text, file) >= 0;
    return std::fclose(file) == 0 && written;
}

// Maps the caller's ids to root inside the new user namespace, so that it
// may mount there.
bool mapToRoot(uid_t uid, gid_t gid, const char **failedStep)
{
    char line[64];
    if (!writeProcFile("/proc/self/setgroups", "deny")) {
        *failedStep = "writing /proc/self/setgroups";
        return false;
    }
    std::snprintf(line, sizeof line, "0 %u 1", unsigned(uid));
    if (!writeProcFile("/proc/self/uid_map", line)) {
        *failedStep = "writing /proc/self/uid_map";
        return false;
    }
    std::snprintf(line, sizeof line, "0 %u 1", unsigned(gid));
    if (!writeProcFile("/proc/self/gid_map", line)) {
        *failedStep = "writing /proc/self/gid_map";
        return false;
    }
    return true;
}

bool enter(const char **failedStep)
{
    const uid_t uid = geteuid();
    const gid_t gid = getegid();

    bool ownUsers = uid != 0;
    int rc = unshare(CLONE_NEWNS | (ownUsers ? CLONE_NEWUSER : 0));
    if (rc != 0 && !ownUsers && errno == EPERM) {
        // Root without CAP_SYS_ADMIN, as in many containers.
        ownUsers = true;
        rc = unshare(CLONE_NEWNS | CLONE_NEWUSER);
    }
    if (rc != 0) {
        *failedStep = ownUsers ? "unshare(CLONE_NEWNS | CLONE_NEWUSER)" : "unshare(CLONE_NEWNS)";
        return false;
    }
    if (ownUsers && !mapToRoot(uid, gid, failedStep))
        return false;

    // Without this the tmpfs below would propagate to the machine's own
    // /sys/class/tty: never mount anything unless it succeeded.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        *failedStep = "making / private";
        return false;
    }
    if (mount("olv-test-ports", TtyClass, "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "mode=0755") != 0) {
        *failedStep = "mounting a tmpfs over /sys/class/tty";
        return false;
    }
    return true;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

bool symlinkTo(const QString &target, const QString &link)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) == 0;
}

} // namespace

bool enterPrivatePortList(int *exitCode)
{
    const char *failedStep = "";
    gReady = enter(&failedStep);
    if (gReady)
        return true;

    const int error = errno;
    const bool ci = qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    std::fprintf(stderr,
                 "%s: this port test needs a private mount namespace for its serial-port list, "
                 "and %s failed: %s.\nRun it as root, or enable unprivileged user namespaces "
                 "(sysctl kernel.unprivileged_userns_clone=1).%s\n",
                 ci ? "FAIL" : "SKIP", failedStep, std::strerror(error),
                 ci ? " CI=true: a skipped port test counts as a failure." : "");
    *exitCode = ci ? 1 : SkipExitCode;
    return false;
}

bool privatePortListReady()
{
    return gReady;
}

bool addFakePort(const QString &devicePath, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!gReady)
        return fail(QStringLiteral("the private port list is not in place (the test's main must be OLV_PORT_TEST_MAIN)"));
    if (pluggedPorts().contains(devicePath))
        return true;

    // One USB device per adapter, as the kernel lays it out:
    //   .usb/usb1/1-N/                      USB device: product, manufacturer, serial, ids
    //   .usb/usb1/1-N/1-N:1.0/NAME/         USB-serial port, driver ch341-uart
    //   .usb/usb1/1-N/1-N:1.0/NAME/tty/NAME the tty, linked from /sys/class/tty/NAME
    // The leading dot keeps the tree itself out of the class listing.
    static int adapters = 0;
    const int n = ++adapters;
    const QString ttyClass = QString::fromLatin1(TtyClass);
    const QString name = QStringLiteral("ttyUSB%1").arg(n - 1);
    const QString usbDevice = QStringLiteral("%1/.usb/usb1/1-%2").arg(ttyClass).arg(n);
    const QString relativeTty = QStringLiteral(".usb/usb1/1-%1/1-%1:1.0/%2/tty/%2").arg(n).arg(name);
    const QString tty = ttyClass + QLatin1Char('/') + relativeTty;
    const QString link = ttyClass + QLatin1Char('/') + name;

    const bool written = QDir().mkpath(tty)
        && writeText(tty + QStringLiteral("/uevent"), "MAJOR=136\nDEVNAME=" + QFile::encodeName(devicePath) + '\n')
        && symlinkTo(QStringLiteral("../../../") + name, tty + QStringLiteral("/device"))
        && writeText(tty + QStringLiteral("/device/uevent"), "DRIVER=ch341-uart\n")
        && writeText(usbDevice + QStringLiteral("/product"), "USB Serial\n")
        && writeText(usbDevice + QStringLiteral("/manufacturer"), "Simulated sensor\n")
        && writeText(usbDevice + QStringLiteral("/serial"), "SIM" + QByteArray::number(n) + '\n')
        && writeText(usbDevice + QStringLiteral("/idVendor"), "1a86\n")
        && writeText(usbDevice + QStringLiteral("/idProduct"), "7523\n")
        && symlinkTo(relativeTty, link);
    if (!written) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QDir(usbDevice).removeRecursively();
        return fail(QStringLiteral("cannot write the port list entry %1: %2").arg(name, why));
    }
    pluggedPorts().insert(devicePath, {link, usbDevice});
    return true;
}

void removeFakePort(const QString &devicePath)
{
    const auto port = pluggedPorts().constFind(devicePath);
    if (port == pluggedPorts().constEnd())
        return;
    // The link first: from then on Qt no longer lists the port.
    QFile::remove(port->link);
    QDir(port->usbDevice).removeRecursively();
    pluggedPorts().erase(port);
}

} // namespace olv::test
