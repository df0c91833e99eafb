#include "ZORFileWatcher.h"

#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/OpenWriters.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"
#include "vault/CopyCompanions.h"
#include "vault/PayloadOwners.h"
#include "vault/PayloadRecord.h"
#include "vault/WorkingCopyNote.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORItemContainer.h"
#include "vault/ZORVault.h"
#include "views/FormMirror.h"
#include "views/LongWork.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The copy's name still leads to the file that was read.
bool stillAt(const QString &path, int fd)
{
    struct stat named;
    struct stat opened;
    return ::lstat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(fd, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

// What the copy's name holds: a file, nothing, or something no application
// saves (a folder, a link). A name that cannot be looked at counts as a file:
// its write-back says why it fails.
enum class Standing { File, Missing, Other };

Standing standingAt(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Standing::Missing : Standing::File;
    return S_ISREG(st.st_mode) ? Standing::File : Standing::Other;
}

// One look at a copy while an ending waits for it to hold still: its size
// and time, and its digest too where they are those of the last look (a copy
// still growing is not read through at every look). Unknown when it is no
// regular file.
CopyState lookAt(const QString &path, const CopyState &last, const QDeadlineTimer &deadline)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return CopyState();
    CopyState look;
    look.size = qint64(st.st_size);
    look.modifiedNSecs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    if (look.size != last.size || look.modifiedNSecs != last.modifiedNSecs)
        return look;
    const CopyState read = CopyState::of(path, deadline);
    // Not readable, or no time left to read it: its size and time tell.
    return read.known() ? read : look;
}

// Two looks a settle time apart saw the same copy: the same size and time,
// and the same bytes where both were read.
bool sameLook(const CopyState &before, const CopyState &now)
{
    return now.size >= 0 && now.size == before.size && now.modifiedNSecs == before.modifiedNSecs &&
           (before.digest.isEmpty() || now.digest.isEmpty() || before.digest == now.digest);
}

// The copy's name its note gives; empty when the note does not read.
QString copyNameIn(const QString &note)
{
    WorkingCopyNote read;
    return read.read(note) ? read.copyName : QString();
}

// Whether a process writes anything beside the copy, by a look at the paths
// CopyCompanions::lookedAt() gave (the copy first).
bool besideHeld(const QSet<QString> &writing, const QStringList &looked)
{
    return std::any_of(looked.cbegin() + std::min(1, int(looked.size())), looked.cend(),
                       [&writing](const QString &path) { return writing.contains(path); });
}

QString goneText()
{
    return ZORFileWatcher::tr("The edited copy is gone or is no longer a file; the item keeps what it last took.");
}

// Whether the folder of `vault`, which is gone, was renamed or moved away
// rather than its drive pulled: its drive is still there, or it lies on the
// computer.
bool folderMovedAway(const ZORVault *vault)
{
    const ZORStick *drive = ZORStickManager::getInstance()->getStick(vault->GetStickSerialNo());
    const QString mount = drive ? drive->getVolumeName() : QString();
    if (mount.isEmpty())
        return false;
    return !FileUtils::liesUnder(vault->GetFullPhysicalPath(), mount) || QFileInfo(mount).isDir();
}

// Why a write-back failed, in the user's words, and the kind of failure:
// a drive that keeps refusing for one reason is told of once per edit.
struct Refusal {
    QString kind;
    QString reason;
};

// A vault kept on the computer refuses through its folder: it is told as
// that folder, never as the drive.
Refusal refusalOf(int error, const QString &message, bool onComputer)
{
    switch (error) {
    case 0:
        return {QStringLiteral("other"), message};
    case ENOSPC:
    case EDQUOT:
        return {QStringLiteral("full"), onComputer
                                            ? ZORFileWatcher::tr("The disk that holds the vault's folder is full.")
                                            : ZORFileWatcher::tr("The drive is full.")};
    case EROFS:
    case EACCES:
    case EPERM:
        return {QStringLiteral("protected"), onComputer ? ZORFileWatcher::tr("The vault's folder is write-protected.")
                                                        : ZORFileWatcher::tr("The drive is write-protected.")};
    default:
        return {QString::number(error), (onComputer ? ZORFileWatcher::tr("The vault's folder refused the write: %1")
                                                    : ZORFileWatcher::tr("The drive refused the write: %1"))
                                            .arg(qt_error_string(error))};
    }
}
} // namespace

QString ZORFileWatcher::itemLeftText()
{
    return tr("Its item is no longer in its vault.");
}

QString ZORFileWatcher::twoVaultsText(const QStringList &vaults)
{
    return tr("Its item is in more than one open vault (%1), as when a vault's folder was copied; it was written "
              "into none of them.")
        .arg(vaults.join(QStringLiteral(", ")));
}

QString ZORFileWatcher::refusalText(int error, const QString &place)
{
    return refusalOf(error, QString(), onComputer(place)).reason;
}

bool ZORFileWatcher::onComputer(const QString &place)
{
    return !place.isEmpty() && ZORStickManager::getInstance()->mountOf(place).isEmpty();
}

ZORFile *ZORFileWatcher::fileWithPayload(const ZORItemContainer *container, const QString &payload)
{
    return EditHome::fileWithPayload(container, payload);
}

ZORFileWatcher::ZORFileWatcher() : QObject(nullptr), m_watcher(new QFileSystemWatcher)
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ZORFileWatcher::on_fileChanged);
}

ZORFileWatcher::~ZORFileWatcher()
{
    try {
        // An edit that has not reached its item (the window went without
        // closing) stays with its note for the next login.
        removeWatchingFiles(unsavedCopies());
    } catch (...) {
        // Nothing may leave a destructor; what could not be wiped stays.
    }
    delete m_watcher;
}

void ZORFileWatcher::keepWhileWritten(const QString &note)
{
    if (m_keptWhileWritten.contains(note))
        return;
    // The first look now: the next, RetryMs later, tells whether it held still.
    m_keptWhileWritten.insert(note, FolderState::of(WorkingCopyNote::copyFolderOf(note), copyNameIn(note)));
    if (!m_keptTimer) {
        m_keptTimer = new QTimer(this);
        m_keptTimer->setInterval(RetryMs);
        connect(m_keptTimer, &QTimer::timeout, this, &ZORFileWatcher::lookAtKeptEdits);
    }
    if (!m_keptTimer->isActive())
        m_keptTimer->start();
}

