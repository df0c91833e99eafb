#include "AppPaths.h"

#include "DriveFile.h"
#include "FileUtils.h"
#include "ZORLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

const char *const AppPaths::CrashFilePrefix = "tarnwell-crash-";
const char *const AppPaths::CrashFileStart = "language ";
const char *const AppPaths::LockFileName = "tarnwell-running.lock";

namespace
{
QMutex g_mutex;
QString g_programOverride;
QString g_bundleOverride;
QString g_privateFolder;

// A chain longer than this is taken for a circle, as the kernel takes it.
constexpr int MaxLinks = 40;

bool isOwnedPrivateDir(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

bool startsAsCrashReport(int fd)
{
    const size_t size = std::strlen(AppPaths::CrashFileStart);
    char start[16];
    return size <= sizeof start && ::pread(fd, start, size, 0) == ssize_t(size) &&
           std::memcmp(start, AppPaths::CrashFileStart, size) == 0;
}

// The program's own files directly in the folder open as `folder` made the
// user's alone, each through itself: a link among them is not followed, and
// whatever else the folder holds (it may be a folder of the user's that a
// link leads to) keeps its mode.
void makeFilesPrivate(int folder)
{
    const int listed = ::dup(folder);
    DIR *dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (!AppPaths::isOwnFileName(QFile::decodeName(entry->d_name)))
            continue;
        const int fd = ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        // A file with a second name is another file's too; one of a crash
        // report's or the lock's name that does not hold what they hold is
        // the user's.
        const QString name = QFile::decodeName(entry->d_name);
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) != 0 && (!AppPaths::isCrashFileName(name) || startsAsCrashReport(fd)) &&
            (name != QLatin1String(AppPaths::LockFileName) || AppPaths::holdsLockContent(fd)))
            ::fchmod(fd, S_IRUSR | S_IWUSR);
        ::close(fd);
    }
    ::closedir(dir);
}

// Where the link at `link` leads, a relative target taken from the link's
// folder; empty when it cannot be read.
QByteArray nextHop(const QByteArray &link)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    if (length <= 0 || length >= target.size())
        return QByteArray();
    target.truncate(int(length));
    return target.startsWith('/') ? target : link.left(link.lastIndexOf('/') + 1) + target;
}

