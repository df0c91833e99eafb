#include "AppPaths.h"

#include "ZORLogger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace
{
QMutex g_mutex;
QString g_programOverride;
QString g_bundleOverride;
QString g_privateFolder;
std::unique_ptr<QTemporaryDir> g_fallback;

bool isOwnedPrivateDir(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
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

QString AppPaths::privateFolder()
{
    QMutexLocker lock(&g_mutex);
    if (!g_privateFolder.isEmpty() && isOwnedPrivateDir(g_privateFolder))
        return g_privateFolder;

    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty()) {
        const QString candidate = QDir::cleanPath(cache + QStringLiteral("/tarnwell"));
        if (makePrivateFolder(candidate)) {
            g_privateFolder = candidate;
            ZORLogger::setPrivateFolder(g_privateFolder);
            return g_privateFolder;
        }
    }
    // The cache folder is a link, foreign or unusable: a fresh folder that only
    // this process knows (QTemporaryDir creates it with mode 0700).
    if (!g_fallback || !g_fallback->isValid())
        g_fallback = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarnwell-XXXXXX"));
    g_privateFolder = g_fallback->path();
    ZORLogger::setPrivateFolder(g_privateFolder);
    return g_privateFolder;
}