void ZORFileWatcher::lookAtKeptEdits()
{
    // The road may show a box, whose loop brings the next tick.
    if (m_lookingAtKept)
        return;
    m_lookingAtKept = true;
    const QPointer<ZORFileWatcher> self(this);
    try {
        const QStringList notes = m_keptWhileWritten.keys();
        // The copy and what lies beside it, an application's companions left
        // out; for a copy watched since the login, its whole folder too: an
        // application that keeps a swap file open still has the document.
        QHash<QString, QStringList> looked;
        QStringList asked;
        for (const QString &note : qAsConst(notes)) {
            const QString folder = WorkingCopyNote::copyFolderOf(note);
            looked.insert(note, CopyCompanions::lookedAt(folder, copyNameIn(note)));
            asked << looked.value(note);
            if (m_adopted.contains(looked.value(note).first()))
                asked << folder;
        }
        const QSet<QString> writing = OpenWriters::current()->heldForWriting(asked);
        for (const QString &note : qAsConst(notes)) {
            const QFileInfo noteInfo(note);
            if (!noteInfo.isFile() || noteInfo.isSymLink()) {
                // Taken meanwhile (a login's pass, an opening of the item).
                m_keptWhileWritten.remove(note);
                m_keptForVault.remove(note);
                continue;
            }
            const QString folder = WorkingCopyNote::copyFolderOf(note);
            const FolderState now = FolderState::of(folder, copyNameIn(note));
            const QStringList paths = looked.value(note);
            const bool still = now.known && now == m_keptWhileWritten.value(note) && !paths.isEmpty() &&
                               !writing.contains(paths.first()) && !besideHeld(writing, paths);
            m_keptWhileWritten.insert(note, now);
            // Watched since the login: its saves go back as they come. Once
            // its edit is in and nothing holds it, it goes; opened again by
            // the user, it is an open document like any other.
            const QString copy = paths.isEmpty() ? QString() : paths.first();
            if (m_files.contains(copy)) {
                if (!m_adopted.contains(copy)) {
                    m_keptWhileWritten.remove(note);
                } else if (still && !writing.contains(folder) && !m_busy.contains(copy) && !m_failures.contains(copy) &&
                           !m_settling.contains(copy) && !m_pending.contains(copy) && !changedSinceWriteBack(copy)) {
                    m_keptWhileWritten.remove(note);
                    m_adopted.remove(copy);
                    discard(copy);
                }
                continue;
            }
            // A command changing vaults now is not cut into.
            if (!still || !m_keptEditRoad || LongWork::running() || !PayloadRecord::commandStem().isEmpty())
                continue;
            const bool again = m_keptEditRoad(note);
            if (!self)
                return;
            if (!again || !QFileInfo(note).isFile()) {
                m_keptWhileWritten.remove(note);
                m_keptForVault.remove(note);
            }
        }
    } catch (...) {
        // Nothing may leave a slot; the next tick looks again.
    }
    m_lookingAtKept = false;
    if (m_keptWhileWritten.isEmpty() && m_keptTimer)
        m_keptTimer->stop();
}

QString ZORFileWatcher::shownItem(const WorkingCopyNote &note)
{
    const ZORVault *vault = note.openVault();
    return (vault ? vault->GetDisplayName() + QLatin1Char('/') : QString()) + note.itemPath.join(QLatin1Char('/'));
}

QString ZORFileWatcher::itemNameOf(const QString &path) const
{
    const QPointer<ZORFile> file = m_files.value(path);
    if (file)
        return file->GetFullDisplayPath();
    WorkingCopyNote note;
    const QString notePath = m_notes.value(path);
    if (!notePath.isEmpty() && note.read(notePath) && !note.itemPath.isEmpty())
        return shownItem(note);
    return QFileInfo(path).fileName();
}

QStringList ZORFileWatcher::keptEdits(const QList<const ZORItem *> &items) const
{
    QStringList names;
    for (auto it = m_keptWhileWritten.constBegin(); it != m_keptWhileWritten.constEnd(); ++it) {
        WorkingCopyNote note;
        if (!QFileInfo(it.key()).isFile() || !note.read(it.key()) || note.itemPath.isEmpty())
            continue;
        const QString shown = shownItem(note);
        if (items.isEmpty()) {
            names << shown;
            continue;
        }
        // The item the note names, then each container up to the root.
        const ZORItem *at = note.openVault();
        for (const QString &name : qAsConst(note.itemPath)) {
            const auto *container = dynamic_cast<const ZORItemContainer *>(at);
            at = container ? container->ZORItemContainer::getItem(name) : nullptr;
        }
        for (const ZORItem *up = at; up; up = up->GetParent()) {
            if (items.contains(up)) {
                names << shown;
                break;
            }
        }
    }
    names.sort();
    return names;
}

void ZORFileWatcher::reserve(const QString &path, const QString &note)
{
    if (m_files.contains(path))
        removeFile(path);
    m_dropped.insert(path);
    if (!note.isEmpty())
        m_notes.insert(path, note);
}

void ZORFileWatcher::addFile(const QString &path, ZORFile *file, const QString &note)
{
    if (m_files.contains(path)) {
        qDebug() << "file already monitored";
        return;
    }
    m_files.insert(path, file);
    tie(path, file);
    // What the item holds: the note read it when the copy was made.
    CopyState made;
    WorkingCopyNote written;
    if (!note.isEmpty() && written.read(note) && written.copyComplete())
        made = written.copyState();
    m_written.insert(path, made.known() ? made : CopyState::of(path));
    if (!note.isEmpty())
        m_notes.insert(path, note);
    m_dropped.remove(path);
    m_watcher->addPath(path);
}

void ZORFileWatcher::adopt(const QString &path, ZORFile *file, const QString &note)
{
    if (m_files.contains(path))
        return;
    addFile(path, file, note);
    m_adopted.insert(path);
    // Its item may not hold what it does yet: looked at once it is quiet.
    settleLater(path);
    keepWhileWritten(note);
}

