#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class ZORFile;
class ZORVault;

// What a plain working copy belongs to, kept beside its folder in the private
// folder while the copy exists: a run killed before an edit went back leaves
// enough for the next login to put the edit into its item, and no more. It is
// written before the copy's first byte, so a copy folder without a readable
// note, or with a note of a copy not yet complete, holds nothing a later run
// may keep. Enciphered under the archive key, with a digest that tells a
// damaged note from a good one.
//
// It also keeps what the item was when the copy was made (or last written
// back): the payload's size and a SHA-256 of the whole payload. An edit left
// by a killed run goes into the item only while the item is still that; any
// other content of the item (an edit made on another computer) is newer.
struct WorkingCopyNote {
    QString indexFile;    // the vault's index file
    QStringList itemPath; // display names from the vault down to the file
    QString payloadName;  // the file name of the item's payload
    QString copyName;     // the copy's file name in its folder
    qint64 size = -1;     // the copy as it was made; -1 while it is being made
    qint64 modifiedMSecs = 0;
    // The item's payload the copy was taken from; empty in notes of earlier
    // versions, which cannot prove the item unchanged.
    qint64 payloadSize = -1;
    QByteArray payloadDigest;

    // The note of the copies in `copyFolder`: its path with ".note".
    static QString pathFor(const QString &copyFolder);
    static QString copyFolderOf(const QString &notePath);
    static constexpr const char *Suffix = ".note";
    // Copy folders are named like payloads, a braced UUID: nothing else the
    // program keeps in the private folder looks so at start.
    static bool isCopyFolderName(const QString &name);
    // The copy folder's name for a payload: its own name without ".dat" when
    // that is a braced UUID, else a UUID made from the payload's name.
    static QString copyFolderNameFor(const QString &payloadName);

    // The note of a copy of `file`, a file of `vault`, about to be made at
    // `copyPath`: the copy not complete, the item not yet recorded.
    static WorkingCopyNote before(const ZORFile *file, const ZORVault *vault, const QString &copyPath);
    // The note of a complete copy of `file` at `copyPath` whose content the
    // item holds.
    static WorkingCopyNote of(const ZORFile *file, const ZORVault *vault, const QString &copyPath);
    // Records the item's payload as it is now; unknown when it cannot be read.
    void recordItem(const ZORFile *file);
    void forgetItem();
    // Takes the copy as it is on disk now as the complete copy.
    void setCopy(const QString &copyPath);
    bool copyComplete() const { return size >= 0; }

    // Replaces the note at `notePath` whole and syncs it and its folder;
    // throws ZORException when it cannot be written.
    void write(const QString &notePath) const;
    // False for a note that is missing, damaged or not one of these.
    bool read(const QString &notePath);
    // True while the copy has the size and time it had when it was made.
    bool copyUnchanged(const QString &copyPath) const;
    // True only when the note knows the item's payload and the payload is
    // still byte for byte that.
    bool itemUnchanged(const ZORFile *file) const;

    // At start, before any copy of this run: wipes every copy folder in
    // `privateFolder` whose note is missing, unreadable or says the copy was
    // still being made, and removes notes without a folder. Only real folders
    // with a copy folder's name are touched, never through a link. Returns
    // the names of the folders wiped.
    static QStringList removeUnproven(const QString &privateFolder);

    // SHA-256 of a whole file, read in pieces; empty when it cannot be read.
    static QByteArray digestOf(const QString &path);
};
