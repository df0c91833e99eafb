#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// A backup of the working drive in a folder B on the computer: "backup.zor"
// (INI, [Backup] BackupDate), the vaults' payloads "*.dat" flat in B, and in
// B/"System Files" the key file, the drive's "*.zor", "pwd.dat" and the
// vaults' "*.idx". The restore reads this layout.
class DriveBackup
{
public:
    struct Entry {
        QString source;
        // Relative to B.
        QString target;
        // Small files that must match byte for byte; payloads are checked by size.
        bool compareBytes = false;
    };

    // What an index file holds for a backup and a restore.
    struct IndexContent {
        // The cloud vault's index: its stored name and the reserved and
        // service texts its plug-in keeps.
        bool cloud = false;
        QString cloudName;
        QStringList texts;
        // The physical names of the payloads it names, as stored, and (a
        // vault's index) each one's item: its path inside the vault.
        QStringList payloads;
        QStringList items;
        // The vault name the archive holds (the cloud vault's: cloudName).
        QString storedName;
    };
    // Reads an index file whole, as a vault's or else as the cloud vault's,
    // as a load would; nothing is written. Throws the vault's ZORException
    // when it reads as neither. The one check a backup and a restore share:
    // a backup copies no index the restore would refuse.
    static IndexContent readIndex(const QString &path);

    // Why a plan could not be made; the plan is then empty and nothing
    // should be written.
    struct Refusal {
        enum Kind {
            None,
            // A folder or file of the drive the backup would read is a link
            // or no real folder of the drive.
            NotOnDrive,
            // A listed vault's index does not read, nor its ".bak" as its own.
            Unreadable
        };
        Kind kind = None;
        // The listed vault's index file (or the drive's system folder).
        QString index;
        // What was refused.
        QString path;
    };

    // What a plan leaves out of the backup without refusing it.
    struct Gaps {
        // The listed vaults whose folder is not here (a disk not attached,
        // a vault kept on another computer): their index files.
        QStringList notHere;
        // An item the backup holds without its content: the index that
        // names it (as listed, or as found), its path inside the vault, and
        // the payload its folder lacks.
        struct Item {
            QString index;
            QString path;
            QString payload;
        };
        QList<Item> withoutContent;
    };
    // Of `content`, read from `index`, the items whose payload is not a file
    // of `folder` (the index's vault folder, or a backup folder): a
    // vault's index only, as the cloud vault's items may lie with its
    // plug-in. `alsoThere` answers for a payload found elsewhere.
    static QList<Gaps::Item> itemsWithoutContent(const QString &index, const IndexContent &content,
                                                 const QString &folder,
                                                 const std::function<bool(const QString &payload)> &alsoThere = {});

