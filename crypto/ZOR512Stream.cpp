/*
 * Runs data through the keyed engine piece by piece, either in a caller's buffer or from one
 * device to another. The constructor keys the engine once, and restart() returns it to the start
 * position, which transform() does itself before its first piece. Buffers that held key or text
 * bytes are wiped, also when an exception passes through.
 */
#include "ZOR512Stream.h"

#include "platform/DriveFile.h"
#include "platform/ZORException.h"

#include <QFileDevice>
#include <QtEndian>

namespace
{
// Supplies the file name for error messages; other kinds of device give an empty string.
QString nameOf(const QIODevice &device)
{
    if (const auto *file = qobject_cast<const QFileDevice *>(&device))
        return file->fileName();
    if (const auto *file = qobject_cast<const DriveSaveFile *>(&device))
        return file->fileName();
    return QString();
}
} // namespace

#include <openssl/crypto.h>

#include <cstring>

bool ZOR512Stream::keyUsable(const char *keyText)
{
    // strnlen stops at 32, so a longer text is not scanned further.
    return keyText && ::strnlen(keyText, KeyBytes) == size_t(KeyBytes);
}

ZOR512Stream::ZOR512Stream(const char *key)
{
    // A writable copy, because set_key() takes a non-const pointer.
    unsigned char bytes[KeyBytes];
    std::memcpy(bytes, key, KeyBytes);
    m_engine.set_key(reinterpret_cast<unsigned int *>(bytes), 0);
    OPENSSL_cleanse(bytes, sizeof bytes);
    restart();
}

ZOR512Stream::~ZOR512Stream()
{
    m_engine.delete_internal_state();
}

void ZOR512Stream::restart()
{
    m_engine.reset_context(0, 0);
}

void ZOR512Stream::apply(Direction direction, char *data, int length)
{
    Q_ASSERT(length >= 0 && length <= PieceSize);
    // Rounds down, so a last piece of 6 bytes has one word processed and two bytes untouched.
    const int count = length / 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // The words are already in the engine's order: work on them where they are.
    if (reinterpret_cast<quintptr>(data) % alignof(unsigned int) == 0) {
        unsigned int *const inPlace = reinterpret_cast<unsigned int *>(data);
        if (direction == Encipher)
            m_engine.encrypt(inPlace, unsigned(count));
        else
            m_engine.decrypt(inPlace, unsigned(count));
        return;
    }
#endif
    unsigned int words[PieceSize / 4];
    for (int i = 0; i < count; ++i)
        words[i] = qFromLittleEndian<quint32>(data + 4 * i);
    if (direction == Encipher)
        m_engine.encrypt(words, unsigned(count));
    else
        m_engine.decrypt(words, unsigned(count));
    for (int i = 0; i < count; ++i)
        qToLittleEndian<quint32>(words[i], data + 4 * i);
    // Wipes only the words that were filled.
    OPENSSL_cleanse(words, sizeof(unsigned int) * size_t(count));
}

bool ZOR512Stream::transform(Direction direction, QIODevice &source, QIODevice &destination, qint64 size,
                             const std::function<bool(qint64)> &afterPiece)
{
    restart();
    char piece[PieceSize];
    bool completed = true;
    try {
        for (qint64 done = 0; done < size;) {
            // A size of 1030 gives pieces of 512, 512 and 6.
            const int n = int(qMin<qint64>(PieceSize, size - done));
            if (source.read(piece, n) != n)
                throw ZORException(QStringLiteral("cannot read file ") + nameOf(source));
            apply(direction, piece, n);
            if (destination.write(piece, n) != n)
                throw ZORException(QStringLiteral("cannot write file ") + nameOf(destination));
            done += n;
            if (afterPiece && !afterPiece(done)) {
                completed = false;
                break;
            }
        }
    } catch (...) {
        OPENSSL_cleanse(piece, sizeof piece);
        throw;
    }
    OPENSSL_cleanse(piece, sizeof piece);
    return completed;
}
