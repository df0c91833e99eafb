#include "WorkingCopyNote.h"

#include "CopyCompanions.h"

#include "ZORFile.h"
#include "ZORFileSystem.h"
#include "ZORVault.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/FileUtils.h"
#include "platform/MainWindowState.h"
#include "platform/ZORException.h"
#include "platform/ZORStick.h"
#include "platform/ZORStickManager.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <openssl/evp.h>

#include <cerrno>
#include <exception>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Version 1 knew nothing of the item's payload; version 2 named the vault by
// its index file's absolute path and knew the copy by size and milliseconds.
const QByteArray MagicV1("TWCOPYNOTE1");
const QByteArray MagicV2("TWCOPYNOTE2");
const QByteArray Magic("TWCOPYNOTE3");
const int DigestSize = 32;
// Far above any note: a few paths and digests.
const qint64 MaxNoteSize = 16 << 20;
const qint64 DigestPiece = 1 << 20;

// The namespace of copy folder names made from payload names.
const QUuid CopyFolderSpace(QStringLiteral("{5b0f6a52-6d1e-4c39-9a0e-3f6b1d2c7e48}"));

// The note's rename reaches the disk before anything is written after it.
bool syncFolder(const QString &folder)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A list read from a note: its count is checked against what the note still
// holds (each entry takes at least four bytes), so no count can ask for
// more memory than the note itself.
bool readList(QDataStream &in, qint64 bodySize, QStringList *list)
{
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count == 0xffffffffu || qint64(count) * 4 > bodySize - in.device()->pos())
        return false;
    list->clear();
    for (quint32 n = 0; n < count; ++n) {
        QString entry;
        in >> entry;
        if (in.status() != QDataStream::Ok)
            return false;
        list->append(entry);
    }
    return true;
}

// The SHA-256 of a whole open file, read from its start without moving its
// offset; empty when it cannot be read.
QByteArray digestOfDescriptor(int fd, const QDeadlineTimer &deadline)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr))
        return QByteArray();
    QByteArray buffer(int(DigestPiece), Qt::Uninitialized);
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer.data(), size_t(buffer.size()), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        if (!EVP_DigestUpdate(context.get(), buffer.constData(), size_t(n)))
            return QByteArray();
        at += n;
        if (deadline.hasExpired())
            return QByteArray();
    }
    QByteArray digest(DigestSize, Qt::Uninitialized);
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char *>(digest.data()), &length) ||
        int(length) != DigestSize)
        return QByteArray();
    return digest;
}

qint64 nanoseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
} // namespace

namespace
{
// What a copy's folder may hold is the application's: looked at as far as
// it is sensible, never through a link.
constexpr int FolderLookEntries = 4096;
} // namespace

bool FolderState::holdsBeside(const QString &copyName) const
{
    // A file a wipe renamed aside is no save in progress either.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        if (it.key() != copyName && !FileUtils::isWipeLeftover(QFileInfo(it.key()).fileName()) &&
            !CopyCompanions::isCompanion(copyName, it.key(), S_ISREG(it->mode) ? it->size : qint64(-1)))
            return true;
    return false;
}

FolderState FolderState::of(const QString &folder, const QString &copyName)
{
    FolderState state;
    struct stat st;
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return state;
    state.known = true;
    // With a copy's name, the companions of every document there are left
    // out: an application rewrites its swap file while the document stays
    // as saved.
    CopyCompanions::walk(folder, copyName, [&](const CopyCompanions::Entry &entry) {
        if (copyName.isEmpty() || !entry.companion)
            state.entries.insert(entry.below, Entry{qint64(entry.status.st_mode), qint64(entry.status.st_size),
                                                    nanoseconds(entry.status.st_mtim)});
        return state.entries.size() < FolderLookEntries;
    });
    return state;
}

CopyState CopyState::of(const QString &path)
{
    return of(path, QDeadlineTimer(QDeadlineTimer::Forever));
}

