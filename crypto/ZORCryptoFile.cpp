/*
 * Reads and writes a file through a counter-mode key stream tied to the byte offset, so a seek
 * needs no extra work. open() moves the header in plain form, keys the cipher with setUpCipher()
 * and then sets m_encryption; from there on read() and write() reach applyKeyStream() through
 * readData() and writeData(). Header, nonce and check value use those same calls, so the moment
 * the flag changes decides what is stored plain. clearKey() undoes the setup before an open, on
 * close and on destruction.
 */
#include "ZORCryptoFile.h"

#include <QDebug>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>

namespace
{

const int kBlock = 16;
// Counter blocks enciphered per EVP call.
const int kBatchBlocks = 64;
// Bytes enciphered per write to the file.
const int kWriteChunk = 16384;

} // namespace

ZORCryptoFile::ZORCryptoFile(const QString &name) : QFile(name) {}

ZORCryptoFile::~ZORCryptoFile()
{
    clearKey();
}

// Passes the addresses of its own copies, so when reading, the header's id and value are not
// handed back to the caller.
int ZORCryptoFile::open(QIODevice::OpenMode mode, ZORCipher cipher, ZORKey key, unsigned int value)
{
    return open(mode, &cipher, key, &value);
}

int ZORCryptoFile::open(QIODevice::OpenMode mode, ZORCipher *cipher, ZORKey key, unsigned int *value)
{
    if (!(mode & QIODevice::ReadWrite))
        return 1;
    // Also turns the transform off, so the header below is moved as plain bytes.
    clearKey();

    if (mode & QIODevice::WriteOnly) {
        // A null cipher becomes id 0, which is not a known id and ends in result 5.
        const ZORCipher id = cipher ? *cipher : 0;
        if (!ZORCipherProps(id).isValid()) {
            QFile::close();
            return 5;
        }
        if (!QFile::open(mode | QIODevice::Unbuffered))
            return -2;
        const quint32 words[3] = {qToLittleEndian(Magic), qToLittleEndian(quint32(value ? *value : 0)),
                                  qToLittleEndian(id)};
        if (write(reinterpret_cast<const char *>(words), sizeof(words)) != qint64(sizeof(words))) {
            QFile::close();
            return -2;
        }
        if (!makeNonce(m_nonce)) {
            qDebug() << "Could not create random bytes.";
            return -1;
        }
        if (write(reinterpret_cast<const char *>(m_nonce), sizeof(m_nonce)) != qint64(sizeof(m_nonce)) ||
            !setUpCipher(id, key)) {
            close();
            return -2;
        }
        // Set only after the nonce is written: a reader needs the nonce in plain form before it
        // can build the key stream.
        m_encryption = true;
        // The magic written through the transform is the check value a reader deciphers.
        const quint32 check = qToLittleEndian(Magic);
        if (write(reinterpret_cast<const char *>(&check), sizeof(check)) != qint64(sizeof(check))) {
            close();
            return -2;
        }
        return 0;
    }

    if (!QFile::open(mode | QIODevice::Unbuffered))
        return 2;
    quint32 word = 0;
    if (!readHeaderWord(&word))
        return 2;
    if (word != Magic)
        return 3;
    if (!readHeaderWord(&word))
        return 2;
    // Handed back before the later checks, so the caller has the value even when the result is 4
    // or 5.
    if (value)
        *value = word;
    if (!readHeaderWord(&word))
        return 2;
    if (cipher)
        *cipher = word;
    const ZORCipher id = word;
    if (!ZORCipherProps(id).isValid()) {
        close();
        return 5;
    }
    if (read(reinterpret_cast<char *>(m_nonce), sizeof(m_nonce)) != qint64(sizeof(m_nonce)))
        return 2;
    if (!setUpCipher(id, key)) {
        close();
        return -2;
    }
    m_encryption = true;
    if (!readHeaderWord(&word))
        return 2;
    // A key other than the writer's gives another key stream, so the check value at offset 20 does
    // not decipher to the magic.
    if (word != Magic)
        return 4;
    return 0;
}

void ZORCryptoFile::close()
{
    clearKey();
    QFile::close();
}

bool ZORCryptoFile::readHeaderWord(quint32 *word)
{
    quint32 raw = 0;
    if (read(reinterpret_cast<char *>(&raw), sizeof(raw)) != qint64(sizeof(raw)))
        return false;
    *word = qFromLittleEndian(raw);
    return true;
}

bool ZORCryptoFile::makeNonce(unsigned char *nonce)
{
    return RAND_bytes(nonce, 8) == 1;
}

