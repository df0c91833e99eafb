/*
 * Names, finds and compares vault index files by path, keeping no record of them between calls.
 * candidates() narrows the list from indexNames() using the name parts that vaultName() and
 * vaultSerial() cut out. Two paths are matched by device and inode where the files exist, and by
 * name and folder where they may not. For damaged indexes, moveAside() and removeMovedAside()
 * delete only what movedAside() accepted, and that asks readsAsIndex() so that a copy which still
 * reads is left out. Trouble is reported as false, an empty value or -1, except in readTag(),
 * which throws.
 */
#include "VaultIndexFiles.h"

#include "UnnamedPayloads.h"
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/WipedBytes.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <exception>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// One enciphered piece of the archive format: 1024 plain bytes and their padding.
const qint64 FirstPieceSize = 1040;

QString fileNameOf(const QString &path)
{
    // Without a "/" lastIndexOf() gives -1, so mid(0) keeps the whole text; a path ending in "/"
    // gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

ZORException cannotLoad(const QString &path)
{
    return ZORException(QStringLiteral("%1 %2 ").arg(
        QCoreApplication::translate("MainWindowClass", "Can not load Vault from file"), path));
}
} // namespace

QString VaultIndexFiles::vaultName(const QString &indexPath)
{
    const QString name = fileNameOf(indexPath);
    // The last dash is the divider, so a vault name may hold dashes itself: "My-Docs-1234.idx"
    // gives "My-Docs".
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? name : name.left(dash);
}

QString VaultIndexFiles::vaultSerial(const QString &indexPath)
{
    const QString name = fileNameOf(indexPath);
    const QString tail = name.mid(name.lastIndexOf(QLatin1Char('-')) + 1);
    // Cutting at the first dot drops every suffix at once: "My-Docs-1234.idx.bak" leaves
    // "1234.idx.bak" after the dash, then "1234".
    const int dot = tail.indexOf(QLatin1Char('.'));
    return dot < 0 ? tail : tail.left(dot);
}

QString VaultIndexFiles::systemFolder(const QString &location)
{
    QString folder = location;
    // An empty location gets the slash too, so its result is an absolute path from the root.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + QStringLiteral("VennoxVeltrane Vault/System Files");
}

