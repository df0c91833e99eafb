// Drive discovery: the sysfs attributes of a USB drive and its disk, and a
// simulated drive's "device.ini".
#include "FuzzHelper.h"
#include "MountTable.h"
#include "SimulatedDeviceSource.h"
#include "SysfsDeviceSource.h"
#include "USBStick.h"

#include <QDir>
#include <QFile>

namespace {

void setup() {}

void link(const QString &target, const QString &name)
{
    // The link text is relative to the folder holding the link, which is the name without its last
    // part. For "bus/usb/devices/1-1" below the sys folder it becomes
    // "../../../devices/pci0000:00/usb1/1-1".
    QFile::link(QDir(name.section(QLatin1Char('/'), 0, -2)).relativeFilePath(target), name);
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    // NUL-separated: idVendor, idProduct, serial, manufacturer, the disk's dev,
    // ro and a mount table line; the whole input is also a device.ini.
    QList<QByteArray> parts = input.bytes.split('\0');
    // Splitting empty input still gives one part, so six empty ones are added, and indexes 0 to 6
    // below are valid for input of any length.
    while (parts.size() < 7)
        parts << QByteArray();
    const QString sys = Fuzz::path(QStringLiteral("sys"));
    const QString device = sys + QStringLiteral("/devices/pci0000:00/usb1/1-1");
    const QString disk = device + QStringLiteral("/1-1:1.0/host0/target0:0:0/0:0:0:0/block/sdb");
    QDir().mkpath(sys + QStringLiteral("/bus/usb/devices"));
    QDir().mkpath(sys + QStringLiteral("/block"));
    QDir().mkpath(disk + QStringLiteral("/sdb1"));
    const char *attributes[] = {"idVendor", "idProduct", "serial", "manufacturer"};
    for (int i = 0; i < 4; ++i)
        Fuzz::writeFile(device + QLatin1Char('/') + QLatin1String(attributes[i]), parts.at(i));
    Fuzz::writeFile(disk + QStringLiteral("/dev"), parts.at(4));
    Fuzz::writeFile(disk + QStringLiteral("/ro"), parts.at(5));
    Fuzz::writeFile(disk + QStringLiteral("/sdb1/partition"), "1\n");
    // The partition repeats the disk's device number, so one part of the input sets both.
    Fuzz::writeFile(disk + QStringLiteral("/sdb1/dev"), parts.at(4));
    link(device, sys + QStringLiteral("/bus/usb/devices/1-1"));
    link(disk, sys + QStringLiteral("/block/sdb"));
    const QString mounts = Fuzz::path(QStringLiteral("mountinfo"));
    Fuzz::writeFile(mounts, parts.at(6));
    // The path is set for the class, not for one source, so it has to be in place before the
    // lookups below.
    MountTable::setPath(mounts);

    SysfsDeviceSource sysfs(sys);
    QHash<QString, USBStick> sticks;
    sysfs.usbSticks(&sticks);
    for (auto it = sticks.cbegin(); it != sticks.cend(); ++it) {
        // The getters hand out copies for the caller to free.
        char *volume = it.value().getVolume();
        // A missing volume is looked up as an empty name. The string holds its own copy, so the
        // array can be freed afterwards, and delete[] accepts null.
        sysfs.mountPath(QString::fromLocal8Bit(volume ? volume : ""));
        delete[] volume;
    }
    // The loop above makes no lookup when no stick is listed, so the disk is also asked for by
    // name.
    sysfs.mountPath(QStringLiteral("sdb"));

    const QString drives = Fuzz::path(QStringLiteral("drives"));
    Fuzz::writeFile(drives + QStringLiteral("/SERIAL1/device.ini"), input.bytes);
    SimulatedDeviceSource simulated(drives);
    QHash<QString, USBStick> simulatedSticks;
    simulated.usbSticks(&simulatedSticks);
    // Whatever the ini holds, even garbled text, the drive must be listed once, under its folder's
    // name.
    Fuzz::require(simulatedSticks.size() == 1 && simulatedSticks.contains(QStringLiteral("SERIAL1")),
                  "a simulated drive was not listed by its folder's name");
    simulated.mountPath(QStringLiteral("sim-SERIAL1"));
}