CopyState CopyState::of(const QString &path, const QDeadlineTimer &deadline)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return CopyState();
    const CopyState state = ofDescriptor(fd, deadline);
    ::close(fd);
    return state;
}

CopyState CopyState::ofDescriptor(int fd, const QDeadlineTimer &deadline)
{
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return CopyState();
    CopyState state;
    state.digest = digestOfDescriptor(fd, deadline);
    if (state.digest.isEmpty())
        return CopyState();
    // The status taken before the bytes were read: a save that ends during
    // the reading changes the time the next look sees.
    state.size = qint64(st.st_size);
    state.modifiedNSecs = nanoseconds(st.st_mtim);
    return state;
}

QString WorkingCopyNote::pathFor(const QString &copyFolder)
{
    return copyFolder + QLatin1String(Suffix);
}

QString WorkingCopyNote::copyFolderOf(const QString &notePath)
{
    return notePath.chopped(int(qstrlen(Suffix)));
}

bool WorkingCopyNote::isCopyFolderName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    return pattern.match(name).hasMatch();
}

bool WorkingCopyNote::isEarlierCopyFolderName(const QString &name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"),
        QRegularExpression::CaseInsensitiveOption);
    return !isCopyFolderName(name) && pattern.match(name).hasMatch();
}

bool WorkingCopyNote::isOwnCopyFolder(const QString &copyFolder)
{
    const QString name = QFileInfo(copyFolder).fileName();
    if (isCopyFolderName(name))
        return true;
    WorkingCopyNote note;
    return isEarlierCopyFolderName(name) && note.read(pathFor(copyFolder));
}

QString WorkingCopyNote::copyFolderNameFor(const QString &payloadName)
{
    const QString base =
        payloadName.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive) ? payloadName.chopped(4) : payloadName;
    if (isCopyFolderName(base))
        return base;
    return QUuid::createUuidV5(CopyFolderSpace, payloadName).toString();
}

WorkingCopyNote WorkingCopyNote::before(const ZORFile *file, const ZORVault *vault, const QString &copyPath)
{
    WorkingCopyNote note;
    note.follow(vault);
    for (const ZORItem *item = file; item && item != vault; item = item->GetParent())
        note.itemPath.prepend(item->GetDisplayName());
    const QString payload = file->GetFullPhysicalPath();
    note.payloadName = QFileInfo(payload).fileName();
    note.copyName = QFileInfo(copyPath).fileName();
    return note;
}

WorkingCopyNote WorkingCopyNote::of(const ZORFile *file, const ZORVault *vault, const QString &copyPath)
{
    WorkingCopyNote note = before(file, vault, copyPath);
    note.recordItem(file);
    note.setCopy(copyPath);
    return note;
}

WorkingCopyNote WorkingCopyNote::of(const ZORFile *file, const ZORVault *vault, const QString &copyPath,
                                    const CopyState &copy)
{
    WorkingCopyNote note = before(file, vault, copyPath);
    note.recordItem(file);
    note.setCopy(copyPath, copy);
    return note;
}

void WorkingCopyNote::driveIdentity(const ZORVault *vault, QString *serial, QString *indexInDrive, QString *indexPlace)
{
    serial->clear();
    indexInDrive->clear();
    if (indexPlace)
        indexPlace->clear();
    const ZORStick *stick = ZORStickManager::getInstance()->getStick(vault->GetStickSerialNo());
    if (!stick)
        return;
    const QString index = QDir::cleanPath(vault->getVaultIdxFileName());
    const QString place = stick->placeOf(index);
    if (place.isEmpty())
        return;
    *serial = stick->getSerialNo();
    if (indexPlace)
        *indexPlace = place;
    const QString area = QDir::cleanPath(stick->getPhysicalDrive());
    if (FileUtils::liesUnder(index, area) && index != area)
        *indexInDrive = QDir(area).relativeFilePath(index);
}

