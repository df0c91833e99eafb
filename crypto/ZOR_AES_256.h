#pragma once

#include "ZORAesCbc.h"

// AES-256-CBC pieces of the AES-CBC file format (1024 plain bytes at most,
// 1040 enciphered). Construct one per file with the key text (its bytes up to
// the first NUL) and the format's salt, then call the piece operations in order.
class ZOR_AES_256 : public ZORAesCbc
{
public:
    ZOR_AES_256(const char *keyText, int keyLength, const QByteArray &salt)
        : ZORAesCbc(EVP_aes_256_cbc(), keyText, keyLength, salt)
    {
    }

    // Enciphers one piece into out; false (with errorString()) when the library refuses it.
    [[nodiscard]] bool aes_encrypt(const char *data, int length, QByteArray &out)
    {
        return encryptPiece(data, length, out);
    }
    // Deciphers one piece into out; false for a wrong key or a damaged piece.
    [[nodiscard]] bool aes_decrypt(const char *data, int length, QByteArray &out)
    {
        return decryptPiece(data, length, out);
    }
};
