/*
 * Restores files into a folder of the drive so that an interruption leaves a state the next start
 * can settle. copy() and remove() record what is wanted, stage() writes the changed copies into a
 * hidden folder inside the parent, commit() records the moves in a journal and makes them by
 * rename, and finish() deletes the replaced files. They must run in that order, and m_staging
 * names the folder they share, empty when the object holds none. recoverInterrupted() works from
 * the disk alone: a folder with the completion mark is cleared away, one with just a journal is
 * undone, and one in doubt is kept.
 */
#include "DriveRestore.h"

#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <climits>

#include <sys/stat.h>

namespace
{
// recoverInterrupted() finds staging folders by this prefix, and isOwnPath() refuses journal paths
// that begin with it. With another prefix, folders left by earlier runs would no longer be found.
const QString StagingPrefix = QStringLiteral(".tarnwell-restore-");

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// lstat looks at the name itself, so a dangling link counts as present and a rename is not taken
// to land on a free place.
bool present(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

// rename replaces an existing file at `to` without asking, so undo() checks with present() first
// and commit() sets the old file aside before. It also fails across file systems, which is why
// staging lies inside the parent.
bool move(const QString &from, const QString &to)
{
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

// In the staging folder: the moves about to be made, and the mark that all
// were made.
const QString JournalName = QStringLiteral("journal");
// Its presence alone decides how the next start settles the folder: with it the replaced files are
// deleted, without it the journal is undone.
const QString CompleteName = QStringLiteral("complete");

// A static inside the function is built on first use; while it holds no function, stopsAt() stops
// nowhere.
std::function<bool(int)> &stopSeam()
{
    static std::function<bool(int)> seam;
    return seam;
}

// One move of the journal: a copy's target (and whether it replaced a file)
// or a removed file, relative to the staging folder's parent.
struct JournalMove {
    bool copy = false;
    // The position in m_copies or m_removals, which also names the files in staging: copy 3 is
    // "new/3" and its replaced file "old/c3", removal 3 is "old/r3".
    int number = 0;
    QString path;
    bool replaces = false;
};

// A path of the drive below the parent, never above it nor into a staging
// folder.
bool isOwnPath(const QString &path)
{
    // Comparing with cleanPath refuses a path that is not in its simplest form: "a/../b" cleans to
    // "b" and so differs. A NUL would end the path early in the C calls, which would then act on
    // another file.
    return !path.isEmpty() && !QDir::isAbsolutePath(path) && QDir::cleanPath(path) == path &&
           path != QLatin1String(".") && path != QLatin1String("..") && !path.startsWith(QLatin1String("../")) &&
           !path.startsWith(StagingPrefix) && !path.contains(QLatin1Char('\0'));
}

// One bad entry refuses the whole journal, since undoing part of the moves would mix old and new
// files. `moves` may then hold the entries read before it, so callers must not use it after false.
bool readJournal(const QString &path, QList<JournalMove> *moves)
{
    QFile file;
    // The limit is 16 MiB (16 << 20 = 16777216 bytes), checked before readAll() takes the file
    // into memory.
    if (!DriveFile::openRead(file, path) || file.size() > (16 << 20))
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonValue list = document.object().value(QStringLiteral("moves"));
    if (!list.isArray())
        return false;
    QSet<QString> seen;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        JournalMove move;
        move.copy = entry.contains(QStringLiteral("copy"));
        const QJsonValue number = entry.value(move.copy ? QStringLiteral("copy") : QStringLiteral("removal"));
        const QJsonValue named = entry.value(move.copy ? QStringLiteral("target") : QStringLiteral("path"));
        const QJsonValue replaces = entry.value(QStringLiteral("replaces"));
        // JSON numbers are doubles. toInt() gives 0 for a number that is not whole, so 2.5 is
        // compared with 0 and refused; the range is checked before that. An entry that is no
        // object arrives here empty and fails isDouble().
        if (!number.isDouble() || number.toDouble() < 0 || number.toDouble() > INT_MAX ||
            number.toDouble() != double(number.toInt()) || !named.isString() || (move.copy && !replaces.isBool()))
            return false;
        move.number = number.toInt();
        move.path = named.toString();
        move.replaces = replaces.toBool();
        // Copies and removals are numbered separately, so copy 0 and removal 0 may both occur; the
        // letter keeps them apart as it does in "old".
        const QString key = (move.copy ? QStringLiteral("c") : QStringLiteral("r")) + QString::number(move.number);
        if (!isOwnPath(move.path) || seen.contains(key) || seen.contains(move.path))
            return false;
        seen << key << move.path;
        moves->append(move);
    }
    return true;
}

bool isRegular(const QString &path)
{
    return DriveFile::isRegularFile(path);
}

// Why the staging folder cannot be settled without following a link or
// leaving the vault area (`root` the drive's mount point, trusted as
// given): "" when the folder, its "old" and "new", the mark and the journal
// are what a restore makes (real folders on the drive's own device, regular
// files), and every folder the journal names is a real folder of the vault
// area holding a regular file or nothing.
QString unsafeStaging(const QString &root, const QString &parent, const QString &staging,
                      const QList<JournalMove> &moves)
{
    if (!DriveFile::isRealFolder(root, staging))
        return staging + QStringLiteral(" is no real folder of the drive");
    // A missing mark or journal passes here; the caller decides what its absence means.
    for (const QString &name : {CompleteName, JournalName})
        if (present(staging + QLatin1Char('/') + name) && !isRegular(staging + QLatin1Char('/') + name))
            return staging + QLatin1Char('/') + name + QStringLiteral(" is no regular file");
    for (const char *inner : {"/old", "/new"}) {
        const QString folder = staging + QLatin1String(inner);
        if (!present(folder))
            continue;
        if (!DriveFile::isRealFolder(root, folder))
            return folder + QStringLiteral(" is no real folder of the drive");
        // Hidden and System make the list include dotted names, dangling links and special files,
        // which would otherwise escape the check below.
        const QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names)
            if (!isRegular(folder + QLatin1Char('/') + name))
                return folder + QLatin1Char('/') + name + QStringLiteral(" is no regular file");
    }
    for (const JournalMove &entry : moves) {
        const QString onDrive = parent + QLatin1Char('/') + entry.path;
        if (!DriveFile::isRealFolder(root, QFileInfo(onDrive).path()))
            return QFileInfo(onDrive).path() + QStringLiteral(" is no real folder of the drive");
        // Nothing at the path is allowed: that is how an interruption between the two renames of a
        // replaced file, or after a removal, leaves it.
        if (present(onDrive) && !isRegular(onDrive))
            return onDrive + QStringLiteral(" is no regular file");
    }
    return QString();
}

void warnKept(const QString &why)
{
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "interrupted restore left as it is, nothing changed:" << ZORLogger::detail(why);
}

// Every move of the journal undone, last first, each only from where the
// file is to where nothing is. True when every file is where it was before.
bool undo(const QString &parent, const QString &staging, const QList<JournalMove> &moves)
{
    // One move that cannot be undone does not end the loop; the others are still put back and the
    // result tells that something is missing.
    bool whole = true;
    for (int i = moves.size() - 1; i >= 0; --i) {
        const JournalMove &entry = moves.at(i);
        const QString onDrive = parent + QLatin1Char('/') + entry.path;
        const QString number = QString::number(entry.number);
        const QString old = staging + (entry.copy ? QStringLiteral("/old/c") : QStringLiteral("/old/r")) + number;
        if (entry.copy) {
            const QString fresh = staging + QStringLiteral("/new/") + number;
            // The backup's file back into the staging folder, only where the
            // file it replaced can follow (or there was none).
            if (present(onDrive) && !present(fresh) && (!entry.replaces || present(old)))
                move(onDrive, fresh);
            // Runs once the restored file has left the path, or alone when the interruption fell
            // between the two renames and the path is empty.
            if (entry.replaces && present(old) && !present(onDrive))
                move(old, onDrive);
            // Judged by where the files lie, not by what the renames returned. A copy whose moves
            // had not begun, with "new/3" still staged and the old file in place, passes without a
            // rename, and so does one undone by an earlier run.
            whole = whole && present(fresh) && (entry.replaces ? present(onDrive) && !present(old) : !present(onDrive));
        } else {
            if (present(old) && !present(onDrive))
                move(old, onDrive);
            whole = whole && present(onDrive) && !present(old);
        }
    }
    return whole;
}

// The restore is complete: the journal goes first (so that nothing is undone
// from a folder half removed), the mark last.
void removeComplete(const QString &staging, const std::function<void(int, int)> &step)
{
    QFile::remove(staging + QLatin1Char('/') + JournalName);
    const QString old = staging + QStringLiteral("/old");
    // The replaced files go one at a time so that `step` can report progress, with the index from
    // 0 and the total, before each one.
    const QStringList names = QDir(old).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (int i = 0; i < names.size(); ++i) {
        if (step)
            step(i, names.size());
        FileUtils::removeFile(old + QLatin1Char('/') + names.at(i));
    }
    FileUtils::removeDir(old);
    FileUtils::removeDir(staging + QStringLiteral("/new"));
    // Until this line an interrupted clearing is recognised by the mark and taken up again at the
    // next start.
    QFile::remove(staging + QLatin1Char('/') + CompleteName);
    FileUtils::removeDir(staging);
}
} // namespace

