#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

// What the commands that rename, move, delete or write over files of the
// computer must leave alone: the own folder of every attached drive
// ("VennoxVeltrane Vault" with the key, vault list, login records and
// password store in its "System Files") and every listed vault's folder,
// index, ".bak" and encrypted files, loaded or not.
//
// The guard takes its look once, when it is made: the drives' own folders
// and their "System Files" are opened and held while it lives (FAT and exFAT
// make a folder's number up when they read it into memory; an open folder
// keeps its number), and the listed vaults' places are resolved. Each path
// is then judged by string and hash lookups along its folders, with at most
// one look at the entry and one at each folder the paths lie in. Take one
// per command, drag or clipboard change; never keep one across the lock or a
// change of the attached drives. One thread at a time.
class LocalGuard
{
public:
    // How an entry, not followed however it is reached (through a link above
    // it, or in another case where the drive's file system ignores case),
    // stands to a drive's own folder: that folder, its "System Files" or a
    // folder above them (Holds), or something in "System Files" (Within).
    enum class DriveGround { None, Holds, Within };
    // How it stands to a listed vault: the vault's folder or one above it
    // (Holds), or its "System Files", index, ".bak" or an encrypted file of
    // its folder (Part).
    enum class VaultGround { None, Holds, Part };
    struct VaultVerdict {
        VaultGround ground = VaultGround::None;
        // The vault's name as shown, and whether its items are in memory.
        QString vaultName;
        bool loaded = false;
    };

    LocalGuard();
    ~LocalGuard();
    LocalGuard(LocalGuard &&other) noexcept;
    LocalGuard &operator=(LocalGuard &&other) noexcept;
    LocalGuard(const LocalGuard &) = delete;
    LocalGuard &operator=(const LocalGuard &) = delete;

    DriveGround driveGround(const QString &path) const;
    // The first listed vault, in the list's order, the entry holds or is part of.
    VaultVerdict vaultGround(const QString &path) const;
    // Whether the entry may be encrypted into a vault: neither it nor what it
    // leads to is part of a drive's own folder, and what it leads to neither
    // is, holds nor lies in a drive's own folder or a listed vault's folder
    // (an add reads through a link).
    bool mayEncrypt(const QString &path) const;

    // What a look is taken of, as the program holds it in memory: the
    // registered drives and the listed vaults. A verdict kept while it stays
    // the same stays right, as far as the program's own state goes.
    static QByteArray scene();

private:
    struct Look;
    std::unique_ptr<Look> m_look;
};
