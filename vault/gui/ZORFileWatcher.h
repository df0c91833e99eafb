#pragma once

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

#include "vault/WorkingCopyNote.h"

class QFileSystemWatcher;
class QTimer;
class ZORFile;
class ZORItem;
class ZORItemContainer;
class ZORVault;

// Watches the plain working copies of vault files opened in other applications
// and encrypts a saved copy back into its item's payload. Every copy is wiped
// when the working drive goes away and when the watcher is destroyed, but for
// one holding an edit its item has not taken: that stays with its note.
//
// The items belong to the vault tree and may be deleted, or their vault
// unloaded, while their copies stay open: a notice acts only on an item that
// still exists and is still listed up to the root in a loaded vault.
class ZORFileWatcher : public QObject
{
    Q_OBJECT

public:
    ZORFileWatcher();
    ~ZORFileWatcher() override;

    // A copy about to be made at `path`: from its first byte it is wiped with
    // the others (a lock while it is made or its application started), though
    // not yet watched. A note in the copy's folder goes with the folder.
    void reserve(const QString &path, const QString &note);
    // A path already watched keeps its first item. `note` names the file
    // that tells a later run what the copy belongs to; it goes with the copy.
    // The copy as it is now is what the item holds.
    void addFile(const QString &path, ZORFile *file, const QString &note = QString());
    // A copy kept at an ending with its note, still there: watched from now
    // on as an open document, so each save goes back as it comes. `note`
    // says what its item last took of it; an edit since goes back once quiet.
    // Until the user opens it again (openedAgain()), it goes by itself once
    // its edit is in and nothing holds it.
    void adopt(const QString &path, ZORFile *file, const QString &note);
    void openedAgain(const QString &path) { m_adopted.remove(path); }
    // An edit of the copy whose write-back failed is tried once more now,
    // without a box and without waiting (the drive may take writes again);
    // one that still fails stays in the copy, tried again later.
    void tryAgainNow(const QString &path);
    // The watched copies of `file`.
    QStringList copiesOf(const ZORFile *file) const;
    // Writes an edit of the copy that has not gone back yet, without a box.
    // True when the item holds what the copy does (written now or before);
    // else `failure` says why.
    bool flush(const QString &path, QString *failure);
    // A copy no application took: an edit goes back first, then the copy is
    // wiped with its note and forgotten. Nothing for a path not known.
    void discard(const QString &path);
    // Stops watching; the copy and its note stay on disk.
    void removeFile(const QString &path);
    bool isBeingWatched(const QString &path) const;
    // Wipes and removes every copy, with its note, and forgets them all;
    // the copies in `keep` are forgotten but stay on disk with their notes.
    void removeWatchingFiles(const QStringList &keep = QStringList());
    // The watched copies with a note that hold an edit their item has not
    // taken (not yet written back, or its write-back failed).
    QStringList unsavedCopies() const;
    // Why the last write-back of the copy failed, in the user's words; empty
    // when none failed.
    QString failureOf(const QString &path) const;
    // Encrypts back every copy saved since its last write-back, whether or
    // not its notice has come yet (before a lock takes the vaults and keys).
    // With `failed`, a failure shows no box: the copy's path and the reason
    // are added there instead. While a command runs, an edit waits for it
    // (see waitsForCommand()) unless `vaultsGo`: the vaults are about to be
    // released, so the command has saved what it will.
    void writeBackChanged(QList<QPair<QString, QString>> *failed = nullptr, bool vaultsGo = false);
    // Some edit waits for the running command to end before it is written
    // back; removeWatchingFiles() leaves such copies watched.
    bool waitsForCommand() const { return !m_waiting.isEmpty(); }
    // How a write-back saves the index of the vault holding the container it
    // changed; throws ZORException when the index was not written. Without
    // one the vault saves itself.
    using SaveRoad = std::function<void(ZORItemContainer *)>;
    void setSaveRoad(SaveRoad road) { m_saveRoad = std::move(road); }
    // After an index was read again (its save failed), which frees every
    // item of its vault: each copy whose item went is tied to the item that
    // now holds its payload. One that finds none is no longer written back;
    // an edit in it is kept with its note at the lock or the end.
    void findItemsAgain();
    // A vault's index file took another name (a rename): copies tied to
    // its items, their items deleted since too, are tied to the new one.
    void indexRenamed(const QString &oldIndex, const QString &newIndex);
    // Before a save: the note of every open copy whose item moved into
    // another vault (a cut and paste, a drop) names that vault and the item's
    // path there, so that a save refused and the vaults read again, a kill or
    // an ending leave the edit on its way to the item where it is now.
    // Where the save is refused and the vault the item left, read again,
    // holds it once more, the next findItemsAgain ties the copy and its note
    // back to it there.
    void followMovedItems();