// Makes `path` and its missing parents, as the user's links lead; 0, or the
// errno of the step that failed (ENOENT where a link on the way leads
// nowhere).
int makePath(const QByteArray &path)
{
    struct stat st;
    if (::stat(path.constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (errno != ENOENT)
        return errno;
    const int slash = path.lastIndexOf('/');
    if (slash > 0) {
        if (const int error = makePath(path.left(slash)))
            return error;
    }
    if (::mkdir(path.constData(), 0777) != 0 && errno != EEXIST)
        return errno;
    if (::stat(path.constData(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// Why `name` could not be made, the making having failed with `error`: the
// nearest thing on its way that is there tells (a link leading nowhere, a
// file in the way, another user's folder, a full or read-only disk, a
// folder the user may not write in). *where gets that path.
AppPaths::PrivateTrouble whyNotMade(const QString &name, int error, QString *where)
{
    using Trouble = AppPaths::PrivateTrouble;
    QString path = name;
    for (;;) {
        const QByteArray encoded = QFile::encodeName(path);
        struct stat st;
        if (::lstat(encoded.constData(), &st) == 0) {
            *where = path;
            if (S_ISLNK(st.st_mode) && ::stat(encoded.constData(), &st) != 0)
                return Trouble::LinkLeadsNowhere;
            if (!S_ISDIR(st.st_mode))
                return Trouble::NotFolder;
            if (error == ENOSPC || error == EDQUOT)
                return Trouble::DiskFull;
            if (error == EROFS)
                return Trouble::ReadOnlyDisk;
            if (st.st_uid != ::geteuid())
                return Trouble::OtherOwner;
            return Trouble::NotMade;
        }
        const QString parent = QFileInfo(path).path();
        if (parent == path || parent.isEmpty()) {
            *where = name;
            return Trouble::NotMade;
        }
        path = parent;
    }
}

// The folder at `name` (see AppPaths::takePrivateFolder); *real gets the
// folder's own path, the real one where a link led.
AppPaths::PrivateTrouble takeFolder(const QString &name, QString *real, QString *where, int *error)
{
    using Trouble = AppPaths::PrivateTrouble;
    *where = name;
    *error = 0;
    if (name.isEmpty())
        return Trouble::NoHome;
    QByteArray path = QFile::encodeName(name);
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        // Made new, its parents as the user's own links lead.
        *error = errno;
        if (*error == ENOENT) {
            *error = makePath(QFile::encodeName(QFileInfo(name).path()));
            if (*error == 0 && ::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST)
                *error = errno;
            if (*error == 0 && ::lstat(path.constData(), &st) != 0)
                *error = errno;
        }
        if (*error != 0)
            return whyNotMade(name, *error, where);
    }
    // A cache moved to another disk leaves a link: followed, link by link,
    // only while each is the user's (another user could point it anywhere).
    // One that leads nowhere is named by the first link, the one to remove.
    int links = 0;
    while (S_ISLNK(st.st_mode)) {
        *where = QFile::decodeName(path);
        if (st.st_uid != ::geteuid())
            return Trouble::LinkOfOtherOwner;
        path = nextHop(path);
        if (++links > MaxLinks || path.isEmpty() || ::lstat(path.constData(), &st) != 0) {
            *where = name;
            return Trouble::LinkLeadsNowhere;
        }
    }
    *where = QFile::decodeName(path);
    if (!S_ISDIR(st.st_mode))
        return Trouble::NotFolder;
    // Judged through the folder itself: what is checked is what is used.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Trouble::LinkLeadsNowhere : errno == ENOTDIR ? Trouble::NotFolder : Trouble::NotMade;
    auto trouble = Trouble::None;
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        trouble = Trouble::NotFolder;
    } else if (st.st_uid != ::geteuid()) {
        trouble = links > 0 ? Trouble::LinkOfOtherOwner : Trouble::OtherOwner;
    } else if ((st.st_mode & 07777) != S_IRWXU && ::fchmod(fd, S_IRWXU) != 0 && errno == EROFS) {
        // Nothing could be written there either.
        *error = EROFS;
        trouble = Trouble::ReadOnlyDisk;
    } else if (::fstat(fd, &st) != 0 || (st.st_mode & 077) != 0) {
        // A disk without owners or modes (FAT, exFAT) may take the change
        // without keeping it.
        trouble = Trouble::OpenToOthers;
    }
    if (trouble == Trouble::None) {
        if (links > 0) {
            makeFilesPrivate(fd);
            // Its own path, so that nothing later goes through the links.
            *real = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
            if (real->isEmpty())
                *real = QFileInfo(QFile::decodeName(path)).canonicalFilePath();
        } else {
            *real = name;
        }
        if (real->isEmpty())
            trouble = Trouble::NotMade;
    }
    ::close(fd);
    return trouble;
}

QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}
} // namespace

QString AppPaths::programFolder()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_programOverride.isEmpty())
            return g_programOverride;
    }
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString AppPaths::bundleFolder()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_bundleOverride.isEmpty())
            return g_bundleOverride;
    }
    QDir dir(programFolder());
    dir.cdUp();
    return dir.absolutePath();
}

void AppPaths::setProgramFolder(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_programOverride = withoutTrailingSlash(path);
}

void AppPaths::setBundleFolder(const QString &path)
{
    QMutexLocker lock(&g_mutex);
    g_bundleOverride = withoutTrailingSlash(path);
}

bool AppPaths::makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.exists() && !QDir().mkpath(path))
        return false;
    if (!isOwnedPrivateDir(path))
        return false;
    return ::chmod(QFile::encodeName(path).constData(), S_IRWXU) == 0;
}

bool AppPaths::makePrivateFile(const QString &path)
{
    // Through the file itself: a link in its place (a drive may hold one) is
    // never followed to a file of the computer, nor a FIFO waited on.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok;
}

QString AppPaths::privateFolderIfMade()
{
    QMutexLocker lock(&g_mutex);
    return g_privateFolder;
}

