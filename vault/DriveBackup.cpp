#include "DriveBackup.h"

#include "VaultIndexFiles.h"
#include "ZORCloudVault.h"
#include "ZORVault.h"
#include "platform/DriveFile.h"
#include "platform/DriveSettings.h"
#include "platform/FileUtils.h"
#include "platform/IniText.h"
#include "platform/SystemLeftovers.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace
{
const QString SystemFiles = QStringLiteral("System Files");
// Working folders an earlier writer made inside the backup folder.
const QString InsidePrefixes[] = {QStringLiteral(".tarnwell-backup-"), QStringLiteral(".tarnwell-aside-")};
// Beside the backup folder B: the new backup being written (once swapped in,
// the name holds the old one), and the old B set aside where the file
// system cannot exchange two folders.
const QString NewInfix = QStringLiteral(".tarnwell-new-");
const QString OldInfix = QStringLiteral(".tarnwell-old-");
// Made in a new backup first: it goes wherever the new backup goes, so a
// folder beside B that holds it was never swapped in and is ours alone (even
// its temporaries), while one without it is an old B with the user's files.
const QString NewMark = QStringLiteral(".tarnwell-new");

std::function<void(const char *)> &stepHook()
{
    static std::function<void(const char *)> hook;
    return hook;
}

bool &exchangeAllowed()
{
    static bool allowed = true;
    return allowed;
}

void step(const char *name)
{
    if (stepHook())
        stepHook()(name);
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

bool present(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0;
}

QStringList namesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

// The plain work copy of the settings and what a crashed run left beside the
// drive's files hold nothing a backup needs, and may hold plain text.
bool leftOut(const QString &name)
{
    return name == QLatin1String(DriveSettings::WorkCopyName) || SystemLeftovers::isLeftover(name) ||
           name.endsWith(QLatin1String(".lock"));
}

// The entries of a backup folder that a new backup replaces, relative to it.
QStringList replacedEntries(const QString &folder)
{
    QStringList entries;
    if (QFileInfo(folder + QStringLiteral("/backup.zor")).isFile())
        entries << QStringLiteral("backup.zor");
    for (const QString &name : namesIn(folder, QStringLiteral("*.dat")))
        entries << name;
    const QString system = folder + QLatin1Char('/') + SystemFiles;
    const QStringList dotted =
        QDir(system).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : dotted)
        if (name.contains(QLatin1Char('.')))
            entries << SystemFiles + QLatin1Char('/') + name;
    return entries;
}

// Whether an entry of a backup folder is the backup's (a new backup replaces
// it) rather than the user's: the same names replacedEntries() takes.
bool isBackupEntry(const QFileInfo &entry, bool inSystemFiles)
{
    if (!entry.isFile())
        return false;
    const QString name = entry.fileName();
    if (inSystemFiles)
        return name.contains(QLatin1Char('.'));
    return name == QLatin1String("backup.zor") || name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}

QFileInfoList entriesOf(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

// Never over an existing name.
bool moveTo(const QString &from, const QString &to)
{
    return !present(to) && ::rename(encoded(from).constData(), encoded(to).constData()) == 0;
}

// Moves the user's entries of an old backup folder into the backup folder
// `to`, each where its name is free. False when one had to stay.
bool carryOver(const QString &from, const QString &to)
{
    bool allMoved = true;
    for (const QFileInfo &entry : entriesOf(from)) {
        if (entry.fileName() == SystemFiles && entry.isDir() && !entry.isSymLink()) {
            const QString system = to + QLatin1Char('/') + SystemFiles;
            for (const QFileInfo &inner : entriesOf(entry.filePath()))
                if (!isBackupEntry(inner, true) &&
                    !(QDir().mkpath(system) && moveTo(inner.filePath(), system + QLatin1Char('/') + inner.fileName())))
                    allMoved = false;
        } else if (!isBackupEntry(entry, false) &&
                   !moveTo(entry.filePath(), to + QLatin1Char('/') + entry.fileName())) {
            allMoved = false;
        }
    }
    return allMoved;
}

// Removes what is left of an old backup folder or an unfinished new one. An
// entry of the user's that could not move over keeps the folder, without the
// backup's own files.
void discard(const QString &folder, bool allMoved)
{
    if (allMoved) {
        FileUtils::removeDir(folder);
        return;
    }
    for (const QString &entry : replacedEntries(folder))
        FileUtils::removeFile(folder + QLatin1Char('/') + entry);
    ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
        << "kept, holding entries whose names the backup folder has:" << ZORLogger::detail(folder);
}

// An empty folder with a fresh name beside `folder`, or "".
QString makeBeside(const QString &parent, const QString &name, const QString &infix)
{
    QTemporaryDir dir(parent + QStringLiteral("/.") + name + infix + QStringLiteral("XXXXXX"));
    if (!dir.isValid())
        return QString();
    dir.setAutoRemove(false);
    return dir.path();
}

// The folders an interrupted run left beside `folder`, new ones first.
QStringList besides(const QString &parent, const QString &name, const QString &infix)
{
    const QString prefix = QLatin1Char('.') + name + infix;
    QStringList found;
    for (const QString &entry : QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.size() == prefix.size() + 6 && entry.startsWith(prefix))
            found << parent + QLatin1Char('/') + entry;
    return found;
}

QString absoluteFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

// Only a payload of the vault's folder itself, as the layout keeps them: a
// name read from an index never leads elsewhere.
bool isFolderPayload(const QString &payload)
{
    return !payload.isEmpty() && !payload.contains(QLatin1Char('/')) && !payload.startsWith(QLatin1Char('.')) &&
           payload.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive);
}
} // namespace

