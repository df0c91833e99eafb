#include "TakenOriginal.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace
{
constexpr qint64 DigestPiece = 1 << 20;

// FAT keeps modification times to two seconds, exFAT to ten milliseconds,
// and a FUSE daemon whatever its disk keeps; none keeps an inode number for
// the file's life (FileUtils::keepsInodeNumbers).
bool coarseFileSystem(int fd)
{
    constexpr __fsword_t Fat = 0x4d44;
    constexpr __fsword_t ExFat = 0x2011BAB0;
    constexpr __fsword_t Fuse = 0x65735546;
    struct statfs fs {
    };
    if (::fstatfs(fd, &fs) != 0)
        return true;
    return fs.f_type == Fat || fs.f_type == ExFat || fs.f_type == Fuse;
}

qint64 nanoseconds(const struct timespec &at)
{
    return qint64(at.tv_sec) * 1000000000 + at.tv_nsec;
}
} // namespace

TakenOriginal::Look TakenOriginal::lookOf(const struct stat &st)
{
    Look look;
    look.device = quint64(st.st_dev);
    look.inode = quint64(st.st_ino);
    look.kind = quint32(st.st_mode & S_IFMT);
    look.size = qint64(st.st_size);
    look.modifiedNs = nanoseconds(st.st_mtim);
    look.changedNs = nanoseconds(st.st_ctim);
    return look;
}

bool TakenOriginal::sameLook(const Look &a, const Look &b, bool inodeLasts)
{
    // Where inode numbers do not last, neither do they tell a file apart, and
    // the times are the disk's, coarser than those the kernel showed while it
    // held the file: the digest decides there.
    return a.kind == b.kind && a.size == b.size &&
           (!inodeLasts ||
            (a.device == b.device && a.inode == b.inode && a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs));
}

void TakenOriginal::begin(int fd, const QString &path)
{
    *this = TakenOriginal();
    struct stat st;
    struct stat entry;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::lstat(QFile::encodeName(path).constData(), &entry) != 0) {
        m_failed = true;
        return;
    }
    m_taken = lookOf(st);
    m_pickedLink = S_ISLNK(entry.st_mode);
    if (m_pickedLink)
        m_link = lookOf(entry);
    m_inodeLasts = !coarseFileSystem(fd);
    // A time in whole seconds may be a file system's or a tool's that keeps
    // no more: the times alone cannot tell a save within that second.
    if (!m_inodeLasts || st.st_mtim.tv_nsec == 0)
        m_digest = std::make_shared<QCryptographicHash>(QCryptographicHash::Sha256);
}

void TakenOriginal::read(const char *data, qint64 length)
{
    if (m_digest)
        m_digest->addData(data, int(length));
}

void TakenOriginal::end(int fd)
{
    struct stat st;
    m_proven = !m_failed && ::fstat(fd, &st) == 0 && sameLook(lookOf(st), m_taken, m_inodeLasts);
    if (m_digest) {
        m_sum = m_digest->result();
        m_digest.reset();
    }
}

QByteArray TakenOriginal::digestOf(int fd, qint64 size)
{
    QCryptographicHash digest(QCryptographicHash::Sha256);
    QByteArray piece(int(qMin<qint64>(DigestPiece, qMax<qint64>(size, 1))), Qt::Uninitialized);
    qint64 offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, piece.data(), size_t(piece.size()), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        digest.addData(piece.constData(), int(n));
        offset += n;
    }
    return offset == size ? digest.result() : QByteArray();
}

TakenOriginal::Verdict TakenOriginal::judge(const QString &path) const
{
    if (!m_proven)
        return Verdict::NotTaken;
    const QByteArray name = QFile::encodeName(path);
    struct stat entry;
    if (::lstat(name.constData(), &entry) != 0)
        return Verdict::Changed;
    // A link picked is removed as a link; one put in the file's place is not
    // the file that went in.
    if (m_pickedLink)
        return S_ISLNK(entry.st_mode) && sameLook(lookOf(entry), m_link, m_inodeLasts) ? Verdict::Same
                                                                                       : Verdict::Changed;
    if (!S_ISREG(entry.st_mode) || !sameLook(lookOf(entry), m_taken, m_inodeLasts))
        return Verdict::Changed;
    if (m_sum.isEmpty())
        return Verdict::Same;
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return Verdict::Changed;
    struct stat before;
    struct stat after;
    bool same = ::fstat(fd, &before) == 0 && sameLook(lookOf(before), lookOf(entry), m_inodeLasts);
    same = same && digestOf(fd, qint64(before.st_size)) == m_sum;
    same = same && ::fstat(fd, &after) == 0 && sameLook(lookOf(after), lookOf(before), m_inodeLasts);
    ::close(fd);
    return same ? Verdict::Same : Verdict::Changed;
}
