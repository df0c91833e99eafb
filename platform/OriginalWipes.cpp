#include "OriginalWipes.h"

#include "SyncBatch.h"
#include "ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QUuid>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char Header[] = "tarnwell wiped originals 1\n";

// The records a command of this process holds or a worker settles now:
// never taken twice at once.
QMutex &busyLock()
{
    static QMutex lock;
    return lock;
}

QSet<QString> &busyRecords()
{
    static QSet<QString> busy;
    return busy;
}

bool takeRecord(const QString &record)
{
    const QMutexLocker locked(&busyLock());
    if (busyRecords().contains(record))
        return false;
    busyRecords().insert(record);
    return true;
}

void giveRecord(const QString &record)
{
    const QMutexLocker locked(&busyLock());
    busyRecords().remove(record);
}

// Whether a mark may still be on a disk: something is at its name, or its
// folder is not there (its disk out, or at another mount path) and cannot
// tell.
bool mayBeLeft(const QString &mark)
{
    struct stat st;
    if (::lstat(QFile::encodeName(mark).constData(), &st) == 0 || errno != ENOENT)
        return true;
    struct stat folder;
    return ::lstat(QFile::encodeName(QFileInfo(mark).absolutePath()).constData(), &folder) != 0 ||
           !S_ISDIR(folder.st_mode);
}

bool writeLine(int fd, const QByteArray &line)
{
    const char *data = line.constData();
    qint64 left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
    }
    return true;
}

bool synced(int fd)
{
    SyncBatch::countSync();
    return ::fsync(fd) == 0 || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS;
}

// One line: the mark's path as hexadecimal bytes, its inode number, size,
// birth time (-1: none) and whether inode numbers last there (0 or 1).
QByteArray lineOf(const FileUtils::Marked &marked)
{
    return QFile::encodeName(marked.mark).toHex() + ' ' + QByteArray::number(marked.inode) + ' ' +
           QByteArray::number(marked.size) + ' ' + QByteArray::number(marked.bornNs) + ' ' +
           (marked.inodeLasts ? '1' : '0') + '\n';
}

// A whole line of lineOf()'s form; anything else (the end of a line a power
// cut tore) proves nothing.
bool parseLine(const QByteArray &line, FileUtils::Marked *marked)
{
    static const QRegularExpression form(
        QStringLiteral("^((?:[0-9a-f]{2})+) ([0-9]{1,20}) ([0-9]{1,19}) (-1|[0-9]{1,19}) ([01])\\n$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(line));
    if (!match.hasMatch())
        return false;
    bool inode = false;
    bool size = false;
    bool born = false;
    marked->mark = QFile::decodeName(QByteArray::fromHex(match.captured(1).toLatin1()));
    marked->inode = match.captured(2).toULongLong(&inode);
    marked->size = match.captured(3).toLongLong(&size);
    marked->bornNs = match.captured(4).toLongLong(&born);
    marked->inodeLasts = match.captured(5) == QLatin1String("1");
    return inode && size && born && QDir::cleanPath(marked->mark) == marked->mark &&
           QFileInfo(marked->mark).isAbsolute();
}

// The marks a record of this user's notes; false when what is at its name is
// no record of the program's (a link, another's file, other content). A
// record cut inside its first line notes nothing.
bool readRecord(const QString &path, QList<FileUtils::Marked> *marks)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    QFile file;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid() ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    const QByteArray header = file.readLine(sizeof Header);
    if (header != Header)
        return QByteArray(Header).startsWith(header) && file.atEnd();
    while (!file.atEnd()) {
        FileUtils::Marked marked;
        if (parseLine(file.readLine(64 * 1024), &marked))
            marks->append(marked);
    }
    return true;
}

// Settles what one record notes; the record goes once nothing is left.
void settle(const QString &record, const QList<FileUtils::Marked> &marks)
{
    int wiped = 0;
    bool settled = true;
    for (const FileUtils::Marked &marked : marks) {
        switch (FileUtils::finishMarked(marked)) {
        case FileUtils::MarkLeft::Gone:
            break;
        case FileUtils::MarkLeft::Wiped:
            ++wiped;
            break;
        case FileUtils::MarkLeft::NotOurs:
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "not the original noted, left as it is:" << ZORLogger::detail(marked.mark);
            break;
        case FileUtils::MarkLeft::Kept:
            settled = false;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "an original a killed wipe left is not wiped yet:" << ZORLogger::detail(marked.mark);
            break;
        }
    }
    if (wiped > 0)
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "wipes of originals a killed run left, finished:" << wiped;
    if (settled)
        ::unlink(QFile::encodeName(record).constData());
}
} // namespace

