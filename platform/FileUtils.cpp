#include "FileUtils.h"

#include "AppPaths.h"
#include "DriveFile.h"
#include "MountTable.h"
#include "SyncBatch.h"
#include "ZORLogger.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThreadPool>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace
{
// Opens a regular file for reading, links followed, without waiting on a
// FIFO or device: those are refused before the first read.
// 0 once `file` reads the regular file at `path`; otherwise why not, as an
// errno (EISDIR, EINVAL for what is there but no regular file).
int openRegular(QFile &file, const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    struct stat st;
    int error = 0;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        error = errno != 0 ? errno : EIO;
    else if (!S_ISREG(st.st_mode))
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    else if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        error = EIO;
    if (error != 0)
        ::close(fd);
    return error;
}

QMutex g_tempMutex;
QString g_tempPath;

constexpr int kWipeBlock = 4096;
constexpr qint64 kCopyChunk = 64 * 1024;
// The pieces of copyFresh(), between which its caller may process events.
constexpr qint64 kFreshPiece = 1 << 20;
// How often a copy with progress reports it.
constexpr qint64 kProgressPiece = 1024 * 1024;

// What removeDelayed started: the process's end waits for it.
struct DelayedRemoval {
    std::function<void()> work;
    std::atomic<bool> taken{false};
};

std::mutex g_delayedMutex;
std::condition_variable g_delayedChanged;
int g_delayedLeft = 0;
std::vector<std::shared_ptr<DelayedRemoval>> g_delayedWaiting;
// Moves on with every piece written and every entry removed: a removal that
// moves it is not stuck.
std::atomic<quint64> g_removalAdvance{0};
std::function<void()> g_wipePieceStep;
std::function<void(const QString &)> g_wipeTakeStep;
std::function<void(const char *, const QString &)> g_originalWipeStep;

void originalWipeStep(const char *step, const QString &path)
{
    if (g_originalWipeStep)
        g_originalWipeStep(step, path);
}

void runDelayed(const std::shared_ptr<DelayedRemoval> &removal)
{
    if (removal->taken.exchange(true))
        return;
    {
        const std::lock_guard<std::mutex> lock(g_delayedMutex);
        g_delayedWaiting.erase(std::remove(g_delayedWaiting.begin(), g_delayedWaiting.end(), removal),
                               g_delayedWaiting.end());
    }
    removal->work();
    {
        const std::lock_guard<std::mutex> lock(g_delayedMutex);
        --g_delayedLeft;
        ++g_removalAdvance;
    }
    g_delayedChanged.notify_all();
}

void startDelayed(std::function<void()> work)
{
    auto removal = std::make_shared<DelayedRemoval>();
    removal->work = std::move(work);
    {
        const std::lock_guard<std::mutex> lock(g_delayedMutex);
        ++g_delayedLeft;
        g_delayedWaiting.push_back(removal);
    }
    QThreadPool::globalInstance()->start([removal] { runDelayed(removal); });
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool lstatPath(const QString &path, struct stat *st)
{
    return !path.isEmpty() && ::lstat(encoded(path).constData(), st) == 0;
}

bool writeAll(int fd, const char *data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Overwrites the first `size` bytes of an open regular file, all it held
// when it was checked, and syncs it.
bool overwrite(int fd, qint64 size)
{
    // Each byte is 0..254; one random block, repeated.
    QByteArray block(kWipeBlock, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < kWipeBlock; ++i)
        block[i] = char(random->bounded(255));
    const QByteArray buffer = block.repeated(16);

    // The disk is given what is written a few MiB at a time, the last such
    // part waited for before the next is handed on: on a busy disk the one
    // sync at the end would otherwise hold all of a large file's bytes, and
    // a wipe that gets on would look stuck to the ending that waits for it.
    // Where the file system has no such call, the sync at the end does all.
    const qint64 Window = 4 << 20;
    qint64 handedOn = 0;
    qint64 waitedFor = 0;
    const auto handOn = [&](qint64 to) {
        if (to > handedOn && ::sync_file_range(fd, handedOn, to - handedOn, SYNC_FILE_RANGE_WRITE) == 0 &&
            handedOn > waitedFor &&
            ::sync_file_range(fd, waitedFor, handedOn - waitedFor,
                              SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) == 0) {
            waitedFor = handedOn;
            ++g_removalAdvance;
        }
        handedOn = std::max(handedOn, to);
    };
    qint64 offset = 0;
    qint64 left = size;
    while (left > 0) {
        const qint64 n = std::min<qint64>(left, buffer.size());
        if (!writeAll(fd, buffer.constData(), n, offset))
            return false;
        offset += n;
        left -= n;
        ++g_removalAdvance;
        if (offset - handedOn >= Window)
            handOn(offset);
        if (g_wipePieceStep)
            g_wipePieceStep();
    }
    SyncBatch::countSync();
    return ::fsync(fd) == 0;
}

bool removeEntry(const QString &path)
{
    ++g_removalAdvance;
    return ::unlink(encoded(path).constData()) == 0;
}

// Whether the folder `path` lies in passes a drive's link: a removal, rename
// or change there could reach a file off the drive.
bool inFolderOffDrive(const QString &path)
{
    return DriveFile::leadsOffDrive(QFileInfo(path).absolutePath());
}

// How a removal treats the bytes of a regular file with no other name.
enum class Wiping { None, InPlace, Aside };

QString wipeLeftoverIn(const QString &folder)
{
    return folder + QStringLiteral("/.") + QUuid::createUuid().toString(QUuid::WithBraces) + QStringLiteral(".wiping");
}

// Renames a file to a fresh name of wipeLeftoverIn()'s, never over a name
// where the file system can tell (a fresh UUID elsewhere).
bool renameToMark(const QString &path, const QString &mark)
{
    return ::renameat2(AT_FDCWD, encoded(path).constData(), AT_FDCWD, encoded(mark).constData(), RENAME_NOREPLACE) ==
               0 ||
           (errno == EINVAL && ::rename(encoded(path).constData(), encoded(mark).constData()) == 0);
}

// Puts a file renamed aside back under `path`, or beside it under the first
// free name of `path` + " (n)" when that is taken now; never over a name.
bool putBack(const QString &aside, const QString &path)
{
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? path : QStringLiteral("%1 (%2)").arg(path).arg(n);
        if (::renameat2(AT_FDCWD, encoded(aside).constData(), AT_FDCWD, encoded(name).constData(), RENAME_NOREPLACE) ==
            0)
            return true;
        if (errno == EEXIST)
            continue;
        // A file system without the flag: a second name, then the first goes.
        if (::link(encoded(aside).constData(), encoded(name).constData()) == 0)
            return ::unlink(encoded(aside).constData()) == 0;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// Whether two looks saw the same file: its device, inode and kind.
bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// Whether a file's size and, where `timesLast` (a file system that keeps
// them as the kernel shows them), its modification time are as an earlier
// look saw them: a write between the two looks shows in either.
bool sameContentLook(const struct stat &a, const struct stat &b, bool timesLast)
{
    return a.st_size == b.st_size &&
           (!timesLast || (a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec));
}

// The birth time of the entry at `path` in nanoseconds, not through a link;
// -1 where its file system keeps none.
qint64 bornNsOf(const QString &path)
{
    struct statx st {
    };
    if (::statx(AT_FDCWD, encoded(path).constData(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &st) != 0 ||
        !(st.stx_mask & STATX_BTIME))
        return -1;
    return qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
}

// Unlinks `at` without overwriting it; `path`, its name as judged, is told
// to `onlyUnlinked`.
bool unlinkOnly(const QString &path, const QString &at, QStringList *onlyUnlinked)
{
    if (!removeEntry(at))
        return false;
    if (onlyUnlinked)
        *onlyUnlinked << path;
    return true;
}

// Removes one entry that is no folder, `st` its status as judged. A regular
// file with no other name is overwritten first; with Aside it is renamed to
// a wiping name before. Either way it is overwritten only while what was
// opened is the file judged (and still empty with `mustBeEmpty`): anything
// else at the name is kept, and goes back to it from the wiping name. A
// file with a second name, or no regular file, is only unlinked (told to
// `onlyUnlinked`): its bytes are another name's, or none. False, and the
// file kept, when its overwrite fails.
bool removeEntryAs(const QString &path, const struct stat &st, Wiping wiping, bool mustBeEmpty = false,
                   QStringList *onlyUnlinked = nullptr)
{
    if (wiping == Wiping::None)
        return removeEntry(path);
    QString at = path;
    if (wiping == Wiping::InPlace && (!S_ISREG(st.st_mode) || st.st_nlink > 1))
        return unlinkOnly(path, path, onlyUnlinked);
    // Another file at the name since the look (or a file changed since it
    // was judged empty) is not the one judged: it is kept.
    const auto keep = [&](int fd) {
        if (fd >= 0)
            ::close(fd);
        if (at != path)
            putBack(at, path);
        return false;
    };
    if (wiping == Wiping::Aside) {
        at = wipeLeftoverIn(QFileInfo(path).absolutePath());
        if (!renameToMark(path, at))
            return false;
        struct stat moving;
        if (!lstatPath(at, &moving) || !sameFile(moving, st) || (mustBeEmpty && moving.st_size != 0))
            return keep(-1);
        if (!S_ISREG(moving.st_mode) || moving.st_nlink > 1)
            return unlinkOnly(path, at, onlyUnlinked);
        // The new name on disk before the first byte changes: a power cut
        // must not leave a half-wiped copy at the name a recovery reads. A
        // folder that takes no sync is wiped all the same: keeping the
        // plain copy would be worse.
        SyncBatch::syncFolder(QFileInfo(at).absolutePath());
    }
    const int fd = ::open(encoded(at).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened;
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !sameFile(opened, st) || !S_ISREG(opened.st_mode) ||
        (mustBeEmpty && opened.st_size != 0))
        return keep(fd);
    if (opened.st_nlink > 1) {
        ::close(fd);
        return unlinkOnly(path, at, onlyUnlinked);
    }
    const bool ok = overwrite(fd, opened.st_size);
    // What was written into a file judged empty since its check is not ours.
    struct stat after;
    if (ok && mustBeEmpty && (::fstat(fd, &after) != 0 || after.st_size != 0))
        return keep(fd);
    const bool closed = ::close(fd) == 0;
    return ok && closed && removeEntry(at);
}

// Removes a directory tree, never through a link; true only when it is gone.
bool removeTree(const QString &path, Wiping wiping, QStringList *onlyUnlinked = nullptr)
{
    struct stat st;
    // Never through a link: that would empty a folder elsewhere.
    if (!lstatPath(path, &st) || !S_ISDIR(st.st_mode) || inFolderOffDrive(path))
        return false;

    // Links are listed too (System takes dangling ones) and removed themselves,
    // never followed: their targets stay untouched.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString entryPath = entry.absoluteFilePath();
        struct stat est;
        if (!lstatPath(entryPath, &est))
            continue;
        if (S_ISDIR(est.st_mode))
            removeTree(entryPath, wiping, onlyUnlinked);
        else
            removeEntryAs(entryPath, est, wiping, false, onlyUnlinked);
    }
    return ::rmdir(encoded(path).constData()) == 0;
}
} // namespace

bool FileUtils::wipe(const QString &path)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::wipeFile " << ZORLogger::detail(path);
    if (path.isEmpty() || inFolderOffDrive(path))
        return false;
    // No O_CREAT: a missing file stays missing. O_NOFOLLOW: a link's target is
    // not ours to overwrite. O_NONBLOCK: a FIFO must not hang us before the
    // type check.
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && overwrite(fd, st.st_size);
    const bool closed = ::close(fd) == 0;
    return ok && closed;
}

bool FileUtils::wipeSoleName(const QString &path)
{
    if (path.isEmpty() || inFolderOffDrive(path))
        return false;
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && overwrite(fd, st.st_size);
    const bool closed = ::close(fd) == 0;
    return ok && closed;
}

bool FileUtils::removeFile(const QString &path, bool secure, QStringList *onlyUnlinked)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::removeFile " << ZORLogger::detail(path);
    struct stat st;
    if (!lstatPath(path, &st) || inFolderOffDrive(path))
        return false;
    if (S_ISDIR(st.st_mode))
        return removeDir(path, secure, onlyUnlinked);
    return removeEntryAs(path, st, secure ? Wiping::InPlace : Wiping::None, false, onlyUnlinked);
}

bool FileUtils::removeDir(const QString &path, bool secure, QStringList *onlyUnlinked)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::removeDir" << ZORLogger::detail(path);
    return removeTree(path, secure ? Wiping::InPlace : Wiping::None, onlyUnlinked);
}

