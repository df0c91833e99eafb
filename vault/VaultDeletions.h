#pragma once

#include <QString>
#include <QStringList>

// The vaults a deletion takes off a drive's list, noted in "vaults.pending" in
// the drive's "System Files" and brought to disk before the list that no
// longer names them is saved. Each entry holds the vault's index path, what
// identifies the index and its ".bak" as the deletion saw them (size and a
// digest of their bytes), and the names of the payloads its items named. The
// deletion then removes the vault's index, its ".bak" and its payloads, and
// drops the entry. A run killed in between leaves the entry, and the next
// login finishes what it began, for a vault alone in its folder too, which
// no loaded vault's sweep reaches.
//
// Only what the record saw is ever removed: an index or ".bak" only while it
// is still that very file and no listed vault has it (an index written again
// at that path, listed or not, is another vault's), a payload only while no
// index of its folder names it, and nothing while the drive's list was not
// read whole. Entries lie below the drive's mount point (relative to it, so
// that a drive mounted elsewhere finds them); a vault kept on the computer is
// not recorded. An entry of an earlier version holds only a path, which
// proves nothing about the file there now: it is dropped and its files left.
class VaultDeletions
{
public:
    static QString path(const QString &systemFolder);

    // Notes the vault of `index` with what identifies its index and ".bak"
    // now, and its payloads (`payloads`, paths or names), when it lies on the
    // drive whose "System Files" is `systemFolder`. False when it lies there
    // and the record could not be written.
    static bool record(const QString &systemFolder, const QString &index, const QStringList &payloads);
    // Drops `indexes` from the record; the file goes when none is left.
    static void done(const QString &systemFolder, const QStringList &indexes);

    // At a login on the drive of `systemFolder`, once its list is in the tree
    // root: removes what is left of each recorded vault (see above) and drops
    // its entry once its own files are gone, whatever becomes of the other
    // files of its folder. Nothing at all while the root does not hold the
    // drive's list as read whole. The vault folders of the entries looked at,
    // for the load's sweep of what else is left there.
    static QStringList finish(const QString &systemFolder);
};
