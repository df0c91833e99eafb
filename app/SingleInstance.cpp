#include "SingleInstance.h"

#include "AppExit.h"
#include "AppPaths.h"
#include "ProductInfo.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The lock this process holds: the open lock file and the path it was taken
// at. Let go as the first step of the process's end (AppExit::endProcess),
// and by the holder's destructor when a test's process returns from main.
struct HeldLock {
    int fd = -1;
    QByteArray path;
    ~HeldLock() { release(); }
    void release()
    {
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
// regular file of this user's.
bool isOwnLockFile(int fd)
{
    struct stat st {
    };
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
}

// Moves what stands at the lock's name (a link, a folder, a FIFO, another
// user's file) aside within the private folder, under a fresh name: nothing
// of it is lost, and the name is free for the lock. 0, or the errno.
int setAside(const QByteArray &path)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 16; ++attempt) {
        QByteArray aside = path + ".set-aside-";
        for (int i = 0; i < 6; ++i)
            aside += letters[QRandomGenerator::system()->bounded(int(sizeof letters) - 1)];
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

QString privateFolderText(AppPaths::PrivateTrouble trouble)
{
    const char *reason = nullptr;
    switch (trouble) {
    case AppPaths::PrivateTrouble::None:
    case AppPaths::PrivateTrouble::NotMade:
        reason = QT_TRANSLATE_NOOP("MainWindowClass", "That folder cannot be made.");
        break;
    case AppPaths::PrivateTrouble::NotFolder:
        reason = QT_TRANSLATE_NOOP("MainWindowClass", "What stands at that name is not a folder.");
        break;
    case AppPaths::PrivateTrouble::OtherOwner:
        reason = QT_TRANSLATE_NOOP("MainWindowClass", "That folder belongs to another user.");
        break;
    case AppPaths::PrivateTrouble::LinkOfOtherOwner:
        reason = QT_TRANSLATE_NOOP("MainWindowClass",
                                   "It is a link that belongs to another user, or leads to another user's folder.");
        break;
    case AppPaths::PrivateTrouble::LinkLeadsNowhere:
        reason = QT_TRANSLATE_NOOP("MainWindowClass",
                                   "It is a link that leads to no folder: the disk it leads to may not be connected.");
        break;
    case AppPaths::PrivateTrouble::OpenToOthers:
        reason = QT_TRANSLATE_NOOP("MainWindowClass",
                                   "Other users could read that folder: its disk keeps no owners or access rights.");
        break;
    }
    return QCoreApplication::translate("MainWindowClass",
                                       "%1 keeps its private files in the folder \"%2\" and cannot use it. %3\n\n"
                                       "Make \"%2\" a folder of your own, or a link of yours to a folder of yours on "
                                       "a connected disk, then start %1 again.")
        .arg(ProductInfo::title(), AppPaths::privateFolderName(),
             QCoreApplication::translate("MainWindowClass", reason));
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
    return AppPaths::privateFolder() + QStringLiteral("/running.lock");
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

bool SingleInstance::acquire()
{
    HeldLock &held = heldLock();
    if (held.fd >= 0)
        return true;
    // The lock guards only in the one folder every run of this user uses.
    const AppPaths::PrivateTrouble trouble = AppPaths::takePrivateFolder();
    if (trouble != AppPaths::PrivateTrouble::None) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "private folder not usable:" << int(trouble);
        tell(privateFolderText(trouble));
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
