#include "WorkingCopyNote.h"

#include "ZORFile.h"
#include "ZORVault.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/ZORException.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace
{
const QByteArray Magic("TWCOPYNOTE1");
const int DigestSize = 32;
} // namespace

QString WorkingCopyNote::pathFor(const QString &copyFolder)
{
    return copyFolder + QLatin1String(Suffix);
}

QString WorkingCopyNote::copyFolderOf(const QString &notePath)
{
    return notePath.chopped(int(qstrlen(Suffix)));
}

WorkingCopyNote WorkingCopyNote::of(const ZORFile *file, const ZORVault *vault, const QString &copyPath)
{
    WorkingCopyNote note;
    note.indexFile = vault->getVaultIdxFileName();
    for (const ZORItem *item = file; item && item != vault; item = item->GetParent())
        note.itemPath.prepend(item->GetDisplayName());
    note.payloadName = QFileInfo(file->GetFullPhysicalPath()).fileName();
    const QFileInfo copy(copyPath);
    note.copyName = copy.fileName();
    note.size = copy.size();
    note.modifiedMSecs = copy.lastModified().toMSecsSinceEpoch();
    return note;
}

void WorkingCopyNote::write(const QString &notePath) const
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_15);
        out << indexFile << itemPath << payloadName << copyName << size << modifiedMSecs;
    }
    const QByteArray plain = Magic + body + QCryptographicHash::hash(body, QCryptographicHash::Sha256);
    const QByteArray key = CipherKeys::archiveKey();
    FileCipher::writeFile512(plain, notePath, key.constData());
    QFile::setPermissions(notePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    if (plain.size() < Magic.size() + DigestSize || !plain.startsWith(Magic))
        return false;
    const QByteArray body = plain.mid(Magic.size(), plain.size() - Magic.size() - DigestSize);
    if (QCryptographicHash::hash(body, QCryptographicHash::Sha256) != plain.right(DigestSize))
        return false;
    WorkingCopyNote note;
    QDataStream in(body);
    in.setVersion(QDataStream::Qt_5_15);
    in >> note.indexFile >> note.itemPath >> note.payloadName >> note.copyName >> note.size >> note.modifiedMSecs;
    if (in.status() != QDataStream::Ok || note.itemPath.isEmpty() || note.copyName.isEmpty())
        return false;
    *this = note;
    return true;
}

bool WorkingCopyNote::copyUnchanged(const QString &copyPath) const
{
    const QFileInfo copy(copyPath);
    return copy.size() == size && copy.lastModified().toMSecsSinceEpoch() == modifiedMSecs;
}