QPair<int, int> DriveBackup::sharedIndexName(const QStringList &indexFiles)
{
    QHash<QString, int> seen;
    for (int i = 0; i < indexFiles.size(); ++i) {
        const QString name = QFileInfo(indexFiles.at(i)).fileName().toCaseFolded();
        const auto found = seen.constFind(name);
        if (found != seen.cend())
            return {found.value(), i};
        seen.insert(name, i);
    }
    return {-1, -1};
}

QPair<QString, QString> DriveBackup::indexNameClash(const QString &systemFolder, const QStringList &vaultFolders,
                                                    const QStringList &listedIndexes)
{
    const QChar first = systemFolder.isEmpty() ? QChar() : systemFolder.at(0);
    QStringList sources;
    // A listed vault whose index is missing still takes its name: the backup
    // holds it as the session writes it again, or as its ".bak" keeps it.
    // Only one whose "System Files" is not here at all goes without.
    for (const QString &index : listedIndexes)
        if (vaultFolders.contains(QFileInfo(index).path().section(QLatin1Char('/'), 0, -2)) &&
            (QFileInfo(index).isFile() || (!DriveFile::isPresent(index) && QFileInfo(QFileInfo(index).path()).isDir())))
            sources << QDir::cleanPath(index);
    for (const QString &folder : vaultFolders) {
        if (folder.isEmpty() || folder.at(0) != first)
            continue;
        const QString indexes = folder + QLatin1Char('/') + SystemFiles;
        for (const QString &name : namesIn(indexes, QStringLiteral("*.idx")))
            sources << QDir::cleanPath(indexes + QLatin1Char('/') + name);
    }
    QHash<QString, QString> byName;
    for (const QString &source : qAsConst(sources)) {
        const QString name = QFileInfo(source).fileName().toCaseFolded();
        const auto found = byName.constFind(name);
        if (found == byName.cend()) {
            byName.insert(name, source);
            continue;
        }
        // One file reached twice (listed and found in its folder) is no clash.
        const QString one = QFileInfo(found.value()).canonicalFilePath();
        if (found.value() != source && (one.isEmpty() || one != QFileInfo(source).canonicalFilePath()))
            return {found.value(), source};
    }
    return {};
}

DriveBackup::IndexContent DriveBackup::readIndex(const QString &path)
{
    IndexContent content;
    try {
        content.payloads = ZORVault::payloadsOfIndexFile(path, &content.storedName, &content.items);
    } catch (const ZORException &asVault) {
        try {
            content.cloudName = ZORCloudVault::checkIndexFile(path, &content.texts, &content.payloads);
            content.storedName = content.cloudName;
            content.cloud = true;
        } catch (const ZORException &) {
            throw asVault;
        }
    }
    return content;
}