void ZORFileWatcher::tryAgainNow(const QString &path)
{
    if (!m_files.contains(path) || !m_failures.contains(path) || m_busy.contains(path) || m_pending.contains(path))
        return;
    const QPointer<ZORFile> file = m_files.value(path);
    if (!file || !attachedVault(file) || !changedSinceWriteBack(path))
        return;
    stopChecks(path);
    QString failure;
    if (writeBack(path, &failure) == Outcome::Moved)
        settleLater(path);
}

QStringList ZORFileWatcher::copiesOf(const ZORFile *file) const
{
    QStringList copies;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it)
        if (file && it.value() == file)
            copies << it.key();
    return copies;
}

bool ZORFileWatcher::flush(const QString &path, QString *failure)
{
    if (!m_files.contains(path))
        return true;
    if (m_busy.contains(path)) {
        *failure = m_failures.value(path);
        return false;
    }
    const QPointer<ZORFile> file = m_files.value(path);
    if (!file || !attachedVault(file)) {
        *failure = tr("Its vault is not open.");
        return false;
    }
    // A save beside the copy, renamed over it once done, is waited for too.
    if (!changedSinceWriteBack(path) && !besideCopy(path))
        return true;
    stopChecks(path);
    return writeBackSettled(path, failure) == Outcome::Written;
}

void ZORFileWatcher::discard(const QString &path)
{
    if (!m_files.contains(path) && !m_dropped.contains(path))
        return;
    // Its item left the session: the copy holds the one trace of the edit.
    if (holdsOrphanedEdit(path)) {
        settleLater(path);
        return;
    }
    const QPointer<ZORFile> file = m_files.value(path);
    if (file && attachedVault(file) && !m_busy.contains(path) &&
        (changedSinceWriteBack(path) || m_takenMidSave.contains(path) || besideCopy(path))) {
        stopChecks(path);
        // A failure keeps the copy: it is the one place the edit exists.
        if (writeBackSettled(path, nullptr) != Outcome::Written)
            return;
    }
    // The write-back's box ran an event loop: a lock may have wiped it already.
    if (!m_files.contains(path) && !m_dropped.contains(path))
        return;
    if (m_busy.contains(path))
        return;
    stopChecks(path);
    m_watcher->removePath(path);
    wipe(path);
    m_files.remove(path);
    m_dropped.remove(path);
    m_notes.remove(path);
    m_written.remove(path);
    m_changedWhileBusy.remove(path);
    m_ties.remove(path);
    m_untied.remove(path);
    m_waiting.remove(path);
    m_takenMidSave.remove(path);
    m_told.remove(path);
}

void ZORFileWatcher::removeFile(const QString &path)
{
    if (!m_files.contains(path)) {
        qDebug() << "file not found in watchlist";
        return;
    }
    stopChecks(path);
    m_watcher->removePath(path);
    m_files.remove(path);
    m_adopted.remove(path);
    m_notes.remove(path);
    m_written.remove(path);
    m_ties.remove(path);
    m_untied.remove(path);
    m_waiting.remove(path);
    m_takenMidSave.remove(path);
    m_told.remove(path);
}

bool ZORFileWatcher::isBeingWatched(const QString &path) const
{
    return m_files.contains(path);
}

void ZORFileWatcher::removeWatchingFiles(const QStringList &keep)
{
    // The table, not the file-system watcher's list: that one loses a path
    // whenever an application replaces the file.
    QStringList paths = m_files.keys();
    paths += m_dropped.values();
    // An edit that waits for a running command stays watched, to be written
    // back once the command has saved (or kept, should its vault go first).
    QSet<QString> staying;
    for (const QString &path : qAsConst(paths)) {
        if (m_waiting.contains(path) && m_files.contains(path) && !keep.contains(path)) {
            staying.insert(path);
            continue;
        }
        stopChecks(path);
        if (!keep.contains(path))
            wipe(path);
    }
    QStringList watched = m_watcher->files();
    for (const QString &path : qAsConst(staying))
        watched.removeAll(path);
    if (!watched.isEmpty())
        m_watcher->removePaths(watched);
    const auto keepStaying = [&staying](auto &table) {
        for (auto it = table.begin(); it != table.end();)
            it = staying.contains(it.key()) ? std::next(it) : table.erase(it);
    };
    keepStaying(m_files);
    keepStaying(m_notes);
    keepStaying(m_written);
    keepStaying(m_failures);
    keepStaying(m_told);
    keepStaying(m_ties);
    m_dropped.clear();
    m_changedWhileBusy.intersect(staying);
    m_untied.intersect(staying);
    m_takenMidSave.intersect(staying);
    m_adopted.intersect(staying);
    m_waiting = staying;
}

void ZORFileWatcher::wipe(const QString &path)
{
    const QString note = m_notes.value(path);
    const QString folder = QFileInfo(path).path();
    // A link is removed without wiping what it points to; a folder put in a
    // copy's place is not ours to remove.
    const QFileInfo copy(path);
    // Renamed aside before its first byte is overwritten: a kill inside the
    // wipe leaves nothing a later login takes for an edit. A copy the user
    // gave a second name is only unlinked, and its item named.
    QStringList onlyUnlinked;
    if (copy.isSymLink() || (copy.exists() && !copy.isDir()))
        FileUtils::wipeAway(path, &onlyUnlinked);
    if (!onlyUnlinked.isEmpty() && m_unlinkedRoad)
        m_unlinkedRoad(itemNameOf(path));
    // A copy with its note has the folder to itself: what was being made
    // there, or an application's own files beside it, are plain text too.
    const QFileInfo folderInfo(folder);
    const bool ownFolder = !ownFolderOf(path).isEmpty();
    if (ownFolder && folderInfo.isDir() && !folderInfo.isSymLink() && !QFileInfo(path).isDir()) {
        // What the user saved there (a Save As, in folders made there too)
        // stays with the note: the next login takes it into the vault
        // beside the item.
        // Each file is judged once more as it is wiped: one renamed over a
        // companion's name meanwhile is the user's too.
        const QStringList saved = CopyCompanions::savedBeside(folder, copy.fileName());
        CopyCompanions::removeAllBut(folder, copy.fileName(), saved);
        ::rmdir(QFile::encodeName(folder).constData());
    }
    // The note holds no plain text; it goes once its copy is gone.
    if (!note.isEmpty() && !QFileInfo(path).isFile() && !(ownFolder && QFileInfo::exists(folder)))
        FileUtils::remove(note, false);
}

