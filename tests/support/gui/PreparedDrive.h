#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class SimulatedDrives;

// A simulated drive as a first run leaves it, made with the program's own
// calls: "<serial>.zok" under a password, each vault's index (its cipher kind, with
// empty folders in it), "filesys.zor" listing the vaults, "stickauth.zor"
// with the drive's record and, when asked, the settings file. The tree root,
// the drive registry and the record store are left as they were.
//
//     SimulatedDrives drives;
//     PreparedDrive::Options options;
//     options.timeoutMinutes = 0;
//     QVERIFY(PreparedDrive::prepare(drives, "SERIAL1", options));
class PreparedDrive
{
public:
    struct Vault {
        QString name;
        QStringList folders;
        // The cipher kind (ZOREncryptionTypes); AES-128 by default.
        int kind = 1;
    };
    struct Options {
        QString password = QStringLiteral("Right#Pass1");
        QList<Vault> vaults = {{QStringLiteral("USB Flash Drive"), {QStringLiteral("Documents")}}};
        // By vault name, a folder below the mount point of its own, or an
        // absolute path (a vault kept on the computer); the others lie in
        // "VennoxVeltrane Vault".
        QMap<QString, QString> vaultFolders;
        bool record = true;
        qint32 timeoutMinutes = 5;
        qint32 passwordAgeDays = 0;
        // Yesterday: an age above 0 does not expire at once.
        QDateTime passwordDate = QDateTime::currentDateTime().addDays(-1);
        // Keys of the group "Settings"; none: no settings file.
        QVariantMap settings;
    };

    // "<mount>/VennoxVeltrane Vault/System Files".
    static QString systemFolder(const QString &mountPath);
    // A "stickauth.zor" holding only the drive's own record, padded in the
    // record's serial field until the file is just under its reader's cap.
    static QByteArray paddedRecordFile(const QString &serial);
    // Adds the drive to `drives` and writes its files; false on any failure.
    static bool prepare(SimulatedDrives &drives, const QString &serial, const Options &options);
    static bool prepare(SimulatedDrives &drives, const QString &serial) { return prepare(drives, serial, Options()); }
    // Encrypts `files` (by name, their bytes) as items at the top of the
    // vault `name` in `folder` of the registered drive `serial`, under the
    // drive's key unlocked from its key file with `password` for that time,
    // and writes the vault's index naming them and nothing else. The payload
    // of each file, by its name; none on a failure.
    static QMap<QString, QString> fillVault(const QString &serial, const QString &password, const QString &name,
                                            const QString &folder, int kind, const QMap<QString, QByteArray> &files);
    // What start-up does with the drive's "filesys.zor": its vaults join the
    // tree root, not loaded. Nothing happens when the root holds a vault of
    // that drive already.
    static bool appendVaultList(const QString &mountPath, const QString &serial);
};
