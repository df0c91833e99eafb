#pragma once

#include <QSet>
#include <QString>

// Payload files in a vault folder that nothing names: those of a command whose
// save failed, and those a killed run wrote before its save, whole or half
// written. They hold only ciphertext, but the space on the drive is the user's.
class UnnamedPayloads
{
public:
    // The name a file item gives its payload: a braced UUID and ".dat".
    static bool isPayloadName(const QString &fileName);
    // A payload's writers' temporary names: the payload's name and six
    // letters or digits, as QSaveFile and BatchSaveFile make them, or the
    // same behind a "." as the file copy makes them.
    static bool isPartialPayloadName(const QString &fileName);

    // Removes from `vaultFolder` (not below it) the payloads and partial
    // payloads that no index in its "System Files" names, no item in the tree
    // in memory names and no pending batch sync holds. Only when every index
    // there was read and every vault listed with this folder has its index
    // there: otherwise nothing is removed. With `only`, just the payloads of
    // those names are looked at. The number removed, or -1 when the folder
    // was left alone because an index could not be read.
    static int sweep(const QString &vaultFolder, const QSet<QString> *only = nullptr);
};
