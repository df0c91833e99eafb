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

    // Which file goes where, in copy order: key file (when it exists), the
    // system folder's enciphered "*.zor" (the plain settings work copy, lock
    // files and temporaries left out by name), "pwd.dat" (when it exists),
    // the index file of every listed vault (`listedIndexes`, each where its
    // folder is one of `vaultFolders`), then per vault folder its other
    // indexes and its payloads. An index never replaces one already planned
    // (names compared ignoring case, as the drive compares them): a listed
    // vault's own index is never pushed out by one that lies beside another
    // vault; callers refuse two listed indexes of one name beforehand
    // (sharedIndexName). Of two payloads with one name the later folder's
    // stays. Each folder is listed once.
    static QList<Entry> plan(const QString &serial, const QString &keyFile, const QString &systemFolder,
                             const QStringList &vaultFolders, const QStringList &listedIndexes = {});
    // The positions of the first two of `indexFiles` whose file names are
    // the same ignoring case, and so one name in the backup; {-1, -1} when
    // every name is its own.
    static QPair<int, int> sharedIndexName(const QStringList &indexFiles);
    // The first two different index files that the plan would need under one
    // name in the backup's one "System Files" (names compared ignoring case):
    // `listedIndexes` and every "*.idx" of the vault folders, disconnected
    // vaults' and the cloud vault's included. A backup that took one of them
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
