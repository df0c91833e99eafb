#include "UnnamedPayloads.h"

#include "PayloadRecord.h"
#include "VaultIndexFiles.h"
#include "ZORCloudVault.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/SyncBatch.h"
#include "platform/SystemLeftovers.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <exception>

#include <unistd.h>

namespace
{
const QString PayloadPattern =
    QStringLiteral("\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}\\.dat");

// The last part of a path; names stored in an index may carry a folder.
QString lastPart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Every payload name the tree in memory holds: the work of a command not yet
// saved, and the vaults read since their index changed on the drive.
void addNamesInMemory(QSet<QString> &names)
{
    QStringList listed;
    ZORVault::listPayloadNames(ZORFileSystem::getInstance(), listed);
    for (const QString &name : qAsConst(listed))
        names.insert(lastPart(name));
    const QStringList pending = SyncBatch::pending();
    for (const QString &path : pending)
        names.insert(lastPart(path));
}

// An index or what a save kept of one (".bak", one moved aside unreadable);
// not the temporary files of its writers, which never became an index.
bool isIndexFile(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^.+\\.idx(?:\\..+)?$"));
    return pattern.match(fileName).hasMatch() && !SystemLeftovers::isLeftover(fileName);
}

// The payload names every index of the folder holds, and apart from them
// those only what a save kept of an index (".bak") holds; false when one of
// them could not be read, a vault listed with the folder has no index there,
// or a vault's index names a payload the folder does not hold: such an index
// may have been damaged where it names another payload, which it then misses.
bool addNamesOfIndexes(const QString &vaultFolder, const QSet<QString> &present, QSet<QString> &names,
                       QSet<QString> &keptNames)
{
    const QString system = vaultFolder + QStringLiteral("/System Files");
    // Indexes behind a link are not the drive's, and are not read.
    if (DriveFile::isPresent(system) && !ZORStickManager::getInstance()->isRealDriveFolder(system)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << ZORLogger::detail(system) << "is not a real folder of the drive, no payload of"
            << ZORLogger::detail(vaultFolder) << "removed";
        return false;
    }
    const QStringList files =
        QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QSet<QString> read;
    for (const QString &file : files) {
        if (!isIndexFile(file))
            continue;
        const QString path = system + QLatin1Char('/') + file;
        QStringList listed;
        // What a save kept of an index (".bak") may name payloads removed since.
        const bool kept = !file.endsWith(QLatin1String(".idx"));
        bool current = !kept;
        // A damaged index a save moved aside was replaced by a save of all
        // its vault held: it names nothing any more, and stops nothing. A
        // file under such a name that reads is taken as a kept index.
        if (VaultIndexFiles::isMovedAsideName(file) && !VaultIndexFiles::readsAsIndex(path)) {
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index" << ZORLogger::detail(path) << "was moved aside unreadable: it keeps no payload";
            continue;
        }
        try {
            bool cloud = false;
            listed = UnnamedPayloads::payloadsOfIndexFile(path, &cloud);
            // A cloud vault's index has a form of its own, and its files need not lie here.
            if (cloud)
                current = false;
        } catch (const std::exception &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index" << ZORLogger::detail(path) << "unreadable, no payload of" << ZORLogger::detail(vaultFolder)
                << "removed:" << ZORLogger::detail(e.what());
            return false;
        } catch (...) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index" << ZORLogger::detail(path) << "unreadable, no payload of" << ZORLogger::detail(vaultFolder)
                << "removed";
            return false;
        }
        for (const QString &name : qAsConst(listed)) {
            const QString payload = lastPart(name);
            if (current && !present.contains(payload)) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "Index" << ZORLogger::detail(path) << "names a payload that is missing, no payload of"
                    << ZORLogger::detail(vaultFolder) << "removed";
                return false;
            }
            (kept ? keptNames : names).insert(payload);
        }
        read.insert(QDir::cleanPath(path));
    }

    // A listed vault whose index is elsewhere or gone may still name payloads here.
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    const QString folder = QDir::cleanPath(vaultFolder);
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || QDir::cleanPath(vault->GetFullPhysicalPath()) != folder)
            continue;
        if (!read.contains(QDir::cleanPath(vault->getVaultIdxFileName()))) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Vault" << ZORLogger::detail(vault->GetName()) << "has no index in" << ZORLogger::detail(system)
                << "- no payload removed";
            return false;
        }
    }
    return true;
}

} // namespace

