#include "ProcOpenWriters.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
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
// The text of an entry of /proc/<pid>/fd: the kernel keeps it with the open
// file and asks no file system for it. Empty for what is no path (a pipe, a
// socket) or cannot be read.
QByteArray linkText(int dir, const char *name)
{
    char buffer[PATH_MAX + 16];
    const ssize_t n = ::readlinkat(dir, name, buffer, sizeof buffer);
    if (n <= 0 || size_t(n) >= sizeof buffer || buffer[0] != '/')
        return QByteArray();
    return QByteArray(buffer, int(n));
}

// A folder asked about as the kernel spells the paths below it.
QByteArray realFolder(const QString &path)
{
    char *real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real)
        return QByteArray();
    QByteArray folder(real);
    ::free(real);
    return folder;
}

// Whether a link's text lies below `folder` (at any depth).
bool lies(const QByteArray &text, const QByteArray &folder)
{
    if (folder.endsWith('/'))
        return text.size() > folder.size() && text.startsWith(folder);
    return text.size() > folder.size() + 1 && text.startsWith(folder) && text.at(folder.size()) == '/';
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
    // The folders asked about, and those whose open files are examined at
    // all (the files' folders too), as link texts spell them.
    QList<QPair<QByteArray, QString>> folders;
    QList<QByteArray> examined;
    for (const QString &path : paths) {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode)) {
            const QByteArray folder = realFolder(QFileInfo(path).absolutePath());
            if (folder.isEmpty())
                continue;
            wanted[FileId(quint64(st.st_dev), quint64(st.st_ino))] << path;
            if (!examined.contains(folder))
                examined << folder;
        } else if (S_ISDIR(st.st_mode)) {
            const QByteArray folder = realFolder(path);
            if (folder.isEmpty())
                continue;
            folders << qMakePair(folder, path);
            if (!examined.contains(folder))
                examined << folder;
        }
    }
    if (examined.isEmpty())
        return held;
    int foldersOpen = folders.size();

    const int root = openDirectoryAt(AT_FDCWD, QFile::encodeName(m_procRoot).constData());
    if (root < 0)
        return held;
    DIR *processes = ::fdopendir(root);
    if (!processes) {
        ::close(root);
        return held;
    }
    const auto done = [&] { return wanted.isEmpty() && foldersOpen == 0; };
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
                if (!allDigits(entry->d_name) || infoDir < 0)
                    continue;
                const QByteArray text = linkText(fdDir, entry->d_name);
                if (!std::any_of(examined.cbegin(), examined.cend(),
                                 [&text](const QByteArray &folder) { return lies(text, folder); }))
                    continue;
                QStringList foldersHit;
                for (const auto &folder : qAsConst(folders))
                    if (!held.contains(folder.second) && lies(text, folder.first))
                        foldersHit << folder.second;
                auto found = wanted.end();
                struct stat st;
                // Through the link: the open file itself, in a folder of ours.
                if (!wanted.isEmpty() && ::fstatat(fdDir, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
                    found = wanted.find(FileId(quint64(st.st_dev), quint64(st.st_ino)));
                if (foldersHit.isEmpty() && found == wanted.end())
                    continue;
                if (!flagsWrite(readSmall(infoDir, entry->d_name)))
                    continue;
                for (const QString &folder : qAsConst(foldersHit))
                    held.insert(folder);
                foldersOpen -= foldersHit.size();
                if (found != wanted.end()) {
                    for (const QString &path : found.value())
                        held.insert(path);
                    wanted.erase(found);
                }
                if (done())
                    break;
            }
            ::closedir(fds);
        } else if (fdDir >= 0) {
            ::close(fdDir);
        }
        if (infoDir >= 0)
            ::close(infoDir);
        ::close(processDir);
        if (done())
            break;
    }
    ::closedir(processes);
    return held;
}
