#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Which payloads of a vault folder some index names. All vaults of a drive
// share one folder, and a move between two of them keeps the payload's name:
// a kill or a failed save between the two saves leaves two indexes naming one
// payload. A payload is erased only when no index of its folder names it: the
// vaults in memory whose folder it is, and every index file there that no
// vault in memory stands for (another drive's vaults, vaults not listed),
// read from the drive as a load reads it: its ".bak" when it is missing or
// does not read. An index that neither reads, or a "System Files" that leads
// off the drive, keeps every payload of the folder.
//
// A folder is gathered once, when it is first asked about, and kept for the
// life of the object: open one where a command's erasing starts, after its
// saves and once the items whose payloads go are out of the tree.
class PayloadOwners
{
public:
    PayloadOwners() = default;

    // How many file items name `payloadPath` (a vault folder, "/" and a
    // payload name): in memory and in the index files read.
    int timesNamed(const QString &payloadPath);
    bool isNamed(const QString &payloadPath) { return timesNamed(payloadPath) > 0; }
    // Whether a vault in memory or an index that read names it; isNamed()
    // holds too for any payload of a folder with an index that does not read.
    bool isNamedByWhatRead(const QString &payloadPath);
    // Removes those of `payloadPaths` no index names (unlinked, not wiped);
    // the ones kept are returned.
    QStringList removeUnnamed(const QStringList &payloadPaths);
    // Those of `payloadPaths` that are gone or that an index names: nothing
    // is left of them for a sweep.
    QStringList settled(const QStringList &payloadPaths);

    // A replaced item's old payload: it goes once the index of the vault
    // holding the item (`indexFile`) is saved naming the new one.
    static void afterSave(const QString &indexFile, const QString &payloadPath);
    // Right before `indexFile` is saved: the old payloads waiting for it are
    // listed in the running command's record (PayloadRecord::recordRemovals),
    // so that a kill after the save leaves them to the next load's sweep.
    // They must be: a save that would stop naming a payload no record or
    // marker names is refused (PayloadRecord::requireProof).
    static void beforeSave(const QString &indexFile);
    // The vault of `indexFile` keeps its refused save owed: the removals of
    // its folder that the running command could not record wait for that
    // save, which records them first.
    static void awaitSave(const QString &indexFile);
    // The indexes were written: the old payloads waiting for them go
    // (removeSaved(), one read of each folder for them all).
    static void indexesSaved(const QStringList &indexFiles);
    // Removes those of `payloadPaths`, listed by PayloadRecord::recordRemovals
    // before the save that stopped naming them, that no index names, and lets
    // the record go of all but those that could not be removed.
    static void removeSaved(const QStringList &payloadPaths);
    // Called with the payloads removeSaved() or a deletion's take-out is
    // about to remove, once the index that stopped naming them is saved; for
    // tests.
    static void setRemovalSeam(std::function<void(const QStringList &payloadPaths)> seam);
    // Where the erasing of such payloads starts: runs the seam.
    static void beforeRemoval(const QStringList &payloadPaths);
    // Called between the removals of many payloads (a command that replaced
    // thousands of files) and between the looks of settled(), so that the
    // window can answer meanwhile.
    static void setPace(std::function<void()> pace);

    // The owners of the running erasure, if one is open; ZORFile asks it
    // before it erases a payload. Nested scopes share the outermost one.
    static PayloadOwners *current();
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        PayloadOwners &owners() { return *current(); }

    private:
        PayloadOwners *m_own = nullptr;
    };

private:
    const QHash<QString, int> &folder(const QString &vaultFolder);

    QHash<QString, QHash<QString, int>> m_folders;
    // Folders with an index that does not read: every payload there is kept.
    QSet<QString> m_unsettled;
};