bool VaultIndexFiles::sameFile(const QString &a, const QString &b)
{
    struct stat sa;
    struct stat sb;
    // stat() follows links, and an inode number is unique only within its device, so both must
    // agree. If either path does not exist the answer is false, even for two equal paths.
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool VaultIndexFiles::sameIndexFile(const QString &a, const QString &b)
{
    // Tried first, since two links to one file may have different names, which the name test below
    // would turn away.
    if (sameFile(a, b))
        return true;
    if (fileNameOf(a).compare(fileNameOf(b), Qt::CaseInsensitive) != 0)
        return false;
    const QString folderA = QFileInfo(a).absolutePath();
    const QString folderB = QFileInfo(b).absolutePath();
    // A comparison of text alone, which also works for a folder that does not exist; the stat()
    // below needs both folders to be there.
    if (QDir::cleanPath(folderA) == QDir::cleanPath(folderB))
        return true;
    struct stat sa;
    struct stat sb;
    return ::stat(QFile::encodeName(folderA).constData(), &sa) == 0 &&
           ::stat(QFile::encodeName(folderB).constData(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QStringList VaultIndexFiles::indexNames(const QString &systemFolder)
{
    const QDir dir(systemFolder);
    if (!dir.exists())
        return {};
    // Hidden entries are left out by the filter (no QDir::Hidden).
    QStringList entries = dir.entryList({QStringLiteral("*.idx")}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                        QDir::Name | QDir::IgnoreCase);
    const QStringList backups = dir.entryList({QStringLiteral("*.idx.bak")}, QDir::Files | QDir::NoDotAndDotDot);
    bool added = false;
    for (const QString &backup : backups) {
        // Takes off ".bak": "A-1.idx.bak" stands for "A-1.idx".
        const QString index = backup.chopped(4);
        if (!DriveFile::isPresent(dir.filePath(index))) {
            entries.append(index);
            added = true;
        }
    }
    // Only names appended above can break the order entryList() gave. The sort is stable, so names
    // that differ only in case keep their relative order.
    if (added)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return entries;
}

QStringList VaultIndexFiles::candidates(const QString &systemFolder, const QString &serial,
                                        const QStringList &listedNames, const QStringList &listedIndexes)
{
    const QDir dir(systemFolder);
    QStringList entries = indexNames(systemFolder);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString &entry) {
                                     // vaultSerial() stops at the first dot, so "A-12.old.idx"
                                     // passes here as serial "12"; the next test rebuilds
                                     // "A-12.idx" from its parts and drops it.
                                     if (vaultSerial(entry) != serial || listedNames.contains(vaultName(entry)))
                                         return true;
                                     // A vault is written to the file its name and serial give:
                                     // one found under any other name would be saved elsewhere.
                                     if (entry != vaultName(entry) + QLatin1Char('-') + serial + QStringLiteral(".idx"))
                                         return true;
                                     const QString path = dir.filePath(entry);
                                     // An index only its ".bak" stands for is known by its name.
                                     const bool present = DriveFile::isPresent(path);
                                     return std::any_of(
                                         listedIndexes.cbegin(), listedIndexes.cend(), [&](const QString &listed) {
                                             // For an existing index the inode decides, so two
                                             // files whose names differ only in case stay
                                             // distinct. A missing one has no inode to compare,
                                             // which leaves name and folder.
                                             return present ? sameFile(path, listed) : sameIndexFile(path, listed);
                                         });
                                 }),
                  entries.end());
    return entries;
}

bool VaultIndexFiles::nameTaken(const QString &indexPath, const QString &ownIndexPath)
{
    const QString name = fileNameOf(indexPath);
    const QString backup = name + QStringLiteral(".bak");
    // Left empty when the two folders differ as text; nothing is then exempt below, because a file
    // of the same name in another folder is not the one being replaced.
    const QString own = QFileInfo(ownIndexPath).absolutePath() == QFileInfo(indexPath).absolutePath()
                            ? fileNameOf(ownIndexPath)
                            : QString();
    // The folder is listed rather than the name looked up, so that case is ignored on a
    // case-sensitive file system too. QDir::System brings in broken links, which also occupy a
    // name.
    const QStringList entries = QDir(QFileInfo(indexPath).absolutePath())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    return std::any_of(entries.cbegin(), entries.cend(), [&](const QString &entry) {
        // Compared exactly: when "a-1.idx" becomes "A-1.idx" in the same folder, the old file is
        // skipped as its own and does not block the change.
        if (!own.isEmpty() && (entry == own || entry == own + QStringLiteral(".bak")))
            return false;
        return entry.compare(name, Qt::CaseInsensitive) == 0 || entry.compare(backup, Qt::CaseInsensitive) == 0;
    });
}

bool VaultIndexFiles::backupIsOwn(const QString &storedName, const QString &ownName, const QStringList &otherVaultNames)
{
    return storedName == ownName || !otherVaultNames.contains(storedName, Qt::CaseInsensitive);
}

QString VaultIndexFiles::readTag(const QString &indexPath)
{
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, indexPath, &refused)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "vault index not read:" << ZORLogger::detail(refused);
        throw cannotLoad(indexPath);
    }
    // Only the head is read, however large the archive; a shorter file simply gives fewer bytes.
    QByteArray head = file.read(FirstPieceSize);
    file.close();
    QBuffer cipher(&head);
    cipher.open(QIODevice::ReadOnly);
    QByteArray plain;
    // Declared after plain, so it is destroyed first, while plain still exists, on a return and on
    // every throw below.
    const WipedBytes wipePlain(plain);
    const QByteArray key = CipherKeys::archiveKey();
    bool deciphered = false;
    try {
        // A false result and a ZORException end in the same error for the caller.
        deciphered = ArchiveCipher::decrypt256(cipher, plain, key.constData());
    } catch (const ZORException &) {
        deciphered = false;
    }
    if (!deciphered)
        throw cannotLoad(indexPath);

    QDataStream stream(plain);
    stream.setVersion(QDataStream::Qt_4_7);
    QString tag;
    stream >> tag;
    // A string cut short sets the stream's status; an empty tag is refused as well, so a returned
    // tag always has text.
    if (stream.status() != QDataStream::Ok || tag.isEmpty())
        throw cannotLoad(indexPath);
    return tag;
}