DriveRestore::DriveRestore(const QString &stagingParent) : m_parent(stagingParent) {}

DriveRestore::~DriveRestore()
{
    // A folder still held goes with the object. Where it must outlive the object for the next
    // start, m_staging has been cleared before.
    drop();
}

void DriveRestore::copy(const QString &source, const QString &target, bool compareBytes)
{
    Copy entry;
    entry.source = source;
    entry.target = target;
    entry.compareBytes = compareBytes;
    const QFileInfo from(source);
    const QFileInfo to(target);
    // The size is fixed here and stage() checks the copy against it, so a source that grows or
    // shrinks in between fails the restore.
    entry.size = from.size();
    // Unchanged files stay in the list, keeping the numbering, but are neither staged, journalled
    // nor moved. A target that is a link is not taken as unchanged even when its contents match,
    // so a real file replaces it.
    entry.unchanged = from.isFile() && to.isFile() && !to.isSymLink() && from.size() == to.size() &&
                      FileUtils::sameContents(source, target);
    m_copies.append(entry);
}

void DriveRestore::remove(const QString &path)
{
    // A path that is not there is dropped here; its rename in commit() would fail and roll the
    // whole restore back.
    if (present(path))
        m_removals.append(path);
}

// Counts the files stage() will write. With copies of 10, 20 and 30 bytes, the second unchanged,
// this gives 2, bytesToStage() 40 and largestToStage() 30.
int DriveRestore::filesToStage() const
{
    int count = 0;
    for (const Copy &entry : m_copies)
        count += entry.unchanged ? 0 : 1;
    return count;
}

