#pragma once

#include "ZORStick.h"

#include <QHash>
#include <QHashIterator>
#include <QStringList>
#include <QVector>

#include <memory>

class DeviceSource;
class USBStick;
struct MountEntry;

// The registry of the USB flash drives the program knows, keyed by cleaned
// serial. It owns the records and brings itself up to date from a fresh
// enumeration at start-up and on every volume event. Used on the UI thread only.
class ZORStickManager
{
public:
    // The program's registry, on the current device source.
    static ZORStickManager *getInstance();

    // A registry of its own on the given source (null: the current source at
    // each enumeration).
    explicit ZORStickManager(std::shared_ptr<DeviceSource> source = nullptr);
    ZORStickManager(const ZORStickManager &) = delete;
    ZORStickManager &operator=(const ZORStickManager &) = delete;
    virtual ~ZORStickManager();

    // The serial with every character other than ASCII letters and digits removed.
    static QString cleanSerial(const QString &serial);

    // inserted: registers mounted drives not yet known; otherwise drops drives no
    // longer enumerated. Returns false when the devices could not be listed; a
    // removal pass then drops nothing.
    bool updateSticks(bool inserted);
    // Reads again whether each registered drive is write-protected (its
    // device's flag, or a read-only mount), without registering or dropping
    // any: the serials whose protection came or went. The drive poll asks at
    // every tick; nothing it reads can wait on a drive.
    QStringList updateWriteProtection();

    void addStick(const QString &serialNo, const QString &volumeName, const QString &bsdName, int volumeSize,
                  qint64 freeSpace, const QString &manufacturer, const QString &listDevice, const QString &diskName,
                  const QString &vid, const QString &pid);
    // Takes the record out of the registry; the caller owns it (null when unknown).
    ZORStick *removeStick(const QString &serial);

    ZORStick *getStick(const QString &serial) const;
    bool hasStick(const QString &serial) const;
    // A new copy of the drive's key, released by the caller with delete[]; null
    // when the serial is unknown or the drive has no key.
    char *getKey(const QString &serial) const;
    int getActiveStickCount() const;
    QStringList getActiveStickSerialNumbers() const;
    // Sorted by serial.
    QStringList getAllStickSerialNumbers() const;
    // The same, the drive mounted at `ownFolder` (the one the program runs
    // from) first.
    QStringList serialsOwnDriveFirst(const QString &ownFolder) const;
    // The mount point of the registered drive that holds `path`, or an empty
    // text.
    QString mountOf(const QString &path) const;
    // Whether `folder` is a real folder of the registered drive that holds it
    // (DriveFile::isRealFolder from its mount point); true for a folder on no
    // registered drive.
    bool isRealDriveFolder(const QString &folder) const;
    // Iterates a snapshot of the map: entries may come and go meanwhile.
    QHashIterator<QString, ZORStick *> getIterator() const;
    // There is no eject: false, nothing changes.
    bool ejectStick(const QString &serial);
    // Leaves the registry as it is.
    void removeAll();

private:
    // Sets each registered drive of `found` write-protected or not; the
    // serials that changed.
    QStringList applyWriteProtection(const QHash<QString, USBStick> &found, const QVector<MountEntry> &mounts);
    std::shared_ptr<DeviceSource> source() const;

    std::shared_ptr<DeviceSource> m_source;
    QHash<QString, ZORStick *> sticks;
};
