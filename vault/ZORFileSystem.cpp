#include "ZORFileSystem.h"

#include "PayloadRecord.h"
#include "VaultIndexFiles.h"
#include "VaultRenames.h"
#include "ZORCloudVault.h"
#include "ZORFile.h"
#include "ZORFolder.h"
#include "ZORVault.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/WipedBytes.h"
#include "platform/AppPaths.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{

int activeDriveCount()
{
    return ZORStickManager::getInstance()->getActiveStickCount();
}

const ZORVault *vaultOf(const ZORItem *item)
{
    for (; item; item = item->GetParent()) {
        if (auto *vault = dynamic_cast<const ZORVault *>(item))
            return vault;
    }
    return nullptr;
}

QString indexBackup(const QString &index)
{
    return index + QStringLiteral(".bak");
}

const QDataStream::Version IndexStreamVersion = QDataStream::Qt_4_5;
const QLatin1String IndexTag("V1.0.3.AES256");
const QLatin1String PlainIndexTag0("V1.0.0");
const QLatin1String PlainIndexTag1("V1.0.1");
const QLatin1String IndexTag2("V1.0.2");
const QLatin1String IndexTag3("V1.0.3");
const QLatin1String VaultArea("/VennoxVeltrane Vault");
// The list holds a record of a few hundred bytes per vault, and a drive holds
// a handful of vaults: a list far larger or longer is no list of ours.
const qint64 MaxListSize = 16 * 1024 * 1024;
const int MaxVaults = 10000;

ZORException invalidIndex()
{
    return ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));
}

// The index file `vault` would have in `folder`.
QString indexIn(const QString &folder, const ZORVault *vault)
{
    return folder + QStringLiteral("/System Files/") + FileUtils::getFileName(vault->getVaultIdxFileName());
}

// The root of the volume that holds an index: the index path less the vault
// area, "System Files" and the file name. Invalid for shorter paths, whose
// vaults are then never on the volume and never moved.
struct Volume {
    QString root;
    bool valid = false;

    explicit Volume(const QString &indexPath)
    {
        QStringList parts = indexPath.split(QLatin1Char('/'));
        if (parts.size() < 4)
            return;
        parts.erase(parts.end() - 3, parts.end());
        root = parts.join(QLatin1Char('/'));
        valid = true;
    }

    bool holds(const QString &path) const
    {
        return valid && (path == root || path.startsWith(root + QLatin1Char('/')));
    }
};
// Whether `index` lies in a real folder of the drive mounted at `root`, or
// only its ".bak", which a load reads in its place.
bool holdsIndex(const QString &root, const QString &index)
{
    if (!DriveFile::isRealFolder(root, FileUtils::getFilePath(index)))
        return false;
    return DriveFile::isRegularFile(index) || DriveFile::isRegularFile(indexBackup(index));
}

// The folder below `root` that a stored folder path names once its first
// `dropped` parts (the mount path it was written under) are taken off; empty
// when that climbs out of the drive or nothing of it is left.
QString tailBelow(const QString &root, const QStringList &parts, int dropped)
{
    const QStringList rest = parts.mid(dropped);
    if (rest.isEmpty() || rest.contains(QLatin1String("..")) || rest.contains(QLatin1String(".")))
        return QString();
    return root + QLatin1Char('/') + rest.join(QLatin1Char('/'));
}

QString indexKey(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

std::function<void(const QString &)> &indexRemovalSeam()
{
    static std::function<void(const QString &)> seam;
    return seam;
}

} // namespace

ZORFileSystem::ZORFileSystem() : ZORItemContainer(QStringLiteral("Vaults")) {}

ZORFileSystem::~ZORFileSystem() = default;

ZORFileSystem *ZORFileSystem::getInstance()
{
    static ZORFileSystem *instance = new ZORFileSystem;
    return instance;
}

QString ZORFileSystem::GetFullDisplayPath() const
{
    return QString();
}

QString ZORFileSystem::GetFullPath() const
{
    return QString();
}

QString ZORFileSystem::GetClassName() const
{
    return QStringLiteral("ZORFileSystem");
}

bool ZORFileSystem::canAddVault() const
{
    return activeDriveCount() > 0;
}

bool ZORFileSystem::canAddFolder() const
{
    return false;
}

bool ZORFileSystem::canAddFile() const
{
    return false;
}

bool ZORFileSystem::canAddCloudVault() const
{
    for (const ZORItem *child : m_children) {
        if (child->GetClassName() == QLatin1String("ZORCloudVault"))
            return false;
    }
    return activeDriveCount() > 0;
}

bool ZORFileSystem::canAddCloudFolder() const
{
    return false;
}

bool ZORFileSystem::canAddCloudFile() const
{
    return false;
}

bool ZORFileSystem::canDelete() const
{
    return false;
}

