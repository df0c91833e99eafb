#include "DriveFile.h"

#include "AppPaths.h"
#include "FileUtils.h"
#include "Sha256.h"
#include "SyncBatch.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Bytes gathered before a write to the temporary file: callers write small
// records as well as pieces of a payload.
constexpr int BufferSize = 64 * 1024;

QString describe(const QString &path, const struct stat &st)
{
    if (S_ISLNK(st.st_mode))
        return path + QStringLiteral(" is a link");
    if (S_ISDIR(st.st_mode))
        return path + QStringLiteral(" is a folder");
    if (S_ISFIFO(st.st_mode))
        return path + QStringLiteral(" is a FIFO, not a regular file");
    if (S_ISSOCK(st.st_mode))
        return path + QStringLiteral(" is a socket, not a regular file");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return path + QStringLiteral(" is a device, not a regular file");
    return path + QStringLiteral(" is not a regular file");
}

int openAt(int dir, const char *name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::openat(dir, name, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

void closeKeepingErrno(int fd)
{
    const int saved = errno;
    if (fd >= 0)
        ::close(fd);
    errno = saved;
}

// The parts of `folder` below `root`, both cleaned; false when folder does not
// lie under root.
bool partsBelow(const QString &root, const QString &folder, QStringList *parts, QString *cleanRoot)
{
    const QString r = QDir::cleanPath(root);
    const QString f = QDir::cleanPath(folder);
    if (r.isEmpty() || f.isEmpty() || !FileUtils::liesUnder(f, r))
        return false;
    *cleanRoot = r;
    const QString rest = f.mid(r.size());
    *parts = rest.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : qAsConst(*parts))
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    return true;
}

// Opens each part below root in turn, creating missing ones when `create`.
int walk(const QString &root, const QString &folder, bool create, mode_t mode)
{
    QStringList parts;
    QString cleanRoot;
    if (!partsBelow(root, folder, &parts, &cleanRoot)) {
        errno = EXDEV;
        return -1;
    }
    int fd = openAt(AT_FDCWD, QFile::encodeName(cleanRoot).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        closeKeepingErrno(fd);
        return -1;
    }
    const dev_t device = st.st_dev;
    for (const QString &part : qAsConst(parts)) {
        const QByteArray name = QFile::encodeName(part);
        int next = openAt(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (next < 0 && errno == ENOENT && create) {
            if (::mkdirat(fd, name.constData(), mode) != 0 && errno != EEXIST) {
                closeKeepingErrno(fd);
                return -1;
            }
            next = openAt(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        }
        closeKeepingErrno(fd);
        if (next < 0) {
            // A link as the last part gives ELOOP, one elsewhere ENOTDIR.
            if (errno == ENOTDIR)
                errno = ELOOP;
            return -1;
        }
        if (::fstat(next, &st) != 0 || st.st_dev != device) {
            closeKeepingErrno(next);
            errno = EXDEV;
            return -1;
        }
        fd = next;
    }
    return fd;
}

// The drive writer runs on the worker's thread as well.
QMutex g_mountsMutex;
QHash<QString, int> g_mounts;
QSet<QString> g_readOnlyMounts;

QMutex g_seamMutex;
std::function<int(const QString &)> g_writeSeam;
std::function<int(const QString &)> g_renameSeam;

thread_local DriveFile::WriteErrorScope *t_writeErrors = nullptr;
std::function<int(const QString &)> g_readSeam;
std::function<int(const QString &)> g_openSeam;
thread_local DriveFile::ReadErrorScope *t_readErrors = nullptr;

// What the test seam makes of the next step of writing `target`: 0 to go on.
int seamError(const QString &target)
{
    QMutexLocker lock(&g_seamMutex);
    return g_writeSeam ? g_writeSeam(target) : 0;
}

int renameSeamError(const QString &target)
{
    QMutexLocker lock(&g_seamMutex);
    return g_renameSeam ? g_renameSeam(target) : 0;
}

std::function<int(const QString &, const QString &)> g_folderGuard;

// What the session's guard makes of a new file `name` in `folder`. Asked
// outside the lock: it looks at the drive.
int folderGuardError(const QString &folder, const QString &name)
{
    std::function<int(const QString &, const QString &)> guard;
    {
        QMutexLocker lock(&g_seamMutex);
        guard = g_folderGuard;
    }
    return guard ? guard(folder, name) : 0;
}

QString absoluteClean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The real folder a computer folder stands for, every link of the user's
// resolved one part at a time; empty (errno set) when there is none, or when
// the way leads through a link that lies on a drive or in the private folder,
// which is never followed (then *throughDrive, if given, is set). With
// `missingTail`, parts from the first missing one on are kept as they stand.
QString resolved(const QString &folder, bool missingTail = false, bool *throughDrive = nullptr)
{
    QStringList pending = absoluteClean(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString done = QStringLiteral("/");
    int links = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            done = QFileInfo(done).path();
            continue;
        }
        const QString next = done == QLatin1String("/") ? done + part : done + QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(next);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0) {
            if (errno != ENOENT || !missingTail)
                return QString();
            pending.prepend(part);
            return QDir::cleanPath(done + QLatin1Char('/') + pending.join(QLatin1Char('/')));
        }
        if (!S_ISLNK(st.st_mode)) {
            done = next;
            continue;
        }
        const bool onDrive = !DriveFile::driveRootOf(next).isEmpty();
        if (++links > 40 || onDrive) {
            if (onDrive && throughDrive)
                *throughDrive = true;
            errno = ELOOP;
            return QString();
        }
        QByteArray target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return QString();
        if (length >= target.size()) {
            errno = ENAMETOOLONG;
            return QString();
        }
        target.truncate(int(length));
        const QString to = QFile::decodeName(target);
        if (to.startsWith(QLatin1Char('/')))
            done = QStringLiteral("/");
        pending = to.split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
    }
    return done;
}

// The writers' own mark before the random part of a new file's name: no name
// a user gives a file by chance.
const char TemporaryMark[] = ".tarnwell-tmp-";

QString temporaryName(const QByteArray &name)
{
    return DriveFile::temporaryName(QFile::decodeName(name));
}
} // namespace