QString ZORFileWatcher::ownFolderOf(const QString &path) const
{
    const QString note = m_notes.value(path);
    const QString folder = QFileInfo(path).path();
    return !note.isEmpty() && WorkingCopyNote::pathFor(folder) == note &&
                   WorkingCopyNote::isCopyFolderName(QFileInfo(folder).fileName())
               ? folder
               : QString();
}

bool ZORFileWatcher::besideCopy(const QString &path) const
{
    const QString folder = ownFolderOf(path);
    const QString name = QFileInfo(path).fileName();
    return !folder.isEmpty() && FolderState::of(folder, name).holdsBeside(name);
}

bool ZORFileWatcher::changedSinceWriteBack(const QString &path, const QDeadlineTimer &deadline) const
{
    if (!QFileInfo::exists(path))
        return false;
    const CopyState written = m_written.value(path);
    // A size or time of its own tells at once; the same size and time are
    // read through, since an editor may save twice within one clock tick.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        (qint64(st.st_size) != written.size ||
         qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec != written.modifiedNSecs))
        return true;
    const CopyState now = CopyState::of(path, deadline);
    // No time left to read it through: the same size and time to the
    // nanosecond. One that cannot be read now is tried: the write-back says
    // why it fails.
    if (!now.known() && deadline.hasExpired())
        return false;
    return !now.known() || now != written;
}

QStringList ZORFileWatcher::unsavedCopies() const
{
    // A file beside a copy that a process writes is a save in progress,
    // renamed over the copy once done: its folder stays.
    QHash<QString, QStringList> beside;
    QStringList asked;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        if (!besideCopy(it.key()))
            continue;
        const QStringList looked = CopyCompanions::lookedAt(ownFolderOf(it.key()), QFileInfo(it.key()).fileName());
        beside.insert(it.key(), looked);
        asked << looked;
    }
    const QSet<QString> writing = asked.isEmpty() ? QSet<QString>() : OpenWriters::current()->heldForWriting(asked);
    QStringList unsaved;
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        const QString &path = it.key();
        // Nothing at the name, or a folder there, holds no edit to keep.
        if (m_notes.contains(path) && standingAt(path) == Standing::File &&
            (m_busy.contains(path) || m_failures.contains(path) || m_takenMidSave.contains(path) ||
             besideHeld(writing, beside.value(path)) || changedSinceWriteBack(path)))
            unsaved << path;
    }
    for (const QString &path : qAsConst(m_dropped))
        if (holdsOrphanedEdit(path))
            unsaved << path;
    unsaved << keptForVaultCopies();
    return unsaved;
}

void ZORFileWatcher::writeBackChanged(QList<QPair<QString, QString>> *failed, bool vaultsGo)
{
    // The whole wait of an ending, the digests that tell a changed copy included.
    const QDeadlineTimer deadline(EndingWaitMs);
    QStringList changed;
    const QStringList paths = m_files.keys();
    for (const QString &path : paths) {
        // Only the box of a failed write-back lets anything run meanwhile.
        if (m_busy.contains(path)) {
            if (failed)
                failed->append(qMakePair(path, m_failures.value(path)));
            continue;
        }
        if (m_untied.contains(path)) {
            findItemAgain(path);
        } else if (!m_waiting.contains(path) && (!m_files.value(path) || !attachedVault(m_files.value(path)))) {
            // Moved since: the item naming its payload now takes it.
            if (!findItemAgain(path))
                m_untied.remove(path);
        }
        const QPointer<ZORFile> file = m_files.value(path);
        if (!file || !attachedVault(file)) {
            // Freed by an index read again and not found, or its vault gone
            // while the edit waited for a command: the copy may hold the one
            // trace of an edit. One whose item left is kept below where it
            // holds an edit.
            if (!m_untied.contains(path) && !m_waiting.contains(path))
                drop(path);
            else if (failed && changedSinceWriteBack(path))
                failed->append(qMakePair(path, m_untied.contains(path)
                                                   ? tr("Its item could not be found in its vault again.")
                                                   : tr("A task was still changing its vault.")));
            continue;
        }
        // A copy not there is looked for while the others settle: an
        // application that saves by renaming a new file over the copy leaves
        // it missing for a moment.
        // One last taken while an application held it open for writing may
        // have been taken between two pieces of a save: looked at again. So
        // is one with a file beside it: an application may be writing its
        // save there, to rename it over the copy.
        if (standingAt(path) == Standing::File && !m_takenMidSave.contains(path) && !besideCopy(path) &&
            !changedSinceWriteBack(path, deadline))
            continue;
        stopChecks(path);
        if (!vaultsGo && waitedForCommand(path))
            continue;
        changed << path;
    }
    // A copy whose item left the session holds an edit no item has: the
    // ending keeps it and names it, never wipes it.
    if (failed) {
        for (const QString &path : qAsConst(m_dropped))
            if (holdsOrphanedEdit(path))
                failed->append(qMakePair(path, orphanReason(path)));
        // Those kept for their vault are the ending's from now on.
        for (const QString &copy : keptForVaultCopies())
            failed->append(qMakePair(copy, tr("Its vault is not open.")));
        for (const QString &note : qAsConst(m_keptForVault))
            m_keptWhileWritten.remove(note);
        m_keptForVault.clear();
    }
    writeBackStill(changed, failed, deadline);
}

ZORFileWatcher::Outcome ZORFileWatcher::writeBackSettled(const QString &path, QString *failure)
{
    QList<QPair<QString, QString>> failed;
    const QPointer<ZORFileWatcher> self(this);
    const QStringList written = writeBackStill({path}, failure ? &failed : nullptr, QDeadlineTimer(EndingWaitMs));
    if (!self)
        return Outcome::Failed;
    if (failure && !failed.isEmpty())
        *failure = failed.first().second;
    return written.contains(path) ? Outcome::Written : Outcome::Failed;
}

