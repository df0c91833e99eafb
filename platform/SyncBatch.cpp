/*
 * Collects paths and later syncs them together. add() notes a path under the mutex; syncAll()
 * takes the whole list, groups it by file system and tries one syncfs for each, going file by file
 * and folder by folder where that call is refused. These syncs, and the immediate ones of
 * syncFolder() and syncFileSystemOf(), run through syncCall(), which counts them and lets a
 * replacement stand in for the system's calls.
 */
#include "SyncBatch.h"

#include <QFile>
#include <QHash>
#include <QVector>

#include <atomic>
#include <mutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct State {
    std::mutex mutex;
    QStringList files;
    SyncBatch::SyncCall call;
};

State &state()
{
    static State s;
    return s;
}

std::atomic<quint64> g_syncs{0};

int syncCall(int fd, bool wholeFileSystem)
{
    g_syncs.fetch_add(1, std::memory_order_relaxed);
    SyncBatch::SyncCall call;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        // Copied under the lock but called outside it, so a slow sync does not hold up add(), and
        // a replacement may use this class without a deadlock.
        call = state().call;
    }
    if (call)
        return call(fd, wholeFileSystem);
    return wholeFileSystem ? ::syncfs(fd) : ::fsync(fd);
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b" gives "/a"; "/b", with its slash at 0, gives the root instead of an empty path.
    return slash > 0 ? path.left(slash) : QStringLiteral("/");
}

int openPath(const QString &path, int flags)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags | O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Syncs one file or folder. Gone since it was noted (a payload taken back
// after its item failed) is nothing to sync.
bool syncOne(const QString &path, int flags)
{
    // A symbolic link under this name is not followed: the open fails, and that counts as a failed
    // sync.
    const int fd = openPath(path, flags | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT;
    const bool ok = syncCall(fd, false) == 0;
    ::close(fd);
    return ok;
}

// The files of one file system, and the folders that hold them.
struct Device {
    QStringList folders;
    QStringList files;
};
} // namespace

void SyncBatch::add(const QString &path)
{
    if (path.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(state().mutex);
    state().files.append(path);
}

bool SyncBatch::isEmpty()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().files.isEmpty();
}

QStringList SyncBatch::pending()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().files;
}

bool SyncBatch::syncAll()
{
    QStringList files;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        // Paths added from here on wait for the next call. Those taken are not put back after a
        // failure, so a later call does not try them again.
        files.swap(state().files);
    }
    if (files.isEmpty())
        return true;

    // Grouped by file system through their folders: a few hundred folders
    // are looked at, not every file.
    QHash<QString, dev_t> deviceOf;
    QHash<dev_t, Device> devices;
    QVector<dev_t> order;
    for (const QString &file : qAsConst(files)) {
        const QString folder = folderOf(file);
        auto known = deviceOf.constFind(folder);
        if (known == deviceOf.constEnd()) {
            struct stat st;
            // A folder gone since holds nothing left to sync.
            if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
                continue;
            known = deviceOf.insert(folder, st.st_dev);
            // Must come before the next line, whose operator[] creates the entry. The order list
            // keeps the file systems as first met, which the hash does not.
            if (!devices.contains(st.st_dev))
                order.append(st.st_dev);
            devices[st.st_dev].folders.append(folder);
        }
        devices[known.value()].files.append(file);
    }

    bool ok = true;
    for (dev_t id : qAsConst(order)) {
        const Device &device = devices.value(id);
        // syncfs takes any descriptor on the file system, so the first folder stands for them all.
        const int fd = openPath(device.folders.first(), O_DIRECTORY);
        if (fd >= 0) {
            const int result = syncCall(fd, true);
            // Kept at once, because close may change errno.
            const int error = errno;
            ::close(fd);
            if (result == 0)
                continue;
            // Anything but a refused call is a failed write.
            if (error != ENOSYS && error != EINVAL && error != EOPNOTSUPP && error != EPERM) {
                // The failure is remembered, but the remaining file systems still get their sync.
                ok = false;
                continue;
            }
        } else if (errno != ENOENT) {
            ok = false;
            continue;
        }
        // Reached when syncfs was refused or the first folder is gone, as the other folders may
        // still be there. syncOne() stands left of && so that one failure does not skip the rest.
        for (const QString &file : device.files)
            ok = syncOne(file, 0) && ok;
        for (const QString &folder : device.folders)
            ok = syncOne(folder, O_DIRECTORY) && ok;
    }
    return ok;
}

bool SyncBatch::syncFileSystemOf(const QString &folder)
{
    const int fd = openPath(folder, O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = syncCall(fd, true) == 0;
    ::close(fd);
    return ok;
}

bool SyncBatch::syncFolder(const QString &folder)
{
    const int fd = openPath(folder, O_DIRECTORY | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const int result = syncCall(fd, false);
    const int error = errno;
    ::close(fd);
    // A file system that cannot sync folders passes, while a folder that cannot be opened, even a
    // missing one, has already given false.
    return result == 0 || error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

quint64 SyncBatch::syncCount()
{
    return g_syncs.load(std::memory_order_relaxed);
}

void SyncBatch::countSync()
{
    // Raises the same count without syncing anything.
    g_syncs.fetch_add(1, std::memory_order_relaxed);
}

void SyncBatch::setSyncCall(SyncCall call)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // An empty call brings fsync and syncfs back.
    state().call = std::move(call);
}
