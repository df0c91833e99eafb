#include "UnnamedPayloads.h"

#include "ZORCloudVault.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "platform/SyncBatch.h"
#include "platform/SystemLeftovers.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <exception>

#include <sys/stat.h>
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

// The payload names every index of the folder holds; false when one of them
// could not be read, or a vault listed with the folder has no index there.
bool addNamesOfIndexes(const QString &vaultFolder, QSet<QString> &names)
{
    const QString system = vaultFolder + QStringLiteral("/System Files");
    const QStringList files =
        QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    QSet<QString> read;
    for (const QString &file : files) {
        if (!isIndexFile(file))
            continue;
        const QString path = system + QLatin1Char('/') + file;
        QStringList listed;
        try {
            try {
                listed = ZORVault::payloadsOfIndexFile(path);
            } catch (const ZORException &) {
                // A cloud vault's index has a form of its own.
                listed = ZORCloudVault::payloadsOfIndexFile(path);
            }
        } catch (const std::exception &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index" << path << "unreadable, no payload of" << vaultFolder << "removed:" << e.what();
            return false;
        } catch (...) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index" << path << "unreadable, no payload of" << vaultFolder << "removed";
            return false;
        }
        for (const QString &name : qAsConst(listed))
            names.insert(lastPart(name));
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
                << "Vault" << vault->GetName() << "has no index in" << system << "- no payload removed";
            return false;
        }
    }
    return true;
}

bool isPlainFile(const QString &path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}
} // namespace

bool UnnamedPayloads::isPayloadName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^%1$").arg(PayloadPattern));
    return pattern.match(fileName).hasMatch();
}

bool UnnamedPayloads::isPartialPayloadName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\.?%1\\.[A-Za-z0-9]{6}$").arg(PayloadPattern));
    return pattern.match(fileName).hasMatch();
}

int UnnamedPayloads::sweep(const QString &vaultFolder, const QSet<QString> *only)
{
    if (vaultFolder.isEmpty() || !QFileInfo(vaultFolder).isDir())
        return 0;
    QSet<QString> named;
    addNamesInMemory(named);

    // Most loads find nothing unnamed: the indexes are read only when some
    // file is named by nothing in memory.
    QStringList unnamed;
    const QStringList files =
        QDir(vaultFolder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &file : files) {
        if (only ? !only->contains(file) || !isPayloadName(file) : !isPayloadName(file) && !isPartialPayloadName(file))
            continue;
        // A link or a folder under such a name is no payload of ours.
        if (!named.contains(file) && isPlainFile(vaultFolder + QLatin1Char('/') + file))
            unnamed.append(file);
    }
    if (unnamed.isEmpty())
        return 0;
    if (!addNamesOfIndexes(vaultFolder, named))
        return -1;

    int removed = 0;
    for (const QString &file : qAsConst(unnamed)) {
        if (named.contains(file))
            continue;
        const QString path = vaultFolder + QLatin1Char('/') + file;
        if (::unlink(QFile::encodeName(path).constData()) == 0)
            ++removed;
    }
    if (removed > 0)
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Removed" << removed << "payload(s) no index names from" << vaultFolder;
    return removed;
}
