#include "PayloadSize.h"

#include "ZOREncryptionTypes.h"

#include <zlib.h>

#include <limits>

quint64 PayloadSize::expected(quint64 plainSize, int kind)
{
    switch (kind) {
    case ZOREncryptionAES128:
    case ZOREncryptionAES256: {
        const quint64 rest = plainSize % 1024;
        return 1040 * (plainSize / 1024) + (rest > 0 ? 16 * (rest / 16 + 1) : 0);
    }
    case ZOREncryptionZOR512: {
        // compressBound takes a uLong, 64 bits here; its own formula overflows
        // only near the top of the range.
        const quint64 bound = compressBound(uLong(plainSize));
        return bound < plainSize ? std::numeric_limits<quint64>::max() : bound;
    }
    default:
        return plainSize;
    }
}

bool PayloadSize::isExact(int kind)
{
    return kind != ZOREncryptionZOR512;
}
