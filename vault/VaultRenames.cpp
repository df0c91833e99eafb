#include "VaultRenames.h"

#include "VaultIndexFiles.h"
#include "VaultRecordFile.h"
#include "ZORFileSystem.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/SyncBatch.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace
{
const char Header[] = "tarnwell vault renames 1";
// A rename in progress is one line; a drive never has many.
const qint64 MaxRecordBytes = 1024 * 1024;
const QString SystemFiles = QStringLiteral("System Files");
const char What[] = "Record of vault renames";
using VaultRecordFile::NoFile;

std::function<void(const char *)> &stepSeam()
{
    static std::function<void(const char *)> seam;
    return seam;
}

// The index files of entries that could not be settled, as cleaned paths.
QSet<QString> &cutShortIndexes()
{
    static QSet<QString> indexes;
    return indexes;
}

struct Entry {
    // The old index: below the drive's mount point, or for a vault kept on
    // the computer its absolute path as the list spells its folder.
    QString place;
    QString newName; // the new index's file name, in the same folder
    QString listedFolder;
    QByteArray index = NoFile;
    QByteArray bak = NoFile;
};

bool isIndexName(const QString &name)
{
    return name.size() > 4 && name.endsWith(QLatin1String(".idx")) && !name.contains(QLatin1Char('/')) &&
           !name.contains(QLatin1Char('\n')) && !name.contains(QLatin1Char('\r')) && !name.contains(QChar(0));
}

// A path below a mount to a vault's index in its folder's "System Files".
bool isPlace(const QString &relative)
{
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return false;
    const QStringList parts = relative.split(QLatin1Char('/'));
    for (const QString &part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return parts.size() >= 2 && parts.at(parts.size() - 2) == SystemFiles && isIndexName(parts.last());
}

// The absolute path of an index kept on the computer, as cleaned.
bool isComputerPlace(const QString &path)
{
    return path.startsWith(QLatin1Char('/')) && QDir::cleanPath(path) == path && isPlace(path.mid(1));
}

bool isEntryPlace(const QString &place)
{
    return isPlace(place) || isComputerPlace(place);
}

using VaultRecordFile::encoded;
using VaultRecordFile::identityOf;
using VaultRecordFile::isIdentity;
using VaultRecordFile::mountOf;
using VaultRecordFile::State;

// Where the entry places `index`: below `mount` relative to it, so that the
// drive is found again at any mount path; off the drive by its absolute
// path. Empty when the drive's mount is not known, or for a path below it
// that is no vault's index in its folder.
QString placeOf(const QString &mount, const QString &index)
{
    const QString root = QDir::cleanPath(mount);
    if (mount.isEmpty() || root == QLatin1String("."))
        return QString();
    const QString clean = QDir::cleanPath(QFileInfo(index).absoluteFilePath());
    if (FileUtils::liesUnder(clean, root))
        return VaultRecordFile::relativeTo(mount, index, isPlace);
    return isComputerPlace(clean) ? clean : QString();
}

// A folder of the computer is the user's and is followed as the user's links
// lead; where they lead onto a drive, the drive's rules hold from its mount.
bool isComputerFolder(const QString &folder)
{
    const QString root = DriveFile::driveRootOf(folder);
    return root.isEmpty() ? QFileInfo(folder).isDir() : DriveFile::isRealFolder(root, folder);
}

bool parseLine(const QByteArray &line, Entry &entry)
{
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() != 5)
        return false;
    entry.place = QUrl::fromPercentEncoding(fields.at(0));
    entry.newName = QUrl::fromPercentEncoding(fields.at(1));
    entry.listedFolder = QUrl::fromPercentEncoding(fields.at(2));
    entry.index = fields.at(3);
    entry.bak = fields.at(4);
    return isEntryPlace(entry.place) && encoded(entry.place) == fields.at(0) && isIndexName(entry.newName) &&
           encoded(entry.newName) == fields.at(1) && !entry.listedFolder.isEmpty() &&
           encoded(entry.listedFolder) == fields.at(2) && isIdentity(entry.index) && isIdentity(entry.bak);
}

QByteArray lineOf(const Entry &entry)
{
    return encoded(entry.place) + '\t' + encoded(entry.newName) + '\t' + encoded(entry.listedFolder) + '\t' +
           entry.index + '\t' + entry.bak + '\n';
}

State read(const QString &systemFolder, QList<Entry> &entries)
{
    entries.clear();
    QByteArray header;
    QList<QByteArray> lines;
    const State state = VaultRecordFile::readLines(VaultRenames::path(systemFolder), {QByteArray(Header)},
                                                   MaxRecordBytes, What, &header, lines);
    for (const QByteArray &line : qAsConst(lines)) {
        Entry entry;
        if (!parseLine(line, entry)) {
            entries.clear();
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << What << ZORLogger::detail(VaultRenames::path(systemFolder)) << "damaged, left as it is";
            return State::Unreadable;
        }
        entries.append(entry);
    }
    return state;
}

bool write(const QString &systemFolder, const QList<Entry> &entries)
{
    const QString target = VaultRenames::path(systemFolder);
    if (entries.isEmpty())
        return VaultRecordFile::remove(target, systemFolder);
    QByteArray text(Header);
    text += '\n';
    for (const Entry &entry : entries)
        text += lineOf(entry);
    return VaultRecordFile::write(target, systemFolder, text, MaxRecordBytes, What);
}

// Moves the file the rename saw (`seen`) from `from` to the free name `to`.
// True when nothing of it is left to move: moved now, or `from` is not that
// file (moved before, never there, or another file since). False when it is
// still there and could not be moved, or `to` is taken.
bool moveSeen(const QString &from, const QString &to, const QByteArray &seen)
{
    if (seen == NoFile || identityOf(from) != seen)
        return true;
    // A change of letter case only, on a drive that ignores it: one file.
    if (VaultIndexFiles::sameFile(from, to))
        return true;
    if (DriveFile::isPresent(to)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "Renamed vault's file" << ZORLogger::detail(from) << "not moved:" << ZORLogger::detail(to) << "is taken";
        return false;
    }
    if (FileUtils::rename(from, to))
        return true;
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "Renamed vault's file" << ZORLogger::detail(from) << "not moved to" << ZORLogger::detail(to);
    return false;
}
} // namespace

