/*
 * Lays out a drive's files by running the program's own key, vault, record and settings classes on
 * a folder. prepare goes from the key file to the vault indexes, then the list of vaults, then the
 * optional record and settings; fillVault and appendVaultList work on a drive that already has
 * such files. The code borrows process-wide objects (the tree root, the record store, a registered
 * drive), so the order in which they are changed and put back matters. In prepare, fillVault and
 * appendVaultList a ZORException is logged and becomes false or an empty map.
 */
#include "PreparedDrive.h"

#include "ArchiveCipher.h"
#include "CipherKeys.h"
#include "DriveSettings.h"
#include "KeyFactory.h"
#include "SimulatedDrives.h"
#include "ZORException.h"
#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORFolder.h"
#include "ZORStick.h"
#include "ZORStickAuthManager.h"
#include "ZORStickManager.h"
#include "ZORVault.h"

#include <QDataStream>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <openssl/crypto.h>

#include <cstring>
#include <memory>
#include <optional>

namespace
{
// A failed save is logged and remembered rather than returned at once, so the key is wiped and
// freed on that path too.
bool writeKey(const QString &path, const QString &password)
{
    char *key = KeyFactory::genKey();
    bool ok = true;
    try {
        KeyFactory::saveKey(key, password, path);
    } catch (const ZORException &e) {
        qWarning("PreparedDrive: %s", qPrintable(e.message()));
        ok = false;
    }
    // The length is taken while the key's ending NUL is still there, and the wipe must precede the
    // delete. A plain memset could be optimised away here, as nothing reads the buffer afterwards.
    OPENSSL_cleanse(key, std::strlen(key));
    delete[] key;
    return ok;
}

// The record goes through the store, which is then put back as it was.
void writeRecord(const QString &path, const QString &serial, const PreparedDrive::Options &options)
{
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    std::optional<ZORStickAuth> previous;
    // Keeps a copy, not the pointer: the store's own entry is changed and removed before the old
    // values are put back.
    if (const ZORStickAuth *had = store->getStickAuth(serial))
        previous = *had;
    store->addStickAuth(serial);
    ZORStickAuth *record = store->getStickAuth(serial);
    record->timeoutMinutes = options.timeoutMinutes;
    record->passwordAgeDays = options.passwordAgeDays;
    record->passwordDate = options.passwordDate;
    try {
        store->saveToFile(path, serial);
    } catch (...) {
        store->removeStickAuth(serial);
        throw;
    }
    store->removeStickAuth(serial);
    if (previous) {
        store->addStickAuth(serial);
        *store->getStickAuth(serial) = *previous;
    }
}

void writeSettings(const QString &systemFolder, const QVariantMap &values)
{
    const DriveSettings drive(systemFolder);
    {
        // The inner block ends the use of the settings object, already saved, before encryptBack
        // runs.
        const auto settings = drive.open();
        settings->beginGroup(QStringLiteral("Settings"));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings->setValue(it.key(), it.value());
        settings->endGroup();
        DriveSettings::save(*settings);
    }
    drive.encryptBack();
}
} // namespace

QString PreparedDrive::systemFolder(const QString &mountPath)
{
    return mountPath + QStringLiteral("/VennoxVeltrane Vault/System Files");
}

QByteArray PreparedDrive::paddedRecordFile(const QString &serial)
{
    ZORStickAuth record(serial);
    // Captures by reference, so the first call measures the record with its short serial and the
    // later one writes the padded record.
    const auto plainOf = [&] {
        QByteArray plain;
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_5);
        out << QStringLiteral("V1.0.2") << QHash<QString, ZORStickAuth>{{serial, record}};
        return plain;
    };
    const qint64 room = ArchiveCipher::plainRoom(ZORStickAuthManager::MaxFileSize) - plainOf().size();
    // QDataStream writes a QString as two bytes per character, hence the halving: 1001 spare bytes
    // give 500 letters, and one byte stays free. The hash key keeps the unpadded serial.
    record.serial += QString(int(room / 2), QLatin1Char('p'));
    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("stickauth.zor"));
    ArchiveCipher::writeFile(file, plainOf(), CipherKeys::archiveKey().constData());
    QFile read(file);
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