QString AppPaths::homeFolder()
{
    // HOME when it names a folder by its whole path; otherwise the one the
    // user database gives the user, never the folder the program was
    // started from.
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (home.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(home);
    const passwd *entry = ::getpwuid(::geteuid());
    const QString known = entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
    return known.startsWith(QLatin1Char('/')) ? QDir::cleanPath(known) : QString();
}

QString AppPaths::cacheFolder()
{
    // Qt's test mode gives every test a cache folder below its own home.
    if (QStandardPaths::isTestModeEnabled())
        return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    // A relative value is ignored, as the base-directory rules say: it
    // would name another folder from every folder the program starts in.
    const QString xdg = QFile::decodeName(qgetenv("XDG_CACHE_HOME"));
    if (xdg.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(xdg);
    const QString home = homeFolder();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + QStringLiteral("/.cache"));
}

QString AppPaths::privateFolderName()
{
    const QString cache = cacheFolder();
    return cache.isEmpty() ? QString() : QDir::cleanPath(cache + QStringLiteral("/tarnwell"));
}

bool AppPaths::isOwnFileName(const QString &name)
{
    // The start lock, the copies' notes and their writers' new files, the
    // temporary files, a killed wipe's file and the crash report: the forms
    // the program's writers make directly in the private folder, in the case
    // they make them. The settings checks are made mode 0600 and stay so;
    // a file of their name open to others is not one.
    static const QRegularExpression own(
        QStringLiteral("^(?:%2|"
                       "\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}"
                       "(?:\\.note(?:%1)?|\\.tmp))$")
            .arg(DriveFile::temporarySuffixPattern(), QRegularExpression::escape(QLatin1String(LockFileName))));
    return own.match(name).hasMatch() || isCrashFileName(name) || FileUtils::isWipeLeftover(name);
}

bool AppPaths::holdsLockContent(int fd)
{
    // Nothing yet, or the process number and a newline, perhaps cut short by
    // a kill: never more than a number's digits.
    struct stat st;
    char bytes[24];
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > qint64(sizeof bytes))
        return false;
    const ssize_t got = ::pread(fd, bytes, sizeof bytes, 0);
    if (got != ssize_t(st.st_size))
        return false;
    for (ssize_t i = 0; i < got; ++i) {
        if (!(bytes[i] >= '0' && bytes[i] <= '9') && !(bytes[i] == '\n' && i == got - 1 && i > 0))
            return false;
    }
    return true;
}

bool AppPaths::isCrashFileName(const QString &name)
{
    static const QRegularExpression form(
        QStringLiteral("^%1[0-9]+\\.txt$").arg(QRegularExpression::escape(QLatin1String(CrashFilePrefix))));
    return form.match(name).hasMatch();
}

namespace
{
// With g_mutex held.
AppPaths::PrivateTrouble takeLocked(QString *where, int *error)
{
    if (error)
        *error = 0;
    if (!g_privateFolder.isEmpty() && isOwnedPrivateDir(g_privateFolder))
        return AppPaths::PrivateTrouble::None;
    QString real;
    QString at;
    int failed = 0;
    const AppPaths::PrivateTrouble trouble =
        takeFolder(AppPaths::privateFolderName(), &real, where ? where : &at, error ? error : &failed);
    // A folder gone since is taken again at the user's name; while that
    // fails the one taken stays, and its writers fail, never elsewhere.
    if (trouble == AppPaths::PrivateTrouble::None) {
        g_privateFolder = real;
        ZORLogger::setPrivateFolder(g_privateFolder);
    }
    return trouble;
}
} // namespace

AppPaths::PrivateTrouble AppPaths::takePrivateFolder(QString *where, int *error)
{
    QMutexLocker lock(&g_mutex);
    return takeLocked(where, error);
}

QString AppPaths::linkEnd(const QString &link)
{
    QByteArray path = QFile::encodeName(link);
    for (int hops = 0; hops <= MaxLinks; ++hops) {
        struct stat st;
        if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return QFile::decodeName(path);
        const QByteArray next = nextHop(path);
        if (next.isEmpty())
            return QFile::decodeName(path);
        path = next;
    }
    return QString();
}

QString AppPaths::privateFolder()
{
    QMutexLocker lock(&g_mutex);
    const PrivateTrouble trouble = takeLocked(nullptr, nullptr);
    if (!g_privateFolder.isEmpty())
        return g_privateFolder;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "private folder not usable:" << int(trouble);
    return privateFolderName();
}
