#pragma once

#include <QString>
#include <QStringList>

class ZORFile;
class ZORVault;

// What a plain working copy belongs to, kept beside its folder in the private
// folder while the copy exists: a run killed before an edit went back leaves
// enough for the next login to put the edit into its item. Enciphered under
// the archive key, with a digest that tells a damaged note from a good one.
struct WorkingCopyNote {
    QString indexFile;    // the vault's index file
    QStringList itemPath; // display names from the vault down to the file
    QString payloadName;  // the file name of the item's payload
    QString copyName;     // the copy's file name in its folder
    qint64 size = -1;     // the copy as it was made
    qint64 modifiedMSecs = 0;

    // The note of the copies in `copyFolder`: its path with ".note".
    static QString pathFor(const QString &copyFolder);
    static QString copyFolderOf(const QString &notePath);
    static constexpr const char *Suffix = ".note";

    // The note of a copy just made of `file`, a file of `vault`.
    static WorkingCopyNote of(const ZORFile *file, const ZORVault *vault, const QString &copyPath);
    // Replaces the note at `notePath` whole; throws ZORException when it
    // cannot be written.
    void write(const QString &notePath) const;
    // False for a note that is missing, damaged or not one of these.
    bool read(const QString &notePath);
    // True while the copy has the size and time it had when it was made.
    bool copyUnchanged(const QString &copyPath) const;
};
