/*
 * Runs file-system calls on detached threads, so a caller can give up on one the kernel never
 * answers. start() queues a Job; a LocalLookWorker runs its work and marks it finished; waitFor()
 * or a posted `done` reports the end. One mutex guards the queue, the running list, the counts and
 * the jobs' state, and is released while work runs. Overdue jobs stay in the running list, where
 * start() finds them and refuses looks that would probably hang too. list() and statted() block;
 * info() wraps statted() in a job.
 */
#include "LocalLook.h"

#include "MountTable.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr int kDefaultDeadlineMs = 2000;
std::atomic<int> g_deadlineMs{kDefaultDeadlineMs};

qint64 nowMs()
{
    // The steady clock keeps a change of the system time from making looks appear stuck.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The workers and their queue. Never destroyed: a worker may still be stuck in
// the kernel when the program ends.
struct Pool {
    std::mutex mutex;
    std::condition_variable queued;
    std::condition_variable ended;
    std::deque<LocalLook::JobPtr> queue;
    std::list<LocalLook::JobPtr> running;
    int workers = 0;
    int idle = 0;
};

Pool &pool()
{
    static Pool *const shared = new Pool;
    return *shared;
}

bool liesIn(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    // Folder "/mnt/a" holds "/mnt/a" and "/mnt/a/x" but not "/mnt/ab". The at() stays in range,
    // because a path that starts with the folder and differs from it is longer.
    return path == folder || (path.startsWith(folder) &&
                              (folder.endsWith(QLatin1Char('/')) || path.at(folder.size()) == QLatin1Char('/')));
}

// Caller holds the pool's mutex.
bool stuckLocked(const Pool &p, const QString &path, qint64 now)
{
    // Only jobs a worker has taken are checked, not queued ones. With a deadline of 2000 ms, a job
    // counts as stuck from 2001 ms on.
    for (const LocalLook::JobPtr &job : p.running) {
        if (now - job->startedMs > LocalLook::deadlineMs() && liesIn(path, job->path))
            return true;
    }
    return false;
}

int stuckCountLocked(const Pool &p, qint64 now)
{
    int stuck = 0;
    for (const LocalLook::JobPtr &job : p.running)
        if (now - job->startedMs > LocalLook::deadlineMs())
            ++stuck;
    return stuck;
}

QString cleaned(const QString &path)
{
    // Works on the text alone, without touching the disk. "/mnt/a/" becomes "/mnt/a", the form
    // liesIn() needs to compare paths.
    return path.isEmpty() ? path : QDir::cleanPath(path);
}
} // namespace

// Runs the queue's jobs for good; one per worker thread.
class LocalLookWorker
{
public:
    static void run()
    {
        Pool &p = pool();
        for (;;) {
            LocalLook::JobPtr job;
            {
                std::unique_lock<std::mutex> locker(p.mutex);
                ++p.idle;
                p.queued.wait(locker, [&p] { return !p.queue.empty(); });
                --p.idle;
                job = p.queue.front();
                p.queue.pop_front();
                // The time starts when a worker takes the job, so waiting in the queue never makes
                // it stuck.
                job->startedMs = nowMs();
                p.running.push_back(job);
            }
            job->work();
            {
                const std::lock_guard<std::mutex> locker(p.mutex);
                job->finished = true;
                // Releases what the work captured, with the mutex held: a captured object's
                // destructor must not call back into LocalLook, or it would deadlock.
                job->work = nullptr;
                p.running.remove(job);
            }
            p.ended.notify_all();
        }
    }
};

int LocalLook::deadlineMs()
{
    return g_deadlineMs.load();
}

void LocalLook::setDeadlineMs(int ms)
{
    g_deadlineMs.store(ms > 0 ? ms : kDefaultDeadlineMs);
}

bool LocalLook::Job::waitFor(int ms)
{
    Pool &p = pool();
    std::unique_lock<std::mutex> locker(p.mutex);
    // All jobs share `ended`, so each waiter wakes at any job's end and checks its own flag.
    // Running out of time does not cancel the job.
    return p.ended.wait_for(locker, std::chrono::milliseconds(ms), [this] { return finished; });
}

bool LocalLook::Job::isFinished() const
{
    const std::lock_guard<std::mutex> locker(pool().mutex);
    return finished;
}