bool FileUtils::judge(const QString &path, Judged *judged)
{
    struct stat st;
    if (!lstatPath(path, &st))
        return false;
    *judged = Judged{quint64(st.st_dev), quint64(st.st_ino), quint32(st.st_mode & S_IFMT), false};
    return true;
}

bool FileUtils::wipeAway(const QString &path, QStringList *onlyUnlinked)
{
    Judged now;
    return judge(path, &now) && wipeAway(path, now, onlyUnlinked);
}

bool FileUtils::wipeAway(const QString &path, const Judged &judged, QStringList *onlyUnlinked)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::wipeAway" << ZORLogger::detail(path);
    if (g_wipeTakeStep)
        g_wipeTakeStep(path);
    struct stat st;
    if (!lstatPath(path, &st) || inFolderOffDrive(path))
        return false;
    // Another file at the name since it was judged is kept; the file itself
    // is checked once more as it is opened.
    if (quint64(st.st_dev) != judged.device || quint64(st.st_ino) != judged.inode ||
        quint32(st.st_mode & S_IFMT) != judged.kind)
        return false;
    if (S_ISDIR(st.st_mode))
        return removeTree(path, Wiping::Aside, onlyUnlinked);
    return removeEntryAs(path, st, Wiping::Aside, judged.mustBeEmpty, onlyUnlinked);
}

