#include "ArchiveCipher.h"

#include "CipherKeys.h"
#include "AesCbcPieces.h"
#include "platform/ZORException.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryFile>

#include <openssl/crypto.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include <unistd.h>

namespace
{
// Plain bytes enciphered as one block: a whole number of pieces.
const qint64 BlockBytes = 2048 * AesCbcPieces::PlainPiece;

int keyTextLength(const char *key)
{
    return key ? int(::strlen(key)) : 0;
}

// Fills the buffer unless the device ends first; the count read.
qint64 readPiece(QIODevice &source, char *buffer, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = source.read(buffer + done, length - done);
        if (n < 0)
            throw ZORException(QStringLiteral("cannot read file ") + source.errorString());
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

ZORException cannotWrite(const QString &path)
{
    return ZORException(QStringLiteral("cannot write file ") + path);
}

// A new file that does not exist yet: the one named, or a fresh name beside
// the target. Null when it cannot be created.
std::unique_ptr<QFile> createNew(const QString &target, const QString &temporary)
{
    std::unique_ptr<QFile> file;
    bool created = false;
    if (temporary.isEmpty()) {
        auto *unique = new QTemporaryFile(target + QStringLiteral(".XXXXXX"));
        file.reset(unique);
        // The writer removes it on failure; after the rename the name is the target's.
        unique->setAutoRemove(false);
        created = unique->open();
    } else {
        file = std::make_unique<QFile>(temporary);
        created = file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    if (!created)
        file.reset();
    return file;
}

void discard(QByteArray &plain)
{
    if (!plain.isEmpty())
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    plain.clear();
}
} // namespace

void ArchiveCipher::encrypt256(const QByteArray &plain, QIODevice &destination, const char *key)
{
    if (plain.isEmpty())
        return;
    AesCbcPieces aes(true, key, keyTextLength(key), CipherKeys::aesSalt());
    // Blocks of pieces are enciphered on the piece pool while the block
    // before is written.
    QByteArray blocks[2];
    const qint64 room = AesCbcPieces::outputRoom(qMin<qint64>(BlockBytes, plain.size()));
    int written = -1;
    qint64 writtenLength = 0;
    auto writeBlock = [&]() {
        if (written >= 0 && destination.write(blocks[written].constData(), writtenLength) != writtenLength)
            throw ZORException(QStringLiteral("cannot write file ") + destination.errorString());
    };
    int slot = 0;
    for (qint64 done = 0; done < plain.size(); done += BlockBytes) {
        const qint64 n = qMin<qint64>(BlockBytes, plain.size() - done);
        blocks[slot].resize(int(room));
        AesCbcPieces::Run run(aes, true, plain.constData() + done, n, blocks[slot].data());
        writeBlock();
        writtenLength = run.finish();
        written = slot;
        if (writtenLength < 0)
            throw ZORException(aes.errorString());
        slot ^= 1;
    }
    writeBlock();
}

bool ArchiveCipher::decrypt256(QIODevice &source, QByteArray &plain, const char *key)
{
    discard(plain);
    // The enciphered bytes are read into `plain` and deciphered in place: an
    // index of 100 000 items is 20 MB, and every fresh megabyte costs.
    const qint64 limit = std::numeric_limits<int>::max() / 2;
    qint64 length = 0;
    try {
        if (!source.isSequential()) {
            const qint64 size = qMin(source.size() - source.pos(), limit);
            if (size > 0) {
                plain.resize(int(size));
                length = readPiece(source, plain.data(), size);
            }
        }
        // What follows: all of a device of unknown size, or a file that grew.
        char chunk[1 << 16];
        for (qint64 n; (n = readPiece(source, chunk, sizeof chunk)) > 0; length += n) {
            if (length + n > limit) {
                discard(plain);
                return false;
            }
            if (plain.size() < length + n)
                plain.resize(int(qMin(qMax<qint64>(2 * (length + n), sizeof chunk), limit)));
            std::memcpy(plain.data() + length, chunk, size_t(n));
        }
    } catch (...) {
        discard(plain);
        throw;
    }
    // Archives are held in memory whole; one too big for that is not ours.
    if (length == 0 || AesCbcPieces::outputRoom(length) > std::numeric_limits<int>::max() / 2) {
        discard(plain);
        return false;
    }
    AesCbcPieces aes(true, key, keyTextLength(key), CipherKeys::aesSalt());
    char *data = plain.data();
    const qint64 deciphered = aes.decrypt(data, length, data);
    if (deciphered <= 0) {
        discard(plain);
        return false;
    }
    // What lies past the end held deciphered pieces before they closed up.
    OPENSSL_cleanse(plain.data() + deciphered, size_t(plain.size() - deciphered));
    plain.resize(int(deciphered));
    return true;
}

void ArchiveCipher::writeFile(const QString &target, const QByteArray &plain, const char *key,
                              const std::function<void()> &beforeReplace, const QString &temporary)
{
    const std::unique_ptr<QFile> next = createNew(target, temporary);
    if (!next)
        throw ZORException(QStringLiteral("cannot open file for write ") + target);
    try {
        try {
            encrypt256(plain, *next, key);
        } catch (const ZORException &) {
            // A refused piece keeps the cipher's text; a failed write names the target.
            if (next->error() == QFileDevice::NoError)
                throw;
            throw cannotWrite(target);
        }
        if (!next->flush() || ::fsync(next->handle()) != 0)
            throw cannotWrite(target);
        next->close();
        if (beforeReplace)
            beforeReplace();
        // rename(2) replaces the target at once.
        if (::rename(QFile::encodeName(next->fileName()).constData(), QFile::encodeName(target).constData()) != 0)
            throw cannotWrite(target);
    } catch (...) {
        next->close();
        QFile::remove(next->fileName());
        throw;
    }
}

ArchiveCipher::FileRead ArchiveCipher::readFile(const QString &path, QByteArray &plain, const char *key,
                                                const QStringList &plainTags)
{
    discard(plain);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CannotOpen;
    if (!plainTags.isEmpty()) {
        // The file starts with a tag's stored form exactly when reading its
        // first text gives that tag; comparing bytes spares reading a text
        // whose length is ciphertext (up to a megabyte allocated at once).
        // The stream version does not change how a text is stored.
        bool plainArchive = false;
        for (const QString &tag : plainTags) {
            QByteArray stored;
            QDataStream out(&stored, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_5);
            out << tag;
            if (file.peek(stored.size()) == stored) {
                plainArchive = true;
                break;
            }
        }
        if (plainArchive) {
            plain = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                discard(plain);
                throw ZORException(QStringLiteral("cannot read file ") + file.errorString());
            }
            return Plain;
        }
    }
    return decrypt256(file, plain, key) ? Deciphered : Refused;
}
