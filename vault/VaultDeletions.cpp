#include "VaultDeletions.h"

#include "PayloadOwners.h"
#include "UnnamedPayloads.h"
#include "VaultIndexFiles.h"
#include "VaultRecordFile.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
const char Header[] = "tarnwell vault deletions 2";
// An earlier version's record: index paths alone.
const char PathsOnlyHeader[] = "tarnwell vault deletions 1";
// Far above any list: a line of some thousand bytes for each vault.
const qint64 MaxRecordBytes = 16 * 1024 * 1024;
const QString SystemFiles = QStringLiteral("System Files");
const char What[] = "Record of vault deletions";
using VaultRecordFile::NoFile;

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

using VaultRecordFile::encoded;
using VaultRecordFile::identityOf;
using VaultRecordFile::isIdentity;
using VaultRecordFile::mountOf;
using VaultRecordFile::State;

QString lastPart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

struct Entry {
    QString relative;
    QByteArray index = NoFile;
    QByteArray bak = NoFile;
    QStringList payloads;
    // Written by an earlier version: nothing tells which files it saw.
    bool pathOnly = false;
};

// `index` relative to `mount`, or empty when it lies elsewhere.
QString relativeTo(const QString &mount, const QString &index)
{
    return VaultRecordFile::relativeTo(mount, index, isEntry);
}

// One line of the record: the path (percent-encoded), the identities of the
// index and its ".bak", and the payload names, separated by tabs.
bool parseLine(const QByteArray &line, Entry &entry)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 4)
        return false;
    entry.relative = QUrl::fromPercentEncoding(fields.at(0));
    entry.index = fields.at(1);
    entry.bak = fields.at(2);
    entry.payloads.clear();
    if (!isEntry(entry.relative) || encoded(entry.relative) != fields.at(0) || !isIdentity(entry.index) ||
        !isIdentity(entry.bak))
        return false;
    if (!fields.at(3).isEmpty()) {
        for (const QByteArray &name : fields.at(3).split(' ')) {
            const QString payload = QString::fromLatin1(name);
            if (!UnnamedPayloads::isPayloadName(payload) || entry.payloads.contains(payload))
                return false;
            entry.payloads.append(payload);
        }
    }
    return true;
}

State read(const QString &systemFolder, QList<Entry> &entries)
{
    entries.clear();
    const QString target = VaultDeletions::path(systemFolder);
    QByteArray header;
    QList<QByteArray> lines;
    const State state = VaultRecordFile::readLines(target, {QByteArray(Header), QByteArray(PathsOnlyHeader)},
                                                   MaxRecordBytes, What, &header, lines);
    const bool pathsOnly = header == PathsOnlyHeader;
    for (const QByteArray &line : qAsConst(lines)) {
        Entry entry;
        bool whole;
        if (pathsOnly) {
            entry.relative = QString::fromUtf8(line);
            entry.pathOnly = true;
            whole = isEntry(entry.relative) && entry.relative.toUtf8() == line;
        } else {
            whole = parseLine(line, entry);
        }
        if (!whole) {
            entries.clear();
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << What << ZORLogger::detail(target) << "damaged, left as it is";
            return State::Unreadable;
        }
        entries.append(entry);
    }
    return state;
}

QByteArray lineOf(const Entry &entry)
{
    return encoded(entry.relative) + '\t' + entry.index + '\t' + entry.bak + '\t' +
           entry.payloads.join(QLatin1Char(' ')).toLatin1() + '\n';
}

bool write(const QString &systemFolder, const QList<Entry> &entries)
{
    const QString target = VaultDeletions::path(systemFolder);
    QByteArray text(Header);
    text += '\n';
    for (const Entry &entry : entries) {
        // What an earlier version noted tells nothing to keep.
        if (!entry.pathOnly)
            text += lineOf(entry);
    }
    if (text.size() == int(qstrlen(Header)) + 1)
        return ::unlink(QFile::encodeName(target).constData()) == 0 || errno == ENOENT;
    return VaultRecordFile::write(target, systemFolder, text, MaxRecordBytes, What);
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

// The file the deletion saw at `path` (`seen`) is gone: removed now, or
// replaced by another file, which is never touched. False when it is still
// there.
bool settleSeen(const QString &path, const QByteArray &seen)
{
    if (seen == NoFile || identityOf(path) != seen)
        return true;
    if (removeName(path))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "File of a deleted vault not removed:" << ZORLogger::detail(path);
    return false;
}

// Whether every listed vault kept in `folder` can tell which payloads it
// names: loaded, or with its index or ".bak" there. One without may name any.
bool listedVaultsReadable(const ZORFileSystem *root, const QString &folder)
{
    for (int i = 0; i < root->getItemCount(); ++i) {
        const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i));
        if (!vault || vault->isLoaded() || QDir::cleanPath(vault->GetFullPhysicalPath()) != folder)
            continue;
        const QString index = vault->getVaultIdxFileName();
        if (!DriveFile::isPresent(index) && !DriveFile::isPresent(index + QStringLiteral(".bak"))) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Vault" << ZORLogger::detail(vault->GetName()) << "has no index in" << ZORLogger::detail(folder)
                << "- payloads of deleted vaults kept";
            return false;
        }
    }
    return true;
}