bool FileUtils::isWipeLeftover(const QString &name)
{
    static const QRegularExpression form(
        QStringLiteral("^\\.\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\.wiping$"));
    return form.match(name).hasMatch();
}

int FileUtils::removeWipeLeftovers(const QString &folder)
{
    int removed = 0;
    struct stat st;
    if (!lstatPath(folder, &st) || !S_ISDIR(st.st_mode) || inFolderOffDrive(folder))
        return 0;
    // Folder by folder, without recursion however deep they go.
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QString at = pending.takeLast();
        const QStringList names =
            QDir(at).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
        for (const QString &name : names) {
            const QString path = at + QLatin1Char('/') + name;
            struct stat est;
            if (!lstatPath(path, &est))
                continue;
            if (S_ISDIR(est.st_mode))
                pending << path;
            else if (isWipeLeftover(name) && removeEntryAs(path, est, Wiping::InPlace))
                ++removed;
        }
    }
    return removed;
}

QString FileUtils::putOutOfReach(const QString &path)
{
    struct stat st;
    if (!lstatPath(path, &st) || S_ISDIR(st.st_mode) || inFolderOffDrive(path))
        return QString();
    const QString at = wipeLeftoverIn(QFileInfo(path).absolutePath());
    return renameToMark(path, at) ? at : QString();
}