ZORVault *ZORFileSystem::addVault(const QString &name, const QString &physicalPath, const QString &serial)
{
    ZORVault *vault = ZORItemContainer::addVault(name, physicalPath, serial);
    solveDuplicateVaultName();
    return vault;
}

ZORVault *ZORFileSystem::addVaultBesideNamesakes(const QString &name, const QString &physicalPath,
                                                 const QString &serial)
{
    auto vault = std::make_unique<ZORVault>(this, name, physicalPath, serial);
    addItem(vault.get());
    ZORVault *added = vault.release();
    added->setLoaded(true);
    solveDuplicateVaultName();
    return added;
}

ZORCloudVault *ZORFileSystem::addCloudVault(const QString &name, const QString &physicalPath, const QString &serial)
{
    ZORCloudVault *vault = ZORItemContainer::addCloudVault(name, physicalPath, serial);
    solveDuplicateVaultName();
    return vault;
}

ZORFolder *ZORFileSystem::addFolder(const QString &)
{
    throw ZORException(QStringLiteral("Not allow to add folder in FileSystem root."));
}

ZORFile *ZORFileSystem::addFile(const QString &)
{
    throw ZORException(QStringLiteral("Not allow to add file in FileSystem root."));
}

ZORFile *ZORFileSystem::addFile()
{
    throw ZORException(QStringLiteral("Not allow to add file in FileSystem root."));
}

void ZORFileSystem::renameItem(const QString &oldName, const QString &newName)
{
    ZORItem *item = getItem(oldName);
    if (!item)
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    renameVault(item, newName);
}

void ZORFileSystem::renameVault(ZORItem *item, const QString &newName)
{
    if (!item || !m_children.contains(item))
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid current item name."));
    auto *vault = dynamic_cast<ZORVault *>(item);
    const QString oldIndex = vault ? vault->getVaultIdxFileName() : QString();
    const QString previousName = item->GetName();
    item->SetName(newName);
    const QString newIndex = vault ? vault->getVaultIdxFileName() : QString();
    if (!vault || newIndex == oldIndex) {
        solveDuplicateVaultName();
        return;
    }

    // The new name's file belongs to another vault when the list names it,
    // or when it (or its backup) lies in the folder in any letter case, as
    // New Vault refuses it: a disconnected vault's index there could not be
    // added back beside it, nor both kept by a backup. A change of case only
    // may find the old file itself on a FAT drive.
    const bool ownFile = QFileInfo::exists(oldIndex) && VaultIndexFiles::sameFile(oldIndex, newIndex);
    if (vaultOfIndexFile(newIndex, item) ||
        (!ownFile &&
         (QFileInfo::exists(newIndex) || QFileInfo(newIndex).isSymLink() || QFileInfo::exists(indexBackup(newIndex)) ||
          QFileInfo(indexBackup(newIndex)).isSymLink() || VaultIndexFiles::nameTaken(newIndex, oldIndex)))) {
        item->SetName(previousName);
        throw ZORException(QCoreApplication::translate("MainWindow", "A Vault with the name you specified already "
                                                                     "exists. Specify a different vault name and try "
                                                                     "again."));
    }
    if (QFileInfo::exists(oldIndex) && !FileUtils::rename(oldIndex, newIndex)) {
        item->SetName(previousName);
        throw ZORException(QCoreApplication::translate("MainWindowClass", "Unable to write file %1 to location %2. "
                                                                          "Please check that the device is not "
                                                                          "write protected")
                               .arg(FileUtils::getFileName(newIndex), FileUtils::getFilePath(newIndex)));
    }
    VaultRenames::step("index");
    // The backup belongs to the index and stands in for it when it is unreadable.
    if (QFileInfo::exists(indexBackup(oldIndex)))
        FileUtils::rename(indexBackup(oldIndex), indexBackup(newIndex));
    // On disk before the list that names the new file is saved.
    SyncBatch::syncFolder(FileUtils::getFilePath(newIndex));
    VaultRenames::step("bak");
    solveDuplicateVaultName();
}

void ZORFileSystem::deleteItem(const QString &name)
{
    ZORItem *item = getItem(name);
    if (!item) {
        for (ZORItem *child : qAsConst(m_children)) {
            if (child->GetName() == name) {
                item = child;
                break;
            }
        }
    }
    deleteVault(item);
}

void ZORFileSystem::deleteVault(ZORItem *item)
{
    if (!takeVault(item))
        return;
    removeIndexFiles(item);
    destroyItems({item}, true);
}

void ZORFileSystem::setIndexRemovalSeam(std::function<void(const QString &)> seam)
{
    indexRemovalSeam() = std::move(seam);
}

bool ZORFileSystem::takeVault(ZORItem *item)
{
    if (!item || !m_children.contains(item))
        return false;
    removeItem(item);
    solveDuplicateVaultName();
    return true;
}

