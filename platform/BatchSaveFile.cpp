#include "BatchSaveFile.h"

#include "SyncBatch.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// As QSaveFile names its new file: the target and six letters or digits.
QString temporaryName(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = target + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}
} // namespace

BatchSaveFile::BatchSaveFile(const QString &target) : m_target(target), m_final(target) {}

BatchSaveFile::~BatchSaveFile()
{
    discard();
}

bool BatchSaveFile::open()
{
    if (m_file.isOpen() || m_target.isEmpty()) {
        fail(qt_error_string(m_target.isEmpty() ? ENOENT : EBUSY));
        return false;
    }
    // Most targets are new files: one look tells there is nothing to follow,
    // refuse or replace.
    struct stat st;
    const QByteArray target = QFile::encodeName(m_target);
    const bool present = ::lstat(target.constData(), &st) == 0;
    if (present && S_ISLNK(st.st_mode)) {
        QFileInfo info(m_target);
        for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
            info.setFile(info.symLinkTarget());
        if (!info.isSymLink())
            m_final = info.filePath();
        if (info.isDir()) {
            fail(qt_error_string(EISDIR));
            return false;
        }
        m_replaces = ::stat(QFile::encodeName(m_final).constData(), &st) == 0;
    } else {
        if (present && S_ISDIR(st.st_mode)) {
            fail(qt_error_string(EISDIR));
            return false;
        }
        m_replaces = present;
    }
    const mode_t mode = m_replaces ? (st.st_mode & 07777) : 0666;
    int fd = -1;
    QString temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(m_final);
        fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0) {
        fail(qt_error_string(errno));
        return false;
    }
    // The new file takes the permissions of the one it replaces; a new one
    // gets those the process gives new files.
    if (m_replaces)
        ::fchmod(fd, mode);
    m_temporary = temporary;
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        discard();
        fail(m_file.errorString());
        return false;
    }
    return true;
}

qint64 BatchSaveFile::write(const char *data, qint64 length)
{
    const qint64 written = m_file.write(data, length);
    if (written != length)
        fail(m_file.errorString());
    return written;
}

bool BatchSaveFile::flush()
{
    if (m_file.flush())
        return true;
    fail(m_file.errorString());
    return false;
}

int BatchSaveFile::handle() const
{
    return m_file.handle();
}

QString BatchSaveFile::errorString() const
{
    return m_error;
}

bool BatchSaveFile::commit()
{
    if (!m_file.isOpen())
        return false;
    if (!flush()) {
        discard();
        return false;
    }
    if (m_replaces) {
        SyncBatch::countSync();
        if (::fdatasync(m_file.handle()) != 0) {
            fail(qt_error_string(errno));
            discard();
            return false;
        }
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        fail(m_file.errorString());
        discard();
        return false;
    }
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_final).constData()) != 0) {
        fail(qt_error_string(errno));
        discard();
        return false;
    }
    m_temporary.clear();
    SyncBatch::add(m_final);
    return true;
}

void BatchSaveFile::fail(const QString &text)
{
    if (m_error.isEmpty())
        m_error = text;
}

void BatchSaveFile::discard()
{
    m_file.close();
    if (m_temporary.isEmpty())
        return;
    ::unlink(QFile::encodeName(m_temporary).constData());
    m_temporary.clear();
}