QString FileUtils::putOutOfReach(const QString &path, const Judged &judged)
{
    const auto isJudged = [&judged](const struct stat &st) {
        return quint64(st.st_dev) == judged.device && quint64(st.st_ino) == judged.inode &&
               quint32(st.st_mode & S_IFMT) == judged.kind;
    };
    struct stat st;
    if (!lstatPath(path, &st) || !isJudged(st))
        return QString();
    const QString moved = putOutOfReach(path);
    if (moved.isEmpty())
        return moved;
    // Another file renamed over the name between the look and the rename
    // is not the one judged: it goes back under its name.
    if (lstatPath(moved, &st) && isJudged(st))
        return moved;
    putBack(moved, path);
    return QString();
}

bool FileUtils::putBackInReach(const QString &aside, const QString &path)
{
    return putBack(aside, path);
}

bool FileUtils::wipeOriginal(const QString &path, const std::function<bool(const Marked &)> &note,
                             QStringList *onlyUnlinked)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::wipeOriginal" << ZORLogger::detail(path);
    struct stat st;
    if (!lstatPath(path, &st) || S_ISDIR(st.st_mode) || inFolderOffDrive(path))
        return false;
    // No bytes of its own to wipe: one unlink, which no kill splits.
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1)
        return unlinkOnly(path, path, onlyUnlinked);
    const QString folder = QFileInfo(path).absolutePath();
    Marked marked;
    marked.mark = wipeLeftoverIn(folder);
    marked.inode = quint64(st.st_ino);
    marked.size = qint64(st.st_size);
    marked.bornNs = bornNsOf(path);
    marked.inodeLasts = keepsInodeNumbers(folder);
    if (!note(marked))
        return false;
    originalWipeStep("noted", path);
    // Never over a name, and never anywhere but its own folder: a folder
    // that refuses the rename keeps the file as it is.
    if (!renameToMark(path, marked.mark))
        return false;
    originalWipeStep("renamed", path);
    // Only the very file looked at, as it was then (a file written meanwhile
    // is still the user's work), and only once its new name is on disk: a
    // power cut never leaves a changed byte under its own name.
    struct stat moved;
    if (!lstatPath(marked.mark, &moved) || !sameFile(moved, st) || !sameContentLook(moved, st, marked.inodeLasts) ||
        !SyncBatch::syncFolder(QFileInfo(folder).canonicalFilePath())) {
        putBack(marked.mark, path);
        return false;
    }
    originalWipeStep("synced", path);
    const int fd = ::open(encoded(marked.mark).constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat opened;
    if (fd < 0 || ::fstat(fd, &opened) != 0 || !sameFile(opened, st) ||
        !sameContentLook(opened, st, marked.inodeLasts)) {
        if (fd >= 0)
            ::close(fd);
        putBack(marked.mark, path);
        return false;
    }
    if (opened.st_nlink > 1) {
        ::close(fd);
        return unlinkOnly(path, marked.mark, onlyUnlinked);
    }
    const bool overwritten = overwrite(fd, opened.st_size);
    const bool closed = ::close(fd) == 0;
    // A failed overwrite leaves the file under its mark, where the note
    // finds it: never back at its name half overwritten.
    if (!overwritten || !closed)
        return false;
    originalWipeStep("overwritten", path);
    if (!removeEntry(marked.mark))
        return false;
    originalWipeStep("unlinked", path);
    return true;
}