void ZORFileSystem::removeIndexFiles(const ZORItem *item)
{
    // Index and backup go with the vault, so no later vault of that name reads them.
    if (const auto *vault = dynamic_cast<const ZORVault *>(item)) {
        const QString index = vault->getVaultIdxFileName();
        for (const QString &path : {index, indexBackup(index)}) {
            if (indexRemovalSeam())
                indexRemovalSeam()(path);
            FileUtils::remove(path, false);
        }
        // A damaged copy a save moved aside goes with its vault too.
        VaultIndexFiles::removeMovedAside(index);
    }
}

QString ZORFileSystem::GetTempPath() const
{
    return m_tempPath.isEmpty() ? FileUtils::getTempPath() : m_tempPath;
}

void ZORFileSystem::setTempPath(const QString &path)
{
    m_tempPath = path;
    AppPaths::makePrivateFolder(path);
}

ZORItem *ZORFileSystem::findItemByPath(const QString &path) const
{
    if (path.isEmpty())
        return const_cast<ZORFileSystem *>(this);
    const QStringList parts = path.split(QLatin1Char('/'));
    const ZORItemContainer *container = this;
    for (int i = 0; i < parts.size() - 1; ++i) {
        ZORItem *item = container->getItem(parts.at(i));
        if (!item || isFileItem(item))
            return nullptr;
        container = dynamic_cast<const ZORItemContainer *>(item);
        if (!container)
            return nullptr;
    }
    return container->getItem(parts.last());
}

bool ZORFileSystem::copyItem(const QString &sourcePath, const QString &destinationPath)
{
    ZORItem *item = findItemByPath(sourcePath);
    auto *destination = dynamic_cast<ZORItemContainer *>(findItemByPath(destinationPath));
    if (!item || !destination)
        return false;
    // Nothing thrown inside gets out: the copy is taken back and the result false.
    try {
        return copyItem(item, destination);
    } catch (...) {
        return false;
    }
}

bool ZORFileSystem::copyItem(ZORItem *item, ZORItemContainer *destination)
{
    return copyInto(item, destination, nullptr);
}

bool ZORFileSystem::copyItem(ZORItem *item, ZORItemContainer *destination, QStringList &leftPayloads)
{
    return copyInto(item, destination, &leftPayloads);
}

bool ZORFileSystem::copyInto(ZORItem *item, ZORItemContainer *destination, QStringList *leftPayloads)
{
    if (!item || !destination)
        return false;
    const QString kind = item->GetClassName();
    // Cloud items are the plug-in's business.
    if (kind != QLatin1String("ZORFolder") && kind != QLatin1String("ZORFile"))
        return false;
    if (!mayTake(destination, item) || !sameCipherAndDrive(item, destination) || isWithin(destination, item))
        return false;
    // Replacing the item itself, or what holds it, would take the source away.
    ZORItem *existing = destination->getItem(item->GetDisplayName());
    if (existing && isWithin(item, existing))
        return false;

    QVector<NewFile> files;
    ZORItem *copy = buildCopy(item, destination, files);
    if (!copy)
        return false;
    if (existing && leftPayloads) {
        setAside(destination, existing, *leftPayloads);
    } else if (existing) {
        replaceChild(destination, existing);
    }
    destination->addItem(copy);

    const QDateTime now = QDateTime::currentDateTime();
    for (const NewFile &file : qAsConst(files)) {
        file.copy->SetCreatedDate(file.source->GetCreatedDate());
        file.copy->SetModifiedDate(now);
    }
    return true;
}

ZORItem *ZORFileSystem::buildCopy(const ZORItem *item, ZORItemContainer *parent, QVector<NewFile> &files)
{
    if (isFileItem(item)) {
        std::unique_ptr<ZORFile> file(new ZORFile(parent));
        file->SetName(item->GetDisplayName());
        ZORItem *raw = file.get();
        raw->m_physicalName = PayloadRecord::newPayloadName(parent->GetFullPhysicalPath());
        // Still enciphered: both vaults share cipher and drive key.
        // Synced with the others before the index that names the copy is saved.
        // Only a payload that is a regular file of the drive: a link there
        // would copy a file of the computer into the vault.
        // What is no such file there is named to the command as a read that failed.
        const QString source = item->GetFullPhysicalPath();
        if (const int notFile = DriveFile::regularFileError(source)) {
            DriveFile::ReadErrorScope::record(notFile, source);
            return nullptr;
        }
        if (!FileUtils::copy(source, file->GetFullPhysicalPath(), FileUtils::Sync::WithBatch))
            return nullptr;
        file->SetOriginalSize(item->GetOriginalSize());
        file->SetCurrentSize(item->GetCurrentSize());
        raw->m_stickSerial = item->GetStickSerialNo();
        files.append({raw, item});
        return file.release();
    }

    auto *source = dynamic_cast<const ZORItemContainer *>(item);
    if (!source)
        return nullptr;
    auto *folder = new ZORFolder(parent, item->GetDisplayName());
    const int firstFile = files.size();
    try {
        for (int i = 0; i < source->getItemCount(); ++i) {
            const ZORItem *child = source->getItemAt(i);
            if (!isFileItem(child) && !isFolderItem(child))
                continue;
            ZORItem *copy = buildCopy(child, folder, files);
            if (!copy) {
                files.resize(firstFile);
                destroyItems({folder}, true);
                return nullptr;
            }
            if (folder->getItem(copy->GetDisplayName())) {
                // Two names of one folder that differ in case alone (only an
                // index can hold them): replacing one by the other would drop
                // a file, so the copy stops and is taken back whole.
                files.resize(firstFile);
                destroyItems({copy}, true);
                throw ZORException(QCoreApplication::translate("MainWindowClass", "Duplicate item name."));
            }
            folder->addItem(copy);
        }
    } catch (...) {
        files.resize(firstFile);
        destroyItems({folder}, true);
        throw;
    }
    return folder;
}

