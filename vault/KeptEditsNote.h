#pragma once

#include <QHash>
#include <QString>

// The note of edits an ending kept in their working copies (a drive that
// refused them, one pulled, an application still saving): by the copy's
// folder name in the private folder, why the edit did not go back. It lives
// in the data folder beside the note of unsaved vaults, so that the next
// login, in whatever run, names each such edit as it puts it into its item.
// It holds no plain item name: the copy's own enciphered note tells that.
// One line per edit: the folder name, a tab, the reason percent-encoded.
class KeptEditsNote
{
public:
    using Edits = QHash<QString, QString>;

    // The note at `path`, read only as a small regular file of this user's,
    // without following a link or waiting on a FIFO; empty when there is
    // none or it is anything else. Damaged lines are left out.
    static Edits read(const QString &path);
    // Replaces the note whole, or removes it when `edits` is empty. False
    // when it could not be written (the note then stays as it was).
    static bool write(const QString &path, const Edits &edits);
    // Adds `edits` to the note (a folder already there takes the new reason).
    static bool add(const QString &path, const Edits &edits);
    // A working copy an ending could only unlink, its content left to a
    // second name the user gave it: a line of its own under a new key, the
    // item's name ("vault/folder/name") enciphered under the archive key,
    // for the next login to name. The lines of `edits` that are such words,
    // by their keys, with their items' names.
    static bool addUnlinkedCopy(const QString &path, const QString &item);
    static Edits unlinkedCopies(const Edits &edits);
    // More than any real note holds: a larger one is not read.
    static constexpr qint64 MaxBytes = 256 * 1024;
};
