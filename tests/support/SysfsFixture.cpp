/*
 * Builds a folder tree in the form of sysfs, with USB devices, disks and their links, and beside
 * it a mountinfo file. m_usbFolders maps each port to its device folder and is how later calls
 * find their place, so a parent device must be added before its children and its disks. Mount
 * lines are kept in memory, and the whole file is written again after each change. Mounts are not
 * checked against the disks, so a test must pass matching device numbers itself.
 */
#include "SysfsFixture.h"

#include "FileFixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

// Adds the newline that ends a sysfs attribute, so callers pass the bare value.
bool writeAttribute(const QString &folder, const QString &name, const QByteArray &value)
{
    return writeFile(folder + QLatin1Char('/') + name, value + '\n');
}

// A relative link, as sysfs has them, from `link` to `target`.
bool relativeLink(const QString &target, const QString &link)
{
    // A relative link is resolved from the folder it lies in, so the path is computed from there.
    // The link to the hub becomes "../../../devices/pci0000:00/0000:00:14.0/usb1".
    const QString relative = QDir(QFileInfo(link).path()).relativeFilePath(target);
    return QFile::link(relative, link);
}

} // namespace

SysfsFixture::SysfsFixture()
{
    if (!m_dir.isValid())
        return;
    const QString hub = devicesFolder() + QStringLiteral("/usb1");
    // The order matters: folders come before the attributes and links placed in them. The first
    // failure stops the chain and leaves m_valid false.
    m_valid = QDir().mkpath(sysRoot() + QStringLiteral("/bus/usb/devices")) &&
              QDir().mkpath(sysRoot() + QStringLiteral("/block")) && QDir().mkpath(hub) &&
              writeAttribute(hub, QStringLiteral("idVendor"), "1d6b") &&
              writeAttribute(hub, QStringLiteral("idProduct"), "0002") &&
              writeAttribute(hub, QStringLiteral("serial"), "0000:00:14.0") &&
              writeAttribute(hub, QStringLiteral("manufacturer"), "Linux xhci-hcd") &&
              relativeLink(hub, sysRoot() + QStringLiteral("/bus/usb/devices/usb1")) && writeMountInfo();
    // The hub is stored under the empty port, so a device added with an empty parentPort hangs
    // directly below it.
    m_usbFolders.insert(QString(), hub);
}

QString SysfsFixture::sysRoot() const
{
    return m_dir.path() + QStringLiteral("/sys");
}

QString SysfsFixture::mountInfoPath() const
{
    return m_dir.path() + QStringLiteral("/mountinfo");
}

QString SysfsFixture::devicesFolder() const
{
    return sysRoot() + QStringLiteral("/devices/pci0000:00/0000:00:14.0");
}

QString SysfsFixture::addUsbDevice(const QString &port, const QByteArray &vid, const QByteArray &pid,
                                   const QByteArray &serial, const QByteArray &manufacturer, const QString &parentPort)
{
    // The parent must be known and the port still unused; otherwise nothing is created and the
    // result is a null string.
    if (!m_usbFolders.contains(parentPort) || m_usbFolders.contains(port))
        return QString();
    // Folders nest like the ports: "1-2" on the hub lies in "usb1/1-2", and "1-2.3" with the
    // parent "1-2" lies in "usb1/1-2/1-2.3".
    const QString folder = m_usbFolders.value(parentPort) + QLatin1Char('/') + port;
    const QString interface = folder + QLatin1Char('/') + port + QStringLiteral(":1.0");
    const QString links = sysRoot() + QStringLiteral("/bus/usb/devices/");
    bool ok = QDir().mkpath(interface) && writeAttribute(folder, QStringLiteral("idVendor"), vid) &&
              writeAttribute(folder, QStringLiteral("idProduct"), pid) &&
              writeAttribute(interface, QStringLiteral("bInterfaceClass"), "08") &&
              relativeLink(folder, links + port) && relativeLink(interface, links + port + QStringLiteral(":1.0"));
    // A null value leaves the attribute file out, while an empty one that is not null writes a
    // file with just a newline.
    if (ok && !serial.isNull())
        ok = writeAttribute(folder, QStringLiteral("serial"), serial);
    if (ok && !manufacturer.isNull())
        ok = writeAttribute(folder, QStringLiteral("manufacturer"), manufacturer);
    if (!ok)
        return QString();
    // Registered only after everything was written, so a device that failed cannot serve as a
    // parent or carry a disk.
    m_usbFolders.insert(port, folder);
    return folder;
}