bool ZORFileSystem::moveItem(const QString &sourcePath, const QString &destinationPath, QStringList &leftPayloads)
{
    return moveItem(findItemByPath(sourcePath), dynamic_cast<ZORItemContainer *>(findItemByPath(destinationPath)),
                    leftPayloads);
}

bool ZORFileSystem::moveItem(ZORItem *item, ZORItemContainer *destination, QStringList &leftPayloads)
{
    if (!item || !destination)
        return false;
    auto *oldParent = dynamic_cast<ZORItemContainer *>(item->GetParent());
    if (!oldParent || oldParent == destination || !mayTake(destination, item) ||
        !sameCipherAndDrive(item, destination) || isWithin(destination, item))
        return false;
    ZORItem *existing = destination->getItem(item->GetDisplayName());
    if (existing && isWithin(item, existing))
        return false;

    const QString oldFolder = oldParent->GetFullPhysicalPath();
    const QString newFolder = destination->GetFullPhysicalPath();
    const bool payloadsMove = oldFolder != newFolder;
    QStringList made;
    if (payloadsMove) {
        // Copies that a kill leaves before the save are known for ours by their names.
        QStringList names;
        listPayloads(item, QString(), names);
        for (QString &name : names)
            name.remove(0, 1);
        PayloadRecord::recordNames(newFolder, names);
        if (!copyPayloads(item, oldFolder, newFolder, made))
            return false;
    }
    // The replaced child's payloads wait for the saves too.
    if (existing)
        setAside(destination, existing, leftPayloads);
    oldParent->removeItem(item);
    destination->addItem(item);
    if (payloadsMove)
        listPayloads(item, oldFolder, leftPayloads);
    item->SetModifiedDate(QDateTime::currentDateTime());
    return true;
}

bool ZORFileSystem::existingVaultPhysicalPath(const QString &path) const
{
    for (const ZORItem *child : m_children) {
        if (child->GetFullPhysicalPath() == path)
            return true;
    }
    return false;
}

bool ZORFileSystem::isFileItem(const ZORItem *item)
{
    if (!item)
        return false;
    const QString kind = item->GetClassName();
    return kind == QLatin1String("ZORFile") || kind == QLatin1String("ZORCloudFile");
}

bool ZORFileSystem::isFolderItem(const ZORItem *item)
{
    if (!item)
        return false;
    const QString kind = item->GetClassName();
    return kind == QLatin1String("ZORFolder") || kind == QLatin1String("ZORCloudFolder");
}

bool ZORFileSystem::isVaultItem(const ZORItem *item)
{
    if (!item)
        return false;
    const QString kind = item->GetClassName();
    return kind == QLatin1String("ZORVault") || kind == QLatin1String("ZORCloudVault");
}

void ZORFileSystem::setAside(ZORItemContainer *container, ZORItem *child, QStringList &leftPayloads)
{
    listPayloads(child, container->GetFullPhysicalPath(), leftPayloads);
    container->removeItem(child);
    freeDetached({child});
}

namespace
{
int g_holds = 0;
QList<ZORItem *> g_held;
QSet<const ZORItem *> g_heldSet;
} // namespace

void ZORFileSystem::freeDetached(const QList<ZORItem *> &items)
{
    if (g_holds == 0) {
        destroyItems(items, false);
        return;
    }
    for (ZORItem *item : items) {
        if (item && !g_heldSet.contains(item)) {
            g_held.append(item);
            g_heldSet.insert(item);
        }
    }
}

ZORFileSystem::HeldFrees::HeldFrees() : m_own(true)
{
    ++g_holds;
}

void ZORFileSystem::HeldFrees::release()
{
    if (!m_own)
        return;
    m_own = false;
    if (--g_holds > 0)
        return;
    QList<ZORItem *> held;
    held.swap(g_held);
    g_heldSet.clear();
    destroyItems(held, false);
}