LocalLook::JobPtr LocalLook::start(const QString &path, std::function<void()> work, QObject *context,
                                   std::function<void()> done)
{
    auto job = std::make_shared<Job>();
    job->path = cleaned(path);
    if (done) {
        // Checked and called on the application's thread only.
        QPointer<QObject> receiver(context);
        // `done` is posted from within the work, so it can run just before isFinished() turns
        // true. It needs a non-null `context`; without one the receiver is null and `done` is
        // skipped.
        job->work = [work, receiver, done] {
            work();
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [receiver, done] {
                        if (receiver)
                            done();
                    },
                    Qt::QueuedConnection);
        };
    } else {
        job->work = std::move(work);
    }

    Pool &p = pool();
    bool spawn = false;
    {
        const std::lock_guard<std::mutex> locker(p.mutex);
        const qint64 now = nowMs();
        if (stuckLocked(p, job->path, now) || stuckCountLocked(p, now) >= MaxWorkers)
            return nullptr;
        p.queue.push_back(job);
        // A woken worker counts as idle until it takes its job, but that job is still in the queue
        // as well, so the comparison holds. One idle worker and two queued jobs call for another
        // thread; one and one do not.
        if (p.idle < int(p.queue.size()) && p.workers < MaxWorkers) {
            // Counted under the mutex, before the thread exists, so that simultaneous callers
            // cannot exceed MaxWorkers.
            ++p.workers;
            spawn = true;
        }
    }
    if (spawn)
        std::thread(&LocalLookWorker::run).detach();
    p.queued.notify_one();
    return job;
}

bool LocalLook::isStuck(const QString &path)
{
    Pool &p = pool();
    const std::lock_guard<std::mutex> locker(p.mutex);
    return stuckLocked(p, cleaned(path), nowMs());
}

int LocalLook::looksStuck()
{
    Pool &p = pool();
    const std::lock_guard<std::mutex> locker(p.mutex);
    return stuckCountLocked(p, nowMs());
}

QFileInfo LocalLook::statted(const QString &path)
{
    QFileInfo info(path);
    // Each answer is kept in the QFileInfo, so the window's thread reads them without a stat.
    if (info.exists()) {
        info.isDir();
        info.size();
        info.lastModified();
        info.birthTime();
        info.metadataChangeTime();
    }
    return info;
}

LocalLook::Listing LocalLook::list(const QString &folder, bool withInfo)
{
    Listing listing;
    const QByteArray encoded = QFile::encodeName(folder);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return listing;
    // On success the stream owns `fd` and closedir() closes it; on failure it must be closed here.
    DIR *dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return listing;
    }
    listing.listed = true;

    // The mount points directly in the folder, by the table alone.
    QSet<QString> mounts;
    QString real = QFileInfo(folder).canonicalFilePath();
    if (!real.endsWith(QLatin1Char('/')))
        real += QLatin1Char('/');
    QVector<MountEntry> table;
    MountTable::read(&table);
    for (const MountEntry &mount : qAsConst(table)) {
        // With `real` "/media/", the mount point "/media/usb" gives "usb", while "/media/usb/x" is
        // skipped for its further slash.
        if (mount.mountPoint.size() > real.size() && mount.mountPoint.startsWith(real) &&
            mount.mountPoint.indexOf(QLatin1Char('/'), real.size()) < 0)
            mounts.insert(mount.mountPoint.mid(real.size()));
    }

    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    while (const dirent *entry = ::readdir(dir)) {
        const char *raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0')))
            continue;
        Entry e;
        e.name = QFile::decodeName(raw);
        e.mountPoint = mounts.contains(e.name);
        unsigned char type = entry->d_type;
        // Some file systems leave the type open. The stat does not follow links, so a link is
        // still reported as one; mount points are left out because a stat there may hang.
        if (type == DT_UNKNOWN && !e.mountPoint) {
            struct stat st;
            if (::fstatat(::dirfd(dir), raw, &st, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : S_ISLNK(st.st_mode) ? DT_LNK : 0;
        }
        switch (type) {
        case DT_DIR:
            e.kind = Entry::Folder;
            break;
        case DT_REG:
            e.kind = Entry::File;
            break;
        case DT_LNK:
            e.kind = Entry::Link;
            break;
        default:
            // A mount point whose type the listing leaves open is a folder.
            e.kind = e.mountPoint && type == DT_UNKNOWN ? Entry::Folder : Entry::Other;
            break;
        }
        // Links are not statted either, as their target may lie on a file system that does not
        // answer.
        if (withInfo && !e.mountPoint && (e.kind == Entry::Folder || e.kind == Entry::File)) {
            e.info = statted(prefix + e.name);
            e.stated = true;
        }
        listing.entries.append(e);
    }
    ::closedir(dir);
    return listing;
}

LocalLook::Info LocalLook::info(const QString &path)
{
    // Shared with the work, so a worker that ends after the deadline still writes into live
    // memory. It is read only once waitFor() has returned true.
    auto result = std::make_shared<QFileInfo>();
    const JobPtr job = start(path, [result, path] { *result = statted(path); });
    if (!job || !job->waitFor(deadlineMs()))
        return Info();
    return Info{true, *result};
}
