/*
 * Wraps a DriveSaveFile that syncs with its batch and keeps the message of the first failure.
 * open() comes first, then the writes, and commit() last; write(), flush() and commit() report
 * trouble through fail().
 */
#include "BatchSaveFile.h"

#include "FileUtils.h"

BatchSaveFile::BatchSaveFile(const QString &target) : m_file(target)
{
    m_file.setSync(DriveSaveFile::Sync::WithBatch);
}

BatchSaveFile::~BatchSaveFile() = default;

bool BatchSaveFile::open()
{
    if (m_file.open(QIODevice::WriteOnly))
        return true;
    m_error = m_file.errorString();
    return false;
}

qint64 BatchSaveFile::write(const char *data, qint64 length)
{
    const qint64 written = m_file.write(data, length);
    // A short count is a failure as well, not only -1.
    if (written != length)
        fail();
    return written;
}

bool BatchSaveFile::flush()
{
    if (m_file.flush())
        return true;
    fail();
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
    if (FileUtils::commitSaveFile(m_file))
        return true;
    fail();
    return false;
}

void BatchSaveFile::fail()
{
    // A later failure, such as a commit() after a short write, must not hide the first cause.
    if (m_error.isEmpty())
        m_error = m_file.errorString();
}
