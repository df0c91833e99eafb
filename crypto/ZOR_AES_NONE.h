#pragma once

#include <QByteArray>

// The pass-through counterpart of ZOR_AES_256 and ZOR_AES_128 for vaults that
// keep their files unenciphered: every piece is copied as it is.
class ZOR_AES_NONE
{
public:
    [[nodiscard]] bool aes_none_encrypt(const char *data, int length, QByteArray &out)
    {
        out = QByteArray(data, length);
        return true;
    }
    [[nodiscard]] bool aes_none_decrypt(const char *data, int length, QByteArray &out)
    {
        out = QByteArray(data, length);
        return true;
    }
};