bool ZORFileSystem::isHeldForFree(const ZORItem *item)
{
    if (g_heldSet.isEmpty())
        return false;
    for (const ZORItem *at = item; at; at = at->GetParent())
        if (g_heldSet.contains(at))
            return true;
    return false;
}

void ZORFileSystem::recordMoves(const QList<ZORItem *> &items, const ZORItemContainer *destination)
{
    if (!destination)
        return;
    const QString newFolder = destination->GetFullPhysicalPath();
    QStringList names;
    for (const ZORItem *item : items) {
        const ZORItem *parent = item ? item->GetParent() : nullptr;
        if (!parent || parent->GetFullPhysicalPath() == newFolder)
            continue;
        listPayloads(item, QString(), names);
    }
    for (QString &name : names)
        name.remove(0, 1);
    if (!names.isEmpty())
        PayloadRecord::recordNames(newFolder, names);
}

void ZORFileSystem::replaceChild(ZORItemContainer *container, ZORItem *child)
{
    container->removeItem(child);
    destroyItems({child}, true);
}

bool ZORFileSystem::mayTake(const ZORItemContainer *container, const ZORItem *item)
{
    const QString kind = item->GetClassName();
    if (kind == QLatin1String("ZORFolder"))
        return container->canAddFolder();
    if (kind == QLatin1String("ZORFile"))
        return container->canAddFile();
    if (kind == QLatin1String("ZORCloudFolder"))
        return container->canAddCloudFolder();
    if (kind == QLatin1String("ZORCloudFile"))
        return container->canAddCloudFile();
    return false;
}

bool ZORFileSystem::sameCipherAndDrive(const ZORItem *a, const ZORItem *b)
{
    const ZORVault *va = vaultOf(a);
    const ZORVault *vb = vaultOf(b);
    if (!va || !vb)
        return false;
    return va == vb || (va->GetVaultType() == vb->GetVaultType() && va->GetStickSerialNo() == vb->GetStickSerialNo());
}

bool ZORFileSystem::isWithin(const ZORItem *item, const ZORItem *ancestor)
{
    for (; item; item = item->GetParent()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

bool ZORFileSystem::copyPayloads(const ZORItem *item, const QString &from, const QString &to, QStringList &made)
{
    if (auto *container = dynamic_cast<const ZORItemContainer *>(item)) {
        for (int i = 0; i < container->getItemCount(); ++i) {
            if (!copyPayloads(container->getItemAt(i), from, to, made))
                return false;
        }
        return true;
    }
    const QString name = item->GetPhysicalName();
    if (!isFileItem(item) || name.isEmpty())
        return true;
    const QString target = to + QLatin1Char('/') + name;
    // Synced with the batch: the old payloads go only after an index is
    // saved, which syncs the batch first.
    const QString source = from + QLatin1Char('/') + name;
    const int notFile = DriveFile::regularFileError(source);
    if (notFile != 0) {
        DriveFile::ReadErrorScope::record(notFile, source);
    } else if (FileUtils::copy(source, target, FileUtils::Sync::WithBatch)) {
        made.append(target);
        return true;
    }
    FileUtils::remove(made, false);
    made.clear();
    return false;
}

void ZORFileSystem::listPayloads(const ZORItem *item, const QString &folder, QStringList &paths)
{
    if (auto *container = dynamic_cast<const ZORItemContainer *>(item)) {
        for (int i = 0; i < container->getItemCount(); ++i)
            listPayloads(container->getItemAt(i), folder, paths);
        return;
    }
    if (isFileItem(item) && !item->GetPhysicalName().isEmpty())
        paths.append(folder + QLatin1Char('/') + item->GetPhysicalName());
}

void ZORFileSystem::saveToFile(const QString &path, const QString &serial)
{
    const ZORException failed(QCoreApplication::translate("MainWindowClass",
                                                          "Unable to write file %1 to location %2. Please check that "
                                                          "the device is not write protected")
                                  .arg(FileUtils::getFileName(path), FileUtils::getFilePath(path)));
    // A list that stops naming a vault lets its files go: only once their
    // removal is recorded.
    PayloadRecord::requireProof(QString(), failed.message());
    const Volume volume(path);

    // The plain index is built in memory only.
    QByteArray plain;
    WipedBytes wiped(plain);
    {
        QDataStream out(&plain, QIODevice::WriteOnly);
        out.setVersion(IndexStreamVersion);
        SizeTotalsScope sizes;
        out << QString(IndexTag);
        int written = 0;
        for (int i = 0; i < m_children.size(); ++i) {
            const ZORItem *child = m_children.at(i);
            if (!serial.isEmpty() && child->GetStickSerialNo() != serial)
                continue;
            child->serialize(out);
            const auto *vault = dynamic_cast<const ZORVault *>(child);
            out << (volume.holds(child->GetPhysicalName()) || (vault && vault->keepsListPlace()));
            ++written;
        }
        if (out.status() != QDataStream::Ok)
            throw failed;
        // A list its reader would refuse is never written: the old one stays.
        if (written > MaxVaults) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "not written:" << path << "would list" << written << "vaults, more than the" << MaxVaults
                << "it may be read back with";
            throw failed;
        }
    }

    // An index the last read could not understand is kept for the user.
    const QString key = indexKey(path);
    try {
        ArchiveCipher::writeFile(path, plain, CipherKeys::archiveKey().constData(), MaxListSize, [&] {
            if (m_unreadableIndexes.contains(key) && QFileInfo::exists(path) &&
                ::rename(QFile::encodeName(path).constData(), QFile::encodeName(indexBackup(path)).constData()) != 0)
                throw failed;
        });
    } catch (const ZORException &e) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "not written:" << ZORLogger::detail(e.message());
        throw failed;
    }
    m_unreadableIndexes.remove(key);
}

