#pragma once

#include <QString>

// Temporary files a crashed run leaves in a drive's "System Files" folder: the
// new files of the drive writer and of the archive cipher
// ("tarnwellconfig.zor.a1B2c3", "payloads.pending.a1B2c3"), every name with a
// suffix after the plain settings work copy's ("tempconfig.zor.a1B2c3",
// "tempconfig.zor.a1B2c3.d4E5f6", "tempconfig.zor.old") but those kept aside
// for the user and the lock, the copies of the file helpers
// (".stickauth.zor.a1B2c3") and the cloud index's "{uuid}.tmp".
class SystemLeftovers
{
public:
    // True for a file name only the program's own temporary files carry.
    static bool isLeftover(const QString &fileName);
    // Wipes and removes every leftover directly in `folder`, with a Debug line
    // each; links are removed, never followed. A leftover that is another name
    // of a file kept there (the work copy) is removed without wiping. The
    // number removed.
    static int clean(const QString &folder);

    // True for the new file of a writer of what the program keeps in a vault
    // folder's "System Files" anywhere on a drive: a vault's index, its
    // ".bak" and the payload record ("Work-SERIAL.idx.a1B2c3",
    // "payloads.pending.a1B2c3").
    static bool isVaultLeftover(const QString &fileName);
    // Removes those directly in `folder`, the "System Files" of a vault
    // folder on a drive, with a Debug line each, when it is a real folder of
    // the drive below `mount` (nothing is looked at otherwise); links are
    // removed, never followed. None holds plain text. The number removed.
    static int cleanVaultFolder(const QString &mount, const QString &folder);
};
