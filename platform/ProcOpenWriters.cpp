#include "ProcOpenWriters.h"

#include "OpenNotices.h"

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
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace
{
using FileId = std::pair<quint64, quint64>;
using Clock = std::chrono::steady_clock;

// The looks started and not yet ended, those given up on included.
std::atomic<int> &looksRunning()
{
    static std::atomic<int> running{0};
    return running;
}

bool allDigits(const char *name)
{
    if (!*name)
        return false;
    for (; *name; ++name)
        if (*name < '0' || *name > '9')
            return false;
    return true;
}

int openDirectoryAt(int dir, const char *name, int more = 0)
{
    int fd = -1;
    do
        fd = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | more);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// A text of /proc: never through a link, and never waiting for a writer
// (a file that is no file of /proc reads as nothing).
int openText(int dir, const char *name)
{
    int fd = -1;
    do
        fd = ::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t readSome(int fd, char *buffer, size_t size)
{
    ssize_t n = -1;
    do
        n = ::read(fd, buffer, size);
    while (n < 0 && errno == EINTR);
    return n;
}

// A small text of /proc, whole; empty when it cannot be read.
QByteArray readSmall(int dir, const char *name)
{
    const int fd = openText(dir, name);
    if (fd < 0)
        return QByteArray();
    QByteArray text;
    char buffer[1024];
    for (;;) {
        const ssize_t n = readSome(fd, buffer, sizeof buffer);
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

// One line of /proc/<pid>/maps, "start-end perms offset major:minor inode
// path": true, with the file's device, inode and path text, for a mapping
// that is writable and shared (its writes reach the file, with or without
// a descriptor still open).
bool sharedWritable(const char *line, const char *end, FileId *id, QByteArray *path)
{
    const auto field = [&](const char *from) {
        while (from < end && *from != ' ')
            ++from;
        while (from < end && *from == ' ')
            ++from;
        return from;
    };
    const char *perms = field(line);
    if (end - perms < 4 || perms[1] != 'w' || perms[3] != 's')
        return false;
    const char *device = field(field(perms));
    char *after = nullptr;
    const unsigned long major = std::strtoul(device, &after, 16);
    if (after == device || after >= end || *after != ':')
        return false;
    const char *minorAt = after + 1;
    const unsigned long minor = std::strtoul(minorAt, &after, 16);
    if (after == minorAt || after >= end || *after != ' ')
        return false;
    const char *inodeAt = field(minorAt);
    const unsigned long long inode = std::strtoull(inodeAt, &after, 10);
    if (after == inodeAt || after > end)
        return false;
    const char *text = field(inodeAt);
    if (text >= end || *text != '/')
        return false;
    *id = FileId(quint64(makedev(major, minor)), quint64(inode));
    *path = QByteArray(text, int(end - text));
    return true;
}

// One look, owned by the thread that makes it and by its caller alike: a
// caller that stops waiting leaves it to end by itself.
class Look
{
public:
    Look(const QString &procRoot, const QStringList &paths, Clock::time_point deadline)
        : m_procRoot(procRoot), m_paths(paths), m_deadline(deadline)
    {
    }

    void run()
    {
        look();
        const std::lock_guard<std::mutex> locker(m_mutex);
        m_finished = true;
        m_ended.notify_all();
    }

    // The look's answer if it ended by the deadline.
    bool wait(QSet<QString> *held)
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        if (!m_ended.wait_until(locker, m_deadline, [this] { return m_finished; }))
            return false;
        *held = m_held;
        return !m_late;
    }

private:
    bool late()
    {
        if (!m_late && Clock::now() >= m_deadline)
            m_late = true;
        return m_late;
    }

    // The file asked about at `id` (or, `byName`, that `text` names), and
    // every folder asked about that `text` lies below, are held.
    void hold(const QByteArray &text, const FileId *id, bool byName)
    {
        for (const auto &folder : qAsConst(m_folders))
            if (!m_held.contains(folder.second) && lies(text, folder.first)) {
                m_held.insert(folder.second);
                --m_foldersOpen;
            }
        auto found = id ? m_wanted.find(*id) : m_wanted.end();
        if (found == m_wanted.end() && byName) {
            const auto named = m_names.constFind(text);
            if (named != m_names.constEnd())
                found = m_wanted.find(named.value());
        }
        if (found != m_wanted.end()) {
            for (const QString &path : found.value())
                m_held.insert(path);
            m_wanted.erase(found);
        }
    }

    bool done() const { return m_wanted.isEmpty() && m_foldersOpen == 0; }

    bool examined(const QByteArray &text) const
    {
        return std::any_of(m_examined.cbegin(), m_examined.cend(),
                           [&text](const QByteArray &folder) { return lies(text, folder); });
    }

    void look()
    {
        for (const QString &path : qAsConst(m_paths)) {
            struct stat st;
            if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            if (S_ISREG(st.st_mode)) {
                const QFileInfo info(path);
                const QByteArray folder = realFolder(info.absolutePath());
                if (folder.isEmpty())
                    continue;
                const FileId id(quint64(st.st_dev), quint64(st.st_ino));
                m_wanted[id] << path;
                m_names.insert(folder + (folder.endsWith('/') ? "" : "/") + QFile::encodeName(info.fileName()), id);
                if (!m_examined.contains(folder))
                    m_examined << folder;
            } else if (S_ISDIR(st.st_mode)) {
                const QByteArray folder = realFolder(path);
                if (folder.isEmpty())
                    continue;
                m_folders << qMakePair(folder, path);
                if (!m_examined.contains(folder))
                    m_examined << folder;
            }
        }
        m_foldersOpen = m_folders.size();
        if (m_examined.isEmpty() || late())
            return;
        const int root = openDirectoryAt(AT_FDCWD, QFile::encodeName(m_procRoot).constData());
        if (root < 0)
            return;
        DIR *processes = ::fdopendir(root);
        if (!processes) {
            ::close(root);
            return;
        }
        while (const dirent *process = ::readdir(processes)) {
            if (late())
                break;
            if (!allDigits(process->d_name))
                continue;
            // One that ended meanwhile: skipped.
            const int processDir = openDirectoryAt(root, process->d_name, O_NOFOLLOW);
            if (processDir < 0)
                continue;
            // Another account's: the private folder is this account's alone.
            struct stat owner;
            if (::fstat(processDir, &owner) != 0 || owner.st_uid != m_account) {
                ::close(processDir);
                continue;
            }
            lookIntoDescriptors(processDir);
            if (!done() && !late())
                lookIntoMappings(processDir);
            ::close(processDir);
            if (done())
                break;
        }
        ::closedir(processes);
    }

    void lookIntoDescriptors(int processDir)
    {
        const int fdDir = openDirectoryAt(processDir, "fd", O_NOFOLLOW);
        if (fdDir < 0)
            return;
        const int infoDir = openDirectoryAt(processDir, "fdinfo", O_NOFOLLOW);
        DIR *fds = infoDir < 0 ? nullptr : ::fdopendir(fdDir);
        if (!fds) {
            ::close(fdDir);
            if (infoDir >= 0)
                ::close(infoDir);
            return;
        }
        unsigned seen = 0;
        while (const dirent *entry = ::readdir(fds)) {
            if (++seen % 256 == 0 && late())
                break;
            if (!allDigits(entry->d_name))
                continue;
            const QByteArray text = linkText(fdDir, entry->d_name);
            if (!examined(text))
                continue;
            const bool folderHit =
                std::any_of(m_folders.cbegin(), m_folders.cend(), [&](const QPair<QByteArray, QString> &folder) {
                    return !m_held.contains(folder.second) && lies(text, folder.first);
                });
            FileId id;
            bool idKnown = false;
            struct stat st;
            // Through the link: the open file itself, in a folder of ours.
            if (!m_wanted.isEmpty() && ::fstatat(fdDir, entry->d_name, &st, 0) == 0 && S_ISREG(st.st_mode)) {
                id = FileId(quint64(st.st_dev), quint64(st.st_ino));
                idKnown = m_wanted.contains(id);
            }
            if (!folderHit && !idKnown)
                continue;
            if (!ProcOpenWriters::flagsWrite(readSmall(infoDir, entry->d_name)))
                continue;
            // Known by its device and inode, not by a name it may no longer have.
            hold(text, idKnown ? &id : nullptr, false);
            if (done())
                break;
        }
        ::closedir(fds);
        ::close(infoDir);
    }

    // Writes through a shared mapping reach the file with no descriptor
    // left open. Read as it comes, line by line; only lines in a folder of
    // ours are looked at.
    void lookIntoMappings(int processDir)
    {
        const int fd = openText(processDir, "maps");
        if (fd < 0)
            return;
        QByteArray pending;
        // A line longer than any path is no mapping of ours: passed over.
        bool overLong = false;
        char buffer[65536];
        while (!done() && !late()) {
            const ssize_t n = readSome(fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            pending.append(buffer, int(n));
            int from = 0;
            for (int newline = pending.indexOf('\n'); newline >= 0; newline = pending.indexOf('\n', from)) {
                if (!overLong)
                    mapping(pending.constData() + from, pending.constData() + newline);
                overLong = false;
                from = newline + 1;
            }
            pending.remove(0, from);
            if (pending.size() > PATH_MAX * 4) {
                pending.clear();
                overLong = true;
            }
        }
        ::close(fd);
    }

    void mapping(const char *line, const char *end)
    {
        FileId id;
        QByteArray text;
        if (done() || !sharedWritable(line, end, &id, &text) || !examined(text))
            return;
        // The line's device and inode are the file's as the kernel keeps
        // it, which a stacked file system may show apart from what a stat
        // through it says: its current name counts too (a file renamed
        // over or removed is named with " (deleted)" after it).
        hold(text, &id, true);
    }

    const QString m_procRoot;
    const QStringList m_paths;
    const Clock::time_point m_deadline;
    const uid_t m_account = ::geteuid();

    // The files as their names lead now: a name replaced by a rename is
    // another file, whoever still holds the old one (and its name in a
    // mapping then ends in " (deleted)").
    QHash<FileId, QStringList> m_wanted;
    QHash<QByteArray, FileId> m_names;
    // The folders asked about, and those whose open files are examined at
    // all (the files' folders too), as link texts spell them.
    QList<QPair<QByteArray, QString>> m_folders;
    QList<QByteArray> m_examined;
    int m_foldersOpen = 0;
    QSet<QString> m_held;
    bool m_late = false;

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_finished = false;
};
} // namespace

ProcOpenWriters::ProcOpenWriters(const QString &procRoot, int deadlineMs)
    : m_procRoot(procRoot), m_deadlineMs(deadlineMs)
{
}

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

int ProcOpenWriters::looksUnfinished()
{
    return looksRunning().load();
}

QSet<QString> ProcOpenWriters::heldForWriting(const QStringList &paths) const
{
    // What the kernel tells of the system's own open files needs no look at
    // the processes, however many the machine runs.
    QStringList unsure;
    QSet<QString> held;
    for (const QString &path : paths) {
        const OpenNotices::Answer known =
            m_procRoot == QLatin1String("/proc") ? OpenNotices::instance().look(path) : OpenNotices::Answer::Unknown;
        if (known == OpenNotices::Answer::Held)
            held.insert(path);
        else if (known == OpenNotices::Answer::Unknown)
            unsure << path;
    }
    if (unsure.isEmpty())
        return held;
    const QSet<QString> every = held + QSet<QString>(unsure.cbegin(), unsure.cend());
    // Too many earlier looks still stuck in the kernel: another would only
    // join them.
    std::atomic<int> &running = looksRunning();
    if (running.fetch_add(1) >= MaxLooksUnfinished) {
        running.fetch_sub(1);
        return every;
    }
    const auto look =
        std::make_shared<Look>(m_procRoot, unsure, Clock::now() + std::chrono::milliseconds(m_deadlineMs));
    try {
        std::thread([look] {
            look->run();
            looksRunning().fetch_sub(1);
        }).detach();
    } catch (...) {
        running.fetch_sub(1);
        return every;
    }
    QSet<QString> found;
    return look->wait(&found) ? held + found : every;
}
