/*
 * Mounts a tmpfs of limited size and uses up its bytes or its names on request. The static
 * functions take just a mount point and find their files by name, so they need no object and can
 * undo what another process filled.
 */
#include "SmallDisk.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{
const char FillerName[] = "/.filler";
}

SmallDisk::SmallDisk(const QString &mountPoint, qint64 bytes, int names) : m_mountPoint(mountPoint)
{
    if (!QDir().mkpath(mountPoint)) {
        m_why = QStringLiteral("no folder %1").arg(mountPoint);
        return;
    }
    // For 1048576 bytes and 50 names the options read "size=1048576,mode=0755,nr_inodes=50".
    QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    if (names > 0)
        options += ",nr_inodes=" + QByteArray::number(names);
    if (::mount("smalldisk", QFile::encodeName(mountPoint).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) != 0) {
        m_why = QStringLiteral("mounting a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH takes the mount out of the tree at once, even if files on it are still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
}

bool SmallDisk::fill(const QString &mountPoint)
{
    const QByteArray path = QFile::encodeName(mountPoint + QLatin1String(FillerName));
    // O_APPEND lets a repeated call go on at the end of an existing filler.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray piece(64 * 1024, 'f');
    // Down to a single byte: the last page taken too.
    for (qint64 size = piece.size(); size > 0;) {
        const ssize_t written = ::write(fd, piece.constData(), size_t(size));
        if (written < 0) {
            if (errno != ENOSPC)
                break;
            // When a piece no longer fits, smaller ones are tried: 65536, 32768 and so on down to
            // 1, after which the size becomes 0 and the loop ends.
            size /= 2;
        }
    }
    ::close(fd);
    return freeBytes(mountPoint) == 0;
}

bool SmallDisk::free(const QString &mountPoint)
{
    return ::unlink(QFile::encodeName(mountPoint + QLatin1String(FillerName)).constData()) == 0;
}

bool SmallDisk::setReadOnly(bool readOnly)
{
    // A remount sets the flags anew, so nosuid and nodev must be repeated or they would be lost.
    return m_mounted && ::mount("smalldisk", QFile::encodeName(m_mountPoint).constData(), "tmpfs",
                                MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

bool SmallDisk::fillNames(const QString &mountPoint)
{
    // The process id keeps the names of several processes apart. Call freeNames() before filling
    // again from the same process: numbering restarts at 0, and O_EXCL refuses a name that exists.
    const QString stem = mountPoint + QStringLiteral("/.name-%1-").arg(::getpid());
    for (int n = 0;; ++n) {
        const QByteArray path = QFile::encodeName(stem + QString::number(n));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return errno == ENOSPC;
        ::close(fd);
    }
}

void SmallDisk::freeNames(const QString &mountPoint)
{
    // The names begin with a dot, so they are listed only with QDir::Hidden.
    const QStringList names = QDir(mountPoint).entryList({QStringLiteral(".name-*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        ::unlink(QFile::encodeName(mountPoint + QLatin1Char('/') + name).constData());
}

qint64 SmallDisk::freeBytes(const QString &mountPoint)
{
    struct statvfs st {
    };
    if (::statvfs(QFile::encodeName(mountPoint).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}
