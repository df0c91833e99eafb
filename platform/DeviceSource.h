#pragma once

#include "USBStick.h"

#include <QHash>
#include <QString>

#include <memory>

// Where the drive layer learns which USB devices are attached and where their
// volumes are mounted: the kernel's sysfs and mount table, or a folder of
// simulated drives. The registry and the volume services only talk to this.
class DeviceSource
{
public:
    virtual ~DeviceSource();

    // Fills `devices` with the attached USB devices that have a serial number and
    // a disk, keyed by the serial exactly as read. Returns false when the devices
    // could not be listed at all, which is not the same as "none attached";
    // `devices` is then empty.
    virtual bool usbSticks(QHash<QString, USBStick> *devices) const = 0;

    // Mount path of the disk's first partition (the disk itself when it has no
    // partitions), without a trailing separator; empty when it is not mounted.
    virtual QString mountPath(const QString &bsdName) const = 0;

    // The source the program uses: the simulated drives when the environment
    // variable TARNWELL_SIMULATED_DRIVES names a folder, otherwise sysfs under
    // "/sys". A source set with setCurrent() takes precedence (null clears it).
    static std::shared_ptr<DeviceSource> current();
    static void setCurrent(std::shared_ptr<DeviceSource> source);

protected:
    // A USB id written in hexadecimal, "0x" optional; 0 when absent, malformed or
    // beyond 16 bits.
    static int parseUsbId(const QByteArray &text);
};