    // Edits kept in their copies (known by the copy's note) while an
    // application was still writing them: each goes back by itself through
    // the road once no process holds its folder open for writing and the
    // folder has held still between two looks RetryMs apart. The road runs
    // only where no command is under way, and says whether to go on trying.
    using KeptEditRoad = std::function<bool(const QString &note)>;
    void setKeptEditRoad(KeptEditRoad road) { m_keptEditRoad = std::move(road); }
    void keepWhileWritten(const QString &note);
    // Told the item ("vault/folder/name") of each copy a wipe could only
    // unlink: a second name the user gave it still holds its content.
    using UnlinkedRoad = std::function<void(const QString &item)>;
    void setUnlinkedRoad(UnlinkedRoad road) { m_unlinkedRoad = std::move(road); }
    bool keptWhileWritten(const QString &note) const { return m_keptWhileWritten.contains(note); }

    // A copy whose item left the session (deleted, or its vault unloaded or
    // disconnected) after the user saved into it an edit no item holds. The
    // watcher has forgotten the copy by then; it stays on disk with its note
    // (`note`), and the road takes it in or keeps it. `refused`: why its
    // last write-back failed before its item left, in the user's words;
    // empty when none did.
    using OrphanRoad = std::function<void(const QString &copy, const QString &note, const QString &refused)>;
    void setOrphanRoad(OrphanRoad road) { m_orphanRoad = std::move(road); }
    // Keeps the copy of `note`, whose vault is not open, until that vault is
    // loaded again: it goes back then through the kept-edit road. Every
    // ending names it (writeBackChanged(), unsavedCopies()).
    void keepForVault(const QString &note);
    bool keptForVault(const QString &note) const { return m_keptForVault.contains(note); }
    // Why an edit in a copy whose item left the session could not go back.
    static QString itemLeftText();
    // Why an edit is kept whose item more than one open vault holds
    // (`vaults`, by name): written into none of them.
    static QString twoVaultsText(const QStringList &vaults);
    // The items whose latest edit is still in such a copy, as their notes
    // name them ("vault/folder/name"): those that are or lie below one of
    // `items` in a loaded vault; all of them when `items` is empty.
    QStringList keptEdits(const QList<const ZORItem *> &items = {}) const;

    // What the drive said when it refused a write (an errno), in the user's
    // words: full, write-protected, or the system's text. With `place` (the
    // vault's folder that was written) lying on no drive of the program, the
    // words name the vault's folder of the computer, not the drive.
    static QString refusalText(int error, const QString &place = QString());
    // The file item below `container` whose payload is `payload`; null
    // when none is.
    static ZORFile *fileWithPayload(const ZORItemContainer *container, const QString &payload);

    // How many times a vanished copy is looked for, and the pause between looks:
    // an application that saves by writing a new file and renaming it over the
    // copy leaves it missing for a moment.
    static constexpr int ExistenceChecks = 11;
    static constexpr int CheckIntervalMs = 100;
    // How long a copy must stay quiet after a notice before it is read: an
    // application may save in several writes.
    static constexpr int SettleMs = 300;
    // How long a write-back that may not wait for notices (a lock, the end,
    // a reopening) waits at most for copies to hold still over two looks a
    // settle time apart with no process holding them open for writing, the
    // digests of the looks included; one still changing then is not taken.
    static constexpr int EndingWaitMs = 4000;
    // How often an edit whose write-back failed is tried again while its
    // copy stays quiet (a drive full or write-protected for a while).
    static constexpr int RetryMs = 5000;
    // How often a copy kept at an ending, watched since the login, is looked
    // at while its application still holds it open for writing.
    static constexpr int HeldLookMs = 1000;

private slots:
    void on_fileChanged(const QString &path);
    void lookAtKeptEdits();

public:
    // Whether `place` is a folder of the computer: it lies on no drive of
    // the program.
    static bool onComputer(const QString &place);

private:
    // The item a note names, as "vault/folder/name".
    static QString shownItem(const WorkingCopyNote &note);
    // The item of a watched copy, by its file or else its note.
    QString itemNameOf(const QString &path) const;
    friend class ZORFileWatcherTestAccess;

    enum class Outcome { Written, Failed, Moved };