FileUtils::MarkLeft FileUtils::finishMarked(const Marked &marked)
{
    const QFileInfo mark(marked.mark);
    if (!mark.isAbsolute() || !isWipeLeftover(mark.fileName()))
        return MarkLeft::NotOurs;
    struct stat st;
    if (!lstatPath(marked.mark, &st)) {
        // Its folder not there (a disk not put in) is not settled yet.
        struct stat folder;
        return errno == ENOENT && lstatPath(mark.absolutePath(), &folder) && S_ISDIR(folder.st_mode) ? MarkLeft::Gone
                                                                                                     : MarkLeft::Kept;
    }
    // The overwrite keeps the size; where the file system keeps inode
    // numbers and birth times, they tell the file too.
    const qint64 born = bornNsOf(marked.mark);
    const bool noted = S_ISREG(st.st_mode) && qint64(st.st_size) == marked.size &&
                       (quint64(st.st_ino) == marked.inode || !marked.inodeLasts) &&
                       (born < 0 || marked.bornNs < 0 || born == marked.bornNs);
    if (!noted)
        return MarkLeft::NotOurs;
    if (inFolderOffDrive(marked.mark))
        return MarkLeft::Kept;
    return removeEntryAs(marked.mark, st, Wiping::InPlace) ? MarkLeft::Wiped : MarkLeft::Kept;
}

bool FileUtils::keepsInodeNumbers(const QString &folder)
{
    constexpr __fsword_t Fat = 0x4d44;
    constexpr __fsword_t ExFat = 0x2011BAB0;
    constexpr __fsword_t Fuse = 0x65735546;
    struct statfs fs {
    };
    if (::statfs(encoded(folder).constData(), &fs) != 0)
        return false;
    return fs.f_type != Fat && fs.f_type != ExFat && fs.f_type != Fuse;
}

void FileUtils::removeList(const QStringList &paths, bool secure)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::removeList " << ZORLogger::detail(paths);
    for (const QString &p : paths)
        removeFile(p, secure);
}

bool FileUtils::remove(const QString &path, bool secure, QStringList *onlyUnlinked)
{
    return removeFile(path, secure, onlyUnlinked);
}

void FileUtils::remove(const QStringList &paths, bool secure)
{
    removeList(paths, secure);
}

void FileUtils::removeDelayed(const QString &path, bool secure)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
        << "FileUtils::removeDelayed" << ZORLogger::detail(path);
    startDelayed([path, secure] { removeFile(path, secure); });
}

