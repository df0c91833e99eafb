/*
 * Represents one drive: its identity, the paths of the files kept on it, and its key in memory.
 * Constructors register the mount point with DriveFile and the destructor withdraws it, for copies
 * too. The key is an owned, NUL-terminated heap string, duplicated for each copy and wiped before
 * it is freed. Key files are named after the serial number; loading one fills both key and
 * password, and saving needs a key that is not empty.
 */
#include "ZORStick.h"

#include "DriveFile.h"
#include "KeyFactory.h"
#include "ZORException.h"

#include <QDir>
#include <QFileInfo>

#include <openssl/crypto.h>

#include <cstring>

namespace
{

char *copyKey(const char *key)
{
    // Null stays null, so "no key" survives copying. Otherwise the copy includes the terminator (5
    // characters take 6 bytes) and is the caller's to free with delete[].
    if (!key)
        return nullptr;
    const size_t length = std::strlen(key);
    char *copy = new char[length + 1];
    std::memcpy(copy, key, length + 1);
    return copy;
}

} // namespace

ZORStick::ZORStick(const QString &serialNo, const QString &volumeName, const QString &bsdName, int volumeSize,
                   qint64 freeSpace, const QString &manufacturer, const QString &listDevice, const QString &diskName,
                   const QString &vid, const QString &pid)
    : serialNo(serialNo), vid(vid), pid(pid), volumeName(volumeName), bsdName(bsdName), diskName(diskName),
      manufacturer(manufacturer), listDevice(listDevice), volumeSize(volumeSize), freeSpace(freeSpace)
{
    // Below the mount point the drive rules hold for every read and write.
    DriveFile::addDriveMount(volumeName);
}

ZORStick::ZORStick(const ZORStick &other)
    : handled(other.handled), serialNo(other.serialNo), description(other.description), vid(other.vid), pid(other.pid),
      volumeName(other.volumeName), bsdName(other.bsdName), diskName(other.diskName), manufacturer(other.manufacturer),
      listDevice(other.listDevice), volumeSize(other.volumeSize), freeSpace(other.freeSpace),
      keyPassword(other.keyPassword), key(copyKey(other.key)), readOnly(other.readOnly)
{
    DriveFile::addDriveMount(volumeName);
}

ZORStick &ZORStick::operator=(const ZORStick &other)
{
    if (this == &other)
        return *this;
    // Copied before the old key is released, so a failed allocation leaves the present key in
    // place.
    char *newKey = copyKey(other.key);
    releaseKey();
    key = newKey;
    handled = other.handled;
    serialNo = other.serialNo;
    description = other.description;
    vid = other.vid;
    pid = other.pid;
    // The old mount is withdrawn by its name, so volumeName may change only after both calls.
    DriveFile::addDriveMount(other.volumeName);
    DriveFile::removeDriveMount(volumeName);
    volumeName = other.volumeName;
    bsdName = other.bsdName;
    diskName = other.diskName;
    manufacturer = other.manufacturer;
    listDevice = other.listDevice;
    volumeSize = other.volumeSize;
    freeSpace = other.freeSpace;
    keyPassword = other.keyPassword;
    readOnly = other.readOnly;
    return *this;
}

void ZORStick::setReadOnly(bool value)
{
    // The flag belongs to this object, while DriveFile is told by mount point; other copies of the
    // stick keep their own flag.
    readOnly = value;
    DriveFile::setDriveReadOnly(volumeName, value);
}

ZORStick::~ZORStick()
{
    DriveFile::removeDriveMount(volumeName);
    releaseKey();
}

void ZORStick::releaseKey()
{
    if (key) {
        // A plain memset() just before delete[] could be optimised away; OPENSSL_cleanse() is not.
        // The length comes from the terminator, so it is read before the wipe.
        OPENSSL_cleanse(key, std::strlen(key));
        delete[] key;
        key = nullptr;
    }
}

QString ZORStick::getPhysicalDrive() const
{
    return volumeName + QStringLiteral("/VennoxVeltrane Vault");
}

QString ZORStick::getPhysicalSystemPath() const
{
    return getPhysicalDrive() + QStringLiteral("/System Files");
}

QString ZORStick::getKeyFileName() const
{
    return getPhysicalSystemPath() + QLatin1Char('/') + serialNo + QStringLiteral(".zok");
}

QString ZORStick::placeOf(const QString &path) const
{
    const QString mount = QDir::cleanPath(volumeName);
    const QString clean = QDir::cleanPath(path);
    // The added slash keeps a neighbour out: for the mount /media/stick, "/media/stick/a//b" gives
    // "a/b", while "/media/stick2/a", "/media/stick/../x" and the mount itself give an empty
    // string.
    if (mount.isEmpty() || !clean.startsWith(mount + QLatin1Char('/')) || clean.size() <= mount.size() + 1)
        return QString();
    return clean.mid(mount.size() + 1);
}