QString VaultRenames::path(const QString &systemFolder)
{
    return systemFolder + QStringLiteral("/vaults.renaming");
}

bool VaultRenames::record(const QString &systemFolder, const QString &index, const QString &newName,
                          const QString &listedFolder)
{
    Entry entry;
    entry.place = placeOf(mountOf(systemFolder), index);
    if (entry.place.isEmpty())
        return true;
    entry.newName = newName;
    entry.listedFolder = listedFolder;
    if (!isIndexName(newName) || listedFolder.isEmpty() || listedFolder.contains(QLatin1Char('\n')))
        return false;
    entry.index = identityOf(index);
    entry.bak = identityOf(index + QStringLiteral(".bak"));
    QList<Entry> entries;
    if (read(systemFolder, entries) == State::Unreadable)
        return false;
    // A rename again of the vault at that place is the one its files follow
    // now; one that led to that place is over, the vault being read there.
    for (int i = entries.size() - 1; i >= 0; --i) {
        const Entry &earlier = entries.at(i);
        const QString led = QFileInfo(earlier.place).path() + QLatin1Char('/') + earlier.newName;
        if (earlier.place == entry.place || led == entry.place)
            entries.removeAt(i);
    }
    entries.append(entry);
    if (!write(systemFolder, entries))
        return false;
    step("recorded");
    return true;
}

bool VaultRenames::done(const QString &systemFolder, const QStringList &indexes)
{
    const QString mount = mountOf(systemFolder);
    QSet<QString> settled;
    for (const QString &index : indexes)
        settled.insert(placeOf(mount, index));
    QList<Entry> entries;
    if (settled.isEmpty() || read(systemFolder, entries) != State::Read)
        return true;
    QList<Entry> kept;
    for (const Entry &entry : qAsConst(entries))
        if (!settled.contains(entry.place))
            kept.append(entry);
    return kept.size() == entries.size() || write(systemFolder, kept);
}