bool WorkingCopyNote::names(const ZORVault *vault) const
{
    if (!vault)
        return false;
    QString serial;
    QString relative;
    QString place;
    driveIdentity(vault, &serial, &relative, &place);
    if (!driveSerial.isEmpty() && !indexPlace.isEmpty())
        return serial == driveSerial && place == indexPlace;
    if (!driveSerial.isEmpty() && !indexInDrive.isEmpty())
        return serial == driveSerial && relative == indexInDrive;
    const QString noted = QDir::cleanPath(indexFile);
    if (QDir::cleanPath(vault->getVaultIdxFileName()) == noted)
        return true;
    // A note of an earlier version names a vault in a folder of its drive by
    // the whole path of its index at the mount path of then: the vault's
    // place below its drive's mount point ends it. The index's name carries
    // the vault's name and serial. A later note names a computer's vault
    // (a copy of a drive's, say) by its own index alone.
    return !knowsPlaces && !place.isEmpty() && noted.endsWith(QLatin1Char('/') + place);
}

void WorkingCopyNote::recordItem(const ZORFile *file)
{
    forgetItem();
    const QString payload = file->GetFullPhysicalPath();
    const QFileInfo info(payload);
    // A payload that cannot be read is recorded as unknown: nothing is then
    // ever written over the item on the note's word.
    if (info.fileName() != payloadName || !info.isFile() || info.isSymLink())
        return;
    payloadDigest = digestOf(payload);
    if (!payloadDigest.isEmpty())
        payloadSize = info.size();
}

void WorkingCopyNote::forgetItem()
{
    payloadSize = -1;
    payloadDigest.clear();
}

void WorkingCopyNote::setCopy(const QString &copyPath)
{
    setCopy(copyPath, CopyState::of(copyPath));
}

void WorkingCopyNote::setCopy(const QString &copyPath, const CopyState &state)
{
    copyName = QFileInfo(copyPath).fileName();
    if (!state.known()) {
        // Not readable: the size and time a look gives, no content.
        const QFileInfo copy(copyPath);
        size = copy.size();
        modifiedMSecs = copy.lastModified().toMSecsSinceEpoch();
        modifiedNSecs = 0;
        copyDigest.clear();
        return;
    }
    size = state.size;
    modifiedNSecs = state.modifiedNSecs;
    modifiedMSecs = state.modifiedNSecs / 1000000;
    copyDigest = state.digest;
}

CopyState WorkingCopyNote::copyState() const
{
    CopyState state;
    if (copyDigest.size() != DigestSize)
        return state;
    state.size = size;
    state.modifiedNSecs = modifiedNSecs;
    state.digest = copyDigest;
    return state;
}

void WorkingCopyNote::write(const QString &notePath) const
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << indexFile << itemPath << payloadName << copyName << size << modifiedMSecs << payloadSize << payloadDigest
            << driveSerial << indexInDrive << modifiedNSecs << copyDigest << indexPlace << sessionSerial;
    }
    const QByteArray plain = Magic + body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
    const QByteArray key = CipherKeys::archiveKey();
    FileCipher::writeFile512(plain, notePath, key.constData());
    QFile::setPermissions(notePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!syncFolder(QFileInfo(notePath).absolutePath()))
        throw ZORException(QStringLiteral("cannot write file ") + notePath);
}

