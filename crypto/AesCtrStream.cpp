/*
 * Keys an OpenSSL AES-128-CTR context once, then runs the data through it piece by piece, so
 * apply() has to be called in the order of the data. A failed set-up leaves the context null, and
 * apply() then returns false.
 */
#include "AesCtrStream.h"

#include <openssl/crypto.h>

#include <cstring>

namespace
{
const int KeyLength = 16;
} // namespace

AesCtrStream::AesCtrStream(const char *keyText, const unsigned char *nonce)
{
    // Only the first 16 bytes of the key text are used; a shorter text would
    // leave the key undefined.
    if (!keyText || !nonce || ::strnlen(keyText, KeyLength) < size_t(KeyLength))
        return;
    unsigned char counter[16] = {};
    std::memcpy(counter, nonce, NonceLength);
    m_ctx = EVP_CIPHER_CTX_new();
    if (m_ctx && EVP_EncryptInit_ex(m_ctx, EVP_aes_128_ctr(), nullptr, reinterpret_cast<const unsigned char *>(keyText),
                                    counter) != 1) {
        EVP_CIPHER_CTX_free(m_ctx);
        m_ctx = nullptr;
    }
    OPENSSL_cleanse(counter, sizeof counter);
}

AesCtrStream::~AesCtrStream()
{
    EVP_CIPHER_CTX_free(m_ctx);
}

bool AesCtrStream::apply(const char *in, int length, char *out)
{
    if (!m_ctx || length < 0)
        return false;
    int written = 0;
    // Counter mode has no padding and holds no bytes back, so 5 bytes in give 5 out and no final
    // call is needed.
    return EVP_EncryptUpdate(m_ctx, reinterpret_cast<unsigned char *>(out), &written,
                             reinterpret_cast<const unsigned char *>(in), length) == 1 &&
           written == length;
}
