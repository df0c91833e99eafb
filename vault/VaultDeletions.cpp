#include "VaultDeletions.h"

#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char Header[] = "tarnwell vault deletions 1";
// Far above any list: a line of some hundred bytes for each vault.
const qint64 MaxRecordBytes = 4 * 1024 * 1024;
const QString SystemFiles = QStringLiteral("System Files");

// A path below a mount to a vault's index in its folder's "System Files":
// no part empty, "." or "..", no line break.
bool isEntry(const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QLatin1Char('\n')) ||
        relative.contains(QLatin1Char('\r')) || relative.contains(QChar(0)))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return parts.size() >= 2 && parts.at(parts.size() - 2) == SystemFiles &&
           parts.last().endsWith(QLatin1String(".idx")) && parts.last().size() > 4;
}

QString mountOf(const QString &systemFolder)
{
    return ZORStickManager::getInstance()->mountOf(systemFolder);
}

// `index` relative to `mount`, or empty when it lies elsewhere.
QString relativeTo(const QString &mount, const QString &index)
{
    const QString clean = QDir::cleanPath(index);
    const QString root = QDir::cleanPath(mount);
    if (root.isEmpty() || !clean.startsWith(root + QLatin1Char('/')))
        return QString();
    const QString relative = clean.mid(root.size() + 1);
    return isEntry(relative) ? relative : QString();
}

enum class State { Missing, Read, Unreadable };

State read(const QString &systemFolder, QStringList &entries)
{
    entries.clear();
    const QString target = VaultDeletions::path(systemFolder);
    if (!DriveFile::isPresent(target))
        return State::Missing;
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, target, &refused) || file.size() > MaxRecordBytes) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Record of vault deletions" << target << "left as it is:" << refused;
        return State::Unreadable;
    }
    const QByteArray text = file.read(MaxRecordBytes + 1);
    const QList<QByteArray> lines = text.split('\n');
    if (text.size() != file.size() || lines.size() < 2 || lines.first() != Header || !lines.last().isEmpty()) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Record of vault deletions" << target << "damaged, left as it is";
        return State::Unreadable;
    }
    for (int i = 1; i + 1 < lines.size(); ++i) {
        const QString entry = QString::fromUtf8(lines.at(i));
        if (!isEntry(entry) || entry.toUtf8() != lines.at(i)) {
            entries.clear();
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Record of vault deletions" << target << "damaged, left as it is";
            return State::Unreadable;
        }
        entries.append(entry);
    }
    return State::Read;
}

bool write(const QString &systemFolder, const QStringList &entries)
{
    const QString target = VaultDeletions::path(systemFolder);
    if (entries.isEmpty())
        return ::unlink(QFile::encodeName(target).constData()) == 0 || errno == ENOENT;
    QByteArray text(Header);
    text += '\n';
    for (const QString &entry : entries)
        text += entry.toUtf8() + '\n';
    // The writer replaces a link at the name and never follows one on the way.
    DriveSaveFile file(target);
    file.setRoot(mountOf(systemFolder));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && FileUtils::commitSaveFile(file))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Record of vault deletions" << target << "not written:" << file.errorString();
    return false;
}

// Unlinks `path` unless it is a folder; true when nothing is left there.
bool removeName(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::lstat(name.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(name.constData()) == 0;
}
} // namespace

QString VaultDeletions::path(const QString &systemFolder)
{
    return systemFolder + QStringLiteral("/vaults.pending");
}

bool VaultDeletions::record(const QString &systemFolder, const QStringList &indexes)
{
    const QString mount = mountOf(systemFolder);
    QStringList more;
    for (const QString &index : indexes) {
        const QString relative = relativeTo(mount, index);
        if (!relative.isEmpty() && !more.contains(relative))
            more.append(relative);
    }
    if (more.isEmpty())
        return true;
    QStringList entries;
    if (read(systemFolder, entries) == State::Unreadable)
        return false;
    for (const QString &entry : qAsConst(more))
        if (!entries.contains(entry))
            entries.append(entry);
    return write(systemFolder, entries);
}

void VaultDeletions::done(const QString &systemFolder, const QStringList &indexes)
{
    const QString mount = mountOf(systemFolder);
    QSet<QString> settled;
    for (const QString &index : indexes)
        settled.insert(relativeTo(mount, index));
    QStringList entries;
    if (settled.isEmpty() || read(systemFolder, entries) != State::Read)
        return;
    QStringList kept;
    for (const QString &entry : qAsConst(entries))
        if (!settled.contains(entry))
            kept.append(entry);
    if (kept.size() != entries.size())
        write(systemFolder, kept);
}

QList<QPair<QString, QString>> VaultDeletions::finish(const QString &systemFolder)
{
    QList<QPair<QString, QString>> left;
    QStringList entries;
    if (systemFolder.isEmpty() || read(systemFolder, entries) != State::Read)
        return left;
    const QString mount = mountOf(systemFolder);
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    // An absence read from a list that did not read proves nothing.
    if (mount.isEmpty() || !root->holdsList(systemFolder + QStringLiteral("/filesys.zor"))) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Vault deletions of" << systemFolder << "left for a login that reads the list of vaults";
        return left;
    }
    QSet<QString> listed;
    for (int i = 0; i < root->getItemCount(); ++i)
        if (const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i)))
            listed.insert(QDir::cleanPath(vault->getVaultIdxFileName()));

    QStringList settled;
    for (const QString &entry : qAsConst(entries)) {
        const QString index = QDir::cleanPath(mount + QLatin1Char('/') + entry);
        // Saved no more: the deletion never reached the list, and the vault is whole.
        if (listed.contains(index)) {
            settled.append(index);
            continue;
        }
        const QString system = QFileInfo(index).path();
        const QString folder = QFileInfo(system).path();
        if (DriveFile::isPresent(system) && !DriveFile::isRealFolder(mount, system)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << system << "is not a real folder of the drive; the deleted vault's files there are left";
            continue;
        }
        const bool gone = removeName(index) && removeName(index + QStringLiteral(".bak"));
        if (!gone) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Index of a deleted vault not removed:" << index;
            continue;
        }
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Finished the deletion of the vault of" << index;
        left.append({index, folder});
    }
    done(systemFolder, settled);
    return left;
}