void ZORFileSystem::appendFromFile(const QString &path)
{
    // A rename a kill cut short is finished or undone first, so that the
    // list finds each vault's index under the name it gives.
    VaultRenames::settle(FileUtils::getFilePath(path));
    QByteArray plain;
    WipedBytes wiped(plain);
    // Stays so when reading throws.
    ArchiveCipher::FileRead found = ArchiveCipher::Refused;
    // The root is emptied before a read: held again only once it is whole.
    m_heldLists.remove(indexKey(path));
    try {
        // A list of vaults is a few kilobytes: a file far larger is no list
        // and is never read into memory.
        if (DriveFile::isRegularFile(path) && QFileInfo(path).size() > MaxListSize) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "not read:" << path << "holds" << QFileInfo(path).size() << "bytes, more than the" << MaxListSize
                << "a vault list may have";
            throw invalidIndex();
        }
        // Only the two oldest versions are plain.
        found = ArchiveCipher::readFile(path, plain, CipherKeys::archiveKey().constData(),
                                        {PlainIndexTag0, PlainIndexTag1});
        if (found == ArchiveCipher::CannotOpen)
            throw ZORException(QStringLiteral("Can not load FileSystem from file ") + path);
        if (found == ArchiveCipher::Refused)
            throw invalidIndex();
        appendFromArchive(plain, found == ArchiveCipher::Plain, path);
    } catch (...) {
        // The next save to an index that could not be read keeps the file
        // aside; a file that would not open is no such index.
        if (found != ArchiveCipher::CannotOpen)
            m_unreadableIndexes.insert(indexKey(path));
        throw;
    }
    m_unreadableIndexes.remove(indexKey(path));
    m_heldLists.insert(indexKey(path));
}

QList<QPair<QString, QString>> ZORFileSystem::vaultsListedIn(const QString &path)
{
    QList<QPair<QString, QString>> vaults;
    for (const ListedVault &vault : listedVaults(path))
        vaults.append({vault.name, vault.folder});
    return vaults;
}

QList<ZORFileSystem::ListedVault> ZORFileSystem::listedVaults(const QString &path, bool *read)
{
    return readListedVaults(path, MaxListSize, MaxVaults, false, read);
}

QList<ZORFileSystem::ListedVault> ZORFileSystem::listedVaultsWithin(const QString &path, qint64 maxBytes, int maxVaults,
                                                                    bool *read)
{
    return readListedVaults(path, std::min(maxBytes, MaxListSize), std::min(maxVaults, MaxVaults), true, read);
}

QList<ZORFileSystem::ListedVault> ZORFileSystem::readListedVaults(const QString &path, qint64 maxBytes, int maxVaults,
                                                                  bool wholeOnly, bool *read)
{
    if (read)
        *read = false;
    QByteArray plain;
    WipedBytes wiped(plain);
    QList<ListedVault> vaults;
    if (!DriveFile::isRegularFile(path) || QFileInfo(path).size() > maxBytes)
        return vaults;
    const ArchiveCipher::FileRead found =
        ArchiveCipher::readFile(path, plain, CipherKeys::archiveKey().constData(), {PlainIndexTag0, PlainIndexTag1});
    if (found != ArchiveCipher::Plain && found != ArchiveCipher::Deciphered)
        return vaults;
    QDataStream in(plain);
    in.setVersion(IndexStreamVersion);
    QString tag;
    in >> tag;
    if (in.status() != QDataStream::Ok ||
        (found != ArchiveCipher::Plain && !tag.startsWith(IndexTag2) && !tag.startsWith(IndexTag3)))
        return {};
    const bool flagged = tag == PlainIndexTag1 || tag == IndexTag2 || tag.startsWith(IndexTag3);
    while (!in.atEnd() && vaults.size() < maxVaults) {
        QString className, parentPath, name, physicalName, reserved, serial;
        qint64 originalSize = 0;
        qint64 currentSize = 0;
        QDateTime created, modified;
        in >> className >> parentPath >> name >> physicalName >> reserved >> serial >> originalSize >> currentSize >>
            created >> modified;
        if (className == QLatin1String("ZORCloudVault")) {
            for (int i = 0; i <= ZORCloudVault::ServiceFieldCount; ++i) {
                QString text;
                in >> text;
            }
        } else if (className != QLatin1String("ZORVault")) {
            return {};
        }
        bool sameVolume = false;
        if (flagged)
            in >> sameVolume;
        if (in.status() != QDataStream::Ok)
            return {};
        if (className == QLatin1String("ZORVault"))
            vaults.append({name, physicalName, serial, sameVolume});
    }
    // More than the reader takes: none rather than a part.
    if (wholeOnly && !in.atEnd())
        return {};
    if (read)
        *read = true;
    return vaults;
}