bool PreparedDrive::prepare(SimulatedDrives &drives, const QString &serial, const Options &options)
{
    const QString mount = drives.addDrive(serial);
    const QString vaultFolder = mount + QStringLiteral("/VennoxVeltrane Vault");
    const QString system = systemFolder(mount);
    // The empty check must come first: without a mount point the path would begin at the root of
    // the file system, and mkpath would try to create folders there.
    if (mount.isEmpty() || !QDir().mkpath(system))
        return false;
    if (!writeKey(system + QLatin1Char('/') + serial + QStringLiteral(".zok"), options.password))
        return false;

    ZORFileSystem *root = ZORFileSystem::getInstance();
    // The vaults are owned here and the root only borrows them. Declared outside the try so that
    // the catch block can still reach them.
    std::vector<std::unique_ptr<ZORVault>> vaults;
    try {
        for (const Vault &v : options.vaults) {
            const QString own = options.vaultFolders.value(v.name);
            // With the mount at /m, a vault without an entry goes to the default folder, "Work"
            // becomes /m/Work, and an absolute path is taken as it is.
            const QString folder = own.isEmpty()               ? vaultFolder
                                   : QDir::isAbsolutePath(own) ? own
                                                               : mount + QLatin1Char('/') + own;
            if (!QDir().mkpath(folder + QStringLiteral("/System Files")))
                return false;
            vaults.push_back(std::make_unique<ZORVault>(nullptr, v.name, folder, serial));
            ZORVault *vault = vaults.back().get();
            vault->setVaultType(ZOREncryptionTypes(v.kind));
            for (const QString &folder : v.folders)
                vault->addFolder(folder);
            vault->save();
        }
        // The list of vaults is written from the root: they join it only for that.
        for (const auto &vault : vaults)
            root->addItem(vault.get());
        // The root must let go of the vaults even when saving fails, or it would keep pointers to
        // objects that are destroyed when this function returns. The rethrow then reaches the
        // outer handler, which reports the failure.
        try {
            root->saveToFile(system + QStringLiteral("/filesys.zor"), serial);
        } catch (...) {
            for (const auto &vault : vaults)
                root->removeItem(vault.get());
            throw;
        }
        for (const auto &vault : vaults)
            root->removeItem(vault.get());
        if (options.record)
            writeRecord(system + QLatin1Char('/') + QLatin1String(ZORStickAuthManager::FileName), serial, options);
        if (!options.settings.isEmpty())
            writeSettings(system, options.settings);
    } catch (const ZORException &e) {
        qWarning("PreparedDrive: %s", qPrintable(e.message()));
        for (const auto &vault : vaults)
            vault->removeAll();
        return false;
    }
    for (const auto &vault : vaults)
        vault->removeAll();
    return true;
}

QMap<QString, QString> PreparedDrive::fillVault(const QString &serial, const QString &password, const QString &name,
                                                const QString &folder, int kind, const QMap<QString, QByteArray> &files)
{
    ZORStick *drive = ZORStickManager::getInstance()->getStick(serial);
    if (!drive)
        return {};
    QMap<QString, QString> payloads;
    try {
        if (!drive->loadKeyFromFile(password))
            return {};
        ZORVault vault(nullptr, name, folder, serial);
        vault.setVaultType(ZOREncryptionTypes(kind));
        QTemporaryDir plain;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString source = plain.filePath(it.key());
            QFile out(source);
            if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
                throw ZORException(QStringLiteral("cannot write ") + source);
            // Flushes the buffered bytes: encrypt gets the path, not this QFile, and would
            // otherwise find a short or empty source.
            out.close();
            ZORFile *file = vault.addFile(source);
            file->encrypt(source, ZOREncryptionTypes(kind));
            payloads.insert(it.key(), file->GetFullPhysicalPath());
        }
        vault.save();
        vault.removeAll();
    } catch (const ZORException &e) {
        qWarning("PreparedDrive: %s", qPrintable(e.message()));
        // Payloads finished before the failure are dropped from the result too, so a caller sees
        // all the files or none.
        payloads.clear();
    }
    // Reached after success and after a caught ZORException alike, so the drive does not stay
    // unlocked.
    drive->setKey(nullptr);
    return payloads;
}

bool PreparedDrive::appendVaultList(const QString &mountPath, const QString &serial)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        // The root may hold items that are not vaults, so the cast can give null. One vault with
        // this serial is enough to skip the read, which keeps a second call from listing the
        // vaults twice.
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (vault && vault->GetStickSerialNo() == serial)
            return true;
    }
    try {
        root->appendFromFile(systemFolder(mountPath) + QStringLiteral("/filesys.zor"));
    } catch (const ZORException &e) {
        qWarning("PreparedDrive: %s", qPrintable(e.message()));
        return false;
    }
    return true;
}