QStringList ZORFileWatcher::writeBackStill(QStringList paths, QList<QPair<QString, QString>> *failed,
                                           const QDeadlineTimer &deadline)
{
    QStringList written;
    if (paths.isEmpty())
        return written;
    const QPointer<ZORFileWatcher> self(this);
    // An application may write its save in pieces with pauses between them,
    // and a read that falls into a pause sees the same bytes before and
    // after: only a copy that held still for a settle time, and that no
    // process holds open for writing any more, is a whole save. No event
    // loop may run here (a lock or the end is under way).
    QHash<QString, CopyState> looked;
    // A copy's own folder, where an application may write its save beside
    // the copy and rename it over the copy: the folder holds still too, and
    // no process holds a file there open for writing.
    QHash<QString, FolderState> folderLooked;
    for (const QString &path : qAsConst(paths)) {
        looked.insert(path, lookAt(path, CopyState(), deadline));
        const QString folder = ownFolderOf(path);
        if (!folder.isEmpty())
            folderLooked.insert(path, FolderState::of(folder, QFileInfo(path).fileName()));
    }
    QElapsedTimer waited;
    waited.start();
    while (!paths.isEmpty()) {
        QThread::msleep(SettleMs);
        ++m_settlePauses;
        QStringList asked = paths;
        QHash<QString, QStringList> besideLooked;
        for (const QString &path : qAsConst(paths)) {
            if (!folderLooked.contains(path))
                continue;
            besideLooked.insert(path, CopyCompanions::lookedAt(ownFolderOf(path), QFileInfo(path).fileName()));
            asked << besideLooked.value(path);
        }
        const QSet<QString> writing = OpenWriters::current()->heldForWriting(asked);
        QStringList changing;
        for (const QString &path : qAsConst(paths)) {
            // Gone meanwhile (the error box of a write-back runs its own
            // event loop), or being written back already.
            if (!m_files.contains(path) || m_busy.contains(path))
                continue;
            const Standing standing = standingAt(path);
            if (standing == Standing::Other ||
                (standing == Standing::Missing && waited.elapsed() >= qint64(ExistenceChecks - 1) * CheckIntervalMs)) {
                if (!notTaken(path, goneText(), failed))
                    return written;
                continue;
            }
            const CopyState now = lookAt(path, looked.value(path), deadline);
            bool still = standing == Standing::File && sameLook(looked.value(path), now);
            looked.insert(path, now);
            if (folderLooked.contains(path)) {
                // A companion the application keeps open beside the
                // document (a swap file) is no save.
                const QString folder = ownFolderOf(path);
                const FolderState folderNow = FolderState::of(folder, QFileInfo(path).fileName());
                const bool besideBusy =
                    folderNow != folderLooked.value(path) || besideHeld(writing, besideLooked.value(path));
                folderLooked.insert(path, folderNow);
                still = still && !besideBusy;
            }
            if (!still || writing.contains(path)) {
                changing << path;
                continue;
            }
            // Its writer has let go of a copy the item holds already.
            if (!changedSinceWriteBack(path, deadline)) {
                m_takenMidSave.remove(path);
                written << path;
                continue;
            }
            QString failure;
            const Outcome outcome = writeBack(path, failed ? &failure : nullptr);
            if (!self)
                return written;
            if (outcome == Outcome::Written) {
                written << path;
            } else if (outcome == Outcome::Moved) {
                // Changed while it was read: one more settle time.
                looked.insert(path, lookAt(path, CopyState(), deadline));
                changing << path;
            } else if (failed) {
                failed->append(qMakePair(path, failure));
            }
        }
        paths = changing;
        if (deadline.remainingTime() < SettleMs)
            break;
    }
    // Still changing, or still held open for writing, after the wait: never
    // taken cut.
    for (const QString &path : qAsConst(paths)) {
        if (!m_files.contains(path))
            continue;
        const QString reason =
            standingAt(path) == Standing::File ? tr("The copy was still being written.") : goneText();
        if (!notTaken(path, reason, failed))
            return written;
    }
    return written;
}

bool ZORFileWatcher::notTaken(const QString &path, const QString &reason, QList<QPair<QString, QString>> *failed)
{
    m_failures.insert(path, reason);
    if (failed) {
        failed->append(qMakePair(path, reason));
    } else {
        const QPointer<ZORFileWatcher> self(this);
        QMessageBox box(QMessageBox::Warning, tr("FileWatcher error"), reason, QMessageBox::Ok);
        box.exec();
        if (!self)
            return false;
    }
    // Where the session goes on, the copy is looked at again once quiet.
    if (m_files.contains(path))
        settleLater(path);
    return true;
}

void ZORFileWatcher::on_fileChanged(const QString &path)
{
    try {
        // A copy whose item left the session: a save into it is looked at
        // once quiet, never taken into an item that is gone.
        if (m_dropped.contains(path) && !m_files.contains(path)) {
            if (m_ties.contains(path))
                settleLater(path);
            return;
        }
        // Already looking for the copy to come back.
        if (!readyToLook(path) || m_pending.contains(path))
            return;
        // An application may still be writing: the copy is read once it has
        // been quiet for a moment.
        settleLater(path);
    } catch (...) {
        // Nothing may leave a slot; the copy stays watched for the next save.
    }
}

bool ZORFileWatcher::readyToLook(const QString &path)
{
    const auto entry = m_files.constFind(path);
    if (entry == m_files.constEnd())
        return false;
    const ZORFile *file = entry.value();
    if (!file || !attachedVault(file)) {
        // Its vault may have been read since the item was lost.
        if (m_untied.contains(path))
            return findItemAgain(path) && readyToLook(path);
        // Moved, or its vault read again: the item naming its payload now.
        if (findItemAgain(path))
            return readyToLook(path);
        m_untied.remove(path);
        // Deleted, or its vault gone: a save since its last write-back is
        // an edit no item holds, looked at once it is quiet.
        drop(path);
        if (holdsOrphanedEdit(path))
            settleLater(path);
        return false;
    }
    // A write-back reads it now: one more look once that has ended.
    if (m_busy.contains(path)) {
        m_changedWhileBusy.insert(path);
        return false;
    }
    return true;
}

void ZORFileWatcher::settleLater(const QString &path, int ms)
{
    QTimer *timer = m_settling.value(path);
    if (!timer) {
        timer = new QTimer(this);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, path] { settled(path); });
        m_settling.insert(path, timer);
    }
    timer->start(ms);
}