QString ZORStick::pathOfPlace(const QString &place) const
{
    if (place.isEmpty() || place.startsWith(QLatin1Char('/')) || volumeName.isEmpty())
        return QString();
    const QStringList parts = place.split(QLatin1Char('/'));
    // Compared as whole parts: "a/../b" is refused, since it could climb out of the mount, but
    // "a..b" is an ordinary name.
    if (parts.contains(QLatin1String("..")))
        return QString();
    return QDir::cleanPath(volumeName + QLatin1Char('/') + place);
}

bool ZORStick::isActive() const
{
    // Both a null key and one of no length count as inactive.
    return key && key[0] != '\0';
}

char *ZORStick::getKey() const
{
    // The caller owns this copy, unlike the pointer genRandomKey() returns.
    return copyKey(key);
}

void ZORStick::setKey(const char *newKey)
{
    // Copied before the release, because newKey may point at the stick's own key.
    char *copy = copyKey(newKey);
    releaseKey();
    key = copy;
    // Forgetting the key forgets the password that opens its file too.
    if (!copy)
        keyPassword.clear();
}

char *ZORStick::genRandomKey(const QString &password)
{
    keyPassword = password;
    char *fresh = KeyFactory::genKey();
    releaseKey();
    // The stick takes over the string and frees it later with delete[]. The pointer returned is
    // still the stick's, good only until the key is replaced or released. Nothing is on the drive
    // until a save.
    key = fresh;
    return key;
}

void ZORStick::saveKeyToFile()
{
    if (!isActive())
        throw ZORException(QStringLiteral("this stick is not active."));
    KeyFactory::saveKey(key, keyPassword, getKeyFileName());
}

QString ZORStick::saveKeyToPath(const QString &folder)
{
    if (!isActive())
        throw ZORException(QStringLiteral("this stick is not active."));
    // Same file name as on the drive, but in the folder given; the stick's own key file is not
    // touched.
    const QString path = folder + QLatin1Char('/') + serialNo + QStringLiteral(".zok");
    KeyFactory::saveKey(key, keyPassword, path);
    return path;
}

void ZORStick::setKeyPassword(const QString &password)
{
    // Set first, because saveKeyToFile() takes the password from this member.
    keyPassword = password;
    saveKeyToFile();
}

bool ZORStick::hasRealFolders() const
{
    // Goes from the outer folder to the inner one. If the outer is missing, nothing can lie below
    // it, so the inner needs no look.
    for (const QString &folder : {getPhysicalDrive(), getPhysicalSystemPath()}) {
        // What is missing can still be made as a real folder.
        if (!DriveFile::isPresent(folder))
            return true;
        if (!DriveFile::isRealFolder(volumeName, folder))
            return false;
    }
    return true;
}

bool ZORStick::makeRealFolders() const
{
    return DriveFile::makeRealFolder(volumeName, getPhysicalSystemPath());
}

bool ZORStick::keyFileExists() const
{
    // hasRealFolders() is also true while the folders are missing, so the file's own presence has
    // to be asked for as well.
    return hasRealFolders() && DriveFile::isPresent(getKeyFileName());
}

bool ZORStick::isSystemFolderOf(const QString &systemFolder, const QString &serial)
{
    if (systemFolder.isEmpty() || serial.isEmpty())
        return false;
    const QFileInfo folder(systemFolder);
    // isDir() follows links, so a link to a folder has to be ruled out separately.
    return folder.isDir() && !folder.isSymLink() &&
           DriveFile::isRegularFile(systemFolder + QLatin1Char('/') + serial + QStringLiteral(".zok"));
}

QStringList ZORStick::preparedFiles() const
{
    // Folders that lead off the drive hold nothing of it.
    if (!hasRealFolders())
        return {};
    const QDir folder(getPhysicalSystemPath());
    // Without QDir::Hidden, names beginning with a dot would be left out. A missing folder gives
    // an empty list.
    const QFileInfoList found =
        folder.entryInfoList({QStringLiteral("*.zok"), QStringLiteral("*.idx"), QStringLiteral("filesys.zor")},
                             QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QStringList paths;
    for (const QFileInfo &info : found)
        paths << info.absoluteFilePath();
    return paths;
}

bool ZORStick::loadKeyFromFile(const QString &password)
{
    return loadKeyFile(password, getKeyFileName());
}

bool ZORStick::loadKeyFile(const QString &password, const QString &path)
{
    // A drive without a key file of its own is not unlocked from another file.
    if (!keyFileExists())
        return false;
    // releaseKey() also nulls the pointer, so if loadKey() throws, the stick is left inactive and
    // not holding a freed key.
    releaseKey();
    key = KeyFactory::loadKey(password, path);
    keyPassword = password;
    return isActive();
}
