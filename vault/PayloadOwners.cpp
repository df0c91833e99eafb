#include "PayloadOwners.h"

#include "PayloadRecord.h"
#include "UnnamedPayloads.h"
#include "VaultIndexFiles.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"

#include <QDir>
#include <QFile>

#include <exception>

#include <cerrno>
#include <unistd.h>

namespace
{
PayloadOwners *g_current = nullptr;
// Old payloads of replaced items by the index file that is to name the new ones.
QHash<QString, QStringList> g_afterSave;
std::function<void(const QStringList &)> g_removalSeam;
std::function<void()> g_pace;

QString lastPart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderPart(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : QDir::cleanPath(path.left(slash));
}

void count(const QStringList &names, QHash<QString, int> &named)
{
    for (const QString &name : names)
        ++named[lastPart(name)];
}

// The payload names of an index as a load reads it: the file, or its ".bak"
// when the file is missing or does not read. False when neither reads: such
// an index may name any payload of its folder.
bool namesOfIndexFile(const QString &path, QStringList &names)
{
    QString why;
    for (const QString &file : {path, path + QStringLiteral(".bak")}) {
        if (!DriveFile::isPresent(file))
            continue;
        try {
            names = UnnamedPayloads::payloadsOfIndexFile(file);
            return true;
        } catch (const std::exception &e) {
            why = QString::fromUtf8(e.what());
        } catch (...) {
            why = QStringLiteral("unknown failure");
        }
    }
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Index" << ZORLogger::detail(path)
        << "and its .bak unreadable, every payload of its folder kept:" << ZORLogger::detail(why);
    return false;
}
} // namespace

const QHash<QString, int> &PayloadOwners::folder(const QString &vaultFolder)
{
    const QString key = QDir::cleanPath(vaultFolder);
    auto found = m_folders.constFind(key);
    if (found != m_folders.constEnd())
        return found.value();

    QHash<QString, int> named;
    // The vaults in memory: what a loaded one holds is what its index holds
    // once saved (a save that failed reads the index again).
    QStringList inMemory;
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || !vault->isLoaded() || QDir::cleanPath(vault->GetFullPhysicalPath()) != key)
            continue;
        QStringList names;
        ZORVault::listPayloadNames(vault, names);
        count(names, named);
        inMemory.append(vault->getVaultIdxFileName());
    }
    // Every other index there, each read once as a load reads it: a ".bak"
    // stands in for its index when that is missing or does not read.
    const QString system = key + QStringLiteral("/System Files");
    // Folders that lead off the drive are not read: their indexes may name anything here.
    if (DriveFile::isPresent(system) && !ZORStickManager::getInstance()->isRealDriveFolder(system)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << ZORLogger::detail(system) << "is not a real folder of the drive, every payload of" << key << "kept";
        m_unsettled.insert(key);
    }
    const QDir::Filters filter = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    const bool offDrive = m_unsettled.contains(key);
    // A folder under an index's name is an index that does not read.
    QStringList indexes =
        offDrive ? QStringList() : QDir(system).entryList({QStringLiteral("*.idx")}, filter | QDir::Dirs);
    const QStringList backups =
        offDrive ? QStringList() : QDir(system).entryList({QStringLiteral("*.idx.bak")}, filter);
    for (const QString &backup : backups)
        if (!DriveFile::isPresent(system + QLatin1Char('/') + backup.chopped(4)))
            indexes.append(backup.chopped(4));
    for (const QString &file : qAsConst(indexes)) {
        const QString path = system + QLatin1Char('/') + file;
        bool loaded = false;
        for (const QString &index : qAsConst(inMemory)) {
            if (VaultIndexFiles::sameIndexFile(path, index)) {
                loaded = true;
                break;
            }
        }
        if (loaded)
            continue;
        QStringList names;
        if (namesOfIndexFile(path, names))
            count(names, named);
        else
            m_unsettled.insert(key);
    }
    return m_folders.insert(key, named).value();
}

int PayloadOwners::timesNamed(const QString &payloadPath)
{
    const QString vaultFolder = folderPart(payloadPath);
    const int named = folder(vaultFolder).value(lastPart(payloadPath));
    // An index there that reads as nothing may name it.
    return named == 0 && m_unsettled.contains(vaultFolder) ? 1 : named;
}

bool PayloadOwners::isNamedByWhatRead(const QString &payloadPath)
{
    return folder(folderPart(payloadPath)).value(lastPart(payloadPath)) > 0;
}