bool WorkingCopyNote::read(const QString &notePath)
{
    const QFileInfo info(notePath);
    if (info.isSymLink() || !info.isFile())
        return false;
    // A note is written by this program, whole; anything larger is no note.
    if (info.size() > MaxNoteSize)
        return false;
    try {
        QByteArray plain;
        try {
            const QByteArray key = CipherKeys::archiveKey();
            plain = FileCipher::readFile512(notePath, key.constData());
        } catch (const ZORException &) {
            return false;
        }
        int version = 0;
        if (plain.startsWith(Magic))
            version = 3;
        else if (plain.startsWith(MagicV2))
            version = 2;
        else if (plain.startsWith(MagicV1))
            version = 1;
        if (plain.size() < Magic.size() + DigestSize || version == 0)
            return false;
        const QByteArray body = plain.mid(Magic.size(), plain.size() - Magic.size() - DigestSize);
        if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != plain.right(DigestSize))
            return false;
        WorkingCopyNote note;
        QDataStream in(body);
        in.setVersion(QDataStream::Qt_5_15);
        in >> note.indexFile;
        if (!readList(in, body.size(), &note.itemPath))
            return false;
        in >> note.payloadName >> note.copyName >> note.size >> note.modifiedMSecs;
        if (version >= 2)
            in >> note.payloadSize >> note.payloadDigest;
        if (version >= 3)
            in >> note.driveSerial >> note.indexInDrive >> note.modifiedNSecs >> note.copyDigest;
        // Notes of earlier versions end before the place on the drive.
        note.knowsPlaces = version >= 3 && !in.atEnd();
        if (note.knowsPlaces)
            in >> note.indexPlace;
        // Notes of earlier versions end before the session's drive.
        if (note.knowsPlaces && !in.atEnd())
            in >> note.sessionSerial;
        if (in.status() != QDataStream::Ok || note.itemPath.isEmpty() || note.copyName.isEmpty())
            return false;
        // A record of the item, or of the copy, is whole or it is none.
        if (note.payloadSize < 0 || note.payloadDigest.size() != DigestSize) {
            note.payloadSize = -1;
            note.payloadDigest.clear();
        }
        if (note.copyDigest.size() != DigestSize) {
            note.copyDigest.clear();
            note.modifiedNSecs = 0;
        }
        *this = note;
        return true;
    } catch (const std::exception &) {
        // A note that asks for more than there is never ends the program.
        return false;
    }
}

bool WorkingCopyNote::keptAtStart(const QFileInfo &entry)
{
    const QString name = entry.fileName();
    if (entry.isSymLink())
        return false;
    // Both read the note: one of an earlier form is proven by it.
    if (isCopyFolderName(name) || isEarlierCopyFolderName(name)) {
        WorkingCopyNote note;
        return entry.isDir() && note.read(pathFor(entry.absoluteFilePath())) && note.copyComplete();
    }
    const QString folderName = name.endsWith(QLatin1String(Suffix)) ? copyFolderOf(name) : QString();
    if ((!isCopyFolderName(folderName) && !isEarlierCopyFolderName(folderName)) || !entry.isFile())
        return false;
    const QFileInfo folder(entry.absolutePath() + QLatin1Char('/') + folderName);
    return !folder.isSymLink() && keptAtStart(folder);
}

QStringList WorkingCopyNote::removeUnproven(const QString &privateFolder)
{
    QStringList wiped;
    if (privateFolder.isEmpty())
        return wiped;
    const QDir folder(privateFolder);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        // A file a killed wipe had renamed aside: no recovery takes it.
        if (FileUtils::isWipeLeftover(name)) {
            FileUtils::wipeAway(entry.absoluteFilePath());
            continue;
        }
        // A drag's plain copies a killed run left: nothing describes them.
        if (FileUtils::isDragFolderName(name)) {
            if (FileUtils::isLeftDragFolder(entry.absoluteFilePath())) {
                FileUtils::wipeAway(entry.absoluteFilePath());
                wiped << name;
            }
            continue;
        }
        if (!isOwnCopyFolder(entry.absoluteFilePath())) {
            // A note whose folder is gone holds no plain text and tells nothing.
            const QString folderName = name.endsWith(QLatin1String(Suffix)) ? copyFolderOf(name) : QString();
            if (isOwnCopyFolder(folder.filePath(folderName)) && entry.isFile() && !entry.isSymLink() &&
                !QFileInfo(folder.filePath(folderName)).isSymLink() && !QFileInfo::exists(folder.filePath(folderName)))
                FileUtils::remove(entry.absoluteFilePath(), false);
            continue;
        }
        if (entry.isSymLink() || !entry.isDir())
            continue;
        const QString notePath = pathFor(entry.absoluteFilePath());
        // The note is written before anything goes into a copy's folder (a
        // drag's copies have folders of their own form): a folder of that
        // form holding something, with no note beside it, is not the
        // program's.
        const bool noted = QFileInfo(notePath).exists() || QFileInfo(notePath).isSymLink();
        if (!noted && !QDir(entry.absoluteFilePath())
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                            .isEmpty())
            continue;
        if (keptAtStart(entry)) {
            // A kill inside a wipe there left the file under its wiping
            // name: the rest of its bytes go now, before any login looks.
            FileUtils::removeWipeLeftovers(entry.absoluteFilePath());
            continue;
        }
        // Plain text nothing can tell the item of, or a copy a killed run
        // left half-made: it goes before anything else.
        FileUtils::wipeAway(entry.absoluteFilePath());
        if (!QFileInfo(entry.absoluteFilePath()).exists() && QFileInfo(notePath).isFile() &&
            !QFileInfo(notePath).isSymLink())
            FileUtils::remove(notePath, false);
        wiped << name;
    }
    return wiped;
}

