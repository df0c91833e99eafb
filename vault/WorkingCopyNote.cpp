#include "WorkingCopyNote.h"

#include "ZORFile.h"
#include "ZORVault.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <openssl/evp.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace
{
// Version 1 knew nothing of the item's payload.
const QByteArray MagicV1("TWCOPYNOTE1");
const QByteArray Magic("TWCOPYNOTE2");
const int DigestSize = 32;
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
} // namespace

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
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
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
    note.indexFile = vault->getVaultIdxFileName();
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
    const QFileInfo copy(copyPath);
    copyName = copy.fileName();
    size = copy.size();
    modifiedMSecs = copy.lastModified().toMSecsSinceEpoch();
}

void WorkingCopyNote::write(const QString &notePath) const
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << indexFile << itemPath << payloadName << copyName << size << modifiedMSecs << payloadSize
            << payloadDigest;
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
    QByteArray plain;
    try {
        const QByteArray key = CipherKeys::archiveKey();
        plain = FileCipher::readFile512(notePath, key.constData());
    } catch (const ZORException &) {
        return false;
    }
    const bool current = plain.startsWith(Magic);
    if (plain.size() < Magic.size() + DigestSize || !(current || plain.startsWith(MagicV1)))
        return false;
    const QByteArray body = plain.mid(Magic.size(), plain.size() - Magic.size() - DigestSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != plain.right(DigestSize))
        return false;
    WorkingCopyNote note;
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_5_15);
    in >> note.indexFile >> note.itemPath >> note.payloadName >> note.copyName >> note.size >> note.modifiedMSecs;
    if (current)
        in >> note.payloadSize >> note.payloadDigest;
    if (in.status() != QDataStream::Ok || note.itemPath.isEmpty() || note.copyName.isEmpty())
        return false;
    // A record of the item is whole or it is none.
    if (note.payloadSize < 0 || note.payloadDigest.size() != DigestSize) {
        note.payloadSize = -1;
        note.payloadDigest.clear();
    }
    *this = note;
    return true;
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
        if (!isCopyFolderName(name)) {
            // A note whose folder is gone holds no plain text and tells nothing.
            const QString folderName = name.endsWith(QLatin1String(Suffix)) ? copyFolderOf(name) : QString();
            if (isCopyFolderName(folderName) && entry.isFile() && !entry.isSymLink() &&
                !QFileInfo(folder.filePath(folderName)).isSymLink() && !QFileInfo::exists(folder.filePath(folderName)))
                FileUtils::remove(entry.absoluteFilePath(), false);
            continue;
        }
        if (entry.isSymLink() || !entry.isDir())
            continue;
        WorkingCopyNote note;
        const QString notePath = pathFor(entry.absoluteFilePath());
        if (note.read(notePath) && note.copyComplete())
            continue;
        // Plain text nothing can tell the item of, or a copy a killed run
        // left half-made: it goes before anything else.
        FileUtils::remove(entry.absoluteFilePath(), true);
        if (!QFileInfo(entry.absoluteFilePath()).exists() && QFileInfo(notePath).isFile() &&
            !QFileInfo(notePath).isSymLink())
            FileUtils::remove(notePath, false);
        wiped << name;
    }
    return wiped;
}

bool WorkingCopyNote::copyUnchanged(const QString &copyPath) const
{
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

QByteArray WorkingCopyNote::digestOf(const QString &path)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return QByteArray();
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || !EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr))
        return QByteArray();
    QByteArray buffer(int(DigestPiece), Qt::Uninitialized);
    for (;;) {
        const qint64 n = source.read(buffer.data(), DigestPiece);
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        if (!EVP_DigestUpdate(context.get(), buffer.constData(), size_t(n)))
            return QByteArray();
    }
    QByteArray digest(DigestSize, Qt::Uninitialized);
    unsigned int length = 0;
    if (!EVP_DigestFinal_ex(context.get(), reinterpret_cast<unsigned char *>(digest.data()), &length) ||
        int(length) != DigestSize)
        return QByteArray();
    return digest;
}