bool UnnamedPayloads::isPayloadName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^%1$").arg(PayloadPattern));
    return pattern.match(fileName).hasMatch();
}

bool UnnamedPayloads::isPartialPayloadName(const QString &fileName)
{
    // Those of earlier versions too: only one the record lists is removed.
    static const QRegularExpression pattern(
        QStringLiteral("^\\.?%1(?:%2|%3)$")
            .arg(PayloadPattern, DriveFile::temporarySuffixPattern(), DriveFile::formerTemporarySuffixPattern()));
    return pattern.match(fileName).hasMatch();
}

int UnnamedPayloads::sweep(const QString &vaultFolder, const QSet<QString> *only)
{
    if (vaultFolder.isEmpty() || !QFileInfo(vaultFolder).isDir())
        return 0;
    // A vault folder that leads off the drive: what lies there is not the drive's.
    if (!ZORStickManager::getInstance()->isRealDriveFolder(vaultFolder)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << ZORLogger::detail(vaultFolder) << "is not a real folder of the drive, no payload removed";
        return -1;
    }
    // Only what a command recorded before writing it can be shown to be its
    // leftover; any other payload may be one a damaged index misses. The
    // running command knows its own without a record.
    PayloadRecord::Entries record;
    if (!only) {
        // A kill while a writer of the folder's "System Files" had its new
        // file open leaves that file, the record's own first of all: nothing
        // names it, and it would stay for good.
        // On a drive and in a folder of the computer alike.
        const QString mount = ZORStickManager::getInstance()->mountOf(vaultFolder);
        const QString system = vaultFolder + QStringLiteral("/System Files");
        if (mount.isEmpty())
            SystemLeftovers::cleanComputerVaultFolder(system);
        else
            SystemLeftovers::cleanVaultFolder(mount, system);
        QString error;
        switch (PayloadRecord::read(vaultFolder, record, &error)) {
        case PayloadRecord::State::Missing:
            return 0;
        case PayloadRecord::State::Unreadable:
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Payload record of" << ZORLogger::detail(vaultFolder)
                << "unreadable, no payload removed:" << ZORLogger::detail(error);
            return -1;
        case PayloadRecord::State::Read:
            break;
        }
    }
    const PayloadRecord::Listing listing(record);
    QSet<QString> named;
    addNamesInMemory(named);

    // Most loads find nothing unnamed: the indexes are read only when some
    // recorded file is named by nothing in memory.
    QStringList unnamed;
    const QStringList files =
        QDir(vaultFolder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &file : files) {
        if (only ? !only->contains(file) || !isPayloadName(file) : !isPayloadName(file) && !isPartialPayloadName(file))
            continue;
        // A link or a folder under such a name is no payload of ours.
        if ((only || listing.lists(file)) && !named.contains(file) &&
            DriveFile::isRegularFile(vaultFolder + QLatin1Char('/') + file))
            unnamed.append(file);
    }
    // A record whose payloads are all named, or gone, has nothing more to tell.
    if (unnamed.isEmpty()) {
        if (!only)
            PayloadRecord::dropSettled(vaultFolder);
        return 0;
    }
    const QSet<QString> present(files.cbegin(), files.cend());
    QSet<QString> keptNames;
    if (!addNamesOfIndexes(vaultFolder, present, named, keptNames))
        return -1;

    int removed = 0;
    int kept = 0;
    for (const QString &file : qAsConst(unnamed)) {
        if (named.contains(file))
            continue;
        // A payload listed by name is one a command copied in, or was to
        // remove once a saved index no longer named it: a ".bak" that still
        // names it owns nothing. One listed by a command's stem alone stays
        // while a ".bak" names it.
        if (keptNames.contains(file) && (only || !listing.listsByName(file)))
            continue;
        const QString path = vaultFolder + QLatin1Char('/') + file;
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
        else
            ++kept;
    }
    if (removed > 0)
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Removed" << removed << "recorded payload(s) no index names from" << ZORLogger::detail(vaultFolder);
    if (!only && kept == 0)
        PayloadRecord::dropSettled(vaultFolder);
    return removed;
}