QString DriveFile::randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

QString DriveFile::temporaryName(const QString &name)
{
    return name + QLatin1String(TemporaryMark) + randomPart();
}

QString DriveFile::temporarySuffixPattern()
{
    return QStringLiteral("\\.tarnwell-tmp-[A-Za-z0-9]{6}");
}

QString DriveFile::formerTemporarySuffixPattern()
{
    return QStringLiteral("\\.[A-Za-z0-9]{6}");
}

bool DriveFile::openRead(QFile &file, const QString &path, QString *error)
{
    file.close();
    auto refuse = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QByteArray name = QFile::encodeName(path);
    // A look first, so a device is not even opened.
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return refuse(path + QStringLiteral(": ") + qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        return refuse(describe(path, st));
    const int fd = openAt(AT_FDCWD, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ELOOP)
            return refuse(path + QStringLiteral(" is a link"));
        return refuse(path + QStringLiteral(": ") + qt_error_string(errno));
    }
    // Swapped since the look: still only a regular file is read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse(describe(path, st));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const QString text = qt_error_string(errno);
        ::close(fd);
        return refuse(path + QStringLiteral(": ") + text);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(path + QStringLiteral(": ") + file.errorString());
    }
    return true;
}

void DriveFile::addDriveMount(const QString &mount)
{
    if (mount.isEmpty())
        return;
    QMutexLocker lock(&g_mountsMutex);
    ++g_mounts[absoluteClean(mount)];
}

void DriveFile::removeDriveMount(const QString &mount)
{
    if (mount.isEmpty())
        return;
    QMutexLocker lock(&g_mountsMutex);
    const QString key = absoluteClean(mount);
    const auto it = g_mounts.find(key);
    if (it != g_mounts.end() && --it.value() <= 0) {
        g_mounts.erase(it);
        g_readOnlyMounts.remove(key);
    }
}

void DriveFile::setDriveReadOnly(const QString &mount, bool readOnly)
{
    if (mount.isEmpty())
        return;
    QMutexLocker lock(&g_mountsMutex);
    if (readOnly)
        g_readOnlyMounts.insert(absoluteClean(mount));
    else
        g_readOnlyMounts.remove(absoluteClean(mount));
}

DriveFile::WriteErrorScope::WriteErrorScope() : m_outer(t_writeErrors)
{
    t_writeErrors = this;
}

DriveFile::WriteErrorScope::~WriteErrorScope()
{
    t_writeErrors = m_outer;
}

void DriveFile::WriteErrorScope::record(int error)
{
    if (t_writeErrors && error != 0 && t_writeErrors->m_error == 0)
        t_writeErrors->m_error = error;
}