    // The copy has been quiet since the last notice.
    void settled(const QString &path);
    void settleLater(const QString &path, int ms = SettleMs);
    // The copy is still watched, its vault open and no write-back reads it.
    bool readyToLook(const QString &path);
    // The next look for a vanished copy.
    void checkAgain(const QString &path);
    // Encrypts the copy into a new payload of its item and saves the index
    // (the old payload goes then), shows a failure (or hands it to
    // `failure`), and watches the path again. A copy that changed while it
    // was read is neither an error nor written: `Moved`, read again later.
    Outcome writeBack(const QString &path, QString *failure = nullptr);
    // The same where no event loop may run: the copy is read once it has
    // held still, or reported with `failure` (or a box) as still changing.
    Outcome writeBackSettled(const QString &path, QString *failure);
    // Writes back each of `paths` once it has held still (the same size, time
    // and digest over two looks a settle time apart, and no process holding it
    // open for writing), waiting no longer than `deadline` for them all. A
    // copy still changing then, or gone, is not taken: it is added to
    // `failed` with the reason (or shown in a box). Returns the paths written
    // back, and those the item holds already.
    QStringList writeBackStill(QStringList paths, QList<QPair<QString, QString>> *failed,
                               const QDeadlineTimer &deadline);
    // Records why a copy was not taken, and tells it; false when the watcher
    // went while its box was shown.
    bool notTaken(const QString &path, const QString &reason, QList<QPair<QString, QString>> *failed);
    // Whether the copy differs from what the item last took of it: size,
    // time to the nanosecond, or content (while `deadline` leaves time to
    // read it; after that the same size and time count as unchanged).
    bool changedSinceWriteBack(const QString &path,
                               const QDeadlineTimer &deadline = QDeadlineTimer(QDeadlineTimer::Forever)) const;
    // Saves the index naming the file's new payload (`oldPayload` goes once
    // it is saved and no index names it); throws when it was not written.
    void saveIndex(ZORFile *file, ZORVault *vault, const QString &oldPayload);
    void watchAgain(const QString &path);
    // Wipes one copy (and the rest of its folder when it has a note there),
    // then the note once nothing of the copy is left.
    void wipe(const QString &path);
    // The copy's folder when it has the folder to itself (its note beside
    // the folder), else empty.
    QString ownFolderOf(const QString &path) const;
    // Something beside the copy in its own folder: maybe an application's
    // save in progress, to be renamed over the copy.
    bool besideCopy(const QString &path) const;
    // Stops taking a path whose item is gone into it; the copy is still
    // wiped with the rest unless it holds an edit (holdsOrphanedEdit()).
    void drop(const QString &path);
    // A dropped copy that was complete and watched, and that holds what its
    // item never took: a save since its last write-back, or a file beside it.
    bool holdsOrphanedEdit(const QString &path) const;
    // A dropped copy has been quiet since its notice: one holding an edit
    // goes to the orphan road.
    void lookAtDropped(const QString &path);
    // Why the edit of a dropped copy did not go back, in the user's words.
    QString orphanReason(const QString &path) const;
    // The copies of notes kept for their vault that are still there.
    QStringList keptForVaultCopies() const;
    // Forgets a copy without wiping it.
    void forget(const QString &path);
    void stopChecks(const QString &path);
    // The loaded vault holding the file while every container up to the root lists it.
    static ZORVault *attachedVault(const ZORFile *file);
    // Notes where the copy's item is now: its vault and its payload.
    void tie(const QString &path, const ZORFile *file);
    // Ties the copy to the item of its own vault that names its payload;
    // false, and the copy kept untied, when there is none.
    bool findItemAgain(const QString &path);
    // While a command is changing vaults (a move between its two saves) a
    // write-back, which saves an index, waits: true when it does.
    bool waitedForCommand(const QString &path);

    QFileSystemWatcher *m_watcher;
    QHash<QString, QPointer<ZORFile>> m_files;
    // Copies whose item went away: no longer watched, but still plain text to wipe.
    QSet<QString> m_dropped;
    QHash<QString, QString> m_notes;

    struct PendingCheck {
        QTimer *timer;
        int checks;
    };
    QHash<QString, PendingCheck> m_pending;
    QHash<QString, QTimer *> m_settling;
    // What each copy held when its item last took it.
    QHash<QString, CopyState> m_written;
    // Paths being written back (the error box runs its own event loop), and
    // those changed again meanwhile.
    QSet<QString> m_busy;
    QSet<QString> m_changedWhileBusy;
    // Why the last write-back of a path failed, in the user's words.
    QHash<QString, QString> m_failures;
    // The kind of refusal the user was last told of for the edit in a copy.
    QHash<QString, QString> m_told;
    // Where each copy's item was last seen: found again by these once an
    // index read again has freed it.
    struct Tie {
        QString indexFile;
        QString payload;
    };
    QHash<QString, Tie> m_ties;
    // Where the items of the running command's moves were before it, for
    // copies whose item moved into another vault: valid until the next
    // command's saves.
    QHash<QString, Tie> m_movedFrom;
    // Copies whose item was freed and not found again: kept, never dropped.
    QSet<QString> m_untied;
    // Copies whose edit waits for a running command's saves.
    QSet<QString> m_waiting;
    // Copies last written back while a process held them open for writing.
    QSet<QString> m_takenMidSave;
    // Copies kept at an ending and watched since the login, not opened again.
    QSet<QString> m_adopted;
    // The settle times waited for copies to hold still, counted: what an
    // ending waited for is known by them, not by the clock.
    int m_settlePauses = 0;
    SaveRoad m_saveRoad;
    // Notes of copies kept while still being written, with their folder's last look.
    QHash<QString, FolderState> m_keptWhileWritten;
    QTimer *m_keptTimer = nullptr;
    bool m_lookingAtKept = false;
    KeptEditRoad m_keptEditRoad;
    UnlinkedRoad m_unlinkedRoad;
    OrphanRoad m_orphanRoad;
    QSet<QString> m_keptForVault;
};