void FileUtils::removeDelayed(const QStringList &paths, bool secure)
{
    startDelayed([paths, secure] { removeList(paths, secure); });
}

void FileUtils::startRemoval(std::function<void()> removal)
{
    startDelayed(std::move(removal));
}

bool FileUtils::finishDelayed(int stallMs)
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock<std::mutex> lock(g_delayedMutex);
    // A pool whose threads all wait elsewhere must not keep a wipe from starting.
    for (const std::shared_ptr<DelayedRemoval> &removal : g_delayedWaiting)
        std::thread([removal] { runDelayed(removal); }).detach();
    quint64 seen = g_removalAdvance;
    Clock::time_point moved = Clock::now();
    while (g_delayedLeft > 0) {
        g_delayedChanged.wait_for(lock, std::chrono::milliseconds(100));
        const quint64 now = g_removalAdvance;
        if (now != seen) {
            seen = now;
            moved = Clock::now();
        } else if (Clock::now() - moved >= std::chrono::milliseconds(stallMs)) {
            return false;
        }
    }
    return true;
}

void FileUtils::setWipePieceStep(std::function<void()> step)
{
    g_wipePieceStep = std::move(step);
}

void FileUtils::setWipeTakeStep(std::function<void(const QString &path)> step)
{
    g_wipeTakeStep = std::move(step);
}

void FileUtils::setOriginalWipeStep(std::function<void(const char *step, const QString &path)> step)
{
    g_originalWipeStep = std::move(step);
}

bool FileUtils::sameContents(const QString &a, const QString &b)
{
    // Regular files only: a link or FIFO on a drive is never read.
    QFile fa;
    QFile fb;
    if (!DriveFile::openRead(fa, a) || !DriveFile::openRead(fb, b) || fa.size() != fb.size())
        return false;
    const qint64 piece = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(piece);
        if (x.isEmpty() || x != fb.read(piece))
            return false;
    }
    return true;
}

bool FileUtils::copy(const QString &source, const QString &target, Sync sync)
{
    return copy(source, target, CopyProgress(), sync);
}

bool FileUtils::copy(const QString &source, const QString &target, const CopyProgress &piece, Sync sync)
{
    if (target.isEmpty())
        return false;
    QFile in(source);
    const bool resource = source.startsWith(QLatin1Char(':'));
    // Only a regular file is copied, and a FIFO is never waited on. A source
    // that does not open is named with why, as one that fails to read is:
    // access refused, an I/O error, gone, or no file there.
    if (resource) {
        if (!in.open(QIODevice::ReadOnly))
            return false;
    } else {
        int refused = DriveFile::openSeamError(source);
        if (refused == 0)
            refused = openRegular(in, source);
        if (refused != 0) {
            DriveFile::ReadErrorScope::record(refused, source);
            return false;
        }
    }
    // Resources report read-only permissions; the copy stays writable for us.
    struct stat st;
    mode_t mode = 0644;
    if (!resource) {
        if (::fstat(in.handle(), &st) != 0)
            return false;
        mode = (st.st_mode & 07777) | S_IWUSR;
    }

    // The drive writer: a new file beside the target, renamed over it once
    // complete, so the old target survives any failure; and on a drive no
    // folder on the way is a link.
    DriveSaveFile out(target);
    out.setFileMode(mode);
    // Bytes not yet on disk never take the place of a file that is.
    out.setSync(sync == Sync::WithBatch ? DriveSaveFile::Sync::WithBatch : DriveSaveFile::Sync::BeforeRename);
    if (!out.open(QIODevice::WriteOnly))
        return false;

    QByteArray buffer(int(kCopyChunk), Qt::Uninitialized);
    const qint64 total = in.size();
    qint64 done = 0;
    qint64 reported = 0;
    for (;;) {
        const int refused = resource ? 0 : DriveFile::readSeamError(source);
        const qint64 n = refused != 0 ? -1 : in.read(buffer.data(), kCopyChunk);
        if (n < 0) {
            // The source did not read: the caller names it, not the disk written.
            DriveFile::ReadErrorScope::record(refused != 0 ? refused : EIO, source);
            return false;
        }
        if (n == 0)
            break;
        if (out.write(buffer.constData(), n) != n)
            return false;
        done += n;
        if (piece && done - reported >= kProgressPiece) {
            reported = done;
            piece(done, total);
        }
    }
    if (!in.atEnd()) {
        DriveFile::ReadErrorScope::record(EIO, source);
        return false;
    }
    return out.commit();
}

