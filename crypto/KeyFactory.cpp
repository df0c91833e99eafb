/*
 * Turns a drive key into its stored record and back, and moves that record to and from disk.
 * saveKey() hashes the password, has sealKey() put the marker and key into a record, and commits
 * the enciphered bytes; loadKey() checks the file, then openKey() deciphers the record and takes
 * the marker as proof of the right password. Both directions meet in runRecord(), so a change
 * there or in hash() or engineKey() makes existing key files unreadable.
 */
#include "KeyFactory.h"

#include "CipherKeys.h"
#include "mmpmc.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>

namespace
{
// Spelled as single characters, so sizeof Magic is 4 with no NUL and the key bytes start at offset
// 4 of the record.
const char Magic[4] = {'Z', 'O', 'R', 'K'};
const int RecordWords = KeyFactory::KeyFileSize / 4;

QString invalidKeyFile()
{
    return QStringLiteral("The key file is invalid. Please try again.");
}

// data() detaches a shared string, so this reaches the real text only while no other QString
// shares it. Callers pass their own local hash.
void cleanse(QString &text)
{
    if (!text.isEmpty())
        OPENSSL_cleanse(text.data(), size_t(text.size()) * sizeof(QChar));
}

// Runs the 68-byte record through one engine call of 17 words, in place.
void runRecord(unsigned char record[KeyFactory::KeyFileSize], const QString &hash, bool decipher)
{
    unsigned char key[32];
    KeyFactory::engineKey(hash, key);
    mmpmc engine;
    engine.set_key(reinterpret_cast<unsigned int *>(key), 0);
    OPENSSL_cleanse(key, sizeof key);
    // Sealing and opening must start from the same key setup and context, or deciphering would not
    // undo enciphering.
    engine.reset_context(0, 0);

    // The conversion fixes the byte order whatever the machine: the bytes 5A 4F 52 4B ("ZORK")
    // become the word 0x4B524F5A.
    unsigned int words[RecordWords];
    for (int i = 0; i < RecordWords; ++i)
        words[i] = qFromLittleEndian<quint32>(record + 4 * i);
    if (decipher)
        engine.decrypt(words, RecordWords);
    else
        engine.encrypt(words, RecordWords);
    for (int i = 0; i < RecordWords; ++i)
        qToLittleEndian<quint32>(words[i], record + 4 * i);
    OPENSSL_cleanse(words, sizeof words);
    engine.delete_internal_state();
}
} // namespace

QString KeyFactory::hash(const QString &password)
{
    // Built character by character into one buffer, so no stray copy of the
    // password is left behind.
    const QString salt = CipherKeys::passwordHashSalt();
    // One byte per UTF-16 unit makes the reserved size exact, so append never reallocates. U+00E9
    // gives the byte E9, U+20AC gives '?', and a surrogate pair gives two '?'.
    QByteArray data;
    data.reserve(password.size() + salt.size());
    for (const QString *text : {&password, &salt})
        for (const QChar c : *text)
            data.append(c.unicode() < 256 ? char(c.unicode()) : '?');
    QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    QByteArray hex = digest.toHex();
    const QString result = QString::fromLatin1(hex);
    if (!data.isEmpty())
        OPENSSL_cleanse(data.data(), size_t(data.size()));
    OPENSSL_cleanse(digest.data(), size_t(digest.size()));
    OPENSSL_cleanse(hex.data(), size_t(hex.size()));
    // Clearing the returned text is left to the caller, as saveKey() and loadKey() do.
    return result;
}

char *KeyFactory::genKey()
{
    // The zeroed extra byte is the terminating NUL; the loop below stops at KeyLength and never
    // touches it.
    char *key = new char[KeyLength + 1]();
    unsigned char random[KeyLength];
    int filled = 0;
    // Zero bytes are dropped, which leaves every byte uniform on 1..255.
    while (filled < KeyLength) {
        if (RAND_bytes(random, sizeof random) != 1) {
            OPENSSL_cleanse(random, sizeof random);
            OPENSSL_cleanse(key, KeyLength + 1);
            delete[] key;
            throw ZORException(QStringLiteral("Could not create random bytes."));
        }
        // If one of the 64 bytes drawn is zero, `filled` ends at 63 and another round supplies the
        // last byte.
        for (size_t i = 0; i < sizeof random && filled < KeyLength; ++i)
            if (random[i] != 0)
                key[filled++] = char(random[i]);
    }
    OPENSSL_cleanse(random, sizeof random);
    return key;
}

