#pragma once

#include "mmpmc.h"

#include <QtGlobal>

#include <functional>

class QIODevice;

// The ZOR512 file format: no header, the length of the plaintext. The file is
// cut into pieces of 512 bytes (the last holds the remaining 1..512); the whole
// little-endian 32-bit words of each piece go through one engine call, and a
// tail of 1..3 bytes at the end of the file stays plain. The engine is keyed
// with the first 32 bytes of the key text and restarted at (0, 0) for each file.
//
// Keying is costly and restarting is cheap, so one object serves any number of
// files under one key: call restart() (or transform(), which does) per file.
class ZOR512Stream
{
public:
    static const int PieceSize = 512;
    static const int KeyBytes = 32;

    enum Direction { Encipher, Decipher };

    // True when the key text holds at least 32 bytes before its NUL.
    static bool keyUsable(const char *keyText);

    // Keys the engine with the first 32 bytes at key (which must be readable)
    // and restarts it.
    explicit ZOR512Stream(const char *key);
    ~ZOR512Stream();
    ZOR512Stream(const ZOR512Stream &) = delete;
    ZOR512Stream &operator=(const ZOR512Stream &) = delete;

    // Back to the start of a file.
    void restart();

    // One piece in place: length 0..512, and only the last piece of a file may
    // be shorter than 512 (a piece of 0..3 bytes still advances the engine).
    void apply(Direction direction, char *data, int length);

    // Restarts, then streams size bytes from source (at its current position)
    // to destination piece by piece. afterPiece, when given, is called with the
    // bytes done so far after each piece; returning false stops the stream
    // there (even after the last piece) and makes transform() return false.
    // Flushing and closing the destination is the caller's. A read or write
    // that fails or comes up short throws ZORException "cannot read file " +
    // source or "cannot write file " + destination.
    bool transform(Direction direction, QIODevice &source, QIODevice &destination, qint64 size,
                   const std::function<bool(qint64 done)> &afterPiece = {});

private:
    mmpmc m_engine;
};