void ZORFileWatcher::settled(const QString &path)
{
    try {
        if (QTimer *timer = m_settling.take(path))
            timer->deleteLater();
        if (m_dropped.contains(path) && !m_files.contains(path)) {
            lookAtDropped(path);
            return;
        }
        if (!readyToLook(path) || m_pending.contains(path))
            return;
        if (QFileInfo::exists(path)) {
            // A file replaced by a rename is no longer watched under its name.
            watchAgain(path);
            // An edit kept at an ending goes in whole: not while its
            // application still holds the copy open for writing.
            if (m_adopted.contains(path) && OpenWriters::current()->heldForWriting({path}).contains(path)) {
                settleLater(path, HeldLookMs);
                return;
            }
            if (changedSinceWriteBack(path) && !waitedForCommand(path) && writeBack(path) == Outcome::Moved)
                settleLater(path);
            return;
        }
        // The first look was this one; the timer makes the rest without
        // blocking the window.
        auto *timer = new QTimer(this);
        timer->setInterval(CheckIntervalMs);
        connect(timer, &QTimer::timeout, this, [this, path] { checkAgain(path); });
        m_pending.insert(path, PendingCheck{timer, 1});
        timer->start();
    } catch (...) {
        // Nothing may leave a slot; the copy stays watched for the next save.
    }
}

void ZORFileWatcher::watchAgain(const QString &path)
{
    if (!m_watcher->files().contains(path))
        m_watcher->addPath(path);
}

void ZORFileWatcher::checkAgain(const QString &path)
{
    try {
        const auto pending = m_pending.find(path);
        if (pending == m_pending.end())
            return;
        ++pending->checks;
        if (!QFileInfo::exists(path) && pending->checks < ExistenceChecks)
            return;
        stopChecks(path);
        // Missing after the last look too: the encryption reports it.
        if (!waitedForCommand(path) && writeBack(path) == Outcome::Moved)
            settleLater(path);
    } catch (...) {
    }
}

ZORFileWatcher::Outcome ZORFileWatcher::writeBack(const QString &path, QString *failureOut)
{
    const QPointer<ZORFile> file = m_files.value(path);
    // Looked up again: the item may have gone during the wait.
    ZORVault *vault = file ? attachedVault(file) : nullptr;
    if (!vault) {
        drop(path);
        if (failureOut)
            *failureOut = tr("Its vault is not open.");
        return Outcome::Failed;
    }

    bool failed = true;
    QString failure;
    m_busy.insert(path);
    // Deleted, or a folder in its place: nothing to take, and no name the
    // item refuses.
    const bool present = standingAt(path) == Standing::File;
    if (!present)
        failure = goneText();
    // What is read is known before it is enciphered, from one opened file:
    // a save that lands meanwhile is not taken as written back.
    int fd = -1;
    if (present) {
        do
            fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
    }
    const CopyState read = fd >= 0 ? CopyState::ofDescriptor(fd) : CopyState();
    bool moved = false;
    // What the drive said when it refused a write (full, write-protected):
    // the writers' own texts name only a payload file.
    int refusedWith = 0;
    if (present) {
        // The new content goes under a recorded name of its own: a kill
        // leaves the old payload whole for the index and nothing the next
        // login's sweep does not know.
        const PayloadRecord::Scope command;
        const DriveFile::WriteErrorScope writeErrors;
        QString oldPayload;
        bool renewed = false;
        const auto attempt = [&failure](const std::function<void()> &step) {
            try {
                step();
                return true;
            } catch (const ZORException &e) {
                failure = e.message();
            } catch (const std::exception &e) {
                failure = QString::fromLocal8Bit(e.what());
            } catch (...) {
                failure = tr("Unknown error.");
            }
            return false;
        };
        // The kind of the item's own vault: a payload under any other kind
        // could not be read by that vault.
        renewed = attempt([&] { oldPayload = file->encryptRenewed(path, ZOREncryptionTypes(vault->GetVaultType())); });
        // The same bytes before and after, under the same name: what went into
        // the item is what was read. Otherwise the application was still
        // saving, and the copy is read again once it is quiet; the item keeps
        // what it held.
        if (fd >= 0) {
            const CopyState after = CopyState::ofDescriptor(fd);
            moved = (read.known() || after.known()) && (read != after || !stillAt(path, fd));
            ::close(fd);
        }
        if (renewed && !moved)
            failed = !attempt([&] { saveIndex(file, vault, oldPayload); });
        // The save settled the folder's record for the running command too,
        // whose payloads there may still be on their way.
        if (!failed && command.joined())
            PayloadRecord::recordNames(vault->GetFullPhysicalPath(), {});
        // Not taken, or its index not saved: the item names its old payload
        // again. One read again from the drive is another item, and this one gone.
        if (renewed && failed && file && file->GetPhysicalName() != oldPayload)
            file->undoRenew(oldPayload);
        refusedWith = writeErrors.error();
    }

    const QString note = m_notes.value(path);
    if (!failed && !moved && file)
        tie(path, file);
    // Read while an application held it open for writing: maybe between two
    // pieces of its save, which an ending then waits for.
    if (!failed && !moved) {
        if (OpenWriters::current()->heldForWriting({path}).contains(path))
            m_takenMidSave.insert(path);
        else
            m_takenMidSave.remove(path);
    }
    if (!failed && !moved && file && read.known()) {
        m_written.insert(path, read);
        if (!note.isEmpty()) {
            // The copy and the item as they now are: after a kill, the next
            // login writes back only what came after this, and only over this.
            try {
                WorkingCopyNote::of(file, vault, path, read).write(note);
            } catch (...) {
                // The old note no longer matches the item: the next login keeps a
                // left edit beside it, never over it.
            }
        }
    }

    if (moved) {
        m_busy.remove(path);
        if (m_files.contains(path))
            watchAgain(path);
        return Outcome::Moved;
    }
    m_waiting.remove(path);
    // A drive that keeps refusing writes is told of once per edit kept, not
    // at every save of the application: by the kind of refusal, never by a
    // text that names each try's new payload. Once an edit went in, the
    // next refusal is news again.
    // A drive pulled (or a vault folder gone) under the write is said so,
    // never by the file the writer could no longer reach.
    const bool vaultGone = failed && present && vault && !QFileInfo(vault->GetFullPhysicalPath()).isDir();
    // Renamed or moved in the file manager: it waits for its folder, not the drive.
    const bool movedAway = vaultGone && folderMovedAway(vault);
    // A vault kept on the computer: its folder refused, not a drive.
    const bool inComputerFolder = vault && onComputer(vault->GetFullPhysicalPath());
    const Refusal refusal =
        movedAway   ? Refusal{QStringLiteral("gone"), tr("The vault's folder is no longer where it was: it may have "
                                                           "been renamed or moved.")}
        : vaultGone ? Refusal{QStringLiteral("gone"), tr("The drive or folder of the vault is gone.")}
                    : refusalOf(refusedWith, failure, inComputerFolder);
    const bool toldBefore = failed && m_told.value(path) == refusal.kind;
    if (failed) {
        m_failures.insert(path, refusal.reason);
    } else {
        m_failures.remove(path);
        m_told.remove(path);
    }
    const QPointer<ZORFileWatcher> self(this);
    if (failed && failureOut) {
        *failureOut = refusal.reason;
    } else if (failed && !toldBefore) {
        m_told.insert(path, refusal.kind);
        const QString document = FormMirror::ownOrder(file ? file->GetFullDisplayPath() : QFileInfo(path).fileName());
        QString text = refusal.reason;
        if (movedAway)
            text = tr("Your edit of [%1] could not be written back into its vault.\n%2\nThe edit is kept in its copy. "
                      "It goes back once the vault's folder is back where it was, or once you add the vault in its "
                      "new place with File > Locate Existing Vault(s).")
                       .arg(document, refusal.reason);
        else if (present && refusedWith != 0 && inComputerFolder)
            text = tr("Your edit of [%1] could not be written back into its vault.\n%2\nThe edit is kept in its copy "
                      "and goes back once the vault's folder takes it.")
                       .arg(document, refusal.reason);
        else if (present && refusedWith != 0)
            text = tr("Your edit of [%1] could not be written back into its vault.\n%2\nThe edit is kept in its copy "
                      "and goes back once the drive takes it.")
                       .arg(document, refusal.reason);
        else if (present)
            text = tr("Your edit of [%1] could not be written back into its vault.\n%2\nThe edit is kept in its copy.")
                       .arg(document, refusal.reason);
        QMessageBox box(QMessageBox::Warning, tr("FileWatcher error"), text, QMessageBox::Ok);
        box.exec();
        // The box ran its own event loop: anything may have changed meanwhile.
        if (!self)
            return Outcome::Failed;
    }
    m_busy.remove(path);

    // Watched again: an application that replaced the file made the
    // file-system watcher forget the path.
    if (!m_files.contains(path))
        return failed ? Outcome::Failed : Outcome::Written;
    m_watcher->removePath(path);
    m_watcher->addPath(path);
    if (m_changedWhileBusy.remove(path))
        QTimer::singleShot(0, this, [this, path] { on_fileChanged(path); });
    // The edit stays in its copy: tried again now and then, so that it goes
    // back once the drive takes it, without another save.
    else if (failed && present)
        settleLater(path, RetryMs);
    return failed ? Outcome::Failed : Outcome::Written;
}

