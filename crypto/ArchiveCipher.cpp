#include "ArchiveCipher.h"

#include "CipherKeys.h"
#include "ZOR_AES_256.h"
#include "platform/ZORException.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryFile>

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace
{
const int PlainPiece = 1024;
const int CipherPiece = 1040;

int keyTextLength(const char *key)
{
    return key ? int(::strlen(key)) : 0;
}

// Fills the buffer unless the device ends first; the count read.
qint64 readPiece(QIODevice &source, char *buffer, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = source.read(buffer + done, length - done);
        if (n < 0)
            throw ZORException(QStringLiteral("cannot read file ") + source.errorString());
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

ZORException cannotWrite(const QString &path)
{
    return ZORException(QStringLiteral("cannot write file ") + path);
}

// A new file that does not exist yet: the one named, or a fresh name beside
// the target. Null when it cannot be created.
std::unique_ptr<QFile> createNew(const QString &target, const QString &temporary)
{
    std::unique_ptr<QFile> file;
    bool created = false;
    if (temporary.isEmpty()) {
        auto *unique = new QTemporaryFile(target + QStringLiteral(".XXXXXX"));
        file.reset(unique);
        // The writer removes it on failure; after the rename the name is the target's.
        unique->setAutoRemove(false);
        created = unique->open();
    } else {
        file = std::make_unique<QFile>(temporary);
        created = file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!created)
        file.reset();
    return file;
}

void discard(QByteArray &plain)
{
    if (!plain.isEmpty())
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    plain.clear();
}
} // namespace

void ArchiveCipher::encrypt256(const QByteArray &plain, QIODevice &destination, const char *key)
{
    if (plain.isEmpty())
        return;
    ZOR_AES_256 aes(key, keyTextLength(key), CipherKeys::aesSalt());
    QByteArray cipher;
    for (int done = 0; done < plain.size(); done += PlainPiece) {
        const int n = qMin(PlainPiece, plain.size() - done);
        if (!aes.aes_encrypt(plain.constData() + done, n, cipher))
            throw ZORException(aes.errorString());
        if (destination.write(cipher) != cipher.size())
            throw ZORException(QStringLiteral("cannot write file ") + destination.errorString());
    }
}

bool ArchiveCipher::decrypt256(QIODevice &source, QByteArray &plain, const char *key)
{
    discard(plain);
    ZOR_AES_256 aes(key, keyTextLength(key), CipherKeys::aesSalt());
    if (!source.isSequential())
        plain.reserve(int(qMin<qint64>(source.size(), 1 << 30)));
    char cipher[CipherPiece];
    QByteArray piece;
    for (;;) {
        const qint64 n = readPiece(source, cipher, CipherPiece);
        if (n == 0)
            break;
        if (!aes.aes_decrypt(cipher, int(n), piece)) {
            discard(piece);
            discard(plain);
            return false;
        }
        plain += piece;
        discard(piece);
        if (n < CipherPiece)
            break;
    }
    return !plain.isEmpty();
}

void ArchiveCipher::writeFile(const QString &target, const QByteArray &plain, const char *key,
                              const std::function<void()> &beforeReplace, const QString &temporary)
{
    const std::unique_ptr<QFile> next = createNew(target, temporary);
    if (!next)
        throw ZORException(QStringLiteral("cannot open file for write ") + target);
    try {
        try {
            encrypt256(plain, *next, key);
        } catch (const ZORException &) {
            // A refused piece keeps the cipher's text; a failed write names the target.
            if (next->error() == QFileDevice::NoError)
                throw;
            throw cannotWrite(target);
        }
        if (!next->flush() || ::fsync(next->handle()) != 0)
            throw cannotWrite(target);
        next->close();
        if (beforeReplace)
            beforeReplace();
        // rename(2) replaces the target at once.
        if (::rename(QFile::encodeName(next->fileName()).constData(), QFile::encodeName(target).constData()) != 0)
            throw cannotWrite(target);
    } catch (...) {
        next->close();
        QFile::remove(next->fileName());
        throw;
    }
}

ArchiveCipher::FileRead ArchiveCipher::readFile(const QString &path, QByteArray &plain, const char *key,
                                                const QStringList &plainTags)
{
    discard(plain);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    if (!plainTags.isEmpty()) {
        // Text read from ciphertext means nothing, and the stream version does
        // not change how a text is stored.
        QDataStream probe(&file);
        probe.setVersion(QDataStream::Qt_4_5);
        QString tag;
        probe >> tag;
        const bool plainArchive = probe.status() == QDataStream::Ok && plainTags.contains(tag);
        if (!file.seek(0))
            return CannotOpen;
        if (plainArchive) {
            plain = file.readAll();
            return Plain;
        }
    }
    return decrypt256(file, plain, key) ? Deciphered : Refused;
}
