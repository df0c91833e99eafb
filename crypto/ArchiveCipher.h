#pragma once

#include <QByteArray>

class QIODevice;

// The AES-256 form of the AES-CBC file format for archives that are built and
// read in memory, so their plain text never lies in a file. The bytes are those
// FileCipher::encryptFile256 writes for the same plain text, and each side reads
// what the other writes.
class ArchiveCipher
{
public:
    // Writes the enciphered plain text to the open device. Throws ZORException
    // when a write fails or the cipher refuses a piece. An empty plain text
    // writes nothing.
    static void encrypt256(const QByteArray &plain, QIODevice &destination, const char *key);
    // Reads the open device to its end and deciphers it. False when a piece is
    // refused (wrong key, cut short, damaged) or there is nothing to read; plain
    // is then empty. Throws ZORException when reading fails.
    [[nodiscard]] static bool decrypt256(QIODevice &source, QByteArray &plain, const char *key);
};