bool FileUtils::rename(const QString &source, const QString &target)
{
    if (source.isEmpty() || target.isEmpty() || inFolderOffDrive(source) || inFolderOffDrive(target))
        return false;
    if (::rename(encoded(source).constData(), encoded(target).constData()) == 0)
        return true;
    if (errno != EXDEV)
        return false;

    // Another file system: copy over the target, then drop the source.
    struct stat st;
    if (!lstatPath(source, &st) || !S_ISREG(st.st_mode))
        return false;
    if (!copy(source, target))
        return false;
    if (!removeEntry(source))
        ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO)
            << "FileUtils::rename: copied, but could not remove" << ZORLogger::detail(source);
    return true;
}

QString FileUtils::moveAside(const QString &path, const QString &suffix)
{
    struct stat st;
    if (!lstatPath(path, &st) || inFolderOffDrive(path))
        return QString();
    const QString base = path + suffix;
    for (int n = 0; n < 10000; ++n) {
        const QString aside = n == 0 ? base : base + QLatin1Char('.') + QString::number(n);
        if (lstatPath(aside, &st))
            continue;
        // link(2) never replaces a name that appeared meanwhile.
        if (::link(encoded(path).constData(), encoded(aside).constData()) == 0) {
            ::unlink(encoded(path).constData());
            return aside;
        }
        if (errno == EEXIST)
            continue;
        // File systems without hard links (FAT): a plain rename.
        if (::rename(encoded(path).constData(), encoded(aside).constData()) == 0)
            return aside;
        return QString();
    }
    return QString();
}

FileUtils::FreshCopy FileUtils::copyFresh(const QString &source, const QString &target,
                                          const std::function<void()> &between, const std::function<bool()> &stop)
{
    // Drive files and the program's own copies of them: a link, FIFO or
    // device in the source's place is never read.
    QFile in;
    QFile out(target);
    if (!DriveFile::openRead(in, source))
        return FreshCopy::SourceFailed;
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FreshCopy::TargetFailed;
    const qint64 size = in.size();
    qint64 done = 0;
    while (done < size) {
        const QByteArray piece = in.read(kFreshPiece);
        if (piece.isEmpty())
            return FreshCopy::SourceFailed;
        if (out.write(piece) != piece.size())
            return FreshCopy::TargetFailed;
        done += piece.size();
        if (between)
            between();
        if (stop && stop())
            return FreshCopy::Stopped;
    }
    if (!out.flush())
        return FreshCopy::TargetFailed;
    out.close();
    return out.error() == QFileDevice::NoError && QFileInfo(target).size() == size ? FreshCopy::Whole
                                                                                   : FreshCopy::TargetFailed;
}

bool FileUtils::syncFileSystem(const QString &folder)
{
    return SyncBatch::syncFileSystemOf(folder);
}

bool FileUtils::commitSaveFile(QSaveFile &file)
{
    if (!file.isOpen())
        return false;
    // QSaveFile syncs the new file before its rename.
    SyncBatch::countSync();
    if (!file.flush()) {
        file.cancelWriting();
        file.commit(); // closes the file and removes the new one; the target stays
        return false;
    }
    return file.commit();
}

bool FileUtils::commitSaveFile(DriveSaveFile &file)
{
    return file.commit();
}

QString FileUtils::getTempPath()
{
    QMutexLocker lock(&g_tempMutex);
    if (g_tempPath.isEmpty())
        g_tempPath = AppPaths::privateFolder();
    return g_tempPath;
}

void FileUtils::setTempPath(const QString &path)
{
    QMutexLocker lock(&g_tempMutex);
    g_tempPath = path;
    AppPaths::makePrivateFolder(path);
}

QString FileUtils::genTempFileName()
{
    return getTempPath() + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".tmp");
}

QString FileUtils::makeUniqueTempPath()
{
    const QString path = getTempPath() + QStringLiteral("/tarnwell-drag-") + QUuid::createUuid().toString();
    AppPaths::makePrivateFolder(path);
    return path;
}

