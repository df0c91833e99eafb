#pragma once

#include <QFile>
#include <QIODevice>
#include <QSet>
#include <QString>

#include <functional>

#include <sys/types.h>

// Anybody can prepare a drive: its files may be links, FIFOs or device files,
// and its folders links to anywhere. Every file the program reads on a drive
// is opened here, and every folder below a mount point is checked here.
namespace DriveFile
{
// Opens `path` read-only without following a link (O_NOFOLLOW) and without
// blocking (O_NONBLOCK, cleared after the check), and checks with fstat that
// it is a regular file before anything is read. On failure: false, `file`
// closed, *error (if given) a short text for the log naming what was refused.
// Opened on a descriptor, `file` has no fileName() afterwards: log `path`.
bool openRead(QFile &file, const QString &path, QString *error = nullptr);
// What tells the regular file at `path` from another: its size and SHA-256
// ("size:hex"), read as openRead() reads it; empty when none reads whole there.
QByteArray contentIdentity(const QString &path);

// The drives' mount points the program knows (each drive record registers
// its own while it lives; counted, so two records of one mount are fine).
// Below them, and in the private folder, the drive rules hold. Every other
// folder is the computer's: the user's own, where a link the user made is
// followed as the user meant it.
void addDriveMount(const QString &mount);
void removeDriveMount(const QString &mount);
// The innermost drive mount point or the private folder that `path` lies in,
// judged by whole path components; empty for a path of the computer.
QString driveRootOf(const QString &path);

// Whether `folder` is `root` or a real folder below it: every part from root
// down is a directory (no link) on root's own device. `root` itself (the
// drive's mount point, the private folder) is trusted as given.
bool isRealFolder(const QString &root, const QString &folder);

// Creates `folder` (and missing parents below `root`) as real folders, each
// made relative to its parent's descriptor; false when any part exists as
// something else or lies off root's device. A missing root is made as given.
bool makeRealFolder(const QString &root, const QString &folder, mode_t mode = 0755);

// Whether a write to `folder` would pass a link of a drive: `folder`, or the
// real folder the user's links on the computer lead to, lies below a drive's
// mount point (or in the private folder), and some part of it from there down
// is a link or lies on another device. Parts still missing end the look.
bool leadsOffDrive(const QString &folder);

// Creates `folder` with its missing parents: below a drive's mount point (or
// in the private folder) as real folders (makeRealFolder from there); on the
// computer as the user's links lead, the drive rules holding again where they
// lead onto a drive. False when it cannot be made or would pass a drive's link.
bool makeFolder(const QString &folder, mode_t mode = 0755);

// The name of a new file for `name` (a path or a file name): `name`, the
// writers' own mark ".tarnwell-tmp-" and six random letters or digits
// ("filesys.zor.tarnwell-tmp-a1B2c3"). The drive writer (DriveSaveFile) and
// every other writer of a file replaced through a new one beside it use it: a
// kill before the rename leaves that file, and the clean-ups know it by its
// exact form, which no file of the user's carries by chance.
QString temporaryName(const QString &name);
// Six letters and digits, drawn afresh at each call: the random part of the
// names the program's writers make new.
QString randomPart();
// That suffix as a regular expression.
QString temporarySuffixPattern();
// The suffix earlier versions used, "." and six letters or digits: a user's
// "movie.idx.backup" has it too, so a name of this form is never removed.
QString formerTemporarySuffixPattern();

// Marks the drive mounted at `mount` as write-protected (or not): every
// drive file written below it is refused as a read-only file system refuses
// it (EROFS). The mark goes with the mount's last record.
void setDriveReadOnly(const QString &mount, bool readOnly);

// The first error (errno) a drive writer of this thread failed with while
// the scope lives, so that a refused save can be told in words (the drive is
// full, write-protected, ...) where the writer's own text names only a file.
// Scopes nest; the innermost one records.
class WriteErrorScope
{
public:
    WriteErrorScope();
    ~WriteErrorScope();
    WriteErrorScope(const WriteErrorScope &) = delete;
    WriteErrorScope &operator=(const WriteErrorScope &) = delete;
    // 0 while no writer has failed.
    int error() const { return m_error; }
    // Called by the writers on their first failure.
    static void record(int error);

private:
    WriteErrorScope *m_outer;
    int m_error = 0;
};

// The first file a copy could not read (a worn drive's read error) on this
// thread while the scope lives, with its errno, so that a command can name
// it: a read refused is no write refused. Scopes nest; the innermost one
// records.
class ReadErrorScope
{
public:
    ReadErrorScope();
    ~ReadErrorScope();
    ReadErrorScope(const ReadErrorScope &) = delete;
    ReadErrorScope &operator=(const ReadErrorScope &) = delete;
    // 0 while no read has failed.
    int error() const { return m_error; }
    // The file whose read failed first.
    QString path() const { return m_path; }
    // Called by the readers on their first failure.
    static void record(int error, const QString &path);

private:
    ReadErrorScope *m_outer;
    int m_error = 0;
    QString m_path;
};

// Test seam: asked with the source before each read of a file FileUtils::copy
// copies; a non-zero errno makes that read fail as a worn drive fails it. An
// empty function removes the seam.
void setReadSeam(std::function<int(const QString &source)> seam);
// What the seam makes of the next read of `source`: 0 to go on.
int readSeamError(const QString &source);
// Test seam: asked with the source before FileUtils::copy opens it; a
// non-zero errno makes the open fail with it (access refused on a drive
// formatted elsewhere, an I/O error at the open). Empty removes it.
void setOpenSeam(std::function<int(const QString &source)> seam);
int openSeamError(const QString &source);

// Test seam: asked with the target before a new drive file is created,
// before each write of its bytes and before a note of the user's is removed; a non-zero errno makes that step fail as
// the file system would with it. An empty function removes the seam.
void setWriteSeam(std::function<int(const QString &target)> seam);
// Test seam: asked with the target right before the new file is renamed
// into place; a non-zero errno makes that rename fail with it.
void setRenameSeam(std::function<int(const QString &target)> seam);

// Asked by the drive writer before it makes a new file for `name` in the
// real folder `folder`: whether that folder is still the one the session's
// data was read from. An errno refuses the write as the file system would
// (the target stays as it was), 0 lets it go on. The session sets it while
// it stands on a drive; an empty function removes it.
void setFolderGuard(std::function<int(const QString &folder, const QString &name)> guard);

// A small note of this user's (in the data folder): read only as a regular
// file this user owns, without following a link or waiting on a FIFO, and
// never more than `maxBytes` of it. Absent when nothing is at `path`;
// Refused, with *error (if given) for the log, for anything else there or a
// read that failed; the file is then left alone.
enum class NoteRead { Absent, Read, Refused };
NoteRead readOwnNote(const QString &path, qint64 maxBytes, QByteArray *text, QString *error = nullptr);
// Replaces such a note by `text` (mode 0600) through a new file renamed over
// it; an empty `text` removes it. False when that failed: the note stays.
bool writeOwnNote(const QString &path, const QByteArray &text);

// A regular file (not a link) at `path`.
bool isRegularFile(const QString &path);
// Why `path` is no regular file to read, as an errno: 0 when it is one;
// what the look at it failed with (ENOENT when nothing is there); ELOOP for
// a link, EISDIR for a folder, EINVAL for anything else (a FIFO, a device).
int regularFileError(const QString &path);
// Anything at `path`, a link itself included (lstat).
bool isPresent(const QString &path);

// The descriptor of `folder` opened O_DIRECTORY, walked down from `root` one
// part at a time without following a link and checked to lie on root's
// device; -1 otherwise (errno set). Without a root: on a drive or in the
// private folder walked the same way from its mount point (the private
// folder); a folder of the computer is followed to the real folder the user's
// links lead to, and the drive rules apply again, from its mount point,
// should that lie on a drive. The caller closes it.
int openFolder(const QString &root, const QString &folder);

// Many files of one folder looked at by name: the folder opened once, as
// openFolder() opens it, and each file then found by its one name below it
// instead of a walk of its whole path. A folder that does not open that way,
// or a name that is more than one part, is looked at by its path as the
// functions above do.
class Folder
{
public:
    explicit Folder(const QString &folder);
    ~Folder();
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    const QString &path() const { return m_path; }
    // As contentIdentity() of the file `name` in this folder.
    QByteArray contentIdentity(const QString &name) const;
    // As isPresent() of `name` in this folder.
    bool isPresent(const QString &name) const;
    // Where about `names` names are to be looked at and the folder holds
    // not many more entries than that, its names are read once and
    // isPresent() answers from them; else each name is looked at alone.
    void readNamesFor(qint64 names);

private:
    bool oneName(const QString &name) const;
    QString m_path;
    int m_fd = -1;
    bool m_namesRead = false;
    QSet<QByteArray> m_names;
};
} // namespace DriveFile