bool ZORFileSystem::holdsList(const QString &path) const
{
    return m_heldLists.contains(indexKey(path));
}

void ZORFileSystem::appendFromArchive(const QByteArray &plain, bool plainIndex, const QString &path)
{
    const int first = m_children.size();
    try {
        QDataStream in(plain);
        in.setVersion(IndexStreamVersion);
        QString tag;
        in >> tag;
        if (in.status() != QDataStream::Ok || (!plainIndex && !tag.startsWith(IndexTag2) && !tag.startsWith(IndexTag3)))
            throw invalidIndex();
        const bool flagged = tag == PlainIndexTag1 || tag == IndexTag2 || tag.startsWith(IndexTag3);
        const Volume volume(path);
        // Vaults flagged as on the list's volume whose stored folder lies
        // below another mount path: placed once the whole list is in, so
        // that each folder goes to the one vault whose index it holds.
        QList<ZORVault *> away;

        while (!in.atEnd()) {
            if (m_children.size() - first >= MaxVaults) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "not read:" << path << "lists more than the" << MaxVaults << "vaults a list may have";
                throw invalidIndex();
            }
            QString className;
            QString parentPath;
            in >> className >> parentPath;
            if (in.status() != QDataStream::Ok)
                throw invalidIndex();
            // The record replaces the placeholder, which no vault can show.
            const QString placeholder = QUuid::createUuid().toString();
            // Namesakes are numbered once the whole list is in: numbering
            // at each record would make a long list quadratic to read.
            ZORVault *vault = nullptr;
            if (className == QLatin1String("ZORVault"))
                vault = ZORItemContainer::addVault(placeholder, QString(), QString());
            else if (className == QLatin1String("ZORCloudVault"))
                vault = ZORItemContainer::addCloudVault(placeholder, QString(), QString());
            else
                throw ZORException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
            vault->deserialize(in, tag);
            if (!flagged)
                continue;
            bool sameVolume = false;
            in >> sameVolume;
            if (in.status() != QDataStream::Ok)
                throw invalidIndex();
            if (!sameVolume || !volume.valid)
                continue;
            if (!vault->GetPhysicalName().contains(QLatin1Char('/'))) {
                // No folder at all: the drive's own vault area.
                ZORItem *item = vault;
                item->m_physicalName = volume.root + VaultArea;
            } else if (!volume.holds(vault->GetPhysicalName())) {
                away << vault;
            }
        }
        placeOnVolume(away, volume.root);
    } catch (...) {
        // Nothing of an index that could not be read stays.
        removeItemsFrom(first);
        throw;
    }
    solveDuplicateVaultName();
}