// The room needed beside the files being replaced, as those stay on the drive until finish().
qint64 DriveRestore::bytesToStage() const
{
    qint64 bytes = 0;
    for (const Copy &entry : m_copies)
        bytes += entry.unchanged ? 0 : entry.size;
    return bytes;
}

qint64 DriveRestore::largestToStage() const
{
    qint64 largest = 0;
    for (const Copy &entry : m_copies)
        if (!entry.unchanged)
            largest = qMax(largest, entry.size);
    return largest;
}

// Returns "" when everything is staged and synced. Otherwise the staging folder is gone, no file
// of the drive has moved, and the result names the source, the target, or the parent when the
// folder, the sync or a stop was the reason.
QString DriveRestore::stage(const std::function<void()> &between, const std::function<bool()> &stop)
{
    drop();
    QTemporaryDir staging(m_parent + QLatin1Char('/') + StagingPrefix + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        return m_parent;
    // The folder must outlive this local object, whose destructor would otherwise delete it; from
    // here drop() or finish() has that task.
    staging.setAutoRemove(false);
    m_staging = staging.path();
    // Both folders are made now because the renames in commit() need them to exist.
    if (!QDir().mkdir(m_staging + QStringLiteral("/new")) || !QDir().mkdir(m_staging + QStringLiteral("/old"))) {
        drop();
        return m_parent;
    }
    const auto stopHere = [this] {
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "restore stopped before any file moved; the drive is as it was";
        drop();
        return m_parent;
    };
    for (int i = 0; i < m_copies.size(); ++i) {
        const Copy &entry = m_copies.at(i);
        if (entry.unchanged)
            continue;
        // A link, FIFO or folder is no file of a backup: never followed,
        // never waited on.
        if (!DriveFile::isRegularFile(entry.source)) {
            drop();
            return entry.source;
        }
        // Named by position, so two targets with one file name in different folders do not
        // collide, and commit() finds the copy by the same number.
        const QString staged = m_staging + QStringLiteral("/new/") + QString::number(i);
        const FileUtils::FreshCopy copied = FileUtils::copyFresh(entry.source, staged, between, stop);
        if (copied == FileUtils::FreshCopy::Stopped)
            return stopHere();
        // The size is checked for every staged copy, the bytes just where the entry asks for it,
        // since that reads both files again.
        const bool whole = copied == FileUtils::FreshCopy::Whole && QFileInfo(staged).size() == entry.size &&
                           (!entry.compareBytes || FileUtils::sameContents(entry.source, staged));
        if (!whole) {
            drop();
            return copied == FileUtils::FreshCopy::SourceFailed ? entry.source : entry.target;
        }
        if (between)
            between();
        if (stop && stop())
            return stopHere();
    }
    // The contents must be on the drive before commit() renames them into place; otherwise a power
    // cut could leave a restored name with incomplete data.
    if (!FileUtils::syncFileSystem(m_staging)) {
        drop();
        return m_parent;
    }
    return QString();
}

// Returns "" once every move is made and the mark is written. Otherwise it returns the path that
// failed, and `*putBack` tells whether the drive is as before; when false, the staging folder and
// its journal stay for recoverInterrupted().
QString DriveRestore::commit(bool *putBack)
{
    *putBack = true;
    // Nothing moves before the journal is on the drive.
    if (!writeJournal() || !FileUtils::syncFileSystem(m_parent)) {
        drop();
        return m_parent;
    }
    QList<QPair<QString, QString>> moved;
    QString failed;
    bool stopped = false;
    const auto moveAndNote = [this, &moved, &failed, &stopped](const QString &from, const QString &to,
                                                               const QString &named) {
        // The point is the number of renames made so far, 0 before the first.
        if (stopsAt(moved.size())) {
            stopped = true;
            failed = named;
            return false;
        }
        if (!move(from, to)) {
            failed = named;
            return false;
        }
        moved.append({from, to});
        return true;
    };
    for (int i = 0; i < m_copies.size() && failed.isEmpty(); ++i) {
        const Copy &entry = m_copies.at(i);
        if (entry.unchanged)
            continue;
        const QString number = QString::number(i);
        // The old file goes aside before the new one comes in, so a replaced file takes two
        // renames and a new target one. A failure here leaves the loop before the copy is moved.
        if (present(entry.target) &&
            !moveAndNote(entry.target, m_staging + QStringLiteral("/old/c") + number, entry.target))
            break;
        moveAndNote(m_staging + QStringLiteral("/new/") + number, entry.target, entry.target);
    }
    for (int i = 0; i < m_removals.size() && failed.isEmpty(); ++i)
        moveAndNote(m_removals.at(i), m_staging + QStringLiteral("/old/r") + QString::number(i), m_removals.at(i));
    if (failed.isEmpty()) {
        // The moves are synced before the mark is written. A mark that reached the drive ahead of
        // them would make the next start delete replaced files whose successors are not in place.
        FileUtils::syncFileSystem(m_parent);
        if (stopsAt(-2)) {
            *putBack = false;
            return m_parent;
        }
        // From the mark on, the restore counts as done at the next start too.
        DriveSaveFile mark(m_staging + QLatin1Char('/') + CompleteName);
        if (mark.open(QIODevice::WriteOnly) && FileUtils::commitSaveFile(mark) && FileUtils::syncFileSystem(m_parent))
            return QString();
        // A mark left behind would make the next start take the rolled-back restore for a complete
        // one and delete the files in "old".
        QFile::remove(m_staging + QLatin1Char('/') + CompleteName);
        failed = m_parent;
    }
    // A stop through the seam acts like the end of the process: nothing is put back here, and the
    // next start undoes it from the journal.
    if (stopped) {
        *putBack = false;
        return failed;
    }
    // Last first: for a replaced file 0 the new file returns to "new/0", which frees the path, and
    // then "old/c0" returns to it. A failed rename does not keep the others from being tried.
    for (int i = moved.size() - 1; i >= 0; --i) {
        if (!move(moved.at(i).second, moved.at(i).first)) {
            *putBack = false;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "could not put back" << ZORLogger::detail(moved.at(i).first) << "from"
                << ZORLogger::detail(moved.at(i).second);
        }
    }
    // The put-back files must be on the drive before drop() deletes the journal that could restore
    // them.
    FileUtils::syncFileSystem(m_parent);
    // What could not be put back stays in the staging folder for the user,
    // and for the next start to put back.
    if (*putBack)
        drop();
    else
        m_staging.clear();
    return failed;
}

void DriveRestore::finish(const std::function<void(int, int)> &step)
{
    if (m_staging.isEmpty())
        return;
    // Leaves the marked folder as it is, which the next start then clears away.
    if (stopsAt(-1))
        return;
    removeComplete(m_staging, step);
    m_staging.clear();
}

// Must run before the first move, as "replaces" records whether a target exists at that moment and
// undo() relies on it. Unchanged copies are skipped, so numbers can have gaps: with copy 1
// unchanged, 0 and 2 are written.
bool DriveRestore::writeJournal() const
{
    QJsonArray moves;
    // Paths are kept relative to the parent, so the journal still holds when the drive is mounted
    // at another place.
    const auto relative = [this](const QString &path) { return QDir(m_parent).relativeFilePath(path); };
    for (int i = 0; i < m_copies.size(); ++i) {
        const Copy &entry = m_copies.at(i);
        if (entry.unchanged)
            continue;
        moves.append(QJsonObject{{QStringLiteral("copy"), i},
                                 {QStringLiteral("target"), relative(entry.target)},
                                 {QStringLiteral("replaces"), present(entry.target)}});
    }
    for (int i = 0; i < m_removals.size(); ++i)
        moves.append(QJsonObject{{QStringLiteral("removal"), i}, {QStringLiteral("path"), relative(m_removals.at(i))}});
    DriveSaveFile journal(m_staging + QLatin1Char('/') + JournalName);
    if (!journal.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = QJsonDocument(QJsonObject{{QStringLiteral("moves"), moves}}).toJson();
    if (journal.write(text) != text.size()) {
        journal.cancelWriting();
        return false;
    }
    return FileUtils::commitSaveFile(journal);
}

// The seam answers true to go on and false to stop. Points from 0 up count renames, -2 lies
// between the last move and the mark, and -1 before the clearing in finish().
bool DriveRestore::stopsAt(int point)
{
    if (!stopSeam() || stopSeam()(point))
        return false;
    // Forgetting the folder keeps drop() and the destructor from deleting it, as if the process
    // had ended here.
    m_staging.clear();
    return true;
}

void DriveRestore::setStopSeam(std::function<bool(int)> seam)
{
    stopSeam() = std::move(seam);
}

void DriveRestore::drop()
{
    if (!m_staging.isEmpty())
        FileUtils::removeDir(m_staging);
    m_staging.clear();
}

// Meant for the start, before a new restore: it takes every staging folder it finds for an
// abandoned one, and would undo or delete one still in use.
void DriveRestore::recoverInterrupted(const QString &stagingParent)
{
    if (!present(stagingParent))
        return;
    // The drive's mount point is taken as given; below it nothing is
    // followed: a vault area, staging folder, "old", "new", mark, journal or
    // journal entry that is a link, or that leads off the drive, keeps the
    // staging folder as it is.
    const QString root = QFileInfo(stagingParent).path();
    if (!DriveFile::isRealFolder(root, stagingParent)) {
        warnKept(stagingParent + QStringLiteral(" is no real folder of the drive"));
        return;
    }
    // Hidden is needed because the prefix begins with a dot, and CaseSensitive because name
    // filters otherwise ignore case.
    const QStringList names = QDir(stagingParent)
                                  .entryList({StagingPrefix + QLatin1Char('*')},
                                             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                                                 QDir::CaseSensitive);
    for (const QString &name : names) {
        const QString staging = stagingParent + QLatin1Char('/') + name;
        // The folder itself is checked before anything in it is read or deleted; the paths of the
        // journal follow in a second check once it has been read.
        const QString unsafe = unsafeStaging(root, stagingParent, staging, {});
        if (!unsafe.isEmpty()) {
            warnKept(unsafe);
            continue;
        }
        // Asked before the journal, because a completed commit() leaves both, and undoing it would
        // take back a finished restore.
        if (present(staging + QLatin1Char('/') + CompleteName)) {
            removeComplete(staging, {});
            continue;
        }
        if (!present(staging + QLatin1Char('/') + JournalName)) {
            // Copies only, unless an older run moved files in without a journal.
            if (QDir(staging + QStringLiteral("/old"))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty())
                FileUtils::removeDir(staging);
            else
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "restore folder without journal holds replaced files; kept:" << staging;
            continue;
        }
        QList<JournalMove> moves;
        if (!readJournal(staging + QLatin1Char('/') + JournalName, &moves)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "restore journal does not read; kept:" << staging;
            continue;
        }
        const QString unsafeMove = unsafeStaging(root, stagingParent, staging, moves);
        if (!unsafeMove.isEmpty()) {
            warnKept(unsafeMove);
            continue;
        }
        if (undo(stagingParent, staging, moves)) {
            // The files put back must be on the drive before the folder and its journal go.
            FileUtils::syncFileSystem(stagingParent);
            FileUtils::removeDir(staging);
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "interrupted restore undone:" << ZORLogger::detail(staging);
        } else {
            // The journal stays with the folder, so the next start tries again; undo() passes over
            // what is already back in place.
            FileUtils::syncFileSystem(stagingParent);
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "interrupted restore not wholly undone; kept:" << staging;
        }
    }
}
