#pragma once

#include <QString>
#include <QStringList>

// One USB flash drive the program has found: what the enumeration reported, the
// folders the program uses on it, and its vault key while it is unlocked. Records
// are made and deleted by the registry (ZORStickManager) only.
class ZORStick
{
public:
    ZORStick(const QString &serialNo, const QString &volumeName, const QString &bsdName, int volumeSize,
             qint64 freeSpace, const QString &manufacturer, const QString &listDevice, const QString &diskName,
             const QString &vid, const QString &pid);
    // A copy carries every field and a key of its own.
    ZORStick(const ZORStick &other);
    ZORStick &operator=(const ZORStick &other);
    virtual ~ZORStick();

    QString getSerialNo() const { return serialNo; }
    QString getDescription() const { return description; }
    QString getVID() const { return vid; }
    QString getPID() const { return pid; }
    QString getVolumeName() const { return volumeName; }
    QString getBSDName() const { return bsdName; }
    QString getDiskName() const { return diskName; }
    QString getManufacturer() const { return manufacturer; }
    QString getListDevice() const { return listDevice; }
    int getVolumeSize() const { return volumeSize; }
    qint64 getFreeSpace() const { return freeSpace; }
    QString getKeyPassword() const { return keyPassword; }

    // Whether the medium was write-protected when the drive was registered.
    bool isReadOnly() const { return readOnly; }
    // A write-protected drive refuses every drive file written on it.
    void setReadOnly(bool value);

    // The vault area, the system folder inside it, and the key file there.
    QString getPhysicalDrive() const;
    QString getPhysicalSystemPath() const;
    QString getKeyFileName() const;

    // A path's place on the drive: the path below the mount point, relative
    // ("Projects/VennoxVeltrane Vault"), which stays what it is at every
    // mount path; empty for a path not below the mount point (or the mount
    // point itself).
    QString placeOf(const QString &path) const;
    // The path of a place on the drive at its mount point now; empty for a
    // place that is none (empty, absolute, or climbing out with "..").
    QString pathOfPlace(const QString &place) const;

    // Active: a key is loaded and it is not the empty text.
    bool isActive() const;
    // A new copy of the key that the caller releases with delete[]; null without key.
    char *getKey() const;
    // The drive keeps its own copy; null leaves it without key and password.
    void setKey(const char *key);

    // A new random key under `password`; the returned buffer stays the drive's.
    // Nothing is written to the drive.
    char *genRandomKey(const QString &password);
    // Writes the key file under the key password; throws ZORException when the
    // drive is not active or the file cannot be written. The folder must exist.
    void saveKeyToFile();
    // The same into `folder` + "/" + serial + ".zok"; returns that path.
    QString saveKeyToPath(const QString &folder);
    // Keeps the new password, then rewrites the key file under it.
    void setKeyPassword(const QString &password);
    // Whether the vault area and the system folder, as far as they exist,
    // are real folders of the drive (no link, nothing on another device).
    // Otherwise nothing on the drive is read or written: it counts as not set
    // up.
    bool hasRealFolders() const;
    // Creates the vault area and the system folder as real folders of the
    // drive; false when a part is a link, a file or off the drive.
    bool makeRealFolders() const;
    // Anything in the key file's place (a link or FIFO there is a damaged key
    // file), in real folders only.
    bool keyFileExists() const;
    // Whether `systemFolder`, as it stands now, is the system folder of the
    // drive `serial`: a folder (no link) holding that serial's key file as a
    // regular file. What is written into a drive's folder after the drive may
    // have gone asks this first: another drive mounted in its place has a key
    // file of its own.
    static bool isSystemFolderOf(const QString &systemFolder, const QString &serial);
    // The files in the system folder that show the drive was set up: any key
    // file (".zok", whatever serial it is named after), the file-system index
    // and any vault index. Such a drive is never prepared again, since a new
    // key would make every payload on it unreadable.
    QStringList preparedFiles() const;
    // Unlocks the drive from its own key file. False when that file is missing
    // (the key stays as it was); a failure of the key file itself throws and
    // leaves the drive without key.
    bool loadKeyFromFile(const QString &password);
    // Unlocks from the key file at `path` (a backup), but only a drive that has
    // its own key file.
    bool loadKeyFile(const QString &password, const QString &path);

    // Set by the insertion pass once the drive's authorisation file is merged.
    bool handled = false;

private:
    void releaseKey();

    QString serialNo;
    QString description;
    QString vid;
    QString pid;
    QString volumeName;
    QString bsdName;
    QString diskName;
    QString manufacturer;
    QString listDevice;
    int volumeSize = 0;
    qint64 freeSpace = 0;
    QString keyPassword;
    char *key = nullptr;
    bool readOnly = false;
};
