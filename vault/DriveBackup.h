#pragma once

#include <QDate>
#include <QList>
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
    // system folder's "*.zor", "pwd.dat" (when it exists), then per vault
    // folder its indexes and payloads. Of two files with one target the later
    // folder's stays. Each folder is listed once.
    static QList<Entry> plan(const QString &serial, const QString &keyFile, const QString &systemFolder,
                             const QStringList &vaultFolders);

    // The date B's "backup.zor" gives, as written; "" when there is none or
    // the file holds a value of another type than a date (see IniText).
    static QString backupDate(const QString &folder);

    // Whether B holds a backup: "backup.zor" or a key file in its system folder.
    static bool isBackup(const QString &folder);
    // Whether B holds what a backup would replace without being one: a
    // "*.dat" or a dotted entry in its "System Files".
    static bool holdsOtherFiles(const QString &folder);

    // Copies the plan into a fresh hidden working folder inside B, checks
    // every copy, syncs once, then swaps it in by renames: B's old
    // "backup.zor", "*.dat" and dotted "System Files" entries go aside, the new
    // ones move in, the aside folder goes. Anything else in B stays. `between`
    // runs between pieces of 1 MiB. Returns "" when done; otherwise the file
    // that failed, with B as it was.
    static QString write(const QString &folder, const QList<Entry> &plan, const QDate &date,
                         const std::function<void()> &between = {});

    // Removes working folders an interrupted run left in B.
    static void removeLeftovers(const QString &folder);
};
