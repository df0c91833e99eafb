#pragma once

#include <QString>
#include <QStringList>

// Vault index files on disk: their names ("<vault>-<drive serial>.idx"), the
// ones a vault folder offers, and the tag at the head of their archive.
class VaultIndexFiles
{
public:
    // The name is the file name (after the last "/") up to its last "-"; without
    // a "-" it is the whole file name.
    static QString vaultName(const QString &indexPath);
    // What follows the file name's last "-" (the whole file name without one),
    // up to its first ".".
    static QString vaultSerial(const QString &indexPath);
    // location + "/VennoxVeltrane Vault/System Files", with one "/" between.
    static QString systemFolder(const QString &location);
    // The index files a system folder holds, as a load finds them: its
    // "*.idx" entries (files and folders), and the index name of each
    // "*.idx.bak" file whose index is missing, which a load reads in its
    // place. Hidden ones left out, in name order ignoring case; empty for a
    // missing folder.
    static QStringList indexNames(const QString &systemFolder);
    // Those of indexNames() whose serial is `serial`, whose vault name is not
    // one of `listedNames` (compared exactly), that are named exactly as a
    // vault of that name and serial writes its index, and that are none of
    // the files `listedIndexes` (the index files of the listed vaults,
    // however reached).
    static QStringList candidates(const QString &systemFolder, const QString &serial, const QStringList &listedNames,
                                  const QStringList &listedIndexes = {});
    // Whether both paths reach one existing file (links and other spellings
    // of the same folder included).
    static bool sameFile(const QString &a, const QString &b);
    // Whether two index paths name one file, present or not: one existing
    // file, or one file name (case ignored, as the tree and a FAT drive
    // compare names) in one folder, the folders compared as spelled and,
    // when both exist, by what they are (links, "..", other spellings).
    static bool sameIndexFile(const QString &a, const QString &b);
    // Whether the folder of `indexPath` holds an entry (of any kind) named as
    // it or its ".bak", letter case ignored as a FAT drive and the tree
    // ignore it, other than the file `ownIndexPath` names and its ".bak":
    // the index of another vault, listed or not.
    static bool nameTaken(const QString &indexPath, const QString &ownIndexPath);
    // Whether an archive holding the vault name `storedName` may be read as
    // the ".bak" of the vault named `ownName`: it holds that name, or one that
    // none of `otherVaultNames` (the other vaults of the list, compared
    // ignoring case as the tree compares them) has: an earlier name of its
    // own, from before a rename. Another listed vault's index copied under
    // the name is not this vault's.
    static bool backupIsOwn(const QString &storedName, const QString &ownName, const QStringList &otherVaultNames);
    // The archive's leading tag, deciphered in memory from the first piece of
    // the file. Throws ZORException "Can not load Vault from file <path> " when
    // the file cannot be read or its head does not decipher into a tag.
    static QString readTag(const QString &indexPath);
    // What a save moves a damaged index aside to: "<index>.unreadable".
    // Earlier versions kept more than one, numbered "<index>.unreadable.<n>".
    static QString movedAsideName(const QString &indexPath);
    // Whether a file name has the form of an index moved aside.
    static bool isMovedAsideName(const QString &fileName);
    // Whether the file reads as an index (a vault's or the cloud vault's).
    static bool readsAsIndex(const QString &path);
    // The copies of `indexPath` moved aside that lie beside it: entries
    // named so that are regular files with one name and do not read as an
    // index. A file there that reads, a link, a folder or a file with a
    // second name is no damaged copy of the program's and is left out.
    static QStringList movedAside(const QString &indexPath);
    // Moves the index aside as movedAsideName(), over the copy moved aside
    // before, so that at most one is kept; the copies of earlier versions
    // go once it is there. Where something else holds the name it keeps it,
    // and the index goes to a free numbered name. The path the index went
    // to; "" when it could not be moved (the index stays).
    static QString moveAside(const QString &indexPath);
    // Removes what movedAside() finds (unlinked, never wiped); false when
    // one of them stays.
    static bool removeMovedAside(const QString &indexPath);
    // The cipher kind a tag names: "V1.0.2" and "*ZOR512" 3, "*AES256" 2,
    // "*AES128" 1, "*NONE" 0; -1 for any other tag.
    static int cipherKindOfTag(const QString &tag);
};