bool FileUtils::isDragFolderName(const QString &name)
{
    // Earlier versions made "drag-{uuid}", braces and lower case exactly as
    // QUuid writes them: no person types that either.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:tarnwell-)?drag-\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    return pattern.match(name).hasMatch();
}

bool FileUtils::isLeftDragFolder(const QString &path)
{
    if (!isDragFolderName(QFileInfo(path).fileName()))
        return false;
    // Made mode 0700 by makeUniqueTempPath(): a folder of the name with other
    // modes, another owner or behind a link was not made there by the program.
    struct stat st;
    return lstatPath(path, &st) && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == S_IRWXU;
}

qint64 FileUtils::size(const QString &path)
{
    return QFileInfo(path).size();
}

QDateTime FileUtils::created(const QString &path)
{
    return created(QFileInfo(path));
}

QDateTime FileUtils::created(const QFileInfo &info)
{
    // Not every file system keeps a birth time; the status change time is
    // the nearest it offers.
    const QDateTime birth = info.birthTime();
    return birth.isValid() ? birth : info.metadataChangeTime();
}

QDateTime FileUtils::modified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QDateTime FileUtils::accessed(const QString &path)
{
    return QFileInfo(path).lastRead();
}

QString FileUtils::getFileExtention(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::getFilePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString FileUtils::getFileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    struct timespec times[2];
    times[0].tv_sec = time_t(time.toSecsSinceEpoch());
    times[0].tv_nsec = 0;
    times[1] = times[0];
    // On a drive neither a folder on the way nor the name itself is followed.
    if (inFolderOffDrive(path))
        return -1;
    const int flags = DriveFile::driveRootOf(path).isEmpty() ? 0 : AT_SYMLINK_NOFOLLOW;
    return ::utimensat(AT_FDCWD, encoded(path).constData(), times, flags) == 0 ? 0 : -1;
}

bool FileUtils::isPortableFileName(const QString &name)
{
    static const char forbidden[] = {'/', '\\', ':', '*', '?', '<', '>', '|'};
    for (char c : forbidden) {
        if (name.contains(QLatin1Char(c)))
            return false;
    }
    return true;
}

int FileUtils::getFileSystemType(const QString &path, ZORFileSystemType *type)
{
    QVector<MountEntry> entries;
    if (!MountTable::read(&entries)) {
        qDebug() << "cannot read the mount table" << MountTable::path();
        return 1;
    }
    // The last entry for a mount point is the one mounted on top.
    const auto found =
        std::find_if(entries.rbegin(), entries.rend(), [&path](const MountEntry &e) { return e.mountPoint == path; });
    if (found == entries.rend())
        return 1;

    struct statvfs vfs;
    if (::statvfs(encoded(found->mountPoint).constData(), &vfs) != 0) {
        const int error = errno;
        ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO) << "statvfs() failed with errno" << error;
        return 2;
    }
    const bool fat = found->fsType == QLatin1String("vfat") || found->fsType == QLatin1String("msdos");
    if (type)
        *type = fat ? ZORFileSystemFAT32 : ZORFileSystemOther;
    if (fat)
        qDebug() << "filesystem: FAT32";
    return 0;
}

int FileUtils::getMountPoint(const QString &path, QString &mount)
{
    QVector<MountEntry> entries;
    if (!MountTable::read(&entries))
        return 1;
    QStringList points;
    points.reserve(entries.size());
    for (const MountEntry &e : entries)
        points << e.mountPoint;
    std::stable_sort(points.begin(), points.end(), stringsort);

    for (const QString &m : qAsConst(points)) {
        if (!path.startsWith(m))
            continue;
        // Whole path components only: "/m/AB" does not hold "/m/ABC/x".
        if (path.size() == m.size() || m.endsWith(QLatin1Char('/')) || path.at(m.size()) == QLatin1Char('/')) {
            mount = m;
            return 0;
        }
    }
    return 1;
}

bool FileUtils::stringsort(const QString &a, const QString &b)
{
    return a.size() > b.size();
}

bool FileUtils::liesUnder(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = QDir::cleanPath(path);
    QString f = QDir::cleanPath(folder);
    if (p == f)
        return true;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return p.startsWith(f);
}
