/*
 * Answers questions about disks and paths, mostly by way of statvfs() through fileSystemOf(). That
 * helper leaves the reason for a failure in errno, which goneError() sorts into "the disk went"
 * and other errors. getAvailableDisk() and isGone() make that distinction; getFreeDisk() and
 * getTotalDisk() return 0 for every failure.
 */
#include "MacUtils.h"

#include "DeviceSource.h"
#include "ZORLogger.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/statvfs.h>

namespace
{

bool fileSystemOf(const QString &path, struct statvfs *info)
{
    if (path.isEmpty()) {
        // EINVAL is not among goneError()'s codes, so getAvailableDisk() returns 0 for an empty
        // path, not Gone.
        errno = EINVAL;
        return false;
    }
    return ::statvfs(QFile::encodeName(path).constData(), info) == 0;
}

// What a look at a path whose disk went fails with: the folder no longer
// there (a pulled drive's mount point emptied or removed), or the device no
// longer answering.
bool goneError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENODEV:
    case ENXIO:
    case EIO:
    case ESTALE:
    case ENOTCONN:
        return true;
    default:
        return false;
    }
}

MacUtils::AvailableDiskQuery &availableDiskQuery()
{
    // Serves getAvailableDisk() alone; while it is unset, the file system itself is asked.
    static MacUtils::AvailableDiskQuery query;
    return query;
}

} // namespace

QString MacUtils::getMountPath(const QString &bsdName)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "disk is" << bsdName;
    return DeviceSource::current()->mountPath(bsdName);
}

qint64 MacUtils::getFreeDisk(const QString &path)
{
    struct statvfs info;
    if (!fileSystemOf(path, &info))
        return 0;
    // f_bavail counts the blocks open to ordinary users, without those reserved for root. 1000
    // blocks of 4096 bytes give 4096000.
    return qint64(info.f_frsize) * qint64(info.f_bavail);
}

qint64 MacUtils::getAvailableDisk(const QString &path)
{
    if (availableDiskQuery())
        return availableDiskQuery()(path);
    struct statvfs info;
    if (!fileSystemOf(path, &info))
        return goneError(errno) ? Gone : 0;
    // Not a disk without room: one that does not say how large it is.
    if (info.f_blocks == 0)
        return UnknownSize;
    return qint64(info.f_frsize) * qint64(info.f_bavail);
}

bool MacUtils::isGone(const QString &path)
{
    struct statvfs info;
    // A failure such as EACCES does not count as gone, since the disk may still be there.
    return !path.isEmpty() && !fileSystemOf(path, &info) && goneError(errno);
}

void MacUtils::setAvailableDiskQuery(AvailableDiskQuery query)
{
    availableDiskQuery() = std::move(query);
}

qint64 MacUtils::getTotalDisk(const QString &path)
{
    struct statvfs info;
    if (!fileSystemOf(path, &info))
        return 0;
    return qint64(info.f_frsize) * qint64(info.f_blocks);
}

bool MacUtils::setVisible(const char *path, bool visible)
{
    Q_UNUSED(visible)
    if (!path)
        return false;
    char resolved[PATH_MAX];
    return ::realpath(path, resolved) != nullptr;
}

bool MacUtils::setVisible(const QString &path, bool visible)
{
    return setVisible(QFile::encodeName(path).constData(), visible);
}

bool MacUtils::setIconForFolder(const QString &icnsFile, const QString &folder)
{
    Q_UNUSED(icnsFile)
    return QFileInfo(folder).isDir();
}
