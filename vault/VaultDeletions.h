#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The vaults a deletion takes off a drive's list, noted by their index files
// in "vaults.pending" in the drive's "System Files" and brought to disk before
// the list that no longer names them is saved. The deletion then removes each
// vault's index, its ".bak" and its payloads (listed by PayloadRecord in the
// vault folder), and drops the entry. A run killed in between leaves the entry,
// and the next login finishes what it began, for a vault alone in its folder
// too, which no loaded vault's sweep reaches.
//
// Only what the record names is ever removed, and only while the drive's list
// was read whole and no vault of it has that index: a kill before the list's
// save leaves the vault listed and whole. Entries lie below the drive's mount
// point (relative to it, so that a drive mounted elsewhere finds them); a
// vault kept on the computer is not recorded.
class VaultDeletions
{
public:
    static QString path(const QString &systemFolder);

    // Lists those of `indexes` (index files) that lie on the drive whose
    // "System Files" is `systemFolder`. False when one lies there and the
    // record could not be written.
    static bool record(const QString &systemFolder, const QStringList &indexes);
    // Drops `indexes` from the record; the file goes when none is left.
    static void done(const QString &systemFolder, const QStringList &indexes);

    // At a login on the drive of `systemFolder`, once its list is in the tree
    // root: every recorded index that no vault of the root has and whose
    // folder is a real folder of the drive is removed with its ".bak"
    // (unlinked, never followed). Those a vault of the root has are dropped.
    // Nothing at all while the root does not hold the drive's list as read
    // whole. The index files whose vault folder is still to be swept, each
    // with that folder; done() drops them once it is.
    static QList<QPair<QString, QString>> finish(const QString &systemFolder);
};
