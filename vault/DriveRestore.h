#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// Puts the files of a backup onto the drive so that a failure leaves the
// drive as it was: every file that changes is first copied into a staging
// folder on the drive and checked; only when all are there do they move into
// place, each file they replace (and each the restore makes obsolete) moved
// into the staging folder, and a move that fails puts every moved file back.
//
//     DriveRestore restore(vaultArea);
//     restore.copy(backupFile, driveFile, true);
//     restore.remove(obsoleteFile);
//     if (restore.stage().isEmpty() && restore.commit(&putBack).isEmpty())
//         restore.finish();
class DriveRestore
{
public:
    // The staging folder is made in `stagingParent`, which must lie on the
    // file system of every target (the drive's vault area).
    explicit DriveRestore(const QString &stagingParent);
    // A staging folder not finished (a failed stage or commit) goes.
    ~DriveRestore();
    DriveRestore(const DriveRestore &) = delete;
    DriveRestore &operator=(const DriveRestore &) = delete;

    // `source` goes to `target`. A target that already holds the same bytes
    // is left alone, and nothing of it is staged.
    void copy(const QString &source, const QString &target, bool compareBytes);
    // The drive's file `path` goes, when it exists.
    void remove(const QString &path);

    // What stage() will write: the number of files, their bytes, the largest.
    int filesToStage() const;
    qint64 bytesToStage() const;
    qint64 largestToStage() const;

    // Copies every file that changes into the staging folder, each checked,
    // and syncs once. `between` runs between pieces of 1 MiB and after each
    // file. Returns "" when done; otherwise the backup's file that could not
    // be read, or the drive's file that could not be written (the target),
    // and nothing of the staging folder stays.
    QString stage(const std::function<void()> &between = {});
    // Moves the staged files into place, replaced and removed files into the
    // staging folder, in the order given (copies first, then removals).
    // Returns "" when done; otherwise the drive's file that could not be
    // moved, after every file moved so far was put back; `putBack` tells
    // whether that succeeded.
    QString commit(bool *putBack);
    // Deletes what was replaced or removed, with the staging folder; `step`
    // runs before each file.
    void finish(const std::function<void(int done, int total)> &step = {});

    // Removes the staging folders an interrupted restore left in `stagingParent`.
    static void removeLeftovers(const QString &stagingParent);

private:
    struct Copy {
        QString source;
        QString target;
        bool compareBytes = false;
        bool unchanged = false;
        qint64 size = 0;
    };
    void drop();

    QString m_parent;
    QString m_staging;
    QList<Copy> m_copies;
    QStringList m_removals;
};