QString SysfsFixture::addDisk(const QString &port, const QString &name, const QByteArray &dev,
                              const QMap<int, QByteArray> &partitions, bool readOnly)
{
    QString above;
    // Here an empty port means a disk on the ATA path and not the root hub, unlike in
    // addUsbDevice().
    if (port.isEmpty())
        above = sysRoot() + QStringLiteral("/devices/pci0000:00/0000:00:17.0/ata1");
    else if (m_usbFolders.contains(port))
        above = m_usbFolders.value(port) + QLatin1Char('/') + port + QStringLiteral(":1.0");
    else
        return QString();
    // Each disk takes a fresh host number, so several disks on one port get separate folders.
    const QString host = QString::number(m_nextHost++);
    // arg() fills every %1: host 3 and the name "sdb" end in
    // "host3/target3:0:0/3:0:0:0/block/sdb".
    const QString folder = above + QStringLiteral("/host%1/target%1:0:0/%1:0:0:0/block/").arg(host) + name;
    bool ok = QDir().mkpath(folder) && writeAttribute(folder, QStringLiteral("dev"), dev) &&
              writeAttribute(folder, QStringLiteral("ro"), readOnly ? "1" : "0") &&
              relativeLink(folder, sysRoot() + QStringLiteral("/block/") + name);
    // The key is the partition number and the value its device number: key 1 on "sdb" makes the
    // folder "sdb1".
    for (auto it = partitions.cbegin(); ok && it != partitions.cend(); ++it) {
        const QString part = folder + QLatin1Char('/') + name + QString::number(it.key());
        ok = QDir().mkpath(part) && writeAttribute(part, QStringLiteral("partition"), QByteArray::number(it.key())) &&
             writeAttribute(part, QStringLiteral("dev"), it.value());
    }
    return ok ? folder : QString();
}

bool SysfsFixture::addMount(const QByteArray &dev, const QByteArray &mountPointField, const QByteArray &root,
                            const QByteArray &fsType)
{
    // Ids count up from 100 and start there again after clearMounts().
    const QByteArray id = QByteArray::number(100 + m_mountLines.size());
    // The fields are separated by blanks and go in unchanged, so a mount point with special
    // characters must have passed through escapeMountField() first.
    return addMountLine(id + " 1 " + dev + ' ' + root + ' ' + mountPointField +
                        " rw,nosuid,nodev,relatime shared:1 - " + fsType + " /dev/fixture rw");
}

bool SysfsFixture::addMountLine(const QByteArray &line)
{
    m_mountLines.append(line);
    return writeMountInfo();
}

bool SysfsFixture::clearMounts()
{
    m_mountLines.clear();
    return writeMountInfo();
}

bool SysfsFixture::writeMountInfo() const
{
    // The line for the root file system heads every rewrite, so the file still has this entry
    // after clearMounts().
    QByteArray data = "21 0 254:1 / / rw,relatime shared:1 - ext4 /dev/vda1 rw\n";
    for (const QByteArray &line : m_mountLines)
        data += line + '\n';
    return writeFile(mountInfoPath(), data);
}

QByteArray SysfsFixture::escapeMountField(const QString &path)
{
    QByteArray out;
    for (const char c : QFile::encodeName(path)) {
        // These characters would break the field apart or be read as an escape, so they become a
        // backslash and three octal digits: a blank is 32, octal 40, padded to "\040".
        if (c == ' ' || c == '\t' || c == '\n' || c == '\\')
            out += '\\' + QByteArray::number(int(uchar(c)), 8).rightJustified(3, '0');
        else
            out += c;
    }
    return out;
}