void ZORFileSystem::placeOnVolume(const QList<ZORVault *> &away, const QString &root)
{
    if (away.isEmpty())
        return;
    // Each index file goes to one vault: those placed already keep theirs.
    QSet<QString> taken;
    for (ZORItem *child : qAsConst(m_children)) {
        auto *vault = dynamic_cast<ZORVault *>(child);
        if (vault && !away.contains(vault))
            taken.insert(vault->getVaultIdxFileName());
    }
    // A folder keeps its place below the drive's root at whatever path the
    // drive was mounted when the list was written: that mount path is taken
    // off the stored path, shortest first and for every vault alike, so the
    // vaults written under one mount path all find their own folders before
    // a shorter tail could lead one to a namesake's folder nearer the root.
    QList<ZORVault *> open = away;
    QHash<ZORVault *, QStringList> parts;
    int longest = 0;
    for (ZORVault *vault : away) {
        parts.insert(vault, vault->GetPhysicalName().split(QLatin1Char('/'), Qt::SkipEmptyParts));
        longest = std::max(longest, int(parts.value(vault).size()));
    }
    // The mount paths found so far: a vault stored under one of them has its
    // place below it, or none any more; a shorter tail would be a guess.
    QSet<QStringList> mounts;
    const auto underFoundMount = [&mounts](const QStringList &path, int dropped) {
        for (int depth = 0; depth < dropped; ++depth) {
            if (mounts.contains(path.mid(0, depth)))
                return true;
        }
        return false;
    };
    for (int dropped = 0; dropped < longest && !open.isEmpty(); ++dropped) {
        for (auto it = open.begin(); it != open.end();) {
            ZORVault *vault = *it;
            const QStringList &path = parts[vault];
            const QString folder = tailBelow(root, path, dropped);
            const QString index = indexIn(folder, vault);
            if (folder.isEmpty() || taken.contains(index) || underFoundMount(path, dropped) ||
                !holdsIndex(root, index)) {
                ++it;
                continue;
            }
            ZORItem *item = vault;
            item->m_physicalName = folder;
            taken.insert(index);
            mounts.insert(path.mid(0, dropped));
            it = open.erase(it);
        }
    }
    // The list keeps each place as it names it; the session reads and
    // writes nothing at that path, which may lead onto another disk now
    // mounted where the drive was. Its vault lies below this drive: at its
    // place there where the mount path the list was written under is known
    // (the place where its folder is not), else at the whole stored path
    // below the root, where no folder of the list is.
    for (ZORVault *vault : qAsConst(open)) {
        QStringList path = parts.value(vault);
        path.removeAll(QStringLiteral("."));
        path.removeAll(QStringLiteral(".."));
        QString folder;
        for (int dropped = 1; dropped < path.size() && folder.isEmpty(); ++dropped) {
            if (mounts.contains(path.mid(0, dropped)))
                folder = tailBelow(root, path, dropped);
        }
        if (folder.isEmpty())
            folder = path.isEmpty() ? root + QStringLiteral("/.vault not found") : tailBelow(root, path, 0);
        vault->keepListPlace(folder);
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "a vault of the list was not found below" << root << "- its place is kept as listed, and the vault"
            << "is looked for only at" << ZORLogger::detail(folder);
    }
}

void ZORFileSystem::solveDuplicateVaultName()
{
    // Names compare as the lookups by shown name do (case folded), so every
    // shown name finds its one vault.
    QHash<QString, int> counts;
    for (ZORItem *child : qAsConst(m_children)) {
        child->SetDisplayName(QString());
        ++counts[child->GetName().toCaseFolded()];
    }
    // A name shown as it is may not come back as a number: a vault may be
    // called "Work [2]" itself.
    QSet<QString> taken;
    for (ZORItem *child : qAsConst(m_children)) {
        const QString key = child->GetName().toCaseFolded();
        if (counts.value(key) == 1)
            taken.insert(key);
    }
    // Each group's numbers only grow and every skip passes a distinct taken
    // name, so the whole list is numbered in linear time.
    QHash<QString, int> numbers;
    for (ZORItem *child : qAsConst(m_children)) {
        const QString name = child->GetName();
        const QString key = name.toCaseFolded();
        if (counts.value(key) <= 1)
            continue;
        int &number = numbers[key];
        QString shown;
        do
            shown = QStringLiteral("%1 [%2]").arg(name, QString::number(++number));
        while (taken.contains(shown.toCaseFolded()));
        taken.insert(shown.toCaseFolded());
        child->SetDisplayName(shown);
    }
}

void ZORFileSystem::removeNonExistingVaults()
{
    const ZORStickManager *drives = ZORStickManager::getInstance();
    const QList<ZORItem *> children = m_children;
    for (ZORItem *child : children) {
        if (!drives->hasStick(child->GetStickSerialNo())) {
            removeItem(child);
            m_detachedVaults.append(child);
        }
    }
    solveDuplicateVaultName();
}

int ZORFileSystem::detachVault(ZORItem *item)
{
    const int position = item ? m_children.indexOf(item) : -1;
    if (position < 0)
        return -1;
    removeItem(item);
    m_detachedVaults.append(item);
    solveDuplicateVaultName();
    return position;
}

void ZORFileSystem::attachVaultAgain(ZORItem *item, int position)
{
    if (!m_detachedVaults.removeOne(item))
        return;
    insertItem(position, item);
    solveDuplicateVaultName();
}

ZORVault *ZORFileSystem::vaultOfIndexFile(const QString &indexFile, const ZORItem *except) const
{
    for (ZORItem *child : m_children) {
        auto *vault = dynamic_cast<ZORVault *>(child);
        if (vault && child != except && VaultIndexFiles::sameIndexFile(vault->getVaultIdxFileName(), indexFile))
            return vault;
    }
    return nullptr;
}

void ZORFileSystem::stickRemoved(const QString &serial)
{
    for (ZORItem *child : qAsConst(m_children)) {
        if (child->GetStickSerialNo() != serial)
            continue;
        if (auto *container = dynamic_cast<ZORItemContainer *>(child))
            container->removeAll();
        if (auto *vault = dynamic_cast<ZORVault *>(child))
            vault->setLoaded(false);
    }
}