DriveFile::ReadErrorScope::ReadErrorScope() : m_outer(t_readErrors)
{
    t_readErrors = this;
}

DriveFile::ReadErrorScope::~ReadErrorScope()
{
    t_readErrors = m_outer;
}

void DriveFile::ReadErrorScope::record(int error, const QString &path)
{
    if (t_readErrors && error != 0 && t_readErrors->m_error == 0) {
        t_readErrors->m_error = error;
        t_readErrors->m_path = path;
    }
}

void DriveFile::setReadSeam(std::function<int(const QString &source)> seam)
{
    QMutexLocker lock(&g_seamMutex);
    g_readSeam = std::move(seam);
}

int DriveFile::readSeamError(const QString &source)
{
    QMutexLocker lock(&g_seamMutex);
    return g_readSeam ? g_readSeam(source) : 0;
}

void DriveFile::setOpenSeam(std::function<int(const QString &source)> seam)
{
    QMutexLocker lock(&g_seamMutex);
    g_openSeam = std::move(seam);
}

int DriveFile::openSeamError(const QString &source)
{
    QMutexLocker lock(&g_seamMutex);
    return g_openSeam ? g_openSeam(source) : 0;
}

void DriveFile::setWriteSeam(std::function<int(const QString &target)> seam)
{
    QMutexLocker lock(&g_seamMutex);
    g_writeSeam = std::move(seam);
}

void DriveFile::setRenameSeam(std::function<int(const QString &target)> seam)
{
    QMutexLocker lock(&g_seamMutex);
    g_renameSeam = std::move(seam);
}

void DriveFile::setFolderGuard(std::function<int(const QString &folder, const QString &name)> guard)
{
    QMutexLocker lock(&g_seamMutex);
    g_folderGuard = std::move(guard);
}

QString DriveFile::driveRootOf(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QString p = absoluteClean(path);
    QString found;
    {
        QMutexLocker lock(&g_mountsMutex);
        for (auto it = g_mounts.cbegin(); it != g_mounts.cend(); ++it) {
            if (FileUtils::liesUnder(p, it.key()) && it.key().size() > found.size())
                found = it.key();
        }
    }
    const QString privateFolder = AppPaths::privateFolderIfMade();
    if (!privateFolder.isEmpty() && FileUtils::liesUnder(p, privateFolder) && privateFolder.size() > found.size())
        found = QDir::cleanPath(privateFolder);
    return found;
}

namespace
{
// A target below a drive marked write-protected.
bool onReadOnlyDrive(const QString &folder)
{
    const QString root = DriveFile::driveRootOf(folder);
    if (root.isEmpty())
        return false;
    QMutexLocker lock(&g_mountsMutex);
    return g_readOnlyMounts.contains(root);
}
} // namespace