void ZORFileWatcher::saveIndex(ZORFile *file, ZORVault *vault, const QString &oldPayload)
{
    const QString folder = vault->GetFullPhysicalPath();
    const QString index = vault->getVaultIdxFileName();
    if (!oldPayload.isEmpty())
        PayloadOwners::afterSave(index, folder + QLatin1Char('/') + oldPayload);
    auto *container = dynamic_cast<ZORItemContainer *>(file->GetParent());
    if (m_saveRoad && container) {
        m_saveRoad(container);
        return;
    }
    PayloadOwners::beforeSave(index);
    vault->save();
    PayloadOwners::indexesSaved({index});
    PayloadRecord::saved(folder);
}

void ZORFileWatcher::drop(const QString &path)
{
    stopChecks(path);
    // Still heard where its note could keep it: a save the user makes
    // after the item went is no less the user's.
    if (!m_ties.contains(path) || !m_notes.contains(path))
        m_watcher->removePath(path);
    m_files.remove(path);
    m_changedWhileBusy.remove(path);
    m_dropped.insert(path);
}

bool ZORFileWatcher::holdsOrphanedEdit(const QString &path) const
{
    // A copy being made (reserved, never watched) holds nothing of the user's.
    return m_dropped.contains(path) && !m_files.contains(path) && m_ties.contains(path) && m_notes.contains(path) &&
           standingAt(path) == Standing::File && (changedSinceWriteBack(path) || besideCopy(path));
}

void ZORFileWatcher::lookAtDropped(const QString &path)
{
    if (!m_orphanRoad || !holdsOrphanedEdit(path))
        return;
    // Taken whole: not while its application still writes it, nor in the
    // middle of a command changing vaults.
    if (OpenWriters::current()->heldForWriting({path}).contains(path)) {
        settleLater(path, HeldLookMs);
        return;
    }
    if (LongWork::running() || !PayloadRecord::commandStem().isEmpty()) {
        settleLater(path, RetryMs);
        return;
    }
    const QString note = m_notes.value(path);
    const QString refused = m_failures.value(path);
    forget(path);
    ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
        << "edit saved into a copy whose item left the session";
    m_orphanRoad(path, note, refused);
}

QString ZORFileWatcher::orphanReason(const QString &path) const
{
    // Its vault still loaded: the item itself went (deleted, or moved away
    // under another payload).
    const Tie tied = m_ties.value(path);
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; !tied.indexFile.isEmpty() && i < root->getItemCount(); ++i) {
        const auto *vault = qobject_cast<const ZORVault *>(root->getItemAt(i));
        if (vault && vault->isLoaded() && vault->getVaultIdxFileName() == tied.indexFile)
            return itemLeftText();
    }
    return tr("Its vault is not open.");
}

QString ZORFileWatcher::failureOf(const QString &path) const
{
    if (m_failures.contains(path))
        return m_failures.value(path);
    if (holdsOrphanedEdit(path))
        return orphanReason(path);
    return keptForVaultCopies().contains(path) ? tr("Its vault is not open.") : QString();
}

void ZORFileWatcher::keepForVault(const QString &note)
{
    m_keptForVault.insert(note);
    keepWhileWritten(note);
}

