#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The payloads a command is about to write into a vault folder, noted in a
// file of the folder's "System Files" and brought to disk before the first of
// them. A run killed before its save leaves payloads that no index names;
// only the ones a record lists are ever taken for such leftovers: an index
// that was damaged may read and still miss a payload it should name.
//
// A command does not list each payload it makes: every new payload name of a
// command begins with a stem drawn at random for that command, and the record
// holds the stem, once per folder. Payloads copied under their own names (a
// move into another vault's folder) are listed by name. The record costs one
// synced write per folder a command writes into, however many payloads and
// batches follow; a folder a save has settled is recorded afresh when the same
// command writes into it again.
//
// Payloads a command will remove (a replaced item's old payload, a deleted
// item's, a move's take-out) are listed by name too, before the save that
// stops naming them, and stay listed until they are removed after it: a kill
// in between leaves them to the next load's sweep, which removes a payload
// listed by name once no index names it, whatever a ".bak" still names. A
// full disk, which takes no new record, still takes an empty file: each such
// removal is then noted by an empty marker beside the record
// ("payloads.pending.<stem>.<payload name>"), read as one of its entries
// and removed with it.
class PayloadRecord
{
public:
    // One line: a command's stem and "*" (every payload name beginning with
    // the stem) or one payload name (one it copies in or removes).
    using Entry = QPair<QString, QString>;
    using Entries = QList<Entry>;

    static QString path(const QString &vaultFolder);

    // The outermost command starts and ends: a fresh stem, and no folder
    // recorded yet. The entries on the drive stay until a save or a sweep
    // drops them.
    static void beginCommand();
    static void endCommand();
    // The running command's stem; empty outside a command.
    static QString commandStem();
    // A command for work that may come inside another (a write-back while a
    // command's loop runs): it begins one only when none runs, and ends that.
    class Scope
    {
    public:
        Scope();
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;
        // Inside a command that was running already.
        bool joined() const { return !m_own; }

    private:
        bool m_own = false;
    };

    // A new payload name for a file item in `vaultFolder`. Within a command it
    // carries the command's stem, and the folder's record holds the stem
    // before this returns; when the record cannot be written, or outside a
    // command, a plain random name, which no sweep ever removes.
    static QString newPayloadName(const QString &vaultFolder);
    // Lists `names`, payloads the command is about to copy into `vaultFolder`
    // under their own names. False outside a command or when the record could
    // not be written: the copies are then never removed by a sweep. Names
    // this command recorded there already are not written again.
    static bool recordNames(const QString &vaultFolder, const QStringList &names);
    // Whether the running command made `fileName` (a payload's or a writer's
    // temporary name) in `vaultFolder`: a name of its stem or one it copied.
    static bool isCommandPayload(const QString &vaultFolder, const QString &fileName);
    // Lists `payloadPaths` (a vault folder, "/" and a payload name), which
    // the command removes once the index that stops naming them is saved: one
    // write per folder, before that save. False outside a command or when a
    // record could not be written.
    static bool recordRemovals(const QStringList &payloadPaths);
    // Those of recordRemovals() that neither the record nor a marker could
    // name (a disk with neither room nor a free name), in `vaultFolder`.
    static QStringList unprovenRemovals(const QString &vaultFolder);
    // Removals whose proof of another kind (the record of vault deletions)
    // could not be written, with the drive's error: unproven as above.
    static void unproven(const QStringList &payloadPaths, int error);
    // The guard of every save that stops naming a payload: throws `refusal`
    // (the drive's error given to the caller's DriveFile::WriteErrorScope)
    // while a removal of the running command in `vaultFolder` (in any folder
    // when it is empty) is unproven. Such a save would leave the payload
    // named and recorded nowhere once a kill came before its removal.
    static void requireProof(const QString &vaultFolder, const QString &refusal);
    // Those of recordRemovals() are removed, or named again by an index read
    // after a failed save: their entries go, at the folder's next save when
    // one is due, at once otherwise.
    static void removalsDone(const QStringList &payloadPaths);
    // The command's payloads in `vaultFolder` are named by a saved index: its
    // entries go, but for the removals still to come. Nothing is synced for
    // that: a record that outlives its save lets a sweep remove only what no
    // readable index names.
    static void saved(const QString &vaultFolder);

    enum class State { Missing, Read, Unreadable };
    // Reads the record without following a link; anything but a well-formed
    // record of ours is Unreadable, with the reason in `error`.
    static State read(const QString &vaultFolder, Entries &entries, QString *error = nullptr);
    // Whether `fileName`, a payload name or a writer's temporary name of one,
    // is listed by `entries`.
    static bool lists(const Entries &entries, const QString &fileName);
    // Whether `entries` list the payload of `fileName` by its name (a copy
    // or a removal) rather than by a command's stem.
    static bool listsByName(const Entries &entries, const QString &fileName);
    // The same questions for many names: each answered in constant time.
    class Listing
    {
    public:
        explicit Listing(const Entries &entries);
        bool lists(const QString &fileName) const;
        bool listsByName(const QString &fileName) const;

    private:
        QSet<QString> m_stems;
        QSet<QString> m_names;
    };
    // Drops every entry but the running command's; false when the record
    // could not be rewritten (it then stays as it was).
    static bool dropSettled(const QString &vaultFolder);

    // The window's side of long commands: `pace` lets it answer between
    // parts of a command's bookkeeping, `runner` runs a record's reads and
    // writes on a thread of its own while it answers and gives their result.
    // Both serve the thread that sets them alone.
    using Runner = std::function<bool(const std::function<bool()> &)>;
    static void setPace(std::function<void()> pace, Runner runner);

    // Called once a record's new file is written whole, before it takes the
    // record's name; for tests.
    static void setWriteSeam(std::function<void()> seam);
};
