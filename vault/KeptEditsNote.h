#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The note of words an ending owes the next login: edits it kept in their
// working copies (a drive that refused them, one pulled, an application
// still saving), by the copy's folder name in the private folder, with why
// the edit did not go back; and working copies it could only unlink. It
// lives in the data folder beside the note of unsaved vaults, so that the
// next login, in whatever run, names each word; a word stays until the box
// that tells it has been answered.
//
// Every line names the drive whose session owed it: only that drive's login
// tells it or removes it, and another drive's login sees none of it. Lines of
// earlier versions name no drive: they are given to the next login that
// reads them.
//
// One line per word: the key (a braced UUID), a tab, the reason
// percent-encoded, a tab, the drive's serial percent-encoded. It holds no
// plain item name: a kept edit's copy has its own enciphered note, and a copy
// only unlinked has its item's name enciphered under a key only its drive's
// login has.
class KeptEditsNote
{
public:
    using Edits = QHash<QString, QString>;

    // The words for the login of drive `serial`: the lines naming it and those
    // naming no drive. The note at `path` is read only as a small regular file
    // of this user's, without following a link or waiting on a FIFO; empty
    // when there is none or it is anything else. Damaged lines are left out.
    static Edits read(const QString &path, const QString &serial);
    // Adds `edits` as words of drive `serial` (a key already there takes the
    // new reason and drive). False when the note could not be written (it
    // then stays as it was) or `serial` is empty.
    static bool add(const QString &path, const QString &serial, const Edits &edits);
    // Removes, of `keys`, the lines that read(path, serial) gives; every other
    // line stays as it was, and a note left with none is removed. True when
    // nothing needed removing too.
    static bool remove(const QString &path, const QString &serial, const QSet<QString> &keys);

    // The key that enciphers the item names of drive `driveKey`'s words: a
    // one-way digest of it, so that a session can name a copy after its
    // drive has gone, and so that nothing of the drive's key is held then.
    static QByteArray wordKey(const char *driveKey);
    // A working copy an ending could only unlink, its content left to a
    // second name the user gave it: a line of its own under a new key, the
    // item's name enciphered under `wordKey`. False without a serial or
    // key, or when the note could not be written.
    static bool addUnlinkedCopy(const QString &path, const QString &serial, const QByteArray &wordKey,
                                const QString &item);
    // The lines of `edits` that are such words, by their keys, with their
    // items' names; empty for a name that does not decipher under `wordKey`
    // (or, in lines of earlier versions, under the archive key).
    static Edits unlinkedCopies(const Edits &edits, const QByteArray &wordKey);
    // After a rename of the item shown as `from` (a vault, folder or file),
    // the words of drive `serial` naming it or an item below it name it
    // `to`. False when the note could not be read or written.
    static bool renameUnlinked(const QString &path, const QString &serial, const QByteArray &wordKey,
                               const QString &from, const QString &to);
    // More than any real note holds: a larger one is not read.
    static constexpr qint64 MaxBytes = 256 * 1024;
};
