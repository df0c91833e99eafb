#include "OpenNotices.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Past this many names a folder is not listed: it is looked at the long way.
constexpr int MaxListed = 4096;
// Renames out of a folder remembered until their other half comes.
constexpr int MaxMovedOut = 64;

constexpr quint32 Heard =
    IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_UNMOUNT;

using Answer = OpenNotices::Answer;

// A lease broken while it is held is told by a signal, which by default ends
// the program: the lease is let go at once anyway.
void ignoreLeaseBreaks()
{
    static const bool ignored = [] {
        struct sigaction now = {};
        if (::sigaction(SIGIO, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
            struct sigaction ignore = {};
            ignore.sa_handler = SIG_IGN;
            ::sigemptyset(&ignore.sa_mask);
            ::sigaction(SIGIO, &ignore, nullptr);
        }
        return true;
    }();
    Q_UNUSED(ignored)
}

// The regular file `name` in `dir` (AT_FDCWD: a path), that lstat gave as
// `seen`: free while no process holds it open for writing. Opened without
// waiting (a lease another holds would make it wait) and through no link.
Answer leased(int dir, const char *name, const struct stat &seen)
{
    int fd = -1;
    do
        fd = ::openat(dir, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT ? Answer::Free : Answer::Unknown;
    struct stat st;
    Answer answer = Answer::Unknown;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == seen.st_dev && st.st_ino == seen.st_ino) {
        ignoreLeaseBreaks();
        if (::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
            ::fcntl(fd, F_SETLEASE, F_UNLCK);
            answer = Answer::Free;
        } else if (errno == EAGAIN) {
            answer = Answer::Held;
        }
    }
    ::close(fd);
    return answer;
}

// Every file named in the folder asked for its lease. Unknown when it holds
// a folder, or what cannot be asked; Held as soon as one is held.
Answer namedInFolder(const QByteArray &folder, const struct stat &seen)
{
    int dir = -1;
    do
        dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (dir < 0 && errno == EINTR);
    if (dir < 0)
        return Answer::Unknown;
    struct stat st;
    DIR *entries = nullptr;
    if (::fstat(dir, &st) != 0 || st.st_dev != seen.st_dev || st.st_ino != seen.st_ino ||
        !(entries = ::fdopendir(dir))) {
        ::close(dir);
        return Answer::Unknown;
    }
    Answer answer = Answer::Free;
    int listed = 0;
    while (const dirent *entry = ::readdir(entries)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        // A folder's files are told of to it alone; a name of unknown kind
        // is not stat'ed (it may be where something is mounted).
        if (++listed > MaxListed || entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN) {
            answer = Answer::Unknown;
            if (listed > MaxListed)
                break;
            continue;
        }
        if (entry->d_type != DT_REG || ::fstatat(::dirfd(entries), name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        const Answer file = leased(::dirfd(entries), name, st);
        if (file == Answer::Held) {
            answer = file;
            break;
        }
        if (file == Answer::Unknown)
            answer = file;
    }
    ::closedir(entries);
    return answer;
}

bool isEmptyFolder(const QString &folder)
{
    int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return false;
    DIR *entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return false;
    }
    bool empty = true;
    while (const dirent *entry = ::readdir(entries)) {
        const char *name = entry->d_name;
        if (!(name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))) {
            empty = false;
            break;
        }
    }
    ::closedir(entries);
    return empty;
}
} // namespace

OpenNotices &OpenNotices::instance()
{
    static OpenNotices notices;
    return notices;
}

OpenNotices::OpenNotices() = default;

OpenNotices::~OpenNotices()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool OpenNotices::ensureStarted()
{
    if (m_fd < 0 && !m_failed) {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_failed = m_fd < 0;
    }
    return m_fd >= 0;
}

bool OpenNotices::watchFromStart(const QString &folder)
{
    const QMutexLocker locker(&m_lock);
    if (!ensureStarted())
        return false;
    // A watch that ended (its folder removed) is let go first: a folder made
    // again may get the inode it had.
    readNotices();
    const int watch =
        ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), Heard | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (watch < 0)
        return false;
    const auto known = m_folders.constFind(watch);
    if (known != m_folders.constEnd())
        return known->known;
    struct stat st;
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0) {
        ::inotify_rm_watch(m_fd, watch);
        return false;
    }
    Folder added;
    added.device = quint64(st.st_dev);
    added.inode = quint64(st.st_ino);
    // Something already in it may have been opened before the watch.
    added.known = isEmptyFolder(folder);
    m_folders.insert(watch, added);
    m_byInode.insert(qMakePair(added.device, added.inode), watch);
    return added.known;
}

void OpenNotices::readNotices()
{
    if (m_fd < 0)
        return;
    alignas(struct inotify_event) char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            heard(event->wd, event->mask, event->cookie);
            at += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
        }
    }
}

void OpenNotices::heard(int watch, quint32 mask, quint32 cookie)
{
    if (mask & IN_Q_OVERFLOW) {
        // Notices were lost: no count can be trusted any more.
        for (Folder &folder : m_folders)
            folder.known = false;
        return;
    }
    const auto found = m_folders.find(watch);
    if (found == m_folders.end())
        return;
    Folder &folder = found.value();
    if (mask & IN_IGNORED) {
        m_byInode.remove(qMakePair(folder.device, folder.inode));
        m_folders.erase(found);
        return;
    }
    if (mask & (IN_DELETE_SELF | IN_UNMOUNT))
        folder.known = false;
    // The folder's own opens, and folders in it: listed at each look.
    if (mask & IN_ISDIR)
        return;
    if (mask & IN_OPEN)
        ++folder.open;
    // A close with no open: its open folded into another's (files come in
    // from elsewhere make the folder unknown below).
    if ((mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) && folder.open > 0)
        --folder.open;
    if (mask & IN_MOVED_FROM) {
        if (folder.movedOut.size() >= MaxMovedOut)
            folder.movedOut.removeFirst();
        folder.movedOut.append(cookie);
    }
    if (mask & IN_MOVED_TO) {
        // Renamed inside the folder, or come in from elsewhere, where it may
        // have been opened: its closes would then be told here.
        const int from = folder.movedOut.indexOf(cookie);
        if (from < 0)
            folder.known = false;
        else
            folder.movedOut.remove(from);
    }
}

bool OpenNotices::namelessClosed(quint64 device, quint64 inode)
{
    const QMutexLocker locker(&m_lock);
    if (m_fd < 0)
        return false;
    readNotices();
    const auto found = m_folders.constFind(m_byInode.value(qMakePair(device, inode), -1));
    return found != m_folders.constEnd() && found->known && found->open == 0;
}

OpenNotices::Answer OpenNotices::look(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Answer::Free : Answer::Unknown;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return Answer::Free;
    // Notices read up to now: the leases' own opens then seldom fold into
    // another's unread one.
    {
        const QMutexLocker locker(&m_lock);
        readNotices();
    }
    if (S_ISREG(st.st_mode))
        return leased(AT_FDCWD, name.constData(), st);
    const Answer named = namedInFolder(name, st);
    if (named != Answer::Free)
        return named;
    return namelessClosed(quint64(st.st_dev), quint64(st.st_ino)) ? Answer::Free : Answer::Unknown;
}
