#pragma once

#include <QFile>
#include <QString>

// A file written under a temporary name beside its target and renamed over it
// by commit(), as QSaveFile does, but without a sync of its own: the target is
// noted in SyncBatch, which syncs the whole batch before anything names it.
// Only a file that replaces one already there is synced before its rename, so
// the old bytes never give way to bytes not yet on disk. Dropped without
// commit(), it leaves no trace and the target stays as it was.
//
// For the files a command writes in numbers (payloads, extracted files); the
// drive's own files go through QSaveFile and FileUtils::commitSaveFile.
class BatchSaveFile
{
public:
    explicit BatchSaveFile(const QString &target);
    ~BatchSaveFile();
    BatchSaveFile(const BatchSaveFile &) = delete;
    BatchSaveFile &operator=(const BatchSaveFile &) = delete;

    // Creates the temporary file, write only. A link as target is followed,
    // as QSaveFile does; a folder is refused.
    bool open();
    qint64 write(const char *data, qint64 length);
    bool flush();
    // The temporary file's descriptor while open.
    int handle() const;

    // The target, as given.
    QString fileName() const { return m_target; }
    QString errorString() const;

    // Flushes, closes and renames into place; on failure the temporary file
    // is removed and the target kept.
    [[nodiscard]] bool commit();

private:
    void fail(const QString &text);
    void discard();

    QString m_target;
    QString m_final; // the target with links followed
    QString m_temporary;
    // Opened on the temporary file's descriptor.
    QFile m_file;
    QString m_error;
    bool m_replaces = false;
};
