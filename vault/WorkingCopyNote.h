#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QMap>
#include <QString>
#include <QStringList>

class QFileInfo;
class ZORFile;
class ZORItemContainer;
class ZORVault;
struct WorkingCopyNote;

// Where an edit held in a working copy belongs among the loaded vaults: the
// vault and the item holding the payload the copy was taken from. Found by
// what a rename or a move does not change: the drive, and the item's
// payload file, proven by the size and digest the note recorded. The vault
// the note names by its place comes first; only where no loaded vault
// stands there are the drive's other loaded vaults asked, so that a vault
// whose folder was renamed (by this program, the desktop's file manager or
// between runs) is found again. Two found (a vault folder copied on the
// drive) is no answer: the edit goes into neither.
struct EditHome {
    ZORVault *vault = nullptr;
    // The item, where its payload is the one the note names.
    ZORFile *file = nullptr;
    // The vaults that hold the item as recorded, where more than one does.
    QStringList twoFound;

    bool found() const { return vault != nullptr; }
    bool ambiguous() const { return !twoFound.isEmpty(); }
    static EditHome of(const WorkingCopyNote &note);
    // The file item below `container`, at any depth, whose payload is `payload`.
    static ZORFile *fileWithPayload(const ZORItemContainer *container, const QString &payload);
};

// What a plain copy holds: its size, its modification time to the nanosecond
// and a SHA-256 of its bytes. Two states are the same copy only when all
// three agree: an editor may save twice within one clock tick, or keep the
// size.
struct CopyState {
    qint64 size = -1;
    qint64 modifiedNSecs = 0;
    QByteArray digest;

    bool known() const { return size >= 0 && digest.size() == 32; }
    bool operator==(const CopyState &other) const
    {
        return size == other.size && modifiedNSecs == other.modifiedNSecs && digest == other.digest;
    }
    bool operator!=(const CopyState &other) const { return !(*this == other); }

    // The file at `path` as it is now; unknown when it cannot be read or is
    // no regular file.
    static CopyState of(const QString &path);
    // The same, unknown when its bytes cannot all be read before `deadline`.
    static CopyState of(const QString &path, const QDeadlineTimer &deadline);
    // The same, read from a descriptor (its position is left where it was).
    static CopyState ofDescriptor(int fd, const QDeadlineTimer &deadline = QDeadlineTimer(QDeadlineTimer::Forever));
};

// What a copy's own folder holds: every name below it with its kind, size and
// time to the nanosecond, looked at without following a link. An application
// may write its save into a new file beside the copy and rename it over the
// copy: a folder that changes between two looks holds a save in progress.
struct FolderState {
    struct Entry {
        qint64 mode = 0;
        qint64 size = 0;
        qint64 modifiedNSecs = 0;
        bool operator==(const Entry &other) const
        {
            return mode == other.mode && size == other.size && modifiedNSecs == other.modifiedNSecs;
        }
    };
    // By the path below the folder.
    QMap<QString, Entry> entries;
    bool known = false;

    bool operator==(const FolderState &other) const { return known == other.known && entries == other.entries; }
    bool operator!=(const FolderState &other) const { return !(*this == other); }
    // Whether it holds anything but the copy named `copyName` and the
    // companions an application keeps beside it (CopyCompanions).
    bool holdsBeside(const QString &copyName) const;

    // The folder as it is now, at any depth; unknown when it is no real
    // folder. With `copyName`, the companions of every document there (the
    // copy too) are left out: an application rewrites its swap file while
    // the document stays as saved.
    static FolderState of(const QString &folder, const QString &copyName = QString());
};

// What a plain working copy belongs to, kept beside its folder in the private
// folder while the copy exists: a run killed before an edit went back leaves
// enough for the next login to put the edit into its item, and no more. It is
// written before the copy's first byte, so a copy folder without a readable
// note, or with a note of a copy not yet complete, holds nothing a later run
// may keep. Enciphered under the archive key, with a digest that tells a
// damaged note from a good one.
//
// It also keeps what the item was when the copy was made (or last written
// back): the payload's size and a SHA-256 of the whole payload. An edit left
// by a killed run goes into the item only while the item is still that; any
// other content of the item (an edit made on another computer) is newer.
struct WorkingCopyNote {
    QString indexFile; // the vault's index file, where it was when written
    // What stays the same on every mount: the drive's serial and the index
    // file's place below the drive's mount point (indexPlace), in any folder
    // of the drive. Empty for a vault kept on the computer. Notes of earlier
    // versions know only the path below the drive's vault area (indexInDrive,
    // for a vault there) or the index file alone.
    QString driveSerial;
    QString indexInDrive;
    QString indexPlace;
    // False in notes written before places were kept, which may name a vault
    // in a folder of its drive by its index's whole path alone. A later note
    // without a drive names a vault kept on the computer, by its index file.
    bool knowsPlaces = true;
    // The drive whose login wrote the note: a vault kept on the computer has
    // no drive of its own, and its copies belong to the session of the drive
    // that opened them. Empty in notes of earlier versions.
    QString sessionSerial;
    QStringList itemPath; // display names from the vault down to the file
    QString payloadName;  // the file name of the item's payload
    QString copyName;     // the copy's file name in its folder
    qint64 size = -1;     // the copy as it was made; -1 while it is being made
    qint64 modifiedMSecs = 0;
    // The copy's time to the nanosecond and its digest, as last written
    // back; unknown (0 and empty) in notes of earlier versions.
    qint64 modifiedNSecs = 0;
    QByteArray copyDigest;
    // The item's payload the copy was taken from; empty in notes of earlier
    // versions, which cannot prove the item unchanged.
    qint64 payloadSize = -1;
    QByteArray payloadDigest;