    // Which file goes where, in copy order: key file (when it exists), the
    // system folder's enciphered "*.zor" (the plain settings work copy, lock
    // files and temporaries left out by name), "pwd.dat" (when it exists),
    // then for each listed vault (`listedIndexes`, the index files of the
    // working drive's vaults) its index and the payloads that index names,
    // and last, from the "System Files" of each listed vault's folder, every
    // other index that reads (a disconnected vault's, the cloud vault's) with
    // the payloads it names. Nothing else of a folder goes in (a payload no
    // index names). Each index is read first, as the restore reads it
    // (readIndex); a listed one that is missing or does not read goes in as
    // its ".bak" holds it, under the index's name, when that reads as a
    // vault's whose stored name is no other vault's of the plan (compared
    // ignoring case), and is named in `fromBak`; otherwise it refuses the
    // plan (Unreadable). Only a listed vault whose folder is not here at all,
    // or holds no "System Files" (a vault kept on another computer, a disk
    // not attached, its empty mount point), gives nothing,
    // and is named in `gaps`, as is every item of an index the plan takes
    // whose payload its folder lacks. An unlisted index
    // that does not read, or is a link, is left out (logged). Below
    // `driveRoot` (the drive's mount point) nothing is followed: a listed
    // vault's folder, "System Files", index, ".bak" or payload that is a link
    // or lies off the drive refuses the plan (NotOnDrive), an unlisted
    // vault's payload link is left out; a vault
    // kept on the computer is read as the user keeps it. An index never
    // replaces one already planned (names compared ignoring case); callers
    // refuse two indexes of one name beforehand (indexNameClash). Of two
    // listed vaults' payloads with one name the later vault's stays; an
    // unlisted vault's never replaces one planned.
    static QList<Entry> plan(const QString &serial, const QString &keyFile, const QString &systemFolder,
                             const QString &driveRoot, const QStringList &listedIndexes, Refusal *refusal = nullptr,
                             QStringList *fromBak = nullptr, Gaps *gaps = nullptr);
    // The positions of the first two of `indexFiles` whose file names are
    // the same ignoring case, and so one name in the backup; {-1, -1} when
    // every name is its own.
    static QPair<int, int> sharedIndexName(const QStringList &indexFiles);
    // The first two different index files that the plan would need under one
    // name in the backup's one "System Files" (names compared ignoring case):
    // `listedIndexes` (a missing one too, where its "System Files" is there:
    // the backup holds it rewritten or as its ".bak") and every "*.idx" of
    // the vault folders, disconnected vaults' and the cloud vault's
    // included. A backup that took one of them
    // would hold the other vault's payloads without its index; callers
    // refuse it. {"", ""} when every index has a name of its own.
    static QPair<QString, QString> indexNameClash(const QString &systemFolder, const QStringList &vaultFolders,
                                                  const QStringList &listedIndexes = {});

    // The date B's "backup.zor" gives, as written; "" when there is none or
    // the file holds a value of another type than a date (see IniText).
    static QString backupDate(const QString &folder);

    // Whether B holds a backup: "backup.zor" or a key file in its system folder.
    static bool isBackup(const QString &folder);
    // Whether B holds what a backup would replace without being one: a
    // "*.dat" or a dotted entry in its "System Files".
    static bool holdsOtherFiles(const QString &folder);
    // Whether B can take the place of the folder beside it in one step: its
    // parent is a folder on the same file system (a mount point cannot).
    static bool canReplace(const QString &folder);

    // Writes the plan complete into a new hidden folder beside B (".<B's
    // name>.tarnwell-new-XXXXXX"), checks every copy, syncs once, and then
    // that folder takes B's place in one step (an exchange of the two
    // folders; where the file system has none, two renames that the next run
    // finishes). What in the old B is no backup entry (other files, other
    // subfolders, undotted names in its "System Files") moves over into the
    // new one; the rest of the old B goes. `between` runs between pieces of
    // 1 MiB; after it, a `stop` that answers true (the program quits) ends
    // the write there: what it wrote of the new backup goes and B stays as it
    // was. Returns "" when done; otherwise, with B as it was, the drive's
    // file that could not be read, or B when B could not take the backup
    // (read-only, full, no room beside it, stopped).
    static QString write(const QString &folder, const QList<Entry> &plan, const QDate &date,
                         const std::function<void()> &between = {}, const std::function<bool()> &stop = {});

    // Finishes what an interrupted write left beside B: an old B set aside
    // when B is missing is put back; the other entries of a set-aside old B
    // move into B; the rest of every folder an interrupted run left goes.
    static void removeLeftovers(const QString &folder);
    // The part of removeLeftovers() that only renames, for every folder of a
    // backup root: B missing while its old self lies aside comes back.
    static void recoverInterrupted(const QString &root);

    // For tests: runs before each step that changes where the backup lies
    // ("copied", "setAside", "swapped", "carried"); and whether the swap may
    // exchange the folders (false: the two renames of other file systems).
    static void setStepHook(const std::function<void(const char *step)> &hook);
    static void setExchangeAllowed(bool allowed);
};
