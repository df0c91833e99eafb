#pragma once

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

// The AES-CBC piece cipher shared by ZOR_AES_256 and ZOR_AES_128.
//
// Key and initialisation vector are derived once per file from the key text
// (EVP_BytesToKey, SHA-1, 5 rounds, the fixed salt). Every piece is then an
// independent, PKCS#7-padded CBC message that starts from the same vector, so
// equal pieces give equal ciphertext. One object serves one file: it owns one
// EVP context per direction, made on first use and freed, with the key
// material cleared, when the object goes.
class ZORAesCbc
{
public:
    ~ZORAesCbc();
    ZORAesCbc(const ZORAesCbc &) = delete;
    ZORAesCbc &operator=(const ZORAesCbc &) = delete;

    // The text of the library call that refused the last piece.
    QString errorString() const { return m_error; }

    // Derives the cipher's key and the 16-byte vector; key must hold
    // EVP_CIPHER_key_length(cipher) bytes, iv 16.
    [[nodiscard]] static bool deriveKeyAndIv(const EVP_CIPHER *cipher, const char *keyText, int keyLength,
                                             const QByteArray &salt, unsigned char *key, unsigned char *iv);

protected:
    ZORAesCbc(const EVP_CIPHER *cipher, const char *keyText, int keyLength, const QByteArray &salt);

    // A piece of n bytes gives 16 * (n / 16 + 1) bytes.
    [[nodiscard]] bool encryptPiece(const char *data, int length, QByteArray &out);
    [[nodiscard]] bool decryptPiece(const char *data, int length, QByteArray &out);

private:
    bool fail(const char *text);

    const EVP_CIPHER *m_cipher;
    bool m_keyed = false;
    unsigned char m_key[EVP_MAX_KEY_LENGTH];
    unsigned char m_iv[EVP_MAX_IV_LENGTH];
    EVP_CIPHER_CTX *m_encryptCtx = nullptr;
    EVP_CIPHER_CTX *m_decryptCtx = nullptr;
    QString m_error;
};