bool ZORCryptoFile::setUpCipher(ZORCipher cipher, const ZORKey &key)
{
    const ZORCipherProps props(cipher);
    // One layer per 128 key bits: AES128 gives 1, ZOR512 gives 4, AES1024 gives 8.
    m_layers = props.lengthInBits() / 128;
    m_key = key.key(props.lengthInBits());
    m_schedule = EVP_CIPHER_CTX_new();
    if (!m_schedule || m_key.size() < kBlock ||
        EVP_EncryptInit_ex(m_schedule, EVP_aes_128_ecb(), nullptr,
                           reinterpret_cast<const unsigned char *>(m_key.constData()), nullptr) != 1) {
        clearKey();
        return false;
    }
    EVP_CIPHER_CTX_set_padding(m_schedule, 0);
    return true;
}

void ZORCryptoFile::clearKey()
{
    m_encryption = false;
    if (!m_key.isEmpty())
        OPENSSL_cleanse(m_key.data(), size_t(m_key.size()));
    m_key.clear();
    // Freeing the context cleanses its key schedule.
    EVP_CIPHER_CTX_free(m_schedule);
    m_schedule = nullptr;
    OPENSSL_cleanse(m_nonce, sizeof(m_nonce));
    m_layers = 0;
}

int ZORCryptoFile::xinit_ctr(unsigned char *counter, unsigned char *ecount, const unsigned char *nonce, quint64 offset,
                             const QByteArray &derivedKey, unsigned int layer)
{
    std::memcpy(counter, nonce, 8);
    // Layer 0 uses the nonce as it is; layer 1 mixes in key bytes 16 to 23, layer 2 bytes 32 to
    // 39.
    if (layer >= 1) {
        const int from = int(16 * layer);
        for (int i = 0; i < 8 && from + i < derivedKey.size(); ++i)
            counter[i] ^= uchar(derivedKey.at(from + i));
    }
    // The upper half of the counter is the block index: offset 20 lies in block 1.
    qToBigEndian(quint64(offset >> 4), counter + 8);
    std::memset(ecount, 0, kBlock);
    return 0;
}

// XOR is its own inverse, so this one method both enciphers and deciphers, in place.
void ZORCryptoFile::applyKeyStream(unsigned char *buffer, qint64 len, quint64 offset)
{
    unsigned char counters[kBatchBlocks * kBlock];
    unsigned char stream[kBatchBlocks * kBlock];
    unsigned char ecount[kBlock];
    for (int layer = 0; layer < m_layers; ++layer) {
        qint64 done = 0;
        while (done < len) {
            const quint64 at = offset + quint64(done);
            const int inBlock = int(at % kBlock);
            // A start inside a block shortens the first batch: at offset 20, inBlock is 4, so at
            // most 1020 bytes use the 64 counters and later batches start on a block boundary.
            const qint64 span = qMin<qint64>(len - done, kBatchBlocks * kBlock - inBlock);
            const int blocks = int((inBlock + span + kBlock - 1) / kBlock);
            for (int b = 0; b < blocks; ++b)
                xinit_ctr(counters + b * kBlock, ecount, m_nonce, at - inBlock + quint64(b) * kBlock, m_key,
                          unsigned(layer));
            int outLen = 0;
            EVP_EncryptUpdate(m_schedule, stream, &outLen, counters, blocks * kBlock);
            for (qint64 i = 0; i < span; ++i)
                buffer[done + i] ^= stream[inBlock + i];
            done += span;
        }
    }
    OPENSSL_cleanse(stream, sizeof(stream));
}

qint64 ZORCryptoFile::readData(char *data, qint64 len)
{
    if (!m_encryption)
        return QFile::readData(data, len);
    // setEncryption(true) can turn the transform on with no key set up; failing here keeps raw
    // bytes from passing as deciphered ones.
    if (!m_schedule)
        return -1;
    const qint64 at = pos();
    const qint64 got = QFile::readData(data, len);
    if (got > 0)
        applyKeyStream(reinterpret_cast<unsigned char *>(data), got, quint64(at));
    return got;
}

qint64 ZORCryptoFile::writeData(const char *data, qint64 len)
{
    if (!m_encryption)
        return QFile::writeData(data, len);
    if (!m_schedule)
        return -1;
    const qint64 at = pos();
    unsigned char chunk[kWriteChunk];
    qint64 done = 0;
    while (done < len) {
        const qint64 n = qMin<qint64>(len - done, kWriteChunk);
        // The caller's data is const, so it is enciphered in a copy.
        std::memcpy(chunk, data + done, size_t(n));
        applyKeyStream(chunk, n, quint64(at + done));
        const qint64 written = QFile::writeData(reinterpret_cast<const char *>(chunk), n);
        // Chunks already written are reported as a short write; -1 means nothing was.
        if (written < 0)
            return done > 0 ? done : -1;
        done += written;
        if (written < n)
            break;
    }
    return done;
}
