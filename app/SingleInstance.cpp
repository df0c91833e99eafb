#include "SingleInstance.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "DriveFile.h"
#include "FileUtils.h"
#include "ProductInfo.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{
// The lock this process holds: the open lock file and the path it was taken
// at. Let go as the first step of the process's end (AppExit::endProcess),
// and by the holder's destructor when a test's process returns from main.
struct HeldLock {
    int fd = -1;
    QByteArray path;
    // The user's own lock, bound in the kernel's abstract socket names.
    int userFd = -1;
    ~HeldLock() { release(); }
    void release()
    {
        if (userFd >= 0) {
            ::close(userFd);
            userFd = -1;
        }
        if (fd < 0)
            return;
        // Unlinked while still locked: a start that opened this file meanwhile
        // finds it no longer under the name and opens the name again.
        ::unlink(path.constData());
        ::close(fd);
        fd = -1;
    }
};

HeldLock &heldLock()
{
    static HeldLock lock;
    return lock;
}

// A start that found the name unlinked under it tries again; a few rounds are
// enough even when several copies end and start at once.
constexpr int OpenRounds = 8;

bool sameFile(int fd, const QByteArray &path)
{
    struct stat byFd {
    };
    struct stat byName {
    };
    return ::fstat(fd, &byFd) == 0 && ::lstat(path.constData(), &byName) == 0 && byFd.st_dev == byName.st_dev &&
           byFd.st_ino == byName.st_ino;
}

// The process number, for whoever reads the file; the lock itself is the
// kernel's and ends with the process, whatever the file holds.
void writeOwner(int fd)
{
    const QByteArray text = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.constData(), size_t(text.size()), 0) != text.size())
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "lock file's process number not written";
}

// The file name of the program a process runs; empty when it cannot be told.
QByteArray programName(const QByteArray &exeLink)
{
    char target[4096];
    const ssize_t got = ::readlink(exeLink.constData(), target, sizeof target - 1);
    if (got <= 0)
        return QByteArray();
    const QByteArray path(target, int(got));
    return path.mid(path.lastIndexOf('/') + 1);
}

QByteArray readSmall(int fd)
{
    char buffer[64];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
}

// Whether the open `fd` is a lock file this program could have made: a
// regular file of this user's with no other name (a hard link's bytes are
// another file's, never written).
bool isOwnLockFile(int fd)
{
    struct stat st {
    };
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1;
}

QByteArray g_userLockName;

QByteArray userLockName()
{
    return g_userLockName.isEmpty() ? "tarnwell-running-" + QByteArray::number(qulonglong(::geteuid()))
                                    : g_userLockName;
}

enum class UserLock { Taken, Running, NotHeld };

// One run per user whatever the environment says: a name in the kernel's
// abstract socket names, made of the user's number alone. No variable, no
// working folder and no file system moves it, and the kernel lets it go when
// the process ends, a kill included. A name another user took first (to
// keep this user from starting) is not this user's run: the lock file in
// the private folder decides alone then.
UserLock takeUserLock(int *held)
{
    const QByteArray name = userLockName();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const int length = qMin(name.size(), int(sizeof address.sun_path) - 1);
    std::memcpy(address.sun_path + 1, name.constData(), size_t(length));
    const socklen_t size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
    // A start that bound the name is listening a moment later.
    for (int round = 0; round < 50; ++round) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return UserLock::NotHeld;
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), size) == 0) {
            if (::listen(fd, 16) == 0) {
                *held = fd;
                return UserLock::Taken;
            }
            ::close(fd);
            return UserLock::NotHeld;
        }
        if (errno != EADDRINUSE) {
            ::close(fd);
            return UserLock::NotHeld;
        }
        // Held: by a run of this user, or by someone else.
        const int asked = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), size);
        const int error = errno;
        if (asked == 0) {
            ucred peer{};
            socklen_t peerSize = sizeof peer;
            const bool known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerSize) == 0;
            ::close(fd);
            if (known && peer.uid != ::geteuid()) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "the user's start lock is held by another user's process" << qint64(peer.pid);
                return UserLock::NotHeld;
            }
            return UserLock::Running;
        }
        ::close(fd);
        // A holder whose queue is full is alive.
        if (error == EAGAIN)
            return UserLock::Running;
        ::usleep(10000);
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "the user's start lock is bound by a process that never listens";
    return UserLock::NotHeld;
}