void KeyFactory::engineKey(const QString &hash, unsigned char key[32])
{
    // Each digit gives two bytes, so '5' (U+0035) becomes 35 00. A hash shorter than 16 units is
    // filled up with zeros.
    for (int i = 0; i < 16; ++i) {
        const ushort unit = i < hash.size() ? hash.at(i).unicode() : 0;
        key[2 * i] = uchar(unit & 0xFF);
        key[2 * i + 1] = uchar(unit >> 8);
    }
}

QByteArray KeyFactory::sealKey(const char *key, const QString &hash)
{
    // The zeros pad a short key. A null key leaves the whole key field zero, which openKey()
    // returns as an empty text.
    unsigned char record[KeyFileSize] = {};
    std::memcpy(record, Magic, sizeof Magic);
    if (key)
        for (int i = 0; i < KeyLength && key[i] != '\0'; ++i)
            record[4 + i] = uchar(key[i]);
    runRecord(record, hash, false);
    const QByteArray stored(reinterpret_cast<const char *>(record), KeyFileSize);
    OPENSSL_cleanse(record, sizeof record);
    return stored;
}

char *KeyFactory::openKey(const QByteArray &stored, const QString &hash)
{
    // Must come before the memcpy, which reads a fixed 68 bytes.
    if (stored.size() != KeyFileSize)
        throw KeyFileDamaged(invalidKeyFile());
    unsigned char record[KeyFileSize];
    std::memcpy(record, stored.constData(), KeyFileSize);
    runRecord(record, hash, true);
    if (std::memcmp(record, Magic, sizeof Magic) != 0) {
        OPENSSL_cleanse(record, sizeof record);
        throw ZORException(QStringLiteral("The password is invalid. Please try again."));
    }
    char *key = new char[KeyLength + 1]();
    for (int i = 0; i < KeyLength && record[4 + i] != 0; ++i)
        key[i] = char(record[4 + i]);
    OPENSSL_cleanse(record, sizeof record);
    return key;
}

void KeyFactory::saveKey(const char *key, const QString &password, const QString &path)
{
    QString h = hash(password);
    const QByteArray stored = sealKey(key, h);
    // Cleared before any file work, so the throws below need no cleanup; `stored` is already
    // enciphered.
    cleanse(h);

    const QString cannotSave = QStringLiteral("can not save key file ") + path;
    DriveSaveFile file(path);
    // Like every file in the drive's system folder: for this user only.
    file.setFileMode(0600);
    if (!file.open(QIODevice::WriteOnly))
        throw ZORException(cannotSave);
    if (file.write(stored) != KeyFileSize) {
        file.cancelWriting();
        throw ZORException(cannotSave);
    }
    if (!FileUtils::commitSaveFile(file))
        throw ZORException(cannotSave);
}

char *KeyFactory::loadKey(const QString &password, const QString &path)
{
    QFile file;
    QString refused;
    if (!DriveFile::openRead(file, path, &refused)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "key file not read:" << refused;
        // A link, FIFO or device in its place is a damaged key file.
        if (DriveFile::isPresent(path))
            throw KeyFileDamaged(invalidKeyFile());
        throw ZORException(QStringLiteral("can not open key file ") + path);
    }
    if (file.size() != KeyFileSize)
        throw KeyFileDamaged(invalidKeyFile());
    // Asking for 69 bytes exposes a file that grew after the size check, since the result is then
    // not 68 bytes long.
    const QByteArray stored = file.read(KeyFileSize + 1);
    file.close();
    if (stored.size() != KeyFileSize)
        throw KeyFileDamaged(invalidKeyFile());

    QString h = hash(password);
    // openKey() throws on a wrong password, and the hash has to be cleared on that way out too.
    try {
        char *key = openKey(stored, h);
        cleanse(h);
        return key;
    } catch (...) {
        cleanse(h);
        throw;
    }
}

void KeyFactory::releaseKey(char *key)
{
    if (!key)
        return;
    // Clears up to the first NUL, so the text must be terminated; in keys from genKey() and
    // openKey() only zeros follow it.
    OPENSSL_cleanse(key, std::strlen(key));
    delete[] key;
}