// The recorded payloads of a deleted vault in `folder` that are still
// there and that no index names go; one an index names is that vault's.
// True when none of them is left: false when one could not be removed, or
// an index there does not read and may name it.
bool settlePayloads(PayloadOwners &owners, const QString &folder, const QStringList &payloads)
{
    bool settled = true;
    for (const QString &name : payloads) {
        const QString path = folder + QLatin1Char('/') + name;
        // Only a regular file under the name is the payload it named.
        if (!DriveFile::isRegularFile(path))
            continue;
        if (owners.isNamedByWhatRead(path))
            continue;
        if (owners.isNamed(path))
            settled = false;
        else if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            settled = false;
    }
    return settled;
}
} // namespace

QString VaultDeletions::path(const QString &systemFolder)
{
    return systemFolder + QStringLiteral("/vaults.pending");
}

bool VaultDeletions::record(const QString &systemFolder, const QString &index, const QStringList &payloads)
{
    Entry entry;
    entry.relative = relativeTo(mountOf(systemFolder), index);
    if (entry.relative.isEmpty())
        return true;
    entry.index = identityOf(index);
    entry.bak = identityOf(index + QStringLiteral(".bak"));
    for (const QString &payload : payloads) {
        const QString name = lastPart(payload);
        if (UnnamedPayloads::isPayloadName(name) && !entry.payloads.contains(name))
            entry.payloads.append(name);
    }
    QList<Entry> entries;
    if (read(systemFolder, entries) == State::Unreadable)
        return false;
    // A vault deleted again at that path is the one whose files are there now.
    qint64 size = qstrlen(Header) + 1;
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).relative == entry.relative)
            entries.removeAt(i);
        else
            size += lineOf(entries.at(i)).size();
    }
    // Past what the reader takes, the payloads are left to the folder's own
    // record of removals (PayloadRecord), which lists them too.
    if (size + lineOf(entry).size() > MaxRecordBytes)
        entry.payloads.clear();
    entries.append(entry);
    return write(systemFolder, entries);
}

void VaultDeletions::done(const QString &systemFolder, const QStringList &indexes)
{
    const QString mount = mountOf(systemFolder);
    QSet<QString> settled;
    for (const QString &index : indexes)
        settled.insert(relativeTo(mount, index));
    QList<Entry> entries;
    if (settled.isEmpty() || read(systemFolder, entries) != State::Read)
        return;
    QList<Entry> kept;
    for (const Entry &entry : qAsConst(entries))
        if (!settled.contains(entry.relative))
            kept.append(entry);
    if (kept.size() != entries.size())
        write(systemFolder, kept);
}

QStringList VaultDeletions::finish(const QString &systemFolder)
{
    QStringList folders;
    QList<Entry> entries;
    if (systemFolder.isEmpty() || read(systemFolder, entries) != State::Read)
        return folders;
    const QString mount = mountOf(systemFolder);
    const ZORFileSystem *root = ZORFileSystem::getInstance();
    // An absence read from a list that did not read proves nothing.
    if (mount.isEmpty() || !root->holdsList(systemFolder + QStringLiteral("/filesys.zor"))) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Vault deletions of" << ZORLogger::detail(systemFolder)
            << "left for a login that reads the list of vaults";
        return folders;
    }
    QStringList listed;
    for (int i = 0; i < root->getItemCount(); ++i)
        if (const auto *vault = dynamic_cast<const ZORVault *>(root->getItemAt(i)))
            listed.append(vault->getVaultIdxFileName());

    // First the indexes and ".bak" files, then the payloads, which an index
    // just removed named no more.
    QList<Entry> kept;
    QList<Entry> indexesGone;
    for (const Entry &entry : qAsConst(entries)) {
        const QString index = QDir::cleanPath(mount + QLatin1Char('/') + entry.relative);
        const QString system = QFileInfo(index).path();
        const QString folder = QFileInfo(system).path();
        // Its files are reached through real folders of the drive only; a
        // folder that is gone holds nothing of it.
        const QString leadsOff = DriveFile::isPresent(folder) && !DriveFile::isRealFolder(mount, folder)   ? folder
                                 : DriveFile::isPresent(system) && !DriveFile::isRealFolder(mount, system) ? system
                                                                                                           : QString();
        if (!leadsOff.isEmpty()) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << ZORLogger::detail(leadsOff)
                << "is not a real folder of the drive; the deleted vault's files there are left";
            kept.append(entry);
            continue;
        }
        if (!folders.contains(folder))
            folders.append(folder);
        if (entry.pathOnly) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "An earlier version's record does not tell which file it saw; left as it is:" << index;
            continue;
        }
        // An index a listed vault has is that vault's, whoever wrote it: the
        // deletion never reached the list, or another vault came since.
        bool listedIndex = false;
        for (const QString &other : qAsConst(listed))
            listedIndex = listedIndex || VaultIndexFiles::sameIndexFile(index, other);
        // A damaged copy the vault's save moved aside goes with it.
        if (listedIndex || (settleSeen(index, entry.index) && settleSeen(index + QStringLiteral(".bak"), entry.bak) &&
                            VaultIndexFiles::removeMovedAside(index)))
            indexesGone.append(entry);
        else
            kept.append(entry);
    }
    PayloadOwners owners;
    for (const Entry &entry : qAsConst(indexesGone)) {
        const QString index = QDir::cleanPath(mount + QLatin1Char('/') + entry.relative);
        const QString folder = QFileInfo(QFileInfo(index).path()).path();
        if (entry.payloads.isEmpty() ||
            (listedVaultsReadable(root, folder) && settlePayloads(owners, folder, entry.payloads)))
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Finished the deletion of the vault of" << ZORLogger::detail(index);
        else
            kept.append(entry);
    }
    if (kept.size() != entries.size())
        write(systemFolder, kept);
    return folders;
}
