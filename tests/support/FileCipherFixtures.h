#pragma once

#include "FileFixtures.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The AES-256 archive form as the file cipher writes and reads it, through
// files in a scratch folder of its own: a second way to the bytes the program
// enciphers and deciphers in memory. For tests that link the crypto library.

// The plain text enciphered under the key; empty when the scratch files fail.
inline QByteArray encipheredByFile(const QByteArray &plain, const QByteArray &key = CipherKeys::archiveKey())
{
    QTemporaryDir scratch;
    const QString source = scratch.filePath(QStringLiteral("plain"));
    const QString target = scratch.filePath(QStringLiteral("cipher"));
    if (!scratch.isValid() || !writeFile(source, plain))
        return QByteArray();
    FileCipher::encryptFile256(source, target, key.constData());
    return readAll(target);
}

// Writes the plain text enciphered under the key to the file; false when that fails.
inline bool encipherInto(const QString &path, const QByteArray &plain, const QByteArray &key = CipherKeys::archiveKey())
{
    return writeFile(path, encipheredByFile(plain, key));
}

// The file deciphered under the key; empty when the cipher refuses it.
inline QByteArray decipheredByFile(const QString &path, const QByteArray &key = CipherKeys::archiveKey())
{
    QTemporaryDir scratch;
    const QString plain = scratch.filePath(QStringLiteral("plain"));
    if (!scratch.isValid() || !FileCipher::decryptFile256(path, plain, key.constData()))
        return QByteArray();
    return readAll(plain);
}
