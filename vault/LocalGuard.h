#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What the commands that rename, move, delete or write over files of the
// computer must leave alone. On every attached drive of the program: its own
// folder ("VennoxVeltrane Vault" with the key, vault list, login records and
// password store in its "System Files") with the program's icon there, and
// every vault of that drive as the drive itself tells (its own list, where
// the vault's index lies where the list places it, or the index files in its
// own folder where its list does not read within the look's bounds); and every
// vault of the session's list, loaded or not. Of a vault: its folder, its
// "System Files" with everything in it (index, ".bak", the program's
// records), the encrypted files its index names and the program's icon in
// its folder.
//
// An entry is judged by what it is, not how it is spelled: its path and its
// folder resolved are walked down the kept places part by part, and a part
// reaches a kept folder by its own name, in another case where the drive's
// file system ignores case (FAT, exFAT and their FUSE drivers, which number
// each spelling apart), or as its short name, found by the identity of the
// kept entry held open meanwhile; through another mount of its disk (a bind
// mount) as the mount the kept places were found under spells it. A place
// another drive's list names that is "/", the home or private folder, a
// drive's root or a folder above one of them keeps only the vault's own
// files, never the whole folder.
//
// The guard takes its look once, when it is made: the drives' lists are read
// and the places resolved; an index is read only when an entry of its vault's
// folder is asked about. Each path is then judged by string and hash lookups
// along its folders, with at most one look at each folder the paths lie in.
// Nothing is held open between questions: one guard may serve a whole
// command, boxes and waits included. Take one per command, drag or clipboard
// change; never keep one across the lock or a change of the attached drives.
// One thread at a time.
class LocalGuard
{
public:
    // How an entry, not followed however it is reached, stands to a drive's
    // own folder: that folder, its "System Files" or a folder above them
    // (Holds), or something in "System Files" or the program's icon in that
    // folder (Within).
    enum class DriveGround { None, Holds, Within };
    struct DriveVerdict {
        DriveGround ground = DriveGround::None;
        // The mount path of the drive whose own folder it is or lies in, and
        // whether that drive is the working drive; empty for a folder above
        // the drives, which may hold several.
        QString drive;
        bool workingDrive = false;
    };
    // How it stands to a kept vault: the vault's folder or one above it
    // (Holds), or its "System Files" or what lies in it, an encrypted file its
    // index names or the program's icon in its folder (Part).
    enum class VaultGround { None, Holds, Part };
    struct VaultVerdict {
        VaultGround ground = VaultGround::None;
        // The vault's name as shown, and whether its items are in memory.
        QString vaultName;
        bool loaded = false;
        // For a vault the session's list does not name: the mount path of
        // the drive that holds it (its list, or its index file), and whether
        // that drive is the working drive. Empty for a vault of the list.
        QString drive;
        bool workingDrive = false;
        // Whether that drive holds the program's key or vault list: a vault
        // there of a drive that does not is added to the list by Locate.
        bool programDrive = true;
    };

    LocalGuard();
    ~LocalGuard();
    LocalGuard(LocalGuard &&other) noexcept;
    LocalGuard &operator=(LocalGuard &&other) noexcept;
    LocalGuard(const LocalGuard &) = delete;
    LocalGuard &operator=(const LocalGuard &) = delete;

    DriveVerdict driveVerdict(const QString &path) const;
    // The first kept vault, the session's list first in its order, then each
    // drive's, that the entry holds or is part of.
    VaultVerdict vaultGround(const QString &path) const;
    // Whether the entry may be encrypted into a vault: neither it nor what it
    // leads to is part of a drive's own folder, and what it leads to neither
    // is, holds nor lies in a drive's own folder or a kept vault's folder
    // (an add reads through a link).
    bool mayEncrypt(const QString &path) const;

    // What a look is taken of, as the program holds it in memory: the
    // registered drives and the listed vaults. A verdict kept while it stays
    // the same stays right, as far as the program's own state goes.
    static QByteArray scene();
    // How many looks were taken since the program started; for tests.
    static int looksTaken();
    // How many lookups the looks made to find the vaults other drives' lists
    // place (each bounded by the depth of the path it looks up); for tests.
    static int placeLookups();

private:
    struct Look;
    std::unique_ptr<Look> m_look;
};