    // The note of the copies in `copyFolder`: its path with ".note".
    static QString pathFor(const QString &copyFolder);
    static QString copyFolderOf(const QString &notePath);
    static constexpr const char *Suffix = ".note";
    // Copy folders are named like payloads, a braced UUID in lower case as
    // QUuid writes it: nothing else the program keeps in the private folder
    // looks so at start. The private folder may be a folder of the user's:
    // a "{0B6C2F5E-...}" there is the user's.
    static bool isCopyFolderName(const QString &name);
    // A braced UUID with upper-case digits: earlier versions named the copies
    // of payloads named so after them. The program's only where its note
    // reads (isOwnCopyFolder()).
    static bool isEarlierCopyFolderName(const QString &name);
    // Whether the folder at `copyFolder` (it need not exist) is one of the
    // program's copy folders by its name: of isCopyFolderName()'s form, or of
    // an earlier one with a note beside it that reads.
    static bool isOwnCopyFolder(const QString &copyFolder);
    // The copy folder's name for a payload: its own name without ".dat" when
    // that is a braced UUID in lower case, else a UUID made from the
    // payload's name.
    static QString copyFolderNameFor(const QString &payloadName);

    // The note of a copy of `file`, a file of `vault`, about to be made at
    // `copyPath`: the copy not complete, the item not yet recorded.
    static WorkingCopyNote before(const ZORFile *file, const ZORVault *vault, const QString &copyPath);
    // The note of a complete copy of `file` at `copyPath` whose content the
    // item holds.
    static WorkingCopyNote of(const ZORFile *file, const ZORVault *vault, const QString &copyPath);
    // The same, with the copy as a write-back read it.
    static WorkingCopyNote of(const ZORFile *file, const ZORVault *vault, const QString &copyPath,
                              const CopyState &copy);
    // Records the item's payload as it is now; unknown when it cannot be read.
    void recordItem(const ZORFile *file);
    void forgetItem();
    // Takes the copy as it is on disk now as the complete copy.
    void setCopy(const QString &copyPath);
    // Takes `state` as the complete copy (what a write-back read).
    void setCopy(const QString &copyPath, const CopyState &state);
    CopyState copyState() const;
    // Whether the note names `vault`: by the drive and the path below its
    // vault area where the note knows them, wherever the drive is mounted.
    bool names(const ZORVault *vault) const;
    // The loaded vault of the tree this note's edit belongs to (EditHome);
    // null when none is, or when two are.
    ZORVault *openVault() const;
    // The drive whose login may settle this copy: the vault's own drive, or
    // for a vault kept on the computer the drive whose session wrote the
    // note; empty where an earlier note proves neither.
    QString ownerSerial() const { return driveSerial.isEmpty() ? sessionSerial : driveSerial; }
    // Names `vault` from now on, where it lies now (a rename, a move into it).
    void follow(const ZORVault *vault);
    bool copyComplete() const { return size >= 0; }

    // Replaces the note at `notePath` whole and syncs it and its folder;
    // throws ZORException when it cannot be written.
    void write(const QString &notePath) const;
    // False for a note that is missing, damaged or not one of these.
    bool read(const QString &notePath);
    // True while the copy has the size, time and content it had when it was
    // made or last written back (size and time alone in earlier notes).
    bool copyUnchanged(const QString &copyPath) const;
    // True only when the note knows the item's payload and the payload is
    // still byte for byte that.
    bool itemUnchanged(const ZORFile *file) const;

    // The notes in `privateFolder` that name `vault`, read before a rename
    // moves its index file.
    static QStringList namingVault(const QString &privateFolder, const ZORVault *vault);
    // After a rename is saved: each of `notes` names `vault` where its index
    // lies now, and an item path that runs through the renamed item (its
    // display names from the vault down, `renamed`; empty for the vault
    // itself) takes `newName` there. False when a note could not be written.
    static bool followRename(const QStringList &notes, const ZORVault *vault, const QStringList &renamed,
                             const QString &newName);
    // After `file` moved into another vault (a cut and paste, a drop): the
    // note at `notePath` names that vault and the item's path there. False
    // when it could not be written (it then names where the item was).
    static bool followMove(const QString &notePath, const ZORFile *file, const ZORVault *vault);

    // At start, before any copy of this run: wipes every copy folder in
    // `privateFolder` whose note is missing, unreadable or says the copy was
    // still being made, and removes notes without a folder. Only real folders
    // with a copy folder's name are touched, never through a link. Returns
    // the names of the folders wiped.
    static QStringList removeUnproven(const QString &privateFolder);
    // Whether `entry` (in the private folder) is kept by every start: a real
    // copy folder whose note tells a complete copy, or that note.
    static bool keptAtStart(const QFileInfo &entry);

    // SHA-256 of a whole file, read in pieces; empty when it cannot be read.
    static QByteArray digestOf(const QString &path);
    // The vault's drive serial and its index file's place below the drive's
    // mount point, and below the drive's vault area where it lies there; all
    // empty for a vault that is not on an attached drive.
    static void driveIdentity(const ZORVault *vault, QString *serial, QString *indexInDrive,
                              QString *indexPlace = nullptr);
};