// The one writer of drive files: a new temporary file created in the target's
// folder relative to the folder's descriptor (O_CREAT | O_EXCL | O_NOFOLLOW),
// written, and on commit() flushed, synced and renamed over the name, so a
// link at the name is replaced, never followed. Without commit() (or after
// cancelWriting() or a failure) the temporary file is removed and the target
// stays as it was.
class DriveSaveFile : public QIODevice
{
    Q_OBJECT
public:
    explicit DriveSaveFile(const QString &target, QObject *parent = nullptr);
    ~DriveSaveFile() override;

    // With a root set, the target's folder must be a real folder below it
    // (DriveFile::isRealFolder) or open() fails.
    void setRoot(const QString &root);
    // The most the file's reader accepts: a write that would make the file
    // larger fails, and the target stays as it was. 0: no limit.
    void setMaxSize(qint64 bytes);
    // Mode of the new file (default 0644, or the mode of the regular file it
    // replaces; 0600 for private files).
    void setFileMode(mode_t mode);
    // BeforeRename: synced before the rename. WithBatch: the target is noted
    // in SyncBatch and synced with the command's other files; only a file
    // that replaces one already there is synced before its rename, so old
    // bytes never give way to bytes not yet on disk.
    enum class Sync { BeforeRename, WithBatch };
    void setSync(Sync sync);
    // Runs once the new file is complete and synced, just before the rename;
    // what it throws passes through commit(), which then keeps the target.
    void setBeforeRename(std::function<void()> step);

