/*
 * Joins two sysfs listings to find USB storage, then looks up where a disk is mounted. usbSticks()
 * indexes the USB devices by real path, walks up from each block disk to the nearest of them, and
 * fills in a stick, keyed by serial, for a device that has both a disk and a readable serial. The
 * disk name kept as the stick's volume is the kind of name mountPath() takes: it turns that name
 * into a device number and matches it against the mount table. Nothing is cached, so each call
 * reads the tree again.
 */
#include "SysfsDeviceSource.h"

#include "MountTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVector>

namespace
{

// A sysfs attribute without the newline the kernel ends it with. False when the
// attribute is missing or cannot be read.
bool readAttribute(const QString &path, QByteArray *value)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most 8192 bytes are taken. An empty result can mean an empty attribute or a failed read,
    // so the error state decides. On failure the caller's value is left as it was.
    QByteArray data = file.read(8192);
    if (file.error() != QFileDevice::NoError)
        return false;
    if (data.endsWith('\n'))
        data.chop(1);
    *value = data;
    return true;
}

bool isListable(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable();
}

// Splits the kernel's "major:minor" text: "8:17" gives 8 and 17. The results may be half written
// when this returns false, so they count only after true.
bool parseDevNumber(const QByteArray &text, quint32 *major, quint32 *minor)
{
    const QList<QByteArray> parts = text.trimmed().split(':');
    if (parts.size() != 2)
        return false;
    bool okMajor = false, okMinor = false;
    *major = parts.at(0).toUInt(&okMajor);
    *minor = parts.at(1).toUInt(&okMinor);
    return okMajor && okMinor;
}

struct UsbDevice {
    QString entry;
    QString disk;
};

} // namespace

SysfsDeviceSource::SysfsDeviceSource(const QString &sysRoot) : m_root(sysRoot) {}

bool SysfsDeviceSource::usbSticks(QHash<QString, USBStick> *devices) const
{
    // Cleared before the first check, so a false return leaves an empty map and never the sticks
    // of an earlier call.
    devices->clear();
    const QString usbFolder = m_root + QStringLiteral("/bus/usb/devices");
    const QString blockFolder = m_root + QStringLiteral("/block");
    if (!isListable(usbFolder) || !isListable(blockFolder))
        return false;

    // Every USB device (hubs and devices without serial included) by its real
    // path, so that a disk is given to the nearest device above it and never to
    // a hub further up.
    QVector<UsbDevice> usb;
    QHash<QString, int> byPath;
    const QStringList entries =
        QDir(usbFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : entries) {
        const QString entry = usbFolder + QLatin1Char('/') + name;
        // Interfaces ("1-1:1.0") and other entries carry no idVendor.
        if (!QFileInfo::exists(entry + QStringLiteral("/idVendor")))
            continue;
        // The entries are usually links into the device tree. Disks are resolved the same way
        // below, so both kinds of path can be compared as plain text.
        const QString real = QFileInfo(entry).canonicalFilePath();
        if (real.isEmpty() || byPath.contains(real))
            continue;
        byPath.insert(real, usb.size());
        usb.append({entry, QString()});
    }

    const QStringList disks =
        QDir(blockFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &disk : disks) {
        QString path = QFileInfo(blockFolder + QLatin1Char('/') + disk).canonicalFilePath();
        // Cuts one folder off the end per round until a known device is met. For a disk at
        // ".../1-1/1-1:1.0/host0/.../block/sda" the interface folder "1-1:1.0" is passed over, as
        // it was not indexed, and "1-1" takes the disk. At the top of the tree the disk is dropped
        // as not being on USB.
        while (!path.isEmpty()) {
            const int cut = path.lastIndexOf(QLatin1Char('/'));
            if (cut <= 0)
                break;
            path.truncate(cut);
            const auto found = byPath.constFind(path);
            if (found != byPath.constEnd()) {
                // Names come sorted: the first disk of a device is its BSD name.
                if (usb[*found].disk.isEmpty())
                    usb[*found].disk = disk;
                break;
            }
        }
    }

    for (const UsbDevice &device : qAsConst(usb)) {
        if (device.disk.isEmpty())
            continue;
        QByteArray serial;
        if (!readAttribute(device.entry + QStringLiteral("/serial"), &serial))
            continue;
        USBStick stick;
        stick.setVolume(QFile::encodeName(device.disk).constData());
        stick.setSerialNo(serial.constData());
        // Shared by the reads below; each setter runs only after its own read succeeded, so one
        // attribute's text never ends up in another's field.
        QByteArray value;
        if (readAttribute(device.entry + QStringLiteral("/idVendor"), &value))
            stick.setVID(parseUsbId(value));
        if (readAttribute(device.entry + QStringLiteral("/idProduct"), &value))
            stick.setPID(parseUsbId(value));
        if (readAttribute(device.entry + QStringLiteral("/manufacturer"), &value))
            stick.setManufacturer(value.constData());
        if (readAttribute(blockFolder + QLatin1Char('/') + device.disk + QStringLiteral("/ro"), &value))
            stick.setReadOnly(value.trimmed() == "1");
        devices->insert(QString::fromLatin1(serial), stick);
    }
    return true;
}

QString SysfsDeviceSource::mountPath(const QString &bsdName) const
{
    // The name becomes one path component under the block folder, so anything that could lead
    // elsewhere is refused.
    if (bsdName.isEmpty() || bsdName.contains(QLatin1Char('/')) || bsdName == QLatin1String(".") ||
        bsdName == QLatin1String(".."))
        return QString();
    const QString diskFolder = m_root + QStringLiteral("/block/") + bsdName;
    if (!QFileInfo(diskFolder).isDir())
        return QString();

    // The first partition, or the disk itself when it has no partitions.
    QString devFile;
    // Tells a disk without partitions, whose own number is used, from one that has partitions but
    // none numbered 1: there devFile stays empty and no path is returned.
    bool hasPartitions = false;
    const QStringList children = QDir(diskFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &child : children) {
        QByteArray number;
        if (!readAttribute(diskFolder + QLatin1Char('/') + child + QStringLiteral("/partition"), &number))
            continue;
        hasPartitions = true;
        if (number.trimmed() == "1") {
            devFile = diskFolder + QLatin1Char('/') + child + QStringLiteral("/dev");
            break;
        }
    }
    if (!hasPartitions)
        devFile = diskFolder + QStringLiteral("/dev");
    QByteArray dev;
    quint32 major = 0, minor = 0;
    if (devFile.isEmpty() || !readAttribute(devFile, &dev) || !parseDevNumber(dev, &major, &minor))
        return QString();

    // The match is by device number, not by name, so it does not matter under which device path
    // the volume was mounted. The first fitting entry wins.
    QVector<MountEntry> mounts;
    if (!MountTable::read(&mounts))
        return QString();
    for (const MountEntry &m : qAsConst(mounts)) {
        // A bind mount of a folder inside the volume is not the volume.
        if (m.major == major && m.minor == minor && m.root == QLatin1String("/"))
            return m.mountPoint;
    }
    return QString();
}
