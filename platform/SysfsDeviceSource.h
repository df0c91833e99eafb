#pragma once

#include "DeviceSource.h"

// Attached USB drives as the kernel shows them: the USB devices of
// <root>/bus/usb/devices with their idVendor, idProduct, serial and manufacturer
// attributes, and the disks of <root>/block that lie below them. Mount paths come
// from the mount table (MountTable, whose file is set there).
class SysfsDeviceSource : public DeviceSource
{
public:
    explicit SysfsDeviceSource(const QString &sysRoot = QStringLiteral("/sys"));

    QString sysRoot() const { return m_root; }
    void setSysRoot(const QString &sysRoot) { m_root = sysRoot; }

    bool usbSticks(QHash<QString, USBStick> *devices) const override;
    QString mountPath(const QString &bsdName) const override;

private:
    QString m_root;
};
