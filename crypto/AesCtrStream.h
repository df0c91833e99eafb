#pragma once

#include <openssl/evp.h>

// AES-128 in counter mode as the counter-mode file format uses it: the key is
// the first 16 bytes of the key text (no derivation), the counter block is the
// 8-byte nonce followed by a 64-bit big-endian block counter starting at 0.
// The key stream runs on across calls, so the result does not depend on how
// the data are cut. One object per file; the context is freed with it.
class AesCtrStream
{
public:
    static const int NonceLength = 8;

    // False from isValid() when the key text is shorter than 16 bytes or the
    // library refuses the key.
    AesCtrStream(const char *keyText, const unsigned char *nonce);
    ~AesCtrStream();
    AesCtrStream(const AesCtrStream &) = delete;
    AesCtrStream &operator=(const AesCtrStream &) = delete;

    bool isValid() const { return m_ctx != nullptr; }
    // Enciphers or deciphers (the same operation) length bytes; out may equal in.
    [[nodiscard]] bool apply(const char *in, int length, char *out);

private:
    EVP_CIPHER_CTX *m_ctx = nullptr;
};