bool DriveFile::isRealFolder(const QString &root, const QString &folder)
{
    const int fd = walk(root, folder, false, 0);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool DriveFile::makeRealFolder(const QString &root, const QString &folder, mode_t mode)
{
    // The root is trusted as given: made as it stands when missing.
    if (!QFileInfo::exists(root) && !QDir().mkpath(root))
        return false;
    const int fd = walk(root, folder, true, mode);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool DriveFile::leadsOffDrive(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    QString path = absoluteClean(folder);
    QString root = driveRootOf(path);
    if (root.isEmpty()) {
        // The computer's folder: the user's links are followed to where they
        // lead, and the drive rules hold should that be on a drive.
        bool throughDrive = false;
        path = resolved(path, true, &throughDrive);
        if (path.isEmpty())
            return throughDrive;
        root = driveRootOf(path);
        if (root.isEmpty())
            return false;
    }
    QStringList parts;
    QString current;
    if (!partsBelow(root, path, &parts, &current))
        return true;
    struct stat st;
    if (::stat(QFile::encodeName(current).constData(), &st) != 0)
        return false;
    const dev_t device = st.st_dev;
    for (const QString &part : qAsConst(parts)) {
        current += QLatin1Char('/') + part;
        // Missing (made as a real folder later) or in the way as a file: not
        // a way off the drive; the write itself fails on what is in the way.
        if (::lstat(QFile::encodeName(current).constData(), &st) != 0)
            return false;
        if (S_ISLNK(st.st_mode) || (S_ISDIR(st.st_mode) && st.st_dev != device))
            return true;
        if (!S_ISDIR(st.st_mode))
            return false;
    }
    return false;
}

bool DriveFile::makeFolder(const QString &folder, mode_t mode)
{
    if (folder.isEmpty())
        return false;
    const QString path = absoluteClean(folder);
    QString root = driveRootOf(path);
    QString real = path;
    if (root.isEmpty()) {
        real = resolved(path, true);
        if (real.isEmpty())
            return false;
        root = driveRootOf(real);
        // The computer's: made as the user's links lead.
        if (root.isEmpty())
            return QDir().mkpath(path);
    }
    return makeRealFolder(root, real, mode);
}

bool DriveFile::isRegularFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int DriveFile::regularFileError(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno != 0 ? errno : ENOENT;
    if (S_ISREG(st.st_mode))
        return 0;
    if (S_ISLNK(st.st_mode))
        return ELOOP;
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

DriveFile::NoteRead DriveFile::readOwnNote(const QString &path, qint64 maxBytes, QByteArray *text, QString *error)
{
    text->clear();
    if (!isPresent(path))
        return NoteRead::Absent;
    QFile file;
    struct stat st {
    };
    if (!openRead(file, path, error))
        return NoteRead::Refused;
    if (::fstat(file.handle(), &st) != 0 || st.st_uid != ::geteuid() || st.st_size > maxBytes) {
        if (error)
            *error = QStringLiteral("not a small file of this user's");
        return NoteRead::Refused;
    }
    // One byte more than the bound tells a file that grew since.
    *text = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || text->size() > maxBytes) {
        if (error)
            *error = file.errorString();
        text->clear();
        return NoteRead::Refused;
    }
    return NoteRead::Read;
}

namespace
{
// What contentIdentity() gives of the regular file open at `fd`, read from
// its start.
QByteArray identityOfOpen(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    // One hash for all the files a settling reads, not one made for each,
    // with the processor's SHA instructions: a login reads each file a move
    // of 200 000 files wrote, and a large file is hashed whole.
    thread_local Sha256 digest;
    digest.reset();
    char piece[64 * 1024];
    qint64 size = 0;
    // A file that grew since the look is not read whole, as one changed
    // while it is read. A short read that reaches the size the look gave is
    // its end: no further call to be told so.
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got < 0 || size != st.st_size)
                return QByteArray();
            break;
        }
        digest.addData(piece, got);
        size += got;
        if (size > st.st_size)
            return QByteArray();
        if (size == st.st_size && size_t(got) < sizeof piece)
            break;
    }
    return QByteArray::number(size) + ':' + digest.result().toHex();
}
} // namespace

QByteArray DriveFile::contentIdentity(const QString &path)
{
    QFile file;
    if (!openRead(file, path))
        return QByteArray();
    return identityOfOpen(file.handle());
}

DriveFile::Folder::Folder(const QString &folder) : m_path(folder), m_fd(openFolder(QString(), folder)) {}

DriveFile::Folder::~Folder()
{
    closeKeepingErrno(m_fd);
}

bool DriveFile::Folder::oneName(const QString &name) const
{
    return m_fd >= 0 && !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QByteArray DriveFile::Folder::contentIdentity(const QString &name) const
{
    if (!oneName(name))
        return DriveFile::contentIdentity(m_path + QLatin1Char('/') + name);
    // As openRead(): no link followed, nothing but a regular file read, and
    // a FIFO not waited on (O_NONBLOCK does nothing to a regular file). A
    // look writes nothing to the drive, its time of access included, where
    // the file's owner may ask so; the others read it as usual.
    const QByteArray local = QFile::encodeName(name);
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK;
    int fd = openAt(m_fd, local.constData(), flags | O_NOATIME);
    if (fd < 0 && errno == EPERM)
        fd = openAt(m_fd, local.constData(), flags);
    if (fd < 0)
        return QByteArray();
    const QByteArray identity = identityOfOpen(fd);
    ::close(fd);
    return identity;
}

void DriveFile::Folder::readNamesFor(qint64 names)
{
    // A folder's size on the disk grows with its entries (some 32 bytes
    // each at the least); one that gives none is looked at name by name.
    struct stat st;
    if (m_fd < 0 || m_namesRead || names < 1024 || ::fstat(m_fd, &st) != 0 || st.st_size <= 0 ||
        st.st_size / 32 > 4 * names)
        return;
    const int fd = ::dup(m_fd);
    DIR *dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        closeKeepingErrno(fd);
        return;
    }
    ::rewinddir(dir);
    QSet<QByteArray> read;
    errno = 0;
    while (const dirent *entry = ::readdir(dir))
        read.insert(QByteArray(entry->d_name));
    const bool whole = errno == 0;
    ::closedir(dir);
    if (!whole)
        return;
    m_names = std::move(read);
    m_namesRead = true;
}

