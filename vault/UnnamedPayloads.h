#pragma once

#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

// Payload files in a vault folder that nothing names: those of a command whose
// save failed, and those a killed run wrote before its save, whole or half
// written. They hold only ciphertext, but the space on the drive is the user's.
// Only payloads the folder's PayloadRecord lists are ever removed.
class UnnamedPayloads
{
public:
    // The name a file item gives its payload: a braced UUID and ".dat".
    static bool isPayloadName(const QString &fileName);
    // A payload's writers' temporary names: the payload's name and the drive
    // writer's suffix (DriveFile::temporaryName), or the six letters or digits
    // of earlier versions, or the same behind a ".".
    static bool isPartialPayloadName(const QString &fileName);

    // First removes the new files its "System Files" writers left, on a
    // drive and on the computer alike (SystemLeftovers::cleanVaultFolder,
    // cleanComputerVaultFolder). Then removes from `vaultFolder`
    // (not below it) the payloads and partial payloads that its PayloadRecord
    // lists and that no index in its "System Files" names, no item in the tree in memory names and no pending batch
    // sync holds; what a save kept of an index (".bak") keeps only those the
    // record lists by a command's stem, not those it lists by name. Only
    // when the record and every index there were read, every vault listed
    // with this folder has its index there, and no vault's index
    // names a payload the folder lacks: otherwise nothing is removed. With
    // `only`, names the running command made itself, just those are looked
    // at, record or not, and the record stays; without, the record loses what
    // is settled. The number removed, or -1 when the folder was left alone.
    static int sweep(const QString &vaultFolder, const QSet<QString> *only = nullptr);
    // The encrypted copies a move wrote into `vaultFolder` and then gave up,
    // each by its name and what the move wrote (VaultRecordFile::identityOf):
    // each goes while it is still that very file and nothing names it in that
    // folder, neither a vault of the folder in memory nor any index in its
    // "System Files", read as a load reads it (a ".bak" where its index is
    // gone); an index there that does not read keeps them all. What other
    // vaults name, in folders of their own, has no say. The names that may
    // still be the move's own: their folder could not be judged, or their
    // removal failed.
    static QStringList removeCopies(const QString &vaultFolder, const QList<QPair<QString, QByteArray>> &copies);
    // The payload names an index file lists, read as a vault's or else as
    // the cloud vault's (`cloud`, when given, tells which); throws when it
    // reads as neither.
    static QStringList payloadsOfIndexFile(const QString &path, bool *cloud = nullptr);
};
