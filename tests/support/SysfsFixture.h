#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A sysfs tree and a mount table ("mountinfo") in a temporary folder, shaped as
// the kernel shows them: devices live under sys/devices, and sys/bus/usb/devices
// and sys/block reach them through relative symbolic links. Starts with one USB
// root hub ("usb1", itself a device with a serial).
class SysfsFixture
{
public:
    SysfsFixture();
    SysfsFixture(const SysfsFixture &) = delete;
    SysfsFixture &operator=(const SysfsFixture &) = delete;

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString sysRoot() const;
    QString mountInfoPath() const;

    // A USB device at `port` (for example "1-2" or "1-2.1") below the device at
    // parentPort (empty: the root hub), with its first interface ("<port>:1.0").
    // Attributes get the kernel's final newline; a null serial or manufacturer is
    // left out. Returns the device's real folder, empty on failure.
    QString addUsbDevice(const QString &port, const QByteArray &vid, const QByteArray &pid,
                         const QByteArray &serial = QByteArray(), const QByteArray &manufacturer = QByteArray(),
                         const QString &parentPort = QString());
    // A disk below the USB device at `port` (empty: an internal disk on no USB
    // bus), with its "dev" number ("8:16") and partitions (number -> "8:17").
    // Returns the disk's real folder, empty on failure.
    QString addDisk(const QString &port, const QString &name, const QByteArray &dev,
                    const QMap<int, QByteArray> &partitions = {}, bool readOnly = false);

    // Appends a mount of the device `dev` and rewrites the mount table. The mount
    // point is given as it appears in the table (octal escapes such as "\040").
    bool addMount(const QByteArray &dev, const QByteArray &mountPointField, const QByteArray &root = "/",
                  const QByteArray &fsType = "vfat");
    // Appends a line as it stands (a malformed one, say).
    bool addMountLine(const QByteArray &line);
    bool clearMounts();

    // The mount table's form of a path: blank, tab, newline and backslash as
    // octal escapes.
    static QByteArray escapeMountField(const QString &path);

private:
    bool writeMountInfo() const;
    QString devicesFolder() const;

    QTemporaryDir m_dir;
    bool m_valid = false;
    QMap<QString, QString> m_usbFolders;
    QList<QByteArray> m_mountLines;
    int m_nextHost = 6;
};