QList<QPair<QString, QString>> VaultRenames::settle(const QString &systemFolder, const QString &towards)
{
    const QString target = towards.isEmpty() ? QString() : QDir::cleanPath(towards);
    QList<QPair<QString, QString>> taken;
    QList<Entry> entries;
    if (systemFolder.isEmpty() || read(systemFolder, entries) != State::Read)
        return taken;
    // The record is the drive's: read and rewritten only under its rules.
    const QString mount = QDir::cleanPath(mountOf(systemFolder));
    if (mount.isEmpty() || mount == QLatin1String("."))
        return taken;
    // The list as the drive holds it, each vault by its name and its folder
    // as written: the last step of a rename before its notes.
    const QList<QPair<QString, QString>> listed =
        ZORFileSystem::vaultsListedIn(systemFolder + QStringLiteral("/filesys.zor"));
    QList<Entry> kept;
    for (const Entry &entry : qAsConst(entries)) {
        // A vault kept on the computer is where its absolute path says,
        // whatever the drive's mount path is now.
        const bool computer = isComputerPlace(entry.place);
        const QString oldIndex = computer ? entry.place : mount + QLatin1Char('/') + entry.place;
        const QString folder = QFileInfo(oldIndex).path();
        const QString newIndex = folder + QLatin1Char('/') + entry.newName;
        // The vault's folder as the list names it then, or at whatever mount
        // path the list was written since (a start rewrites it). A folder on
        // the computer is named by its absolute path only.
        const QString place = computer ? QString() : QFileInfo(QFileInfo(entry.place).path()).path();
        const auto names = [&](const QString &index) {
            const QString name = VaultIndexFiles::vaultName(index);
            for (const auto &vault : listed)
                if (vault.first == name &&
                    (vault.second == entry.listedFolder || QDir::cleanPath(vault.second) == QFileInfo(folder).path() ||
                     (!computer && place != QLatin1String(".") &&
                      QDir::cleanPath(vault.second).endsWith(QLatin1Char('/') + place))))
                    return true;
            return false;
        };
        const QString oldKey = QDir::cleanPath(oldIndex);
        const QString newKey = QDir::cleanPath(newIndex);
        if (!target.isEmpty() && target != oldKey && target != newKey) {
            kept.append(entry);
            continue;
        }
        const bool oldListed = names(oldIndex);
        const bool newListed = names(newIndex);
        bool settled = false;
        if (computer && !isComputerFolder(folder)) {
            // Its disk not there now: the entry waits for it.
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << ZORLogger::detail(folder) << "is not there; the rename there is left until it is";
        } else if (computer && VaultIndexFiles::vaultSerial(oldIndex) != VaultIndexFiles::vaultSerial(newIndex)) {
            // A rename keeps the drive's serial in the name: anything else
            // is no entry this program wrote, and nothing on the computer moves.
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "The rename of" << ZORLogger::detail(oldIndex) << "to" << ZORLogger::detail(newIndex)
                << "changes the drive's serial; it is left as it is";
        } else if (!computer && !DriveFile::isRealFolder(mount, folder)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << ZORLogger::detail(folder) << "is not a real folder of the drive; the rename there is left";
        } else if (oldListed == newListed) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "The list of vaults names" << (oldListed ? "both" : "neither") << "of" << ZORLogger::detail(oldIndex)
                << "and" << ZORLogger::detail(newIndex) << "- the rename cut short there is left as it is";
        } else if (!target.isEmpty() && target != (newListed ? newKey : oldKey)) {
            // The session's vault would be saved under the name the list
            // no longer gives it: its files stay for a start to settle.
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "The list of vaults does not name" << ZORLogger::detail(target)
                << "- the rename cut short there is left as it is";
        } else {
            const QString from = newListed ? oldIndex : newIndex;
            const QString to = newListed ? newIndex : oldIndex;
            const QString bak = QStringLiteral(".bak");
            settled = moveSeen(from, to, entry.index) && moveSeen(from + bak, to + bak, entry.bak);
            SyncBatch::syncFolder(folder);
            // A file left under the other name where the list's name has
            // none is not one this rename moved (changed since): which of
            // them is the vault's newer index cannot be told.
            for (const QString &suffix : {QString(), bak})
                if (DriveFile::isPresent(from + suffix) && !DriveFile::isPresent(to + suffix) &&
                    !VaultIndexFiles::sameFile(from + suffix, to + suffix))
                    settled = false;
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << (newListed ? "Finished" : "Undid") << "the rename of" << ZORLogger::detail(oldIndex) << "to"
                << ZORLogger::detail(newIndex) << (settled ? "" : "- not all of it");
        }
        if (settled) {
            cutShortIndexes().remove(oldKey);
            cutShortIndexes().remove(newKey);
        } else {
            cutShortIndexes().insert(oldKey);
            cutShortIndexes().insert(newKey);
        }
        if (!settled || newListed)
            kept.append(entry);
        if (settled && newListed)
            taken.append({oldIndex, newIndex});
    }
    if (kept.size() != entries.size())
        write(systemFolder, kept);
    return taken;
}

bool VaultRenames::cutShort(const QString &index)
{
    return cutShortIndexes().contains(QDir::cleanPath(index));
}

void VaultRenames::setStepSeam(std::function<void(const char *step)> seam)
{
    stepSeam() = std::move(seam);
}

void VaultRenames::step(const char *name)
{
    if (stepSeam())
        stepSeam()(name);
}