    // WriteOnly (Truncate implied); anything else is refused.
    bool open(OpenMode mode) override;
    // Writes out what is buffered; false (and the file failed) on an error.
    bool flush();
    // Flushes, syncs and renames into place. A buffered write that fails is
    // never renamed in: the temporary file goes and the target stays.
    [[nodiscard]] bool commit();
    void cancelWriting();
    void close() override;
    // Whether a write, the flush or the sync failed.
    bool hasFailed() const { return m_failed; }
    // The errno of the first failure; 0 when none has one.
    int systemError() const { return m_error; }

    // The target, as given.
    QString fileName() const { return m_target; }
    // The new file beside the target while it exists (up to the rename);
    // "" otherwise. A step run before the rename may read it by this path.
    QString temporaryFileName() const;
    // The temporary file's descriptor while open.
    int handle() const { return m_fd; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override;

private:
    void fail(int error);
    bool writeOut(const char *data, qint64 len);
    void discard();

    QString m_target;
    QString m_root;
    QString m_folder;
    std::function<void()> m_beforeRename;
    QByteArray m_name;
    QByteArray m_temporary;
    QByteArray m_buffer;
    qint64 m_maxSize = 0;
    qint64 m_size = 0;
    mode_t m_mode = 0644;
    Sync m_sync = Sync::BeforeRename;
    int m_dir = -1;
    int m_fd = -1;
    int m_error = 0;
    bool m_modeSet = false;
    bool m_failed = false;
    bool m_replaces = false;
};
