#pragma once

#include <functional>

#include <QDateTime>
#include <QString>
#include <QStringList>

class QFileInfo;
class QSaveFile;
class DriveSaveFile;

// The kind of file system a volume carries.
enum ZORFileSystemType : int { ZORFileSystemFAT32 = 0, ZORFileSystemOther = 1 };

// File operations shared by the whole program. Removal reports the final
// outcome, and on request what it could only unlink; with `secure` the
// contents of every regular file are overwritten (and synced) before it is
// deleted, and a file whose overwrite fails is kept.
// Below a drive's mount point and in the private folder, a path whose folder
// lies behind a link (DriveFile::leadsOffDrive) is refused by every writer
// here: the link could lead to any file of the computer.
class FileUtils
{
public:
    // Overwrites the contents of a regular file once with random bytes,
    // keeping its name and length. Never creates a file and never follows a
    // symbolic link. False when nothing or not everything was written.
    static bool wipe(const QString &path);
    // wipe() only when the file has no other name (a link count of one): the
    // bytes of a hard link are another file's too. False when nothing was
    // written.
    static bool wipeSoleName(const QString &path);

    // A directory goes to removeDir(); anything else (a symbolic link is
    // deleted itself, never its target) is deleted. With `secure`, only a
    // regular file with no other name is overwritten: a file with a second
    // name (a hard link) is unlinked, its bytes left to that name.
    // `onlyUnlinked`, when given, gets the path of every entry a secure
    // removal unlinked without overwriting it (a second name, a link, a FIFO):
    // what it held may still be readable elsewhere.
    static bool removeFile(const QString &path, bool secure = false, QStringList *onlyUnlinked = nullptr);
    // Removes a directory tree. Symbolic links inside are deleted themselves,
    // never followed. True only when the directory is gone.
    static bool removeDir(const QString &path, bool secure = false, QStringList *onlyUnlinked = nullptr);

    // What a look saw of a file before deciding to wipe it: a wipe given it
    // acts only on that very file, the same device, inode and kind (a
    // freed inode may come back as a folder, a link or a FIFO), and where
    // it was judged by being empty, one still empty. Anything else found at
    // the name by then is kept.
    struct Judged {
        quint64 device = 0;
        quint64 inode = 0;
        quint32 kind = 0; // the file type bits of st_mode
        bool mustBeEmpty = false;
    };
    // The file at `path` as lstat sees it now; false when there is none.
    static bool judge(const QString &path, Judged *judged);

    // Wipes plain text the program made, a file or a folder tree, as
    // removeFile() with `secure` does, but every file is first renamed in its
    // folder to a name of isWipeLeftover()'s form: from its first
    // overwritten byte on it is out of reach of anything that takes files by
    // their names (a later login's recovery of working copies), and a kill
    // leaves it to removeWipeLeftovers(). True only when all is gone. Without
    // `judged`, the file is judged as it is found.
    static bool wipeAway(const QString &path, QStringList *onlyUnlinked = nullptr);
    static bool wipeAway(const QString &path, const Judged &judged, QStringList *onlyUnlinked = nullptr);
    // Whether `name` has the form a file takes while wipeAway() wipes it.
    static bool isWipeLeftover(const QString &name);
    // Wipes and removes every file of isWipeLeftover()'s form below
    // `folder`, at any depth, never through a link: what a killed wipe left.
    // The number removed.
    static int removeWipeLeftovers(const QString &folder);
    // Renames a file that is to be wiped, now, to a name of
    // isWipeLeftover()'s form in its folder: nothing that takes files by
    // their names sees it from then on, and a kill leaves it to
    // removeWipeLeftovers(). Never over a name, never through a link. The
    // new path; empty when nothing was renamed.
    static QString putOutOfReach(const QString &path);
    // The same, only while the file at `path` is the one judged; a file put
    // at the name meanwhile stays there. Empty when nothing was renamed.
    static QString putOutOfReach(const QString &path, const Judged &judged);
    // Puts a file putOutOfReach() renamed back under `path`, or beside it
    // under the first free name of `path` + " (n)"; never over a name.
    static bool putBackInReach(const QString &aside, const QString &path);