OriginalWipes::OriginalWipes(const QString &privateFolder) : m_folder(privateFolder) {}

OriginalWipes::~OriginalWipes()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    // Each mark's folder synced first: no wipe's last step is lost behind
    // the record's removal. A mark whose folder is not there (its drive
    // pulled) keeps the record for the drive's return or the next start.
    bool left = false;
    QSet<QString> folders;
    for (const FileUtils::Marked &marked : qAsConst(m_noted)) {
        if (!m_settled.contains(marked.mark) && mayBeLeft(marked.mark))
            left = true;
        folders.insert(QFileInfo(marked.mark).absolutePath());
    }
    for (const QString &folder : qAsConst(folders))
        SyncBatch::syncFolder(QFileInfo(folder).canonicalFilePath());
    if (!left)
        ::unlink(QFile::encodeName(m_record).constData());
    giveRecord(m_record);
}

bool OriginalWipes::remove(const QString &path, QStringList *onlyUnlinked)
{
    // Tried again once its wipe was cut (its drive went and came back): the
    // original is under its mark, which is finished as a start would.
    const auto cut = m_cut.constFind(path);
    struct stat st;
    if (cut != m_cut.constEnd() && ::lstat(QFile::encodeName(path).constData(), &st) != 0 && errno == ENOENT) {
        const FileUtils::Marked marked = cut.value();
        if (FileUtils::finishMarked(marked) == FileUtils::MarkLeft::Kept)
            return false;
        m_settled.insert(marked.mark);
        m_cut.remove(path);
        return true;
    }
    QString mark;
    const bool removed = FileUtils::wipeOriginal(
        path,
        [this, &mark](const FileUtils::Marked &marked) {
            mark = marked.mark;
            return note(marked);
        },
        onlyUnlinked);
    if (mark.isEmpty())
        return removed;
    if (removed || !mayBeLeft(mark)) {
        // Unlinked, or back at its name whole.
        m_settled.insert(mark);
        m_cut.remove(path);
    } else {
        for (const FileUtils::Marked &marked : qAsConst(m_noted))
            if (marked.mark == mark)
                m_cut.insert(path, marked);
    }
    return removed;
}

bool OriginalWipes::isCut(const QString &path) const
{
    return m_cut.contains(path);
}

bool OriginalWipes::note(const FileUtils::Marked &marked)
{
    const QByteArray line = lineOf(marked);
    if (m_fd < 0) {
        if (m_folder.isEmpty())
            return false;
        m_record = m_folder + QStringLiteral("/tarnwell-wipes-") + QUuid::createUuid().toString(QUuid::WithBraces) +
                   QStringLiteral(".record");
        takeRecord(m_record);
        m_fd = ::open(QFile::encodeName(m_record).constData(),
                      O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return false;
        // Its name on disk with its first line; a record not made whole goes,
        // and the next wipe tries a new one.
        if (!writeLine(m_fd, QByteArray(Header) + line) || !synced(m_fd) || !SyncBatch::syncFolder(m_folder)) {
            ::close(m_fd);
            m_fd = -1;
            ::unlink(QFile::encodeName(m_record).constData());
            return false;
        }
    } else if (!writeLine(m_fd, line) || !synced(m_fd)) {
        return false;
    }
    m_noted.append(marked);
    return true;
}

bool OriginalWipes::isRecordName(const QString &name)
{
    static const QRegularExpression form(
        QStringLiteral("^tarnwell-wipes-\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}\\.record$"));
    return form.match(name).hasMatch();
}

void OriginalWipes::finishLeft(const QString &privateFolder)
{
    if (privateFolder.isEmpty())
        return;
    // A record a command of this run holds, or a worker settles, is skipped.
    const QStringList names =
        QDir(privateFolder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString record = privateFolder + QLatin1Char('/') + name;
        if (!isRecordName(name) || !takeRecord(record))
            continue;
        QList<FileUtils::Marked> marks;
        if (!readRecord(record, &marks)) {
            giveRecord(record);
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "not a record of the program's, left as it is:" << name;
            continue;
        }
        // On a worker: an original's folder may lie on a share that no longer answers.
        FileUtils::startRemoval([record, marks] {
            settle(record, marks);
            giveRecord(record);
        });
    }
}
