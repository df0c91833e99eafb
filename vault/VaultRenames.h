#pragma once

#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// A vault's rename moves its index and ".bak" to the new name's files, then
// saves the drive's list naming it so, then the index holding the new name,
// then the notes of its open copies. Before the first of these steps the
// rename is noted in "vaults.renaming" in the drive's "System Files" and
// brought to disk: the index's place (below the drive's mount point; for a
// vault kept on the computer its absolute path, the computer's folders being
// the user's and followed as the user's links lead), the new index file's
// name, the vault's folder as the list names it, and what identifies the
// index and its ".bak" as the rename found them (size and a digest of their
// bytes). The entry is dropped once every step is done.
//
// A run killed in between leaves the entry. The drive's list decides which
// way it goes, as the last step of the rename it saved: where the list still
// names the old name, the files the rename moved go back to the old names;
// where it names the new one, the files not moved yet follow it, and the
// login rewrites the notes of the copies open on the vault. A file moves only
// while it is still the very file the entry saw, and only onto a name that
// is free. Where the list names neither or both (a list replaced since, a
// vault taken off it), nothing is moved; where a file under the other name
// is left that the rename did not move (changed since), it stays. Either
// way the entry stays, and a load of the vault does not read an older
// ".bak" in place of an index the entry names. A vault's folder on the
// computer that is not there (its disk taken away) keeps the entry for the
// start that finds it again.
class VaultRenames
{
public:
    static QString path(const QString &systemFolder);

    // Notes the rename of the vault whose index is `index` (in the folder
    // `listedFolder` as the list names it) to the index file name `newName`
    // on the drive whose "System Files" is `systemFolder`, whether the index
    // lies on that drive or on the computer. False when the entry could not
    // be brought to disk: the rename must not begin.
    static bool record(const QString &systemFolder, const QString &index, const QString &newName,
                       const QString &listedFolder);
    // Drops the entries of `indexes` (the old index paths); the file goes
    // when none is left. False when the record could not be rewritten.
    static bool done(const QString &systemFolder, const QStringList &indexes);

    // Before the list at `systemFolder`/filesys.zor is read, and at each
    // login: finishes or undoes each noted rename as above. An entry undone
    // (the list names the old name) is dropped. Returns the renames the list
    // took, each as (old index path, new index path) at the drive's current
    // mount; their entries stay until done() once the notes follow them.
    // With `towards`, only the entries naming that index as the old or the
    // new one, and only where the list names it: the session's vault is
    // about to be saved there.
    static QList<QPair<QString, QString>> settle(const QString &systemFolder, const QString &towards = QString());
    // Whether an entry that could not be settled names `index` as the
    // vault's old or new index file: which of its files is newer cannot be
    // told.
    static bool cutShort(const QString &index);

    // Test seam: called at each step of a rename, with the step's name:
    // "recorded", "index", "bak", "backup", "notes". An empty function
    // removes the seam.
    static void setStepSeam(std::function<void(const char *step)> seam);
    static void step(const char *name);
};