    // What is noted of an original of the user's before its wipe renames it
    // to its mark: enough to know the file at the mark again after a kill.
    struct Marked {
        QString mark; // a name of isWipeLeftover()'s form in the original's folder
        quint64 inode = 0;
        qint64 size = 0;
        qint64 bornNs = -1;      // its birth time, where its file system keeps one
        bool inodeLasts = false; // its file system keeps inode numbers (not FAT, exFAT, FUSE)
    };
    // Removes an original of the user's, a file anywhere on the computer, as
    // removeFile() with `secure` does, but a regular file with no other name
    // is first renamed in its folder to a mark, once `note` has recorded the
    // mark where the next start finds it, and the rename is on disk before
    // its first byte changes: a kill or a power cut at any point leaves the
    // file whole at its name, under its mark (finishMarked()), or gone. A
    // folder that refuses the rename, a failed note and a file changed since
    // it was looked at keep the file whole at its name. A file with a second
    // name, a link or what is no regular file is only unlinked (told to
    // `onlyUnlinked`); a folder is left. False while the file is there, at
    // its name or, where its overwrite failed, under its mark.
    static bool wipeOriginal(const QString &path, const std::function<bool(const Marked &)> &note,
                             QStringList *onlyUnlinked = nullptr);
    enum class MarkLeft {
        Gone,    // nothing at the mark, in a folder that is there
        Wiped,   // the file noted was there, and is overwritten and removed
        NotOurs, // something else is at the mark: left as it is
        Kept,    // not settled now (its folder not there, the wipe failed)
    };
    // Finishes the wipe of an original a killed run left under its mark: it
    // goes only while what is there is the file noted (a regular file of its
    // size, and its inode number and birth time where they last).
    static MarkLeft finishMarked(const Marked &marked);
    // Whether the file system holding `folder` keeps an inode number for the
    // file's or folder's life. FAT and exFAT number an inode when the kernel
    // reads it into memory, and a FUSE daemon (exfat-fuse, fusefat, sshfs,
    // ...) when the kernel looks the name up: once it has left the caches it
    // comes back under another number on the same mount. False where statfs
    // cannot answer.
    static bool keepsInodeNumbers(const QString &folder);
    static void removeList(const QStringList &paths, bool secure = false);
    static bool remove(const QString &path, bool secure = false, QStringList *onlyUnlinked = nullptr);
    static void remove(const QStringList &paths, bool secure = false);
    // Removal on Qt's global thread pool; returns at once, reports nothing.
    // The process's end finishes it first (finishDelayed).
    static void removeDelayed(const QString &path, bool secure = false);
    static void removeDelayed(const QStringList &paths, bool secure = false);
    // Runs `removal` as those run theirs, finished by the process's end too.
    static void startRemoval(std::function<void()> removal);
    // Waits until every removal removeDelayed started has returned; one that
    // has not started yet (the pool is busy) starts at once on a thread of its
    // own. Gives up only when none of them has written or removed anything
    // for `stallMs` (one stuck on a share that stopped answering), so a long
    // wipe on a disk that works is never cut. True when all returned.
    static bool finishDelayed(int stallMs);
    // For tests: called on the wiping thread after each piece a wipe writes.
    static void setWipePieceStep(std::function<void()> step);
    // For tests: called with the path wipeAway() is given with what was
    // judged, before it looks at anything there (between the judgement and
    // the wipe).
    static void setWipeTakeStep(std::function<void(const QString &path)> step);
    // For tests: called with the original's path at each step of
    // wipeOriginal(): "noted", "renamed", "synced" (before the first byte),
    // "overwritten" and "unlinked".
    static void setOriginalWipeStep(std::function<void(const char *step, const QString &path)> step);

    // When a copy reaches the disk: before its rename, or with the batch of
    // files its command writes (SyncBatch), which a copy replacing an existing
    // target still does not wait for.
    enum class Sync { BeforeRename, WithBatch };