bool WorkingCopyNote::copyUnchanged(const QString &copyPath) const
{
    if (copyDigest.size() == DigestSize)
        return CopyState::of(copyPath) == copyState();
    const QFileInfo copy(copyPath);
    return copy.size() == size && copy.lastModified().toMSecsSinceEpoch() == modifiedMSecs;
}

bool WorkingCopyNote::itemUnchanged(const ZORFile *file) const
{
    if (!file || payloadSize < 0 || payloadDigest.size() != DigestSize)
        return false;
    const QString payload = file->GetFullPhysicalPath();
    if (QFileInfo(payload).fileName() != payloadName)
        return false;
    const QFileInfo info(payload);
    if (!info.isFile() || info.isSymLink() || info.size() != payloadSize)
        return false;
    return digestOf(payload) == payloadDigest;
}

QStringList WorkingCopyNote::namingVault(const QString &privateFolder, const ZORVault *vault)
{
    QStringList notes;
    if (privateFolder.isEmpty() || !vault)
        return notes;
    const QDir folder(privateFolder);
    for (const QString &name :
         folder.entryList({QLatin1Char('*') + QLatin1String(Suffix)},
                          QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive)) {
        const QString notePath = folder.filePath(name);
        WorkingCopyNote note;
        const QString folderName = QFileInfo(copyFolderOf(name)).fileName();
        if ((isCopyFolderName(folderName) || isEarlierCopyFolderName(folderName)) && note.read(notePath) &&
            note.names(vault))
            notes << notePath;
    }
    return notes;
}

bool WorkingCopyNote::followRename(const QStringList &notes, const ZORVault *vault, const QStringList &renamed,
                                   const QString &newName)
{
    bool written = true;
    for (const QString &notePath : notes) {
        WorkingCopyNote note;
        // Taken or wiped since it was read: nothing to follow.
        if (!note.read(notePath))
            continue;
        note.follow(vault);
        // Names compare as the tree looks them up: ignoring case.
        bool through = !renamed.isEmpty() && renamed.size() <= note.itemPath.size();
        for (int n = 0; through && n < renamed.size(); ++n)
            through = QString::compare(note.itemPath.at(n), renamed.at(n), Qt::CaseInsensitive) == 0;
        if (through)
            note.itemPath[renamed.size() - 1] = newName;
        try {
            note.write(notePath);
        } catch (const ZORException &) {
            written = false;
        }
    }
    return written;
}

QByteArray WorkingCopyNote::digestOf(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return QByteArray();
    return digestOfDescriptor(source.handle(), QDeadlineTimer(QDeadlineTimer::Forever));
}

ZORVault *WorkingCopyNote::openVault() const
{
    return EditHome::of(*this).vault;
}