QStringList UnnamedPayloads::removeCopies(const QString &vaultFolder, const QList<QPair<QString, QByteArray>> &copies)
{
    QStringList left;
    QList<QPair<QString, QByteArray>> there;
    // Only a payload's own form, and one that is there at all.
    for (const auto &copy : copies)
        if (isPayloadName(copy.first) && DriveFile::isPresent(vaultFolder + QLatin1Char('/') + copy.first))
            there << copy;
    if (there.isEmpty())
        return left;
    const auto keepAll = [&] {
        for (const auto &copy : qAsConst(there))
            left << copy.first;
        return left;
    };
    const QString folder = QDir::cleanPath(vaultFolder);
    const QString system = folder + QStringLiteral("/System Files");
    if (!ZORStickManager::getInstance()->isRealDriveFolder(folder) ||
        (DriveFile::isPresent(system) && !ZORStickManager::getInstance()->isRealDriveFolder(system)))
        return keepAll();
    // What the vaults of this folder hold in memory.
    QSet<QString> named;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || QDir::cleanPath(vault->GetFullPhysicalPath()) != folder)
            continue;
        QStringList listed;
        ZORVault::listPayloadNames(vault, listed);
        for (const QString &name : qAsConst(listed))
            named.insert(lastPart(name));
    }
    // And every index of the folder on the disk, read as a load reads it:
    // what a save kept of one (a ".bak") only where the index is gone.
    const QStringList files =
        QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    const QSet<QString> present(files.cbegin(), files.cend());
    for (const QString &file : files) {
        if (!isIndexFile(file))
            continue;
        const QString path = system + QLatin1Char('/') + file;
        if (VaultIndexFiles::isMovedAsideName(file) && !VaultIndexFiles::readsAsIndex(path))
            continue;
        const int kept = file.lastIndexOf(QLatin1String(".idx."));
        if (kept > 0 && present.contains(file.left(kept + 4)))
            continue;
        try {
            for (const QString &name : payloadsOfIndexFile(path))
                named.insert(lastPart(name));
        } catch (...) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index" << ZORLogger::detail(path) << "unreadable: the copies of a move taken back stay in"
                << ZORLogger::detail(folder);
            return keepAll();
        }
    }
    int removed = 0;
    const DriveFile::Folder looked(folder);
    for (const auto &copy : qAsConst(there)) {
        // Named there, or another file since: not the move's to remove.
        const QString path = folder + QLatin1Char('/') + copy.first;
        if (named.contains(copy.first) || looked.contentIdentity(copy.first) != copy.second)
            continue;
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
        else
            left << copy.first;
    }
    if (removed > 0) {
        SyncBatch::syncFolder(folder);
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Removed" << removed << "file(s) a move between vaults left in" << ZORLogger::detail(folder);
    }
    return left;
}

QStringList UnnamedPayloads::payloadsOfIndexFile(const QString &path, bool *cloud)
{
    if (cloud)
        *cloud = false;
    try {
        return ZORVault::payloadsOfIndexFile(path);
    } catch (const ZORException &) {
        QStringList names = ZORCloudVault::payloadsOfIndexFile(path);
        if (cloud)
            *cloud = true;
        return names;
    }
}
