#pragma once

#include <QByteArray>
#include <QString>

// Whole-file ciphers, run synchronously on the calling thread.
//
// Destinations are written to a temporary file beside them and renamed into
// place only when the whole file succeeded: a failure leaves a previous
// destination as it was and creates none otherwise. Open, read and write
// failures throw ZORException; a file that cannot be deciphered (wrong key,
// cut short, damaged) gives false.
//
// Keys are NUL-terminated texts; only the bytes before the first NUL count.
class FileCipher
{
public:
    // AES-CBC file format: pieces of 1024 plain bytes, each an independent
    // PKCS#7-padded CBC message of 1040 bytes at most. An empty source gives an
    // empty destination (and false when deciphering).
    static void encryptFile256(const QString &source, const QString &destination, const char *key);
    [[nodiscard]] static bool decryptFile256(const QString &source, const QString &destination, const char *key);
    static void encryptFile128(const QString &source, const QString &destination, const char *key);
    [[nodiscard]] static bool decryptFile128(const QString &source, const QString &destination, const char *key);

    static void encryptFile_cbc256(const QString &source, const QString &destination, const char *key);
    [[nodiscard]] static bool decryptFile_cbc256(const QString &source, const QString &destination, const char *key);
    static void encryptFile_cbc128(const QString &source, const QString &destination, const char *key);
    [[nodiscard]] static bool decryptFile_cbc128(const QString &source, const QString &destination, const char *key);

    // Counter-mode file: an 8-byte random nonce, then the plaintext enciphered
    // with AES-128-CTR under the first 16 bytes of the key, same length.
    static void encryptFile_ctr128(const QString &source, const QString &destination, const char *key);
    [[nodiscard]] static bool decryptFile_ctr128(const QString &source, const QString &destination, const char *key);

    // Plain copy for vaults kept unenciphered; the key is ignored. Pending
    // events are processed between pieces so the user interface stays alive.
    static void encryptFileNone(const QString &source, const QString &destination, const char *key);
    [[nodiscard]] static bool decryptFileNone(const QString &source, const QString &destination, const char *key);

    // ZOR512 file: the length of the plaintext and no check of its own, so a
    // wrong key gives garbage of the right length (see ZOR512Stream). Only the
    // first 32 bytes of the key text count; a shorter key text throws before
    // anything is opened. An empty source gives an empty destination.
    static void encryptFile512(const QString &source, const QString &destination, const char *key);
    static void decryptFile512(const QString &source, const QString &destination, const char *key);
    // The same transformation in memory, byte for byte what the file forms
    // give for a file holding the input. Only the key check throws.
    static QByteArray encryptBytes512(const QByteArray &plain, const char *key);
    static QByteArray decryptBytes512(const QByteArray &cipher, const char *key);
    // encryptFile512 from memory: the enciphered bytes replace destination
    // whole, or nothing changes (same exceptions as the file form).
    static void writeFile512(const QByteArray &plain, const QString &destination, const char *key);
    // decryptFile512 into memory; throws "cannot open file for read " + source
    // (or "cannot read file ") when the file cannot be read.
    static QByteArray readFile512(const QString &source, const char *key);

    // A short text through a ZOR512 engine keyed with the 32 bytes at key, as
    // the browser hand-off carries it. Lossy by design of that peer: only the
    // first 128 code points (with the terminating zero) are enciphered, and the
    // result ends at the first zero word. The last two arguments are unused.
    static QString encrypt(const QString &text, unsigned int *key, unsigned int tweak, unsigned int, unsigned int);
    static QString decrypt(const QString &text, unsigned int *key, unsigned int tweak, unsigned int, unsigned int);

    // Appends text as it is to "VennoxVeltrane.log" beside the program's
    // folder. A file that cannot be opened is silently skipped.
    static void writeLogs(const QString &text);
};