void WorkingCopyNote::follow(const ZORVault *vault)
{
    indexFile = vault->getVaultIdxFileName();
    driveIdentity(vault, &driveSerial, &indexInDrive, &indexPlace);
    knowsPlaces = true;
    // The session that holds the copy now answers for it.
    sessionSerial = MainWindowState::workingDeviceID;
}

bool WorkingCopyNote::followMove(const QString &notePath, const ZORFile *file, const ZORVault *vault)
{
    WorkingCopyNote note;
    if (!file || !vault || !note.read(notePath))
        return true;
    QStringList path;
    for (const ZORItem *item = file; item && item != vault; item = item->GetParent())
        path.prepend(item->GetDisplayName());
    if (note.names(vault) && path == note.itemPath)
        return true;
    note.follow(vault);
    if (!path.isEmpty())
        note.itemPath = path;
    try {
        note.write(notePath);
    } catch (const ZORException &) {
        return false;
    }
    return true;
}

ZORFile *EditHome::fileWithPayload(const ZORItemContainer *container, const QString &payload)
{
    for (int i = 0; i < container->getItemCount(); ++i) {
        ZORItem *child = container->getItemAt(i);
        if (const auto *inner = dynamic_cast<const ZORItemContainer *>(child)) {
            if (ZORFile *found = fileWithPayload(inner, payload))
                return found;
        } else if (child->GetClassName() == QLatin1String("ZORFile") && child->GetPhysicalName() == payload) {
            return static_cast<ZORFile *>(child);
        }
    }
    return nullptr;
}

EditHome EditHome::of(const WorkingCopyNote &note)
{
    EditHome home;
    ZORFileSystem *root = ZORFileSystem::getInstance();
    QList<ZORVault *> loaded;
    for (int i = 0; i < root->getItemCount(); ++i) {
        auto *vault = dynamic_cast<ZORVault *>(root->getItemAt(i));
        if (vault && vault->GetClassName() == QLatin1String("ZORVault") && vault->isLoaded())
            loaded << vault;
    }
    // The vault at the place the note names, by the drive and the path on it
    // where the note knows them: the drive may be mounted elsewhere now.
    for (ZORVault *vault : qAsConst(loaded)) {
        if (note.names(vault)) {
            home.vault = vault;
            home.file = note.payloadName.isEmpty() ? nullptr : fileWithPayload(vault, note.payloadName);
            return home;
        }
    }
    // None stands there: its folder was renamed or moved. A vault of the
    // same drive (or, for a vault kept on the computer, another vault there)
    // whose item holds the very payload the note recorded is the one;
    // a note that recorded no payload proves nothing.
    if (note.payloadName.isEmpty() || note.payloadSize < 0 || note.payloadDigest.isEmpty())
        return home;
    // Its index still at that place: the vault is there and only not open
    // (disconnected, say), and a copy of it loaded beside is not it.
    QString noted = note.indexFile;
    if (!note.driveSerial.isEmpty()) {
        const ZORStick *stick = ZORStickManager::getInstance()->getStick(note.driveSerial);
        noted = stick ? stick->pathOfPlace(note.indexPlace) : QString();
    }
    const QFileInfo standing(noted);
    if (!noted.isEmpty() && (standing.exists() || standing.isSymLink()))
        return home;
    QList<QPair<ZORVault *, ZORFile *>> holding;
    for (ZORVault *vault : qAsConst(loaded)) {
        QString serial;
        QString relative;
        QString place;
        WorkingCopyNote::driveIdentity(vault, &serial, &relative, &place);
        if (serial != note.driveSerial || (serial.isEmpty() && !place.isEmpty()))
            continue;
        ZORFile *file = fileWithPayload(vault, note.payloadName);
        if (file && note.itemUnchanged(file))
            holding << qMakePair(vault, file);
    }
    if (holding.size() == 1) {
        home.vault = holding.first().first;
        home.file = holding.first().second;
    } else {
        for (const auto &found : qAsConst(holding))
            home.twoFound << found.first->GetDisplayName();
    }
    return home;
}
