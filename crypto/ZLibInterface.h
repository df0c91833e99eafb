#pragma once

#include <QByteArray>
#include <QString>

// Whole-file zlib compression: the compressed file is exactly one zlib stream
// (an empty file for an empty source). Results are zlib's codes: 0 success,
// -1 a file that could not be opened, read or written, -2 bad level, -3 bad or
// incomplete data, -4 out of memory, -6 version mismatch.
//
// Destinations are written beside their final name and renamed into place. A
// stream that is damaged or cut short still leaves what could be inflated
// (with -3); on -1 no destination is created or changed.
class ZLibInterface
{
public:
    // A level outside 1..9 compresses at level 6.
    [[nodiscard]] static int fileCompress(const QString &source, const QString &destination, int level);
    // Bytes after the end of the stream are ignored.
    [[nodiscard]] static int fileDecompress(const QString &source, const QString &destination);
    // fileCompress() and then FileCipher::encryptFile512() on its output, byte
    // for byte, streamed through memory: no compressed plain text is written.
    // Each returns on any failure without creating or changing the destination.
    // A key text shorter than 32 bytes throws ZORException before anything is
    // opened.
    [[nodiscard]] static int fileCompress512(const QString &source, const QString &destination, int level,
                                             const char *key);
    // The reverse: FileCipher::decryptFile512() then fileDecompress(), except
    // that damaged or incomplete data (-3) leave no destination either.
    [[nodiscard]] static int fileDecompress512(const QString &source, const QString &destination, const char *key);
    // The same bytes as fileCompress512() on a file holding source, built in
    // memory. On failure destination is left empty.
    [[nodiscard]] static int bufferCompress512(const QByteArray &source, QByteArray &destination, int level,
                                               const char *key);
    // The reverse, in memory: Z_OK only when the deciphered bytes inflate to
    // the end of one zlib stream (later bytes ignored; an empty source gives
    // an empty result). On failure destination is left empty.
    [[nodiscard]] static int bufferDecompress512(const QByteArray &source, QByteArray &destination, const char *key);
    // The message for a result code; empty for 0, -5 and unknown codes.
    static QString zerr(int code);
};
