#pragma once

#include "ZORCipherProps.h"
#include "ZORKey.h"

#include <QByteArray>
#include <QFile>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// A file whose contents after its header are enciphered transparently, at any
// position, with a cascade of AES-128 counter-mode layers. Header (20 bytes):
// magic D2 C3 B4 A1, the writer's 32-bit value, the cipher id, an 8-byte nonce;
// then the magic enciphered as check value, then the data. The device stays
// unbuffered, so the device position is the file offset the key stream uses.
class ZORCryptoFile : public QFile
{
    Q_OBJECT

public:
    static const quint32 Magic = 0xA1B4C3D2u;
    static const int HeaderSize = 20;

    explicit ZORCryptoFile(const QString &name);
    ~ZORCryptoFile() override;

    // Opens and sets up the cipher. Writing (any mode with write access) writes a
    // new header; reading hands the header's cipher id and value back. Results:
    // 0 opened; 1 neither read nor write requested; 2 header or check value cut
    // short (or the file could not be opened for reading); 3 not the magic;
    // 4 wrong password or damaged file; 5 unknown cipher id (file closed);
    // -1 no random bytes for the nonce; -2 the file could not be opened or its
    // header written.
    int open(QIODevice::OpenMode mode, ZORCipher *cipher, ZORKey key, unsigned int *value);
    int open(QIODevice::OpenMode mode, ZORCipher cipher, ZORKey key, unsigned int value);
    using QFile::open;

    void close() override;

    // Switches the transform without touching the file.
    void setEncryption(bool on) { m_encryption = on; }

    // Fills the counter block of `layer` for the block holding `offset` and clears
    // the key-stream block. Returns 0.
    static int xinit_ctr(unsigned char *counter, unsigned char *ecount, const unsigned char *nonce, quint64 offset,
                         const QByteArray &derivedKey, unsigned int layer);

protected:
    qint64 readData(char *data, qint64 len) override;
    qint64 writeData(const char *data, qint64 len) override;

    // Draws the nonce of a new file; false when no random bytes could be had.
    virtual bool makeNonce(unsigned char *nonce);

private:
    bool setUpCipher(ZORCipher cipher, const ZORKey &key);
    void clearKey();
    bool readHeaderWord(quint32 *word);
    void applyKeyStream(unsigned char *buffer, qint64 len, quint64 offset);

    bool m_encryption = false;
    EVP_CIPHER_CTX *m_schedule = nullptr;
    QByteArray m_key;
    unsigned char m_nonce[8] = {};
    int m_layers = 0;
};
