/*
 * Writes a short fixed text into a new file and later judges from the file's bytes how far that
 * write came. write() reports success only after the file and its folder are synced, and otherwise
 * removes the file. read() must be given the same text, of at most 128 bytes, to recognise it.
 */
#include "ProgramRecord.h"

#include "SyncBatch.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ProgramRecord::write(const QString &path, const char *text)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const ssize_t size = ssize_t(std::strlen(text));
    const ssize_t wrote = ::write(fd, text, size_t(size));
    bool written = wrote == size;
    // A short write sets no errno, so it is reported as EIO.
    int error = wrote < 0 ? errno : EIO;
    // A file system that keeps no syncs (some FUSE ones) takes the record
    // as it takes everything else.
    if (written && ::fsync(fd) != 0 && errno != EINVAL && errno != EOPNOTSUPP && errno != ENOSYS) {
        written = false;
        error = errno;
    }
    ::close(fd);
    if (written && !SyncBatch::syncFolder(QFileInfo(path).path())) {
        written = false;
        error = EIO;
    }
    if (!written) {
        ::unlink(name.constData());
        errno = error;
    }
    return written;
}

ProgramRecord::State ProgramRecord::read(const QString &path, const char *text)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO, since the type is checked only afterwards.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return State::Other;
    const size_t size = std::strlen(text);
    struct stat st;
    char bytes[128];
    State state = State::Other;
    if (size <= sizeof bytes && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 &&
        st.st_uid == ::geteuid() && st.st_size >= 0 && size_t(st.st_size) <= size) {
        const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
        // With a text of 10 bytes, 0 to 9 matching bytes are Cut and 10 are Whole.
        if (got == ssize_t(st.st_size) && std::memcmp(bytes, text, size_t(got)) == 0)
            state = size_t(got) == size ? State::Whole : State::Cut;
    }
    ::close(fd);
    return state;
}
