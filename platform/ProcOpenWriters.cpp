#include "ProcOpenWriters.h"

#include <QFile>
#include <QHash>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace
{
using FileId = std::pair<quint64, quint64>;

bool allDigits(const char *name)
{
    if (!*name)
        return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9')
            return false;
    return true;
}

int openDirectoryAt(int dir, const char *name)
{
    int fd = -1;
    do
        fd = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A small text of /proc, whole; empty when it cannot be read.
QByteArray readSmall(int dir, const char *name)
{
    int fd = -1;
    do
        fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || text.size() > 65536)
            break;
        text.append(buffer, int(n));
    }
    ::close(fd);
    return text;
}
} // namespace

ProcOpenWriters::ProcOpenWriters(const QString &procRoot) : m_procRoot(procRoot) {}

bool ProcOpenWriters::flagsWrite(const QByteArray &fdinfo)
{
    for (const QByteArray &line : fdinfo.split('\n')) {
        if (!line.startsWith("flags:"))
            continue;
        bool ok = false;
        const qulonglong flags = line.mid(6).trimmed().toULongLong(&ok, 8);
        if (!ok)
            return false;
        const int mode = int(flags & O_ACCMODE);
        return mode == O_WRONLY || mode == O_RDWR;
    }
    return false;
}

QSet<QString> ProcOpenWriters::heldForWriting(const QStringList &paths) const
{
    QSet<QString> held;
    // The files as their names lead now: a name replaced by a rename is
    // another file, whoever still holds the old one.
    QHash<FileId, QStringList> wanted;
    for (const QString &path : paths) {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
            wanted[FileId(quint64(st.st_dev), quint64(st.st_ino))] << path;
    }
    if (wanted.isEmpty())
        return held;

    const int root = openDirectoryAt(AT_FDCWD, QFile::encodeName(m_procRoot).constData());
    if (root < 0)
        return held;
    DIR *processes = ::fdopendir(root);
    if (!processes) {
        ::close(root);
        return held;
    }
    while (const dirent *process = ::readdir(processes)) {
        if (!allDigits(process->d_name))
            continue;
        const int processDir = openDirectoryAt(root, process->d_name);
        if (processDir < 0)
            continue;
        // Another user's process, or one that ended meanwhile: skipped.
        const int fdDir = openDirectoryAt(processDir, "fd");
        const int infoDir = fdDir < 0 ? -1 : openDirectoryAt(processDir, "fdinfo");
        DIR *fds = fdDir < 0 ? nullptr : ::fdopendir(fdDir);
        if (fds) {
            while (const dirent *entry = ::readdir(fds)) {
                if (!allDigits(entry->d_name))
                    continue;
                struct stat st;
                // Through the link: the open file itself.
                if (::fstatat(fdDir, entry->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
                    continue;
                const auto found = wanted.constFind(FileId(quint64(st.st_dev), quint64(st.st_ino)));
                if (found == wanted.constEnd() || infoDir < 0)
                    continue;
                if (!flagsWrite(readSmall(infoDir, entry->d_name)))
                    continue;
                for (const QString &path : found.value())
                    held.insert(path);
                wanted.remove(found.key());
                if (wanted.isEmpty())
                    break;
            }
            ::closedir(fds);
        } else if (fdDir >= 0) {
            ::close(fdDir);
        }
        if (infoDir >= 0)
            ::close(infoDir);
        ::close(processDir);
        if (wanted.isEmpty())
            break;
    }
    ::closedir(processes);
    return held;
}
