#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class ZORFileSystem;
class ZORItem;
class ZORVault;

// A move of items between two vaults saves the vault that gains them, then
// the one they left: a kill between the two saves leaves them in both. Before
// the first save the move is noted in "vaults.moving" in the drive's "System
// Files" and brought to disk, one line per item moved: the two vaults by what
// stays (each index's place below the drive's mount point, or for a vault
// kept on the computer its absolute path), the item's place in each (a keyed
// digest of its path, so that no item's name is readable on the drive), and
// each of its encrypted files by name with its size and digest in the
// gainer's folder as the move made it. The lines go once the vault the items
// left is saved.
//
// A run killed in between leaves them. The next login, once the vaults are
// read, settles each: where the gainer's index, read as it is on the drive,
// holds the item with exactly those files, whole, and the index the item
// left still names it with the same files, the item is taken out of the vault
// it left; nothing else is ever taken out. Where the gainer does not hold
// it, it stayed where it was; where both hold it and that cannot be proven,
// the user is told to keep the copy they want. A record that does not read
// is kept aside under a name of its own and said.
class VaultMoves
{
public:
    static QString path(const QString &systemFolder);
    // The "System Files" of the drive `item`'s vault belongs to; empty for
    // no vault of a drive known now.
    static QString systemFolderOf(const ZORItem *item);

    // Before `item` leaves its vault.
    static void aboutToMove(const ZORItem *item);
    // Notes the items moved since the last call into other vaults of the
    // drive whose "System Files" is `systemFolder`, before the first save;
    // `pathKey` keys the digests of their paths. The note's key, empty when
    // nothing was noted (nothing moved between vaults, or the drive refused
    // the note: the move is then as unguarded as it was before).
    static QString record(const QString &systemFolder, const QByteArray &pathKey);
    // Drops the lines of the note `key`; the file goes when none is left.
    static bool done(const QString &systemFolder, const QString &key);
    // At an orderly ending, once what the session owes is saved or named: the
    // lines of its moves a refused save left are dropped. A kill before
    // leaves them to the next login, which tells where the items are.
    static void sessionEnded();
    // Drops the lines of these notes, once the word that tells them has been read.
    static bool dropLines(const QString &systemFolder, const QStringList &lines);

    enum class Outcome {
        // The gainer holds it whole; a ZORItem to take out of the vault it
        // left where that vault still names it.
        Finished,
        // Only the vault it left holds it.
        Stayed,
        // Both may hold it and it cannot be proven which is whole.
        Unproven,
        // The record could not be read: kept aside.
        Unreadable,
    };
    struct Settled {
        Outcome outcome = Outcome::Unproven;
        QString line;     // the record's line, for dropLines()
        QString itemPath; // as shown, from whichever vault holds it
        QString source;   // the vaults' names as shown
        QString gainer;
        QPointer<ZORItem> takeOut; // Finished and still named where it was
        QPointer<ZORVault> sourceVault;
    };
    // After the login read the vaults of `root`: what each line of the note
    // comes to, as above. Nothing is changed here but a record that does not
    // read, or names items neither of its read vaults holds (written under
    // another key), which is moved aside (Unreadable). A line whose vaults
    // are not both read is named where a read vault holds the item, else it
    // waits for a later login. Lines this run wrote are its own moves, not a
    // killed run's: left alone.
    static QList<Settled> settle(const QString &systemFolder, const QByteArray &pathKey, ZORFileSystem *root);
};
