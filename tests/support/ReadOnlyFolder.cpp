/*
 * Takes write access from a folder on construction and gives it back on destruction, undoing
 * whichever of the two ways was used.
 */
#include "ReadOnlyFolder.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool setImmutable(const QByteArray &path, bool on)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Only this one bit changes; the other flags just read are written back as they were.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}
} // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString &path) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::geteuid() == 0) {
        m_immutable = m_valid = setImmutable(name, true);
        return;
    }
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return;
    // Saved before chmod() for the destructor. The mask drops the file type: 040755 is kept as
    // 0755.
    m_mode = st.st_mode & 07777;
    m_valid = ::chmod(name.constData(), 0555) == 0;
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (!m_valid)
        return;
    const QByteArray name = QFile::encodeName(m_path);
    if (m_immutable)
        setImmutable(name, false);
    else
        ::chmod(name.constData(), m_mode);
}