QString userName(uid_t uid)
{
    const passwd *entry = ::getpwuid(uid);
    return entry && entry->pw_name ? QFile::decodeName(entry->pw_name) : QString::number(qulonglong(uid));
}

QString ownerOf(const QString &path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? userName(st.st_uid) : QString();
}

bool isLink(const QString &path)
{
    struct stat st {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool liesIn(const QString &path, const QString &folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// Moves what stands at the lock's name (a link, a folder, a FIFO, another
// user's file) aside within the private folder, under a fresh name: nothing
// of it is lost, and the name is free for the lock. 0, or the errno.
int setAside(const QByteArray &path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QByteArray aside = path + ".set-aside-" + DriveFile::randomPart().toLatin1();
        // Never over a name that is there.
        if (::renameat2(AT_FDCWD, path.constData(), AT_FDCWD, aside.constData(), RENAME_NOREPLACE) != 0) {
            if (errno == EEXIST)
                continue;
            if (errno != EINVAL)
                return errno;
            // A file system without it: the fresh name is looked at first.
            struct stat st {
            };
            if (::lstat(aside.constData(), &st) == 0)
                continue;
            if (::rename(path.constData(), aside.constData()) != 0)
                return errno;
        }
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "what stood at the lock file's name was set aside:" << QFile::decodeName(aside);
        return 0;
    }
    return EEXIST;
}

void tell(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, ProductInfo::title(), text, QMessageBox::Ok);
    box.exec();
}

// The disk that holds `path`, as the user knows it: its mount point (the
// path itself where none is found).
QString diskOf(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    QString mount;
    return FileUtils::getMountPoint(real.isEmpty() ? path : real, mount) == 0 ? mount : path;
}

// Why the private folder cannot be used and the step that mends it, naming
// the path at fault and whose it is; `error` is what its making failed with.
QString privateFolderText(AppPaths::PrivateTrouble trouble, const QString &where, int error)
{
    const QString name = AppPaths::privateFolderName();
    const QString at = where.isEmpty() ? name : where;
    const QString me = userName(::geteuid());
    QString why;
    switch (trouble) {
    case AppPaths::PrivateTrouble::None:
    case AppPaths::PrivateTrouble::NotMade:
        // Only a right the user lacks is mended by taking it.
        if (error != 0 && error != EACCES && error != EPERM) {
            why = QCoreApplication::translate("MainWindowClass",
                                              "A folder could not be made in \"%1\": %2. To mend it, have the disk "
                                              "that holds it checked, or set XDG_CACHE_HOME to a folder of yours on "
                                              "another disk.")
                      .arg(at, qt_error_string(error));
            break;
        }
        why = QCoreApplication::translate(
                  "MainWindowClass",
                  "You may not write in the folder \"%1\". To mend it, allow yourself to write there, for example "
                  "in a terminal:\nchmod u+rwx \"%1\"")
                  .arg(at);
        break;
    case AppPaths::PrivateTrouble::NotFolder:
        why = QCoreApplication::translate(
                  "MainWindowClass",
                  "What stands at \"%1\" is not a folder. To mend it, move it elsewhere (it may be yours), so that "
                  "the folder can be made there.")
                  .arg(at);
        break;
    case AppPaths::PrivateTrouble::OtherOwner:
        // Below the home folder it is the user's place, left to another
        // user by a program once run as that user (with sudo).
        if (liesIn(at, AppPaths::homeFolder()))
            why = QCoreApplication::translate(
                      "MainWindowClass",
                      "The folder \"%1\" belongs to the user %2, not to you (%3). To mend it, give it back to "
                      "yourself, for example in a terminal:\nsudo chown -R %3: \"%1\"")
                      .arg(at, ownerOf(at), me);
        else
            why = QCoreApplication::translate(
                      "MainWindowClass",
                      "The folder \"%1\" belongs to the user %2, not to you (%3). To mend it, set XDG_CACHE_HOME "
                      "to a folder of yours, or leave it unset.")
                      .arg(at, ownerOf(at), me);
        break;
    case AppPaths::PrivateTrouble::LinkOfOtherOwner:
        if (isLink(at))
            why = QCoreApplication::translate(
                      "MainWindowClass",
                      "The link \"%1\" belongs to the user %2, not to you. To mend it, remove that link, or make "
                      "a link of your own there that leads to a folder of yours.")
                      .arg(at, ownerOf(at));
        else
            why = QCoreApplication::translate(
                      "MainWindowClass",
                      "Its link leads to the folder \"%1\", which belongs to the user %2, not to you. To mend it, "
                      "make the link \"%3\" lead to a folder of yours, or remove it.")
                      .arg(at, ownerOf(at), name);
        break;
    case AppPaths::PrivateTrouble::LinkLeadsNowhere: {
        const QString end = AppPaths::linkEnd(at);
        if (end.isEmpty())
            why = QCoreApplication::translate(
                      "MainWindowClass",
                      "The link \"%1\" leads to no folder: it and the links it leads to go round in a circle. To "
                      "mend it, remove the link so that a new folder is made.")
                      .arg(at);
        else
            why = QCoreApplication::translate(
                      "MainWindowClass",
                      "The link \"%1\" leads to no folder: \"%2\", where it leads, is not there. The disk it lies "
                      "on may not be connected. To mend it, connect that disk, or remove the link so that a new "
                      "folder is made.")
                      .arg(at, end);
        break;
    }
    case AppPaths::PrivateTrouble::DiskFull:
        why = QCoreApplication::translate(
                  "MainWindowClass",
                  "The disk that holds \"%1\" is full: not even an empty folder or file fits on it. To mend it, "
                  "free room on the disk \"%2\", for example by deleting or moving files you no longer need.")
                  .arg(at, diskOf(at));
        break;
    case AppPaths::PrivateTrouble::ReadOnlyDisk:
        why = QCoreApplication::translate(
                  "MainWindowClass",
                  "The disk that holds \"%1\" takes no writes: it is mounted read-only. To mend it, mount the disk "
                  "\"%2\" for writing, or set XDG_CACHE_HOME to a folder of yours on a disk that takes writes.")
                  .arg(at, diskOf(at));
        break;
    case AppPaths::PrivateTrouble::OpenToOthers:
        why = QCoreApplication::translate(
                  "MainWindowClass",
                  "The folder \"%1\" lies on a disk that keeps no owners or access rights: other users could read "
                  "it. To mend it, make \"%2\" lead to a folder on a disk that keeps them, or remove the link.")
                  .arg(at, name);
        break;
    case AppPaths::PrivateTrouble::NoHome:
        why = QCoreApplication::translate(
            "MainWindowClass",
            "Your home folder is not known: HOME is not set, and the user database names none for you. To "
            "mend it, set HOME to your home folder.");
        break;
    }
    return QCoreApplication::translate(
               "MainWindowClass",
               "%1 keeps its private files in the folder \"%2\" and cannot use it.\n\n%3\n\nThen start %1 again.")
        .arg(ProductInfo::title(), name.isEmpty() ? QStringLiteral("~/.cache/tarnwell") : name, why);
}

QString lockText(int error)
{
    return QCoreApplication::translate("MainWindowClass",
                                       "%1 cannot take its start lock \"%2\", which keeps two copies of %1 from "
                                       "running at once: %3\n\nMake sure you can write to the folder \"%4\", "
                                       "then start %1 again.")
        .arg(ProductInfo::title(), SingleInstance::lockPath(), qt_error_string(error), AppPaths::privateFolder());
}
} // namespace