QList<DriveBackup::Gaps::Item>
DriveBackup::itemsWithoutContent(const QString &index, const IndexContent &content, const QString &folder,
                                 const std::function<bool(const QString &)> &alsoThere)
{
    QList<Gaps::Item> lacking;
    if (content.cloud)
        return lacking;
    for (int i = 0; i < content.payloads.size(); ++i) {
        const QString &payload = content.payloads.at(i);
        if (isFolderPayload(payload) && (DriveFile::isPresent(folder + QLatin1Char('/') + payload) || (alsoThere && alsoThere(payload))))
            continue;
        lacking.append({index, content.items.value(i, payload), payload});
    }
    return lacking;
}

QList<DriveBackup::Entry> DriveBackup::plan(const QString &serial, const QString &keyFile, const QString &systemFolder,
                                            const QString &driveRoot, const QStringList &listedIndexes,
                                            Refusal *refusal, QStringList *fromBak, Gaps *gaps)
{
    if (fromBak)
        fromBak->clear();
    if (gaps)
        *gaps = Gaps();
    Gaps found;
    QList<Entry> entries;
    Refusal refused;
    const auto refuse = [&](Refusal::Kind kind, const QString &index, const QString &path) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "backup refused:" << ZORLogger::detail(path)
            << (kind == Refusal::Unreadable ? "does not read" : "is no file of the drive");
        refused = {kind, index, path};
        entries.clear();
        found = Gaps();
    };
    const auto onDrive = [&driveRoot](const QString &path) {
        return !driveRoot.isEmpty() && FileUtils::liesUnder(path, driveRoot);
    };
    // A folder of the drive is read only when it is a real folder there;
    // one that is not there at all gives nothing.
    const auto folderRefused = [&](const QString &folder) {
        return onDrive(folder) && DriveFile::isPresent(folder) && !DriveFile::isRealFolder(driveRoot, folder);
    };
    QHash<QString, int> byTarget;
    const auto add = [&](const QString &source, const QString &target, bool compare) {
        // A drive's link, FIFO or device is none of its files: never followed
        // into the backup, never waited on.
        if (!DriveFile::isRegularFile(source)) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "left out of the backup, no regular file:" << ZORLogger::detail(source);
            return;
        }
        const auto found = byTarget.constFind(target);
        if (found != byTarget.cend()) {
            entries[found.value()].source = source;
            return;
        }
        byTarget.insert(target, entries.size());
        entries.append({source, target, compare});
    };
    if (folderRefused(systemFolder)) {
        refuse(Refusal::NotOnDrive, systemFolder, systemFolder);
        if (refusal)
            *refusal = refused;
        return entries;
    }
    const QString system = SystemFiles + QLatin1Char('/');
    if (QFileInfo(keyFile).isFile())
        add(keyFile, system + serial + QStringLiteral(".zok"), true);
    for (const QString &name : namesIn(systemFolder, QStringLiteral("*.zor")))
        if (!leftOut(name))
            add(systemFolder + QLatin1Char('/') + name, system + name, true);
    if (QFileInfo(systemFolder + QStringLiteral("/pwd.dat")).isFile())
        add(systemFolder + QStringLiteral("/pwd.dat"), system + QStringLiteral("pwd.dat"), true);
    // Folders are compared by their first character with the system folder's,
    // which every absolute path here shares.
    const QChar first = systemFolder.isEmpty() ? QChar() : systemFolder.at(0);
    // An index goes in under its own name, and only where that name is free.
    QSet<QString> indexNames;
    QSet<QString> seen;
    // The "System Files" folders of the listed vaults, in list order: the
    // other indexes there (disconnected vaults') go in after every listed one.
    QStringList indexFolders;
    // The payloads `index` names beside its "System Files". A listed vault's
    // that is no regular file of the drive refuses the plan (false); an
    // unlisted vault's is left out, and never takes the place of a payload
    // already planned.
    const auto addPayloads = [&](const QString &index, const IndexContent &content, bool listed) {
        const QString folder = QFileInfo(QFileInfo(index).path()).path();
        const bool drive = onDrive(index);
        for (int i = 0; i < content.payloads.size(); ++i) {
            const QString &payload = content.payloads.at(i);
            // An item the backup holds without its content is told; the
            // cloud vault's content may lie with its plug-in.
            const auto lacks = [&] {
                if (!content.cloud)
                    found.withoutContent.append({index, content.items.value(i, payload), payload});
            };
            if (!isFolderPayload(payload)) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "payload name of" << ZORLogger::detail(index)
                    << "is no file of its folder:" << ZORLogger::detail(payload);
                lacks();
                continue;
            }
            const QString path = folder + QLatin1Char('/') + payload;
            if (!DriveFile::isPresent(path)) {
                // Missing on the drive as well: the vault comes back as it is.
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "payload named by" << ZORLogger::detail(index) << "is missing:" << ZORLogger::detail(path);
                lacks();
                continue;
            }
            if (listed && drive && !DriveFile::isRegularFile(path)) {
                refuse(Refusal::NotOnDrive, index, path);
                return false;
            }
            const auto planned = byTarget.constFind(payload);
            if (!listed && planned != byTarget.cend() && entries.at(planned.value()).source != path) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "payload named by" << ZORLogger::detail(index)
                    << "left out, its name taken by another vault's:" << ZORLogger::detail(path);
                lacks();
                continue;
            }
            if (!DriveFile::isRegularFile(path))
                lacks();
            add(path, payload, false);
        }
        return true;
    };
    // Whether `bak` reads as the vault of `index` would read it: a vault's
    // archive whose stored name is this vault's or no other vault's the plan
    // may hold (a listed one's, or one whose index lies beside it); the
    // ".bak" of a renamed vault keeps its former name.
    const auto readBak = [&](const QString &index, const QString &bak, IndexContent *content) {
        if (!DriveFile::isPresent(bak))
            return false;
        try {
            *content = readIndex(bak);
        } catch (const ZORException &e) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault index backup" << ZORLogger::detail(bak) << "does not read:" << ZORLogger::detail(e.message());
            return false;
        }
        const QString stored = content->storedName;
        QStringList others;
        for (const QString &listed : listedIndexes)
            if (QDir::cleanPath(listed) != index)
                others << VaultIndexFiles::vaultName(listed);
        for (const QString &beside : namesIn(QFileInfo(index).path(), QStringLiteral("*.idx")))
            if (beside != QFileInfo(index).fileName())
                others << VaultIndexFiles::vaultName(beside);
        const bool other =
            content->cloud || !VaultIndexFiles::backupIsOwn(stored, VaultIndexFiles::vaultName(index), others);
        if (other)
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault index backup" << ZORLogger::detail(bak)
                << "holds another vault:" << ZORLogger::detail(stored);
        return !other;
    };
    for (const QString &listed : listedIndexes) {
        const QString index = QDir::cleanPath(listed);
        if (index.isEmpty() || index.at(0) != first || seen.contains(index))
            continue;
        seen.insert(index);
        const QString indexes = QFileInfo(index).path();
        const QString folder = QFileInfo(indexes).path();
        const bool drive = onDrive(index);
        if (folderRefused(folder) || folderRefused(indexes)) {
            refuse(Refusal::NotOnDrive, index, folderRefused(folder) ? folder : indexes);
            break;
        }
        if (!indexFolders.contains(indexes))
            indexFolders << indexes;
        // A folder without any "System Files" (the empty mount point of a
        // disk not attached) holds no vault either.
        if (!DriveFile::isPresent(index) && !DriveFile::isPresent(indexes)) {
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault not backed up, its folder is not here:" << ZORLogger::detail(folder);
            found.notHere.append(index);
            continue;
        }
        if (drive && DriveFile::isPresent(index) && !DriveFile::isRegularFile(index)) {
            refuse(Refusal::NotOnDrive, index, index);
            break;
        }
        IndexContent content;
        QString source = index;
        bool reads = false;
        if (DriveFile::isPresent(index)) {
            try {
                content = readIndex(index);
                reads = true;
            } catch (const ZORException &e) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "vault index" << ZORLogger::detail(index) << "does not read:" << ZORLogger::detail(e.message());
            }
        } else {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "vault index missing:" << ZORLogger::detail(index);
        }
        if (!reads) {
            // As the load reads the vault: its ".bak" stands in, when it is
            // this vault's.
            source = index + QStringLiteral(".bak");
            if (drive && DriveFile::isPresent(source) && !DriveFile::isRegularFile(source)) {
                refuse(Refusal::NotOnDrive, index, source);
                break;
            }
            if (!readBak(index, source, &content)) {
                refuse(Refusal::Unreadable, index, index);
                break;
            }
            if (fromBak)
                fromBak->append(index);
        }
        const QString name = QFileInfo(index).fileName();
        if (!indexNames.contains(name.toCaseFolded())) {
            indexNames.insert(name.toCaseFolded());
            add(source, system + name, true);
        }
        if (!addPayloads(index, content, true))
            break;
    }
    // The other vaults of those folders (disconnected ones, the cloud
    // vault's): the restore replaces the drive's vault data, so a vault the
    // backup leaves out is gone after it. Only an index that reads goes in,
    // as the restore refuses a backup with a damaged one; not being listed,
    // it stops nothing.
    if (refused.kind != Refusal::None)
        indexFolders.clear();
    for (const QString &indexes : qAsConst(indexFolders)) {
        const QStringList names = QDir(indexes).entryList({QStringLiteral("*.idx")}, QDir::Files | QDir::System,
                                                          QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            const QString index = indexes + QLatin1Char('/') + name;
            if (seen.contains(index))
                continue;
            if (!DriveFile::isRegularFile(index)) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "left out of the backup, no regular file:" << ZORLogger::detail(index);
                continue;
            }
            if (indexNames.contains(name.toCaseFolded())) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "index of no listed vault left out of the backup, its name taken by another:"
                    << ZORLogger::detail(index);
                continue;
            }
            IndexContent content;
            try {
                content = readIndex(index);
            } catch (const ZORException &e) {
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "index of no listed vault left out of the backup, it does not read:" << ZORLogger::detail(index)
                    << ZORLogger::detail(e.message());
                continue;
            }
            indexNames.insert(name.toCaseFolded());
            add(index, system + name, true);
            addPayloads(index, content, false);
        }
    }
    if (refusal)
        *refusal = refused;
    if (gaps)
        *gaps = found;
    return entries;
}