QStringList ZORFileWatcher::keptForVaultCopies() const
{
    QStringList copies;
    for (const QString &note : m_keptForVault) {
        const QString name = copyNameIn(note);
        if (name.isEmpty())
            continue;
        const QString copy = WorkingCopyNote::copyFolderOf(note) + QLatin1Char('/') + name;
        if (standingAt(copy) == Standing::File)
            copies << copy;
    }
    return copies;
}

void ZORFileWatcher::forget(const QString &path)
{
    stopChecks(path);
    m_watcher->removePath(path);
    m_files.remove(path);
    m_dropped.remove(path);
    m_notes.remove(path);
    m_written.remove(path);
    m_changedWhileBusy.remove(path);
    m_failures.remove(path);
    m_told.remove(path);
    m_ties.remove(path);
    m_untied.remove(path);
    m_waiting.remove(path);
    m_takenMidSave.remove(path);
    m_adopted.remove(path);
}

void ZORFileWatcher::stopChecks(const QString &path)
{
    if (QTimer *settling = m_settling.take(path)) {
        settling->stop();
        settling->deleteLater();
    }
    const auto pending = m_pending.find(path);
    if (pending == m_pending.end())
        return;
    // May run inside the timer's own timeout.
    pending->timer->stop();
    pending->timer->deleteLater();
    m_pending.erase(pending);
}

ZORVault *ZORFileWatcher::attachedVault(const ZORFile *file)
{
    ZORVault *vault = nullptr;
    // The listing links, not the parent links: they are cleared when an item
    // is taken out or its container destroyed.
    for (const ZORItem *item = file; item;) {
        ZORItemContainer *container = item->GetListingContainer();
        if (!container)
            return nullptr;
        if (container == ZORFileSystem::getInstance())
            return vault && vault->isLoaded() ? vault : nullptr;
        if (!vault)
            vault = qobject_cast<ZORVault *>(container);
        item = container;
    }
    return nullptr;
}

void ZORFileWatcher::tie(const QString &path, const ZORFile *file)
{
    Tie tied;
    if (!file) {
        m_ties.insert(path, tied);
        return;
    }
    tied.payload = file->GetPhysicalName();
    if (const ZORVault *vault = attachedVault(file)) {
        tied.indexFile = vault->getVaultIdxFileName();
    }
    m_ties.insert(path, tied);
}

void ZORFileWatcher::findItemsAgain()
{
    const QStringList paths = m_files.keys();
    for (const QString &path : paths) {
        const QPointer<ZORFile> file = m_files.value(path);
        if (!file || !attachedVault(file))
            findItemAgain(path);
    }
}

void ZORFileWatcher::indexRenamed(const QString &oldIndex, const QString &newIndex)
{
    for (auto it = m_ties.begin(); it != m_ties.end(); ++it)
        if (!oldIndex.isEmpty() && it->indexFile == oldIndex)
            it->indexFile = newIndex;
}

void ZORFileWatcher::followMovedItems()
{
    m_movedFrom.clear();
    for (auto it = m_files.constBegin(); it != m_files.constEnd(); ++it) {
        const QPointer<ZORFile> file = it.value();
        const QString note = m_notes.value(it.key());
        const ZORVault *vault = file ? attachedVault(file) : nullptr;
        if (!vault || note.isEmpty() || m_ties.value(it.key()).indexFile == vault->getVaultIdxFileName())
            continue;
        // Not written: the note names where the item was, and the item is
        // found again there by its payload or kept, never lost.
        if (!WorkingCopyNote::followMove(note, file, vault))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "note of a moved item's copy not written";
        m_movedFrom.insert(it.key(), m_ties.value(it.key()));
        tie(it.key(), file);
    }
}

namespace
{
// The loaded drive or computer vault read from this index file, if any.
const ZORVault *loadedVaultOfIndex(const QString &indexFile)
{
    if (indexFile.isEmpty())
        return nullptr;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *loaded = qobject_cast<const ZORVault *>(root->getItemAt(i));
        if (loaded && loaded->GetClassName() == QLatin1String("ZORVault") && loaded->isLoaded() &&
            loaded->getVaultIdxFileName() == indexFile)
            return loaded;
    }
    return nullptr;
}
} // namespace

bool ZORFileWatcher::findItemAgain(const QString &path)
{
    const Tie tied = m_ties.value(path);
    // A payload's name proves its item only inside the copy's own vault: a
    // copy of that vault (a backup located beside it) names its items alike.
    // That vault is the one the copy's note names (by its drive and place,
    // wherever the drive is mounted), or for a copy without a readable note
    // the one of the index file it was tied to; never any other.
    const ZORVault *vault = nullptr;
    WorkingCopyNote note;
    const QString notePath = m_notes.value(path);
    if (!notePath.isEmpty() && note.read(notePath)) {
        // Where the note names no loaded vault (its folder renamed meanwhile),
        // the one of its drive holding the payload as recorded; two are none.
        vault = EditHome::of(note).vault;
    } else {
        vault = loadedVaultOfIndex(tied.indexFile);
    }
    ZORFile *found = vault && !tied.payload.isEmpty() ? fileWithPayload(vault, tied.payload) : nullptr;
    // The command that moved the item into another vault had a save refused,
    // and the vault it left, read again, holds it under its old payload: the
    // move did not happen, and the note names that vault again.
    const Tie from = m_movedFrom.value(path);
    const ZORVault *left = found ? nullptr : loadedVaultOfIndex(from.indexFile);
    if (left && !from.payload.isEmpty()) {
        found = fileWithPayload(left, from.payload);
        if (found && !notePath.isEmpty() && !WorkingCopyNote::followMove(notePath, found, attachedVault(found)))
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "note of a copy whose item stayed in its vault not written";
    }
    if (!found) {
        m_untied.insert(path);
        return false;
    }
    m_files.insert(path, found);
    m_untied.remove(path);
    tie(path, found);
    return true;
}

bool ZORFileWatcher::waitedForCommand(const QString &path)
{
    // Its index saved now would cut into the command's saves (a move's
    // target first, then its source): the edit waits in its copy, looked at
    // again until the command has ended.
    if (PayloadRecord::commandStem().isEmpty())
        return false;
    m_waiting.insert(path);
    settleLater(path);
    return true;
}