    // Both replace an existing target only once the new contents are complete
    // (through the drive writer, DriveSaveFile): a failure leaves the target
    // as it was. The source of copy() may be a resource (":/...").
    static bool copy(const QString &source, const QString &target, Sync sync = Sync::BeforeRename);
    // The same, calling `piece` with the bytes copied and the source's size
    // after every piece of 1 MiB.
    using CopyProgress = std::function<void(qint64 done, qint64 total)>;
    static bool copy(const QString &source, const QString &target, const CopyProgress &piece,
                     Sync sync = Sync::BeforeRename);
    static bool rename(const QString &source, const QString &target);
    // Copies a regular file (never through a link, never waiting on a FIFO)
    // into a new file that must not exist yet, in pieces of 1 MiB,
    // calling `between` after each, without syncing: for the many files of
    // one command, synced together once with syncFileSystem(). Tells which
    // side failed; a failed target may be left cut short. A `stop` that
    // answers true after a piece (the program quits) ends the copy there.
    enum class FreshCopy { Whole, SourceFailed, TargetFailed, Stopped };
    static FreshCopy copyFresh(const QString &source, const QString &target, const std::function<void()> &between = {},
                               const std::function<bool()> &stop = {});
    // Flushes everything written to the file system that holds `folder`.
    static bool syncFileSystem(const QString &folder);
    // Whether both are regular files that can be read and hold the same
    // bytes; read in pieces.
    static bool sameContents(const QString &a, const QString &b);

    // Renames `path` to `path` + `suffix`, or, when that exists, to the first
    // free name of `path` + `suffix` + ".1", ".2", ...; the bytes stay as they
    // are. The new path, or an empty text when nothing was renamed.
    static QString moveAside(const QString &path, const QString &suffix);

    // Finishes every QSaveFile the program writes: the buffered bytes are
    // flushed first, since QSaveFile::commit() alone would rename a cut-short
    // file into place when the last buffered write fails. On any failure the
    // new file is dropped, the target stays as it was and the result is false.
    [[nodiscard]] static bool commitSaveFile(QSaveFile &file);
    // The same for the drive's writer, which flushes before its rename itself.
    [[nodiscard]] static bool commitSaveFile(DriveSaveFile &file);

    // The folder for temporary files: the private folder unless set.
    static QString getTempPath();
    // Sets the folder and creates it with mode 0700.
    static void setTempPath(const QString &path);
    // getTempPath() + "/{uuid}.tmp"; creates nothing.
    static QString genTempFileName();
    // Creates getTempPath() + "/tarnwell-drag-{uuid}" with mode 0700 and
    // returns it: a folder for plain copies that no note describes, of a
    // form of its own, so that a start tells a killed run's leftover from a
    // folder of the user's.
    static QString makeUniqueTempPath();
    // That form, or the "drag-{uuid}" of earlier versions, in exact case.
    static bool isDragFolderName(const QString &name);
    // Whether `path` is a drag's folder as the program left it: of
    // isDragFolderName()'s form, a real folder of this user's, mode 0700.
    static bool isLeftDragFolder(const QString &path);

    static qint64 size(const QString &path);
    static QDateTime created(const QString &path);
    // The same from a file's status read once (one stat for several questions).
    static QDateTime created(const QFileInfo &info);
    static QDateTime modified(const QString &path);
    static QDateTime accessed(const QString &path);
    // Everything after the first dot of the file name ("a.tar.gz" -> "tar.gz").
    static QString getFileExtention(const QString &path);
    static QString getFilePath(const QString &path);
    static QString getFileName(const QString &path);

    // Sets access and modification time to `time` in whole seconds; 0 on
    // success, -1 on failure.
    static int setModificationTime(const QString &path, const QDateTime &time);

    // False when the name holds a character some platform refuses in names.
    static bool isPortableFileName(const QString &name);

    // 0 success, 1 when the mount table cannot be read or nothing is mounted
    // exactly at `path`, 2 when the mounted volume cannot be queried.
    static int getFileSystemType(const QString &path, ZORFileSystemType *type);
    // 0 and `mount` set to the innermost mount point holding `path`; 1 when
    // the mount table cannot be read or nothing matches (`mount` unchanged).
    static int getMountPoint(const QString &path, QString &mount);
    // Whether `path` is `folder` or lies below it, whole names compared (so
    // "/media/u/NAME 1" does not lie under "/media/u/NAME"). Neither is resolved.
    static bool liesUnder(const QString &path, const QString &folder);
    // Longer texts first.
    static bool stringsort(const QString &a, const QString &b);
};
