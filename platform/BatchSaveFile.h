#pragma once

#include "DriveFile.h"

#include <QString>

// A file written under a temporary name beside its target and renamed over it
// by commit(), without a sync of its own: the target is noted in SyncBatch,
// which syncs the whole batch before anything names it. Only a file that
// replaces one already there is synced before its rename, so the old bytes
// never give way to bytes not yet on disk. Dropped without commit(), it leaves
// no trace and the target stays as it was. A link at the target is replaced,
// never written through (DriveSaveFile).
//
// For the files a command writes in numbers (payloads, extracted files).
class BatchSaveFile
{
public:
    explicit BatchSaveFile(const QString &target);
    ~BatchSaveFile();
    BatchSaveFile(const BatchSaveFile &) = delete;
    BatchSaveFile &operator=(const BatchSaveFile &) = delete;

    // Creates the temporary file, write only; a folder as target is refused.
    bool open();
    qint64 write(const char *data, qint64 length);
    bool flush();
    // The temporary file's descriptor while open.
    int handle() const;

    // The target, as given.
    QString fileName() const { return m_file.fileName(); }
    // Empty unless something failed.
    QString errorString() const;
    // The errno of the first failure; 0 when none has one.
    int systemError() const { return m_file.systemError(); }

    // Flushes, closes and renames into place; on failure the temporary file
    // is removed and the target kept.
    [[nodiscard]] bool commit();

private:
    void fail();

    DriveSaveFile m_file;
    QString m_error;
};
