/*
 * Keeps a map from cleaned serial to owned drive record in step with what a device source
 * enumerates. An insertion pass adds mounted drives the map lacks. A removal pass refreshes write
 * protection, then deletes the records whose serial is gone, and a separate poll refreshes
 * protection alone. The lookups read the same map and hand out bare pointers, which dangle once a
 * removal pass or a second addStick() for that serial deletes the record. Code that keeps one
 * across an event loop must therefore look the serial up again.
 */
#include "ZORStickManager.h"

#include "DeviceSource.h"
#include "DriveFile.h"
#include "FileUtils.h"
#include "MacUtils.h"
#include "MountTable.h"
#include "ZORLogger.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <climits>

namespace
{

// Takes over a buffer made with new[]: the text is copied, then the buffer released, so the caller
// must not touch the pointer again. Null gives a null string.
QString takeText(char *text)
{
    const QString value = text ? QString::fromUtf8(text) : QString();
    delete[] text;
    return value;
}

// Pads to at least four lowercase hex digits: 1921 becomes "0x0781".
QString usbIdText(int id)
{
    return QStringLiteral("0x%1").arg(id, 4, 16, QLatin1Char('0'));
}

// The mount table as the kernel has it now; empty when it cannot be read.
QVector<MountEntry> currentMounts()
{
    QVector<MountEntry> mounts;
    MountTable::read(&mounts);
    return mounts;
}

// A drive takes no writes when the device says so (a simulated drive's
// "readonly=true", a block device's "ro") or when it is mounted read-only.
// Only the mount table is read: nothing here waits on a file system.
bool writeProtected(const USBStick &device, const QVector<MountEntry> &mounts, const QString &mount)
{
    if (device.isReadOnly())
        return true;
    // Both sides are cleaned before comparing, so "/media/a/" still matches an entry for
    // "/media/a". Without a matching entry the drive counts as writable.
    const QString point = QDir::cleanPath(mount);
    bool readOnly = false;
    // Later entries lie over earlier ones with the same mount point.
    for (const MountEntry &entry : mounts)
        if (QDir::cleanPath(entry.mountPoint) == point)
            readOnly = entry.readOnly;
    return readOnly;
}

} // namespace

ZORStickManager *ZORStickManager::getInstance()
{
    // Made on the first call and not deleted here, so the records, keys included, stay until the
    // process ends or a pass drops them.
    static ZORStickManager *instance = new ZORStickManager();
    return instance;
}

ZORStickManager::ZORStickManager(std::shared_ptr<DeviceSource> source) : m_source(std::move(source)) {}

ZORStickManager::~ZORStickManager()
{
    // Records handed out by removeStick() are no longer in the map and stay with their new owner.
    qDeleteAll(sticks);
}

std::shared_ptr<DeviceSource> ZORStickManager::source() const
{
    // Without a source of its own the registry asks anew each time, so a current source that was
    // swapped takes effect at the next pass.
    return m_source ? m_source : DeviceSource::current();
}

QString ZORStickManager::cleanSerial(const QString &serial)
{
    // Different raw serials can clean to the same key: "AB-12" and "AB12" both become "AB12".
    // Every lookup in this class expects the cleaned form.
    static const QRegularExpression others(QStringLiteral("[^0-9A-Za-z]+"));
    return QString(serial).remove(others);
}

bool ZORStickManager::updateSticks(bool inserted)
{
    const std::shared_ptr<DeviceSource> devices = source();
    QHash<QString, USBStick> found;
    const bool listed = devices->usbSticks(&found);
    const QVector<MountEntry> mounts = found.isEmpty() ? QVector<MountEntry>() : currentMounts();

    if (inserted) {
        // In serial order, so that of two serials cleaning to the same text the
        // same one wins every time.
        QStringList serials = found.keys();
        // The first serial to register keeps the key; the later one is skipped by the contains()
        // test below.
        std::sort(serials.begin(), serials.end());
        for (const QString &raw : qAsConst(serials)) {
            const USBStick &device = found[raw];
            const QString serial = cleanSerial(raw);
            const QString bsdName = takeText(device.getVolume());
            // A known drive is left alone, so its record keeps the key and password of an unlocked
            // session.
            if (sticks.contains(serial))
                continue;
            const QString mount = devices->mountPath(bsdName);
            // Not mounted yet: a later pass registers it.
            if (mount.isEmpty())
                continue;
            // The quotient is capped before it is narrowed to int: a total of 2^42 gives 2^32,
            // which would not fit and is stored as INT_MAX.
            const qint64 total = MacUtils::getTotalDisk(mount);
            const qint64 free = MacUtils::getFreeDisk(mount);
            addStick(serial, mount, bsdName, int(std::min<qint64>(total / 1024, INT_MAX)), free,
                     takeText(device.getManufacturer()), device.getDeviceList(), bsdName, usbIdText(device.getVID()),
                     usbIdText(device.getPID()));
            // The constructor takes no protection state, so it is set on the record just inserted,
            // before anyone can write through it.
            sticks.value(serial)->setReadOnly(writeProtected(device, mounts, mount));
        }
        // Tells only whether the listing worked, not whether a drive was added.
        return listed;
    }

    if (!listed) {
        // Dropping every drive here would end the program for a passing fault.
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "USB devices could not be listed; no drive is removed";
        return false;
    }
    // Cleaned like the map's keys; with raw serials a drive whose serial holds a dash would look
    // absent and be dropped.
    QSet<QString> present;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        present.insert(cleanSerial(it.key()));
    applyWriteProtection(found, mounts);
    // The loop walks a copy because removing from the map it iterates would invalidate the
    // iterator.
    const QHash<QString, ZORStick *> snapshot = sticks;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        if (!present.contains(it.key())) {
            // Out of the map first, then freed, so no lookup can return a deleted record.
            sticks.remove(it.key());
            delete it.value();
        }
    }
    return true;
}