QStringList PayloadOwners::removeUnnamed(const QStringList &payloadPaths)
{
    QStringList kept;
    for (const QString &path : payloadPaths) {
        if (isNamed(path)) {
            kept.append(path);
            continue;
        }
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            kept.append(path);
        if (g_pace)
            g_pace();
    }
    if (kept.size() > 0)
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << kept.size() << "payload(s) kept: an index names them or they could not be removed";
    return kept;
}

QStringList PayloadOwners::settled(const QStringList &payloadPaths)
{
    QStringList settled;
    for (const QString &path : payloadPaths) {
        if (!DriveFile::isPresent(path) || isNamed(path))
            settled.append(path);
        // A look at the disk for each: thousands take a while.
        if (g_pace)
            g_pace();
    }
    return settled;
}

void PayloadOwners::afterSave(const QString &indexFile, const QString &payloadPath)
{
    g_afterSave[QDir::cleanPath(indexFile)].append(payloadPath);
}

void PayloadOwners::beforeSave(const QString &indexFile)
{
    const QString key = QDir::cleanPath(indexFile);
    const PayloadRecord::Scope command;
    QStringList due = g_afterSave.value(key);
    if (!due.isEmpty()) {
        // An item read again after a refused save names its payload again:
        // this save lets go of it no more.
        QSet<QString> named;
        const ZORFileSystem *root = ZORFileSystem::getInstance();
        for (int i = 0; i < root->getItemCount(); ++i) {
            const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
            if (!vault || !vault->isLoaded() || QDir::cleanPath(vault->getVaultIdxFileName()) != key)
                continue;
            QStringList names;
            ZORVault::listPayloadNames(vault, names);
            for (const QString &name : qAsConst(names))
                named.insert(lastPart(name));
        }
        QStringList unnamed;
        for (const QString &payload : qAsConst(due))
            if (!named.contains(lastPart(payload)))
                unnamed.append(payload);
        due = unnamed;
        if (due.isEmpty())
            g_afterSave.remove(key);
        else
            g_afterSave.insert(key, due);
        PayloadRecord::recordRemovals(due);
    }
    // Nothing this save stops naming may go unrecorded: a kill after it would
    // leave the payload to nobody.
    PayloadRecord::requireProof(folderPart(folderPart(key)), QStringLiteral("Can not save Vault to file ") + indexFile);
}

void PayloadOwners::awaitSave(const QString &indexFile)
{
    const QStringList waiting = g_afterSave.value(QDir::cleanPath(indexFile));
    const QSet<QString> known(waiting.cbegin(), waiting.cend());
    for (const QString &payload : PayloadRecord::unprovenRemovals(folderPart(folderPart(QDir::cleanPath(indexFile)))))
        if (!known.contains(payload))
            afterSave(indexFile, payload);
}

void PayloadOwners::indexesSaved(const QStringList &indexFiles)
{
    if (g_afterSave.isEmpty())
        return;
    QStringList due;
    for (const QString &index : indexFiles) {
        const QString key = QDir::cleanPath(index);
        // Only from the folder the index was written into: a payload of
        // another folder waits on (its index there names it still).
        const QString vaultFolder = folderPart(folderPart(key));
        QStringList elsewhere;
        for (const QString &payload : g_afterSave.take(key)) {
            if (folderPart(payload) == vaultFolder)
                due.append(payload);
            else
                elsewhere.append(payload);
        }
        if (!elsewhere.isEmpty())
            g_afterSave.insert(key, elsewhere);
    }
    removeSaved(due);
}

void PayloadOwners::removeSaved(const QStringList &payloadPaths)
{
    if (payloadPaths.isEmpty())
        return;
    beforeRemoval(payloadPaths);
    PayloadOwners owners;
    owners.removeUnnamed(payloadPaths);
    // One that could not be removed stays listed for the sweep.
    PayloadRecord::removalsDone(owners.settled(payloadPaths));
}

void PayloadOwners::setRemovalSeam(std::function<void(const QStringList &)> seam)
{
    g_removalSeam = std::move(seam);
}

void PayloadOwners::setPace(std::function<void()> pace)
{
    g_pace = std::move(pace);
}

void PayloadOwners::beforeRemoval(const QStringList &payloadPaths)
{
    if (g_removalSeam && !payloadPaths.isEmpty())
        g_removalSeam(payloadPaths);
}

PayloadOwners *PayloadOwners::current()
{
    return g_current;
}

PayloadOwners::Scope::Scope()
{
    if (!g_current) {
        m_own = new PayloadOwners;
        g_current = m_own;
    }
}

PayloadOwners::Scope::~Scope()
{
    if (m_own) {
        g_current = nullptr;
        delete m_own;
    }
}