bool DriveFile::Folder::isPresent(const QString &name) const
{
    if (!oneName(name))
        return DriveFile::isPresent(m_path + QLatin1Char('/') + name);
    if (m_namesRead)
        return m_names.contains(QFile::encodeName(name));
    struct stat st;
    return ::fstatat(m_fd, QFile::encodeName(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool DriveFile::writeOwnNote(const QString &path, const QByteArray &text)
{
    if (text.isEmpty()) {
        if (const int refused = seamError(path)) {
            DriveFile::WriteErrorScope::record(refused);
            return false;
        }
        return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    }
    DriveSaveFile file(path);
    file.setFileMode(0600);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && FileUtils::commitSaveFile(file);
}

bool DriveFile::isPresent(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

int DriveFile::openFolder(const QString &root, const QString &folder)
{
    if (!root.isEmpty())
        return walk(root, folder, false, 0);
    // On a drive no part below its mount point is a link: any of them could
    // lead a write off the drive.
    const QString ownRoot = driveRootOf(folder);
    if (!ownRoot.isEmpty())
        return walk(ownRoot, absoluteClean(folder), false, 0);
    // The computer's folder is the user's: a Downloads that is a link to
    // another disk is where the user means the file to go.
    const QString real = resolved(folder);
    if (real.isEmpty())
        return -1;
    // A link of the user's that leads onto a drive: there the drive's rules.
    const QString driveRoot = driveRootOf(real);
    if (!driveRoot.isEmpty())
        return walk(driveRoot, real, false, 0);
    return openAt(AT_FDCWD, QFile::encodeName(real).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
}

DriveSaveFile::DriveSaveFile(const QString &target, QObject *parent) : QIODevice(parent), m_target(target) {}

DriveSaveFile::~DriveSaveFile()
{
    discard();
}

void DriveSaveFile::setRoot(const QString &root)
{
    m_root = root;
}

void DriveSaveFile::setMaxSize(qint64 bytes)
{
    m_maxSize = bytes;
}

void DriveSaveFile::setFileMode(mode_t mode)
{
    m_mode = mode;
    m_modeSet = true;
}

void DriveSaveFile::setSync(Sync sync)
{
    m_sync = sync;
}

void DriveSaveFile::setBeforeRename(std::function<void()> step)
{
    m_beforeRename = std::move(step);
}

bool DriveSaveFile::open(OpenMode mode)
{
    if (isOpen() || m_fd >= 0) {
        setErrorString(qt_error_string(EBUSY));
        return false;
    }
    if ((mode & ReadOnly) || (mode & Append) || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("%1: only a new file can be written").arg(m_target));
        return false;
    }
    m_failed = false;
    m_error = 0;
    m_size = 0;
    m_buffer.clear();
    const QString target = QDir::cleanPath(m_target);
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    if (target.isEmpty() || slash == target.size() - 1) {
        fail(ENOENT);
        return false;
    }
    const QString folder = slash > 0 ? target.left(slash) : (slash == 0 ? QStringLiteral("/") : QStringLiteral("."));
    m_name = QFile::encodeName(target.mid(slash + 1));
    m_folder = folder;
    m_dir = DriveFile::openFolder(m_root, folder);
    if (m_dir < 0) {
        const int error = errno;
        m_error = error;
        DriveFile::WriteErrorScope::record(error);
        if (m_root.isEmpty() && DriveFile::driveRootOf(folder).isEmpty())
            setErrorString(QStringLiteral("%1: %2").arg(folder, qt_error_string(error)));
        else
            setErrorString(
                QStringLiteral("%1 is not a real folder of the drive: %2").arg(folder, qt_error_string(error)));
        m_failed = true;
        return false;
    }
    struct stat st;
    m_replaces = false;
    if (::fstatat(m_dir, m_name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) {
            fail(EISDIR);
            discard();
            return false;
        }
        m_replaces = S_ISREG(st.st_mode);
    }
    // A replacement keeps the permissions of the file it replaces, as with
    // QSaveFile, unless the caller chose them.
    const mode_t fileMode = m_replaces && !m_modeSet ? (st.st_mode & 07777) : m_mode;
    // A write-protected drive takes no new file, as its read-only mount would;
    // a folder that is no longer the session's own takes none either.
    int refused = onReadOnlyDrive(folder) ? EROFS : seamError(m_target);
    if (refused == 0)
        refused = folderGuardError(folder, QFile::decodeName(m_name));
    if (refused != 0) {
        fail(refused);
        discard();
        return false;
    }
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QByteArray temporary = QFile::encodeName(temporaryName(m_name));
        m_fd = openAt(m_dir, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, fileMode);
        if (m_fd >= 0)
            m_temporary = temporary;
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        fail(errno);
        discard();
        return false;
    }
    if (m_replaces || m_modeSet)
        ::fchmod(m_fd, fileMode);
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 DriveSaveFile::writeData(const char *data, qint64 len)
{
    if (m_fd < 0 || m_failed)
        return -1;
    // A file its own reader would refuse is never written.
    if (m_maxSize > 0 && len > m_maxSize - m_size) {
        if (!m_failed)
            setErrorString(
                QStringLiteral("%1: more than %2 bytes, the most such a file may hold; the file is kept as it was")
                    .arg(m_target)
                    .arg(m_maxSize));
        m_failed = true;
        return -1;
    }
    m_size += len;
    if (m_buffer.size() + len <= BufferSize) {
        m_buffer.append(data, int(len));
        return len;
    }
    if (!flush() || !writeOut(data, len))
        return -1;
    return len;
}

bool DriveSaveFile::writeOut(const char *data, qint64 len)
{
    if (const int refused = seamError(m_target)) {
        fail(refused);
        return false;
    }
    while (len > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(qMin<qint64>(len, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            return false;
        }
        data += n;
        len -= n;
    }
    return true;
}

bool DriveSaveFile::flush()
{
    if (m_fd < 0 || m_failed)
        return false;
    if (m_buffer.isEmpty())
        return true;
    const bool ok = writeOut(m_buffer.constData(), m_buffer.size());
    m_buffer.clear();
    return ok;
}

bool DriveSaveFile::commit()
{
    if (m_fd < 0 || !isOpen())
        return false;
    if (!flush() || m_failed) {
        discard();
        return false;
    }
    if (m_sync == Sync::BeforeRename || m_replaces) {
        SyncBatch::countSync();
        const int result = m_sync == Sync::BeforeRename ? ::fsync(m_fd) : ::fdatasync(m_fd);
        if (result != 0) {
            fail(errno);
            discard();
            return false;
        }
    }
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        fail(errno);
        discard();
        return false;
    }
    if (m_beforeRename) {
        try {
            m_beforeRename();
        } catch (...) {
            discard();
            throw;
        }
    }
    const int refused = renameSeamError(m_target);
    if (refused != 0 || ::renameat(m_dir, m_temporary.constData(), m_dir, m_name.constData()) != 0) {
        fail(refused != 0 ? refused : errno);
        discard();
        return false;
    }
    m_temporary.clear();
    if (m_sync == Sync::BeforeRename)
        ::fsync(m_dir); // the new name on disk; a file system that refuses it keeps the file anyway
    else
        SyncBatch::add(QDir::cleanPath(m_target));
    ::close(m_dir);
    m_dir = -1;
    QIODevice::close();
    return true;
}

QString DriveSaveFile::temporaryFileName() const
{
    if (m_temporary.isEmpty())
        return QString();
    return m_folder + QLatin1Char('/') + QFile::decodeName(m_temporary);
}

void DriveSaveFile::cancelWriting()
{
    discard();
}

void DriveSaveFile::close()
{
    // As with QSaveFile, closing without commit() keeps the target.
    discard();
}

void DriveSaveFile::fail(int error)
{
    if (!m_failed) {
        setErrorString(QStringLiteral("%1: %2").arg(m_target, qt_error_string(error)));
        m_error = error;
        DriveFile::WriteErrorScope::record(error);
    }
    m_failed = true;
}

void DriveSaveFile::discard()
{
    m_buffer.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty() && m_dir >= 0)
        ::unlinkat(m_dir, m_temporary.constData(), 0);
    m_temporary.clear();
    if (m_dir >= 0) {
        ::close(m_dir);
        m_dir = -1;
    }
    if (isOpen())
        QIODevice::close();
}
