/*
 * Walks an absolute path one component at a time from "/", expanding links by hand, and has each
 * mount point it meets answer a probe before anything at or below it is read. A probe is a stat in
 * a detached thread; the table of running probes and the times of past answers are shared by all
 * callers under one mutex. The folder search repeats that walk on ever higher parents until one
 * answers.
 */
#include "PathAnswers.h"

#include "MountTable.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Links followed before a path counts as leading nowhere (the kernel's limit).
constexpr int MaxLinks = 40;

// Shared by the waiting caller and the probe thread, so it outlives whichever of them leaves
// first.
struct Probe {
    std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
};

using Clock = std::chrono::steady_clock;
// An answer this recent stands: a name typed key by key asks again at once.
constexpr auto AnswerKept = std::chrono::seconds(2);

// Never destroyed: a probe thread, detached, may still end after the
// program's static objects are gone.
std::mutex &probesMutex()
{
    static auto *const mutex = new std::mutex;
    return *mutex;
}
// Mount points whose stat is still running, stuck ones included.
QHash<QString, std::shared_ptr<Probe>> &runningProbes()
{
    static auto *const probes = new QHash<QString, std::shared_ptr<Probe>>;
    return *probes;
}
// When the stat of each mount point last returned; a stat that failed counts as an answer too.
QHash<QString, Clock::time_point> &lastAnswers()
{
    static auto *const answers = new QHash<QString, Clock::time_point>;
    return *answers;
}

bool mountPointAnswers(const QString &mountPoint, int deadlineMs)
{
    std::shared_ptr<Probe> probe;
    {
        const std::lock_guard<std::mutex> locker(probesMutex());
        if (runningProbes().contains(mountPoint))
            return false;
        const auto answered = lastAnswers().constFind(mountPoint);
        if (answered != lastAnswers().cend() && Clock::now() - answered.value() < AnswerKept)
            return true;
        probe = std::make_shared<Probe>();
        // Entered under the same lock as the check above, so two callers cannot both start a
        // thread for one mount point.
        runningProbes().insert(mountPoint, probe);
    }
    try {
        std::thread([probe, mountPoint] {
            struct stat st;
            ::stat(QFile::encodeName(mountPoint).constData(), &st);
            {
                // This also runs after the caller gave up, so a mount point that recovers can be
                // asked again. It comes before the caller is woken.
                const std::lock_guard<std::mutex> locker(probesMutex());
                runningProbes().remove(mountPoint);
                lastAnswers().insert(mountPoint, Clock::now());
            }
            const std::lock_guard<std::mutex> locker(probe->mutex);
            probe->finished = true;
            probe->ended.notify_all();
        }).detach();
    } catch (...) {
        // With no thread to remove it, the entry would make this mount point count as stuck for
        // good.
        const std::lock_guard<std::mutex> locker(probesMutex());
        runningProbes().remove(mountPoint);
        return false;
    }
    std::unique_lock<std::mutex> locker(probe->mutex);
    return probe->ended.wait_for(locker, std::chrono::milliseconds(deadlineMs), [&probe] { return probe->finished; });
}
} // namespace

bool PathAnswers::answers(const QString &path, int deadlineMs)
{
    QVector<MountEntry> mounts;
    MountTable::read(&mounts);
    QSet<QString> mountPoints;
    for (const MountEntry &mount : qAsConst(mounts))
        mountPoints.insert(QDir::cleanPath(mount.mountPoint));

    // Split as the kernel walks it: ".." after a link leads from where the link leads.
    QStringList rest = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString reached = QStringLiteral("/");
    int links = 0;
    while (!rest.isEmpty()) {
        const QString name = rest.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            reached = QDir::cleanPath(reached + QStringLiteral("/.."));
            continue;
        }
        const QString next = reached == QLatin1String("/") ? reached + name : reached + QLatin1Char('/') + name;
        // A mount point's own stat is answered by the file system mounted there.
        if (mountPoints.contains(next) && !mountPointAnswers(next, deadlineMs))
            return false;
        const QByteArray encoded = QFile::encodeName(next);
        struct stat st;
        // Nothing further down can be reached, so nothing there can wait.
        if (::lstat(encoded.constData(), &st) != 0)
            return true;
        if (S_ISLNK(st.st_mode)) {
            if (++links > MaxLinks)
                return true;
            QByteArray target(4096, '\0');
            const ssize_t length = ::readlink(encoded.constData(), target.data(), size_t(target.size()));
            if (length <= 0)
                return true;
            target.truncate(int(length));
            const QString text = QFile::decodeName(target);
            const QString resolved = text.startsWith(QLatin1Char('/')) ? text : reached + QLatin1Char('/') + text;
            // The target goes before what is left and the walk restarts at "/", so mount points
            // inside the target are probed too. With /home/u/s leading to ../../mnt/nas and "a"
            // left, the walk goes on with home, u, .., .., mnt, nas, a.
            rest = resolved.split(QLatin1Char('/'), Qt::SkipEmptyParts) + rest;
            reached = QStringLiteral("/");
            continue;
        }
        reached = next;
    }
    return true;
}

QString PathAnswers::answeringFolder(const QString &path, int deadlineMs)
{
    QString folder = QDir::cleanPath(path);
    // With /mnt/nas stuck, /mnt/nas/a waits out the deadline once, /mnt/nas then fails at once on
    // the running probe, and /mnt is returned.
    while (folder != QLatin1String("/") && !answers(folder, deadlineMs))
        folder = QDir::cleanPath(folder + QStringLiteral("/.."));
    return folder;
}