QString SingleInstance::lockPath()
{
    return AppPaths::privateFolder() + QLatin1Char('/') + QLatin1String(AppPaths::LockFileName);
}

bool SingleInstance::namesLiveProcess(const QByteArray &content)
{
    // What an earlier version or this one wrote: the process number on the
    // first line, anything after it ignored. Empty, cut short or garbled is
    // no process.
    const QByteArray first = content.left(content.indexOf('\n') < 0 ? content.size() : content.indexOf('\n'));
    bool ok = false;
    const qint64 pid = first.trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid > qint64(INT_MAX) || pid == qint64(::getpid()))
        return false;
    // A process of another user (or none) is not a copy of this program of
    // this user: kill() with no signal tells, and /proc tells whose it is.
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return false;
    const QByteArray proc = "/proc/" + QByteArray::number(pid);
    struct stat info {
    };
    if (::stat(proc.constData(), &info) != 0 || info.st_uid != ::getuid())
        return false;
    // A number reused by another program after a power cut is no copy.
    // What cannot be told about this process itself counts as a copy.
    const QByteArray own = programName("/proc/self/exe");
    return own.isEmpty() || programName(proc + "/exe") == own;
}

void SingleInstance::setUserLockName(const QByteArray &name)
{
    g_userLockName = name;
}