int VaultIndexFiles::cipherKindOfTag(const QString &tag)
{
    // "V1.0.2" has to be matched whole: it ends in none of the suffixes and would otherwise fall
    // through to -1.
    if (tag == QLatin1String("V1.0.2") || tag.endsWith(QLatin1String("ZOR512")))
        return 3;
    if (tag.endsWith(QLatin1String("AES256")))
        return 2;
    if (tag.endsWith(QLatin1String("AES128")))
        return 1;
    if (tag.endsWith(QLatin1String("NONE")))
        return 0;
    return -1;
}

QString VaultIndexFiles::movedAsideName(const QString &indexPath)
{
    return indexPath + QStringLiteral(".unreadable");
}

bool VaultIndexFiles::isMovedAsideName(const QString &fileName)
{
    // Matches "A-1.idx.unreadable" and "A-1.idx.unreadable.3", but not a bare ".idx.unreadable",
    // since at least one character must come before it.
    static const QRegularExpression pattern(QStringLiteral("^.+\\.idx\\.unreadable(?:\\.[0-9]+)?$"));
    return pattern.match(fileName).hasMatch();
}

bool VaultIndexFiles::readsAsIndex(const QString &path)
{
    try {
        // The payload list is thrown away; what counts is whether reading it throws. Any
        // exception, whatever its cause, means the file does not read.
        UnnamedPayloads::payloadsOfIndexFile(path);
        return true;
    } catch (...) {
        return false;
    }
}

QStringList VaultIndexFiles::movedAside(const QString &indexPath)
{
    QStringList copies;
    const QFileInfo index(indexPath);
    const QString own = index.fileName() + QStringLiteral(".unreadable");
    // Listed whole: a vault's name may hold what a name filter takes for a
    // wildcard.
    const QStringList entries =
        QDir(index.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The name is escaped because a vault name may hold characters with a meaning in a pattern;
    // even the dot of ".idx" would match any character.
    const QRegularExpression ownCopy(QStringLiteral("^%1(?:\\.[0-9]+)?$").arg(QRegularExpression::escape(own)));
    for (const QString &entry : entries) {
        if (!ownCopy.match(entry).hasMatch())
            continue;
        const QString path = index.path() + QLatin1Char('/') + entry;
        struct stat st;
        // lstat() does not follow links, so a symbolic link fails the regular file test instead of
        // being judged by its target.
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1)
            continue;
        if (readsAsIndex(path)) {
            ZORLogger::write(ZORLogger::Info, __FILE__, __LINE__, Q_FUNC_INFO)
                << "File" << ZORLogger::detail(path)
                << "is named as a damaged index kept aside but reads: left as it is";
            continue;
        }
        copies.append(path);
    }
    return copies;
}

QString VaultIndexFiles::moveAside(const QString &indexPath)
{
    // Taken before the rename, because it decides whether the file at the target may be replaced;
    // afterwards the index just moved lies there.
    const QStringList before = movedAside(indexPath);
    const QString target = movedAsideName(indexPath);
    QString aside;
    // Over the copy kept before, or where nothing is; anything else at the
    // name is not the program's to replace.
    if (before.contains(target) || !DriveFile::isPresent(target)) {
        // rename() replaces an earlier copy in one step, so a failed move leaves that copy in
        // place.
        if (::rename(QFile::encodeName(indexPath).constData(), QFile::encodeName(target).constData()) == 0)
            aside = target;
    }
    // Reached both when the target is held by something else and when the rename failed.
    if (aside.isEmpty())
        aside = FileUtils::moveAside(indexPath, QStringLiteral(".unreadable"));
    // Returning here keeps the earlier copies when the index could not be moved.
    if (aside.isEmpty())
        return aside;
    // The one kept is the latest: those before it go.
    for (const QString &earlier : before) {
        // When the target was replaced, its path is still in the earlier list but now names the
        // new copy; without the first test that would be deleted. A copy already gone (ENOENT)
        // counts as removed, and any other failure is only logged.
        if (earlier != aside && ::unlink(QFile::encodeName(earlier).constData()) != 0 && errno != ENOENT)
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Earlier copy of a damaged index not removed:" << ZORLogger::detail(earlier);
    }
    return aside;
}

bool VaultIndexFiles::removeMovedAside(const QString &indexPath)
{
    // Stays true when there is nothing to remove; one failure does not stop the rest from being
    // tried.
    bool removed = true;
    for (const QString &copy : movedAside(indexPath)) {
        if (::unlink(QFile::encodeName(copy).constData()) != 0 && errno != ENOENT) {
            removed = false;
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "Copy of a damaged index not removed:" << ZORLogger::detail(copy);
        }
    }
    return removed;
}