QStringList ZORStickManager::applyWriteProtection(const QHash<QString, USBStick> &found,
                                                  const QVector<MountEntry> &mounts)
{
    QStringList changed;
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        ZORStick *stick = sticks.value(cleanSerial(it.key()));
        // Enumerated but not registered, for instance because it is not mounted yet.
        if (!stick)
            continue;
        const bool readOnly = writeProtected(it.value(), mounts, stick->getVolumeName());
        // Only a flip is reported; a drive that stays as it was is left out of the result.
        if (stick->isReadOnly() != readOnly) {
            stick->setReadOnly(readOnly);
            changed.append(cleanSerial(it.key()));
        }
    }
    return changed;
}

QStringList ZORStickManager::updateWriteProtection()
{
    QHash<QString, USBStick> found;
    // With no drive registered the devices are not even enumerated. A failed or empty listing
    // leaves the flags as they were and looks to the caller like "nothing changed".
    if (sticks.isEmpty() || !source()->usbSticks(&found) || found.isEmpty())
        return {};
    return applyWriteProtection(found, currentMounts());
}

void ZORStickManager::addStick(const QString &serialNo, const QString &volumeName, const QString &bsdName,
                               int volumeSize, qint64 freeSpace, const QString &manufacturer, const QString &listDevice,
                               const QString &diskName, const QString &vid, const QString &pid)
{
    ZORStick *stick = new ZORStick(serialNo, volumeName, bsdName, volumeSize, freeSpace, manufacturer, listDevice,
                                   diskName, vid, pid);
    // A record already held under this serial is replaced and deleted together with its key. For a
    // new serial this is null, and deleting null does nothing.
    ZORStick *previous = sticks.value(serialNo);
    sticks.insert(serialNo, stick);
    delete previous;
}

ZORStick *ZORStickManager::removeStick(const QString &serial)
{
    return sticks.take(serial);
}

ZORStick *ZORStickManager::getStick(const QString &serial) const
{
    return sticks.value(serial);
}

bool ZORStickManager::hasStick(const QString &serial) const
{
    return sticks.contains(serial);
}

char *ZORStickManager::getKey(const QString &serial) const
{
    const ZORStick *stick = sticks.value(serial);
    // Null covers both an unknown serial and a drive without key; callers cannot tell them apart.
    return stick ? stick->getKey() : nullptr;
}

int ZORStickManager::getActiveStickCount() const
{
    return getActiveStickSerialNumbers().size();
}

QStringList ZORStickManager::getActiveStickSerialNumbers() const
{
    // In the hash's order, unlike getAllStickSerialNumbers(), so callers must not rely on the
    // sequence.
    QStringList serials;
    for (auto it = sticks.cbegin(); it != sticks.cend(); ++it) {
        if (it.value()->isActive())
            serials.append(it.key());
    }
    return serials;
}

QStringList ZORStickManager::getAllStickSerialNumbers() const
{
    // By serial: the same drives give the same order at every start, not
    // the hash's order of the moment.
    QStringList serials = sticks.keys();
    serials.sort(Qt::CaseSensitive);
    return serials;
}

QStringList ZORStickManager::serialsOwnDriveFirst(const QString &ownFolder) const
{
    QStringList serials = getAllStickSerialNumbers();
    for (int i = 0; i < serials.size(); ++i) {
        const ZORStick *drive = sticks.value(serials.at(i));
        // Compared as plain text, so `ownFolder` must be spelled exactly like the mount point. The
        // rest keeps its order: A, B, C with C as own drive becomes C, A, B.
        if (drive && !ownFolder.isEmpty() && drive->getVolumeName() == ownFolder) {
            serials.move(i, 0);
            break;
        }
    }
    return serials;
}

QString ZORStickManager::mountOf(const QString &path) const
{
    QString found;
    for (const ZORStick *drive : sticks) {
        // With mounts "/media/a" and "/media/a/b", a path below the second lies under both, and
        // the longer text wins whatever order the hash gives.
        const QString mount = drive->getVolumeName();
        // The innermost, should one drive be mounted inside another.
        if (!mount.isEmpty() && FileUtils::liesUnder(path, mount) && mount.size() > found.size())
            found = mount;
    }
    return found;
}

bool ZORStickManager::isRealDriveFolder(const QString &folder) const
{
    const QString mount = mountOf(folder);
    return mount.isEmpty() || DriveFile::isRealFolder(mount, folder);
}

QHashIterator<QString, ZORStick *> ZORStickManager::getIterator() const
{
    // The iterator holds its own copy of the map, but the records are shared: one may be deleted
    // meanwhile, so compare each pointer with getStick() before using it.
    return QHashIterator<QString, ZORStick *>(sticks);
}

bool ZORStickManager::ejectStick(const QString &serial)
{
    Q_UNUSED(serial)
    return false;
}

void ZORStickManager::removeAll() {}
