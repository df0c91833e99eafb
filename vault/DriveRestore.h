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
// Before the first move the staging folder gets a journal of every move, and
// after the last (synced) a mark that the restore is complete: a run killed in
// between leaves what recoverInterrupted() puts back at the next start.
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
    // file; after it, a `stop` that answers true (the program quits) ends
    // the staging there. Returns "" when done; otherwise the backup's file
    // that could not be read, or the drive's file that could not be written
    // (the target), or the staging folder's parent when stopped; nothing of
    // the staging folder stays.
    QString stage(const std::function<void()> &between = {}, const std::function<bool()> &stop = {});
    // Moves the staged files into place, replaced and removed files into the
    // staging folder, in the order given (copies first, then removals).
    // Returns "" when done; otherwise the drive's file that could not be
    // moved, after every file moved so far was put back; `putBack` tells
    // whether that succeeded.
    QString commit(bool *putBack);
    // Deletes what was replaced or removed, with the staging folder; `step`
    // runs before each file.
    void finish(const std::function<void(int done, int total)> &step = {});

    // Settles the staging folders an interrupted restore left in
    // `stagingParent`: one whose moves are complete goes with what they
    // replaced; one whose moves had begun is undone from its journal, file by
    // file, and goes once every file is back; one of copies only goes. What
    // cannot be told or put back (a journal that does not read, a path that
    // would lead elsewhere, a file in the way) stays as it is, with a Warning:
    // nothing of the drive is removed on a guess.
    static void recoverInterrupted(const QString &stagingParent);

    // Test seam: asked before each move of commit() with the number of moves
    // done, before the completion mark with the number of all moves, and at
    // the start of finish() with -1. On false the restore stops there
    // as a killed run would, its staging folder left as it stands.
    static void setStopSeam(std::function<bool(int point)> seam);

private:
    struct Copy {
        QString source;
        QString target;
        bool compareBytes = false;
        bool unchanged = false;
        qint64 size = 0;
    };
    void drop();
    bool stopsAt(int point);
    bool writeJournal() const;

    QString m_parent;
    QString m_staging;
    QList<Copy> m_copies;
    QStringList m_removals;
};
