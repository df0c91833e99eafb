#pragma once

#include <QString>

// Temporary files a crashed run leaves in a drive's "System Files" folder: the
// new files of the drive writer and of every writer that replaces a file
// through a new one beside it ("tarnwellconfig.zor.tarnwell-tmp-a1B2c3",
// "payloads.pending.tarnwell-tmp-a1B2c3", "Work-SER1.idx.tarnwell-tmp-a1B2c3"),
// every name with a suffix after the plain settings work copy's
// ("tempconfig.zor.tarnwell-tmp-a1B2c3", "tempconfig.zor.old") but those kept
// aside for the user and the lock, and the cloud index's "{uuid}.tmp".
//
// A clean-up removes only those, by their exact form: a user's file of a
// look-alike name ("movie.idx.backup") stays. Earlier versions' new files had
// "." and six letters or digits for a suffix, which a user's name may have as
// well: such names are never removed, but for the plain settings work copy's.
// A leftover is unlinked, never opened, but for the plain settings text, which
// is wiped first when it is a regular file and no other name of a file (link
// count one). Links and other files that are no regular file are unlinked,
// never followed; a folder of such a name is left.
class SystemLeftovers
{
public:
    // True for a file name only the program's own temporary files carry, in
    // the form this version writes or an earlier one wrote: never an index,
    // a backup entry or a file to keep.
    static bool isLeftover(const QString &fileName);
    // True for a leftover a clean-up removes: isLeftover() without the bare
    // six-letter suffix of earlier versions.
    static bool isRemovableLeftover(const QString &fileName);
    // Removes every removable leftover directly in `folder`, with a Debug line
    // each, unless `folder` lies behind a link of a drive. The number removed.
    static int clean(const QString &folder);

    // True for the new file of a writer of what the program keeps in a vault
    // folder's "System Files" anywhere on a drive: a vault's index, its
    // ".bak" and the payload record ("Work-SERIAL.idx.tarnwell-tmp-a1B2c3",
    // "payloads.pending.tarnwell-tmp-a1B2c3").
    static bool isVaultLeftover(const QString &fileName);
    // Removes those directly in `folder`, the "System Files" of a vault
    // folder on a drive, with a Debug line each, when it is a real folder of
    // the drive below `mount` (nothing is looked at otherwise). None holds
    // plain text: each is unlinked. The number removed.
    static int cleanVaultFolder(const QString &mount, const QString &folder);
    // The same in `folder`, the "System Files" of a vault folder of the
    // computer (reached as the user's links lead): nothing when it lies on
    // a drive or in the private folder, or is reached through a drive's link.
    static int cleanComputerVaultFolder(const QString &folder);
};
