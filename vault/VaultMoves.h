#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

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
// gainer's folder as the move made it. A move the drive cannot note is not
// begun. A rename or Locate of either vault rewrites the lines naming it;
// one a kill cut short before that is followed by the item's files.
//
// A line lives exactly as long as its item may be on the disk in both vaults:
// it goes once both saves are taken, or once the move is taken back and the
// copies it wrote into the gainer's folder are gone. Where the save of the
// vault the item left is refused, the line stays until that save is paid,
// by whatever command pays it; an orderly ending that cannot pay it keeps the
// line and names the item, and the next login settles it.
//
// The login, once the vaults are read, settles the lines of each item
// together: an item is taken out of a vault only where another vault's
// index, read as it is on the drive, holds it whole with exactly the files
// the line names, and that copy stays; never the last copy, never one item
// twice. Where that cannot be proven, both copies stay and the user is told.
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
    // `pathKey` keys the digests of their paths. `key` gets the note's key,
    // empty when nothing moved between vaults. False when there was something
    // to note and it is not on the drive (the drive full, write-protected or
    // gone; `error` gets what the drive said, 0 for a drive not there, or
    // TooManyItems; NoKey where the session holds no `pathKey`, a fault of
    // the program's own and not of the drive): the move is then taken back
    // before any save.
    static constexpr int TooManyItems = -1;
    static constexpr int NoKey = -2;
    static bool record(const QString &systemFolder, const QByteArray &pathKey, QString *key, int *error = nullptr);
    // Called between the items of a move of thousands of them while they are
    // noted, so that the window can answer meanwhile.
    static void setPace(std::function<void()> pace);
    // The move of note `key` was taken back in memory, before any index named
    // it: the encrypted copies it wrote into the gainers' folders go where
    // they are still as it wrote them and nothing names them there, then its
    // lines. True when nothing of it is left.
    static bool takenBack(const QString &key);
    // The saves of the move of note `key` are over: the line of an item the
    // vault it left still holds on the disk (its save refused) stays until
    // that save is paid; the others go.
    static void commandEnded(const QString &key);
    // After a save: the lines kept for a refused save go once their item is
    // no longer in both vaults on the disk.
    static void review();

    // An item an orderly ending left in two vaults on the disk.
    struct InBoth {
        QString itemPath; // as shown
        QString source;   // the vaults' names as shown
        QString gainer;
        // The one of them removed from the list meanwhile, if any.
        QString unlisted;
    };
    // At an orderly ending, once what the session owes is saved or named:
    // the lines kept for saves still refused stay on the drive for the next
    // login, which settles them, and their items are given for the ending's
    // word; the others go. A running command's lines stay with it.
    static QList<InBoth> sessionEnded();
    // Drops these lines (by their lineId()), once the word that tells them
    // has been read; a line kept for a refused save stays.
    static bool dropLines(const QString &systemFolder, const QStringList &lines);
    // What tells a line of the record apart, in a tenth of its text: a word
    // about thousands of items holds only these until it is read.
    static QString lineId(const QByteArray &line);

    // A vault's index left `oldIndex` for `newIndex` (a rename of the vault
    // or of a folder holding it, or Locate): the lines naming it, in the
    // record of the drive whose "System Files" is `systemFolder` and in this
    // run, name it there. False when the record could not be rewritten; the
    // caller keeps what makes it ask again (the rename's own note).
    static bool followVault(const QString &systemFolder, const QString &oldIndex, const QString &newIndex);

    enum class Outcome {
        // Now in the vault it went into only.
        Finished,
        // Now in the vault it left only.
        Stayed,
        // In both, and it cannot be proven which copy is whole.
        Unproven,
        // Proven whole in the vault it went into, but the vault it left
        // could not be saved without it: in both on the disk until it can.
        InBoth,
        // The record could not be read: kept aside.
        Unreadable,
        // In one vault of the list; the other vault of its move is no
        // longer listed and may still hold a copy on the disk.
        LeftList,
    };
    struct Settled {
        Outcome outcome = Outcome::Unproven;
        // The record's lines of this item by their lineId(), for
        // dropLines(); those of InBoth stay until the vault it left is saved.
        QStringList lines;
        QString itemPath; // as shown, from whichever vault holds it
        QString source;   // the vaults' names as shown
        QString gainer;
        // LeftList: the vault no longer listed is the one the item left (else
        // the one it went into), named as its index was named.
        bool sourceLeftList = false;
        // Left by an ending of this run (a lock whose save was refused), not
        // by a kill.
        bool afterLock = false;
    };
    // Takes the items out of their vaults and saves those vaults, as a delete
    // does; a vault whose save is refused keeps owing it or is read again.
    using TakeOut = std::function<void(const QList<QPair<ZORVault *, ZORItem *>> &items)>;
    // After the login read the vaults of `root`: settles the lines of the
    // note, each item's together, as above; `takeOut` is called once with
    // every item to take out. A record that does not read, or that holds no
    // line (the program never writes one), is moved aside (Unreadable). A
    // line whose vaults are not both read now waits for a later login.
    // Each item is found in its vault by its path there, or, renamed or
    // moved on within it since, by the encrypted files the line names; a
    // vault no longer at the place the line names (a rename or Locate the
    // line could not follow) is the one listed vault that holds those files,
    // and nothing is taken out of a vault found so. A line one of whose
    // vaults is no longer listed is told (LeftList) where the other holds
    // the item, and goes once its word is read; one naming no listed vault,
    // or an item neither vault holds (deleted or moved on since, or a record
    // of another drive), goes at once. The encrypted copies a move wrote into
    // a folder whose vault does not hold the item go where nothing names
    // them. Lines this run keeps are its own, and left alone.
    static QList<Settled> settle(const QString &systemFolder, const QByteArray &pathKey, ZORFileSystem *root,
                                 const TakeOut &takeOut);
    // How often the last settle() looked up which listed vault a place its
    // record names is.
    static int placeLookups();
    // How often the last settle() walked a vault's items to find them by
    // their paths: once for each vault it reads, and once more for each
    // vault it took items out of.
    static int vaultWalks();
    // Told between the steps of a settle(), so that the window answers and
    // can show how far it is: `done` of `total` steps, where `total` is twice
    // the record's lines (each is read, then judged). Empty: none.
    using Progress = std::function<void(qint64 done, qint64 total)>;
    static void setSettleProgress(Progress progress);
};
