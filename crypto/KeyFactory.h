#pragma once

#include "platform/ZORException.h"

#include <QByteArray>
#include <QString>

// A key file that is there but can hold no key: of the wrong size (cut short
// or emptied by a damaged drive), or no regular file. No password opens it,
// so it is never told as a wrong password.
class KeyFileDamaged : public ZORException
{
public:
    using ZORException::ZORException;
};

// The drive key and its key file.
//
// A drive key is 64 random bytes in 1..255 followed by a NUL, handed around as
// a NUL-terminated text in a new[] buffer of 65 bytes that the caller releases
// with delete[]. The key file holds "ZORK" and the key (zero-filled to 64
// bytes), 68 bytes enciphered as 17 little-endian words by one ZOR512 call,
// under an engine key made from the password hash. The hash and the file stay
// as they are, weak as they are, because existing key files must open.
//
// Failures throw ZORException with plain (untranslated) texts.
class KeyFactory
{
public:
    static const int KeyLength = 64;
    static const int KeyFileSize = 68;

    // 32 lower-case hexadecimal digits: MD5 of the Latin-1 bytes of the
    // password (other characters become '?') followed by the hash salt.
    static QString hash(const QString &password);

    // A new random drive key.
    static char *genKey();

    // Writes the key file through a temporary file, so that on any failure an
    // existing file stays as it was. Only the bytes of key before its first
    // NUL are kept, 64 at most.
    static void saveKey(const char *key, const QString &password, const QString &path);
    // Reads the key file; a file of the wrong size or under another password
    // throws and changes nothing. A file that holds no key whatever the
    // password throws KeyFileDamaged.
    static char *loadKey(const QString &password, const QString &path);
    // Clears and frees a key text that loadKey() or a drive handed out; null is fine.
    static void releaseKey(char *key);

    // The engine key of the key file: the first 16 digits of the hash in
    // UTF-16 little-endian form (32 bytes). The rest of the hash does not count.
    static void engineKey(const QString &hash, unsigned char key[32]);
    // The 68 stored bytes of a key under a password hash, and back.
    static QByteArray sealKey(const char *key, const QString &hash);
    static char *openKey(const QByteArray &stored, const QString &hash);
};