bool DriveBackup::isBackup(const QString &folder)
{
    return QFileInfo(folder + QStringLiteral("/backup.zor")).isFile() ||
           !namesIn(folder + QLatin1Char('/') + SystemFiles, QStringLiteral("*.zok")).isEmpty();
}

bool DriveBackup::holdsOtherFiles(const QString &folder)
{
    const QStringList entries = replacedEntries(folder);
    for (const QString &entry : entries)
        if (entry != QLatin1String("backup.zor"))
            return true;
    return false;
}

bool DriveBackup::canReplace(const QString &folder)
{
    const QFileInfo where(absoluteFolder(folder));
    struct stat parent;
    struct stat self;
    if (where.fileName().isEmpty() || ::stat(encoded(where.path()).constData(), &parent) != 0 ||
        !S_ISDIR(parent.st_mode))
        return false;
    if (::lstat(encoded(where.filePath()).constData(), &self) != 0)
        return true;
    return S_ISDIR(self.st_mode) && self.st_dev == parent.st_dev;
}

void DriveBackup::recoverInterrupted(const QString &root)
{
    static const QRegularExpression aside(
        QStringLiteral("^\\.(.+)%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(OldInfix)));
    for (const QString &entry : QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch match = aside.match(entry);
        const QString folder = root + QLatin1Char('/') + match.captured(1);
        if (match.hasMatch() && !present(folder) &&
            ::rename(encoded(root + QLatin1Char('/') + entry).constData(), encoded(folder).constData()) == 0)
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "backup put back after an interrupted replacement:" << ZORLogger::detail(folder);
    }
}

void DriveBackup::removeLeftovers(const QString &folderIn)
{
    const QString folder = absoluteFolder(folderIn);
    const QFileInfo where(folder);
    for (const QString &prefix : InsidePrefixes)
        for (const QString &name :
             QDir(folder).entryList({prefix + QLatin1Char('*')},
                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::CaseSensitive))
            FileUtils::removeDir(folder + QLatin1Char('/') + name);
    if (where.fileName().isEmpty())
        return;
    recoverInterrupted(where.path());
    const QStringList left =
        besides(where.path(), where.fileName(), NewInfix) + besides(where.path(), where.fileName(), OldInfix);
    for (const QString &path : left) {
        if (present(path + QLatin1Char('/') + NewMark))
            FileUtils::removeDir(path);
        else
            discard(path, present(folder) && carryOver(path, folder));
    }
    // Left when a run ended before it took its mark away; B's own self is
    // never set aside with it.
    QFile::remove(folder + QLatin1Char('/') + NewMark);
}

QString DriveBackup::backupDate(const QString &folder)
{
    const QString path = folder + QStringLiteral("/backup.zor");
    // A backup folder is outside input: checked before QSettings parses it.
    if (!IniText::fileStoresOnlyDates(path))
        return QString();
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Backup"));
    return settings.value(QStringLiteral("BackupDate")).toString();
}

QString DriveBackup::write(const QString &folderIn, const QList<Entry> &plan, const QDate &date,
                           const std::function<void()> &between, const std::function<bool()> &stop)
{
    if (!QDir().mkpath(folderIn))
        return folderIn;
    const QString folder = absoluteFolder(folderIn);
    const QFileInfo where(folder);
    const QString parent = where.path();
    const QString name = where.fileName();
    removeLeftovers(folder);
    if (!canReplace(folder))
        return folder;

    const QString work = makeBeside(parent, name, NewInfix);
    if (work.isEmpty())
        return folder;
    const auto abandon = [&work](const QString &failed) {
        FileUtils::removeDir(work);
        return failed;
    };
    struct stat mode;
    if (::stat(encoded(folder).constData(), &mode) == 0)
        ::chmod(encoded(work).constData(), mode.st_mode & 07777);
    QFile mark(work + QLatin1Char('/') + NewMark);
    if (!mark.open(QIODevice::WriteOnly) || !QDir().mkdir(work + QLatin1Char('/') + SystemFiles))
        return abandon(folder);
    mark.close();
    {
        QSettings settings(work + QStringLiteral("/backup.zor"), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Backup"));
        settings.setValue(QStringLiteral("BackupDate"), date.toString(QStringLiteral("dd MMM yyyy")));
        settings.endGroup();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return abandon(folder);
    }
    const auto stopped = [&stop, &folder] {
        if (!stop || !stop())
            return false;
        ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
            << "backup stopped; kept as it was:" << folder;
        return true;
    };
    for (const Entry &entry : plan) {
        if (stopped())
            return abandon(folder);
        const QString target = work + QLatin1Char('/') + entry.target;
        const FileUtils::FreshCopy copied = FileUtils::copyFresh(entry.source, target, between, stopped);
        if (copied == FileUtils::FreshCopy::SourceFailed)
            return abandon(entry.source);
        if (copied != FileUtils::FreshCopy::Whole ||
            (entry.compareBytes && !FileUtils::sameContents(entry.source, target)))
            return abandon(folder);
    }
    if (!FileUtils::syncFileSystem(work) || (stop && stop()))
        return abandon(folder);
    step("copied");

    // One step: the new backup takes B's place and B's old self the new one's.
    QString old = work;
    if (!exchangeAllowed() ||
        ::renameat2(AT_FDCWD, encoded(folder).constData(), AT_FDCWD, encoded(work).constData(), RENAME_EXCHANGE) != 0) {
        if (exchangeAllowed() && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return abandon(folder);
        // Two renames; a run killed between them finds B missing and its old
        // self aside, and puts it back (recoverInterrupted).
        old = makeBeside(parent, name, OldInfix);
        if (old.isEmpty() || ::rename(encoded(folder).constData(), encoded(old).constData()) != 0) {
            if (!old.isEmpty())
                QDir().rmdir(old);
            return abandon(folder);
        }
        step("setAside");
        if (::rename(encoded(work).constData(), encoded(folder).constData()) != 0) {
            ::rename(encoded(old).constData(), encoded(folder).constData());
            return abandon(folder);
        }
    }
    step("swapped");
    const bool allMoved = carryOver(old, folder);
    step("carried");
    discard(old, allMoved);
    QFile::remove(folder + QLatin1Char('/') + NewMark);
    FileUtils::syncFileSystem(parent);
    return QString();
}

void DriveBackup::setStepHook(const std::function<void(const char *)> &hook)
{
    stepHook() = hook;
}

void DriveBackup::setExchangeAllowed(bool allowed)
{
    exchangeAllowed() = allowed;
}
