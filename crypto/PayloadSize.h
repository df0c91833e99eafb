#pragma once

#include <QtGlobal>

// The size a payload reaches for a plain file of a given size, by cipher kind
// (ZOREncryptionTypes): checked against the free space and the file-system
// limit before a file is enciphered, and against the payload afterwards.
class PayloadSize
{
public:
    PayloadSize() = delete;

    // The largest file FAT32 can hold.
    static constexpr quint64 Fat32Limit = 4294967295ULL;

    // Kind 0: the plain size; kinds 1 and 2: 1040 bytes per whole 1024-byte
    // piece, and a last partial piece padded to the next multiple of 16 (a
    // full block of padding when it is one already); kind 3: zlib's bound for
    // the compressed stream. Any other kind: the plain size.
    static quint64 expected(quint64 plainSize, int kind);
    // Whether the payload comes out exactly expected(): every kind but the
    // compressed one.
    static bool isExact(int kind);
};