bool SingleInstance::acquire()
{
    HeldLock &held = heldLock();
    if (held.fd >= 0)
        return true;
    // First the user's lock, which nothing in the environment moves.
    switch (takeUserLock(&held.userFd)) {
    case UserLock::Running:
        return refuseRunning();
    case UserLock::NotHeld:
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "no user lock; the lock file decides alone";
        break;
    case UserLock::Taken:
        break;
    }
    // The lock file guards runs of this user in the one private folder too
    // (where no abstract socket names are shared, another network namespace).
    QString where;
    int madeError = 0;
    const AppPaths::PrivateTrouble trouble = AppPaths::takePrivateFolder(&where, &madeError);
    if (trouble != AppPaths::PrivateTrouble::None) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "private folder not usable:" << int(trouble) << "errno" << madeError;
        held.release();
        tell(privateFolderText(trouble, where, madeError));
        return false;
    }
    const QByteArray path = QFile::encodeName(lockPath());
    for (int round = 0; round < OpenRounds; ++round) {
        int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        int error = errno;
        if (fd >= 0 && !isOwnLockFile(fd)) {
            ::close(fd);
            fd = -1;
            error = EEXIST;
        }
        if (fd < 0) {
            // Never a start without the lock: what stands at its name goes
            // aside, and the name is tried again.
            struct stat st {
            };
            if (::lstat(path.constData(), &st) == 0)
                error = setAside(path);
            if (error == 0)
                continue;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "cannot take the lock file, errno" << error;
            held.release();
            // A disk that takes no new file is its own cause, whatever file.
            if (error == ENOSPC || error == EDQUOT || error == EROFS)
                tell(privateFolderText(error == EROFS ? AppPaths::PrivateTrouble::ReadOnlyDisk
                                                      : AppPaths::PrivateTrouble::DiskFull,
                                       AppPaths::privateFolder(), error));
            else
                tell(lockText(error));
            return false;
        }
        bool running = false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR) {
                ::close(fd);
                continue;
            }
            if (error == EWOULDBLOCK) {
                running = true;
            } else {
                // A file system without locks: the process the file names
                // decides, and what does not read names none.
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "no lock on the lock file, errno" << error << "; its process number decides";
                running = namesLiveProcess(readSmall(fd));
            }
        } else if (!sameFile(fd, path)) {
            // The copy that held it ended between the open and the lock.
            ::close(fd);
            continue;
        }
        if (running) {
            ::close(fd);
            break;
        }
        // Only a file that holds what the program writes there is cut to the
        // process number: anything else at the lock's name (a file of the
        // user's copied there) goes aside whole, and the name is tried again.
        if (!AppPaths::holdsLockContent(fd)) {
            ::close(fd);
            const int error = setAside(path);
            if (error == 0)
                continue;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "cannot set aside what holds the lock file's name, errno" << error;
            held.release();
            tell(lockText(error));
            return false;
        }
        writeOwner(fd);
        held.fd = fd;
        held.path = path;
        // Whatever stays stuck after the ending, the next start is not refused.
        static bool stepAdded = false;
        if (!stepAdded)
            AppExit::addProcessEndStep(&SingleInstance::release);
        stepAdded = true;
        return true;
    }
    held.release();
    return refuseRunning();
}

bool SingleInstance::refuseRunning()
{
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO) << "another copy is running";
    QMessageBox box(QMessageBox::Information, ProductInfo::title(),
                    QCoreApplication::translate("MainWindowClass", "%1 is already running.").arg(ProductInfo::title()),
                    QMessageBox::Ok);
    box.exec();
    return false;
}

void SingleInstance::release()
{
    heldLock().release();
}
