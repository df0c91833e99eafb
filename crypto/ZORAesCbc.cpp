/*
 * Encrypts and decrypts separate pieces with an OpenSSL cipher, using a key and vector derived
 * once from a key text and salt. Each direction has its own context, created at first use and then
 * reused. Every piece is a complete padded message starting from the same vector, so pieces can be
 * processed in any order.
 */
#include "ZORAesCbc.h"

#include "platform/ZORLogger.h"

#include <openssl/crypto.h>

namespace
{
const int SaltLength = 8;
const int DerivationRounds = 5;
const int BlockSize = 16;
} // namespace

ZORAesCbc::ZORAesCbc(const EVP_CIPHER *cipher, const char *keyText, int keyLength, const QByteArray &salt)
    : m_cipher(cipher)
{
    // A failed derivation is only remembered here, and later piece calls then report an init
    // error.
    m_keyed = deriveKeyAndIv(cipher, keyText, keyLength, salt, m_key, m_iv);
}

ZORAesCbc::~ZORAesCbc()
{
    // OpenSSL accepts null here, so a direction that was never used needs no check.
    EVP_CIPHER_CTX_free(m_encryptCtx);
    EVP_CIPHER_CTX_free(m_decryptCtx);
    OPENSSL_cleanse(m_key, sizeof m_key);
    OPENSSL_cleanse(m_iv, sizeof m_iv);
}

bool ZORAesCbc::deriveKeyAndIv(const EVP_CIPHER *cipher, const char *keyText, int keyLength, const QByteArray &salt,
                               unsigned char *key, unsigned char *iv)
{
    if (!cipher || !keyText || keyLength < 0 || salt.size() != SaltLength)
        return false;
    const int made =
        EVP_BytesToKey(cipher, EVP_sha1(), reinterpret_cast<const unsigned char *>(salt.constData()),
                       reinterpret_cast<const unsigned char *>(keyText), keyLength, DerivationRounds, key, iv);
    // EVP_BytesToKey returns the key length it derived, or 0 on error.
    return made == EVP_CIPHER_get_key_length(cipher);
}

// Records and logs the message, and returns false so that callers can return it directly.
bool ZORAesCbc::fail(const char *text)
{
    m_error = QString::fromLatin1(text);
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO).noquote() << m_error.trimmed();
    return false;
}

bool ZORAesCbc::encryptPiece(const char *data, int length, QByteArray &out)
{
    if (length < 0)
        return fail("ERROR in EVP_EncryptUpdate ");
    // The context is keyed once; each piece restarts it at the vector.
    bool restarted;
    if (!m_encryptCtx) {
        m_encryptCtx = EVP_CIPHER_CTX_new();
        restarted = m_keyed && m_encryptCtx && EVP_EncryptInit_ex(m_encryptCtx, m_cipher, nullptr, m_key, m_iv) == 1;
    } else {
        // Null cipher and key keep the ones already set, so only the vector is reset.
        restarted = m_keyed && EVP_EncryptInit_ex(m_encryptCtx, nullptr, nullptr, nullptr, m_iv) == 1;
    }
    if (!restarted)
        return fail("ERROR in EVP_EncryptInit_ex ");

    // Padding adds at most one block: 5 bytes become 16, and 16 become 32.
    out.resize(length + BlockSize);
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (EVP_EncryptUpdate(m_encryptCtx, dst, &written, reinterpret_cast<const unsigned char *>(data), length) != 1)
        return fail("ERROR in EVP_EncryptUpdate ");
    int tail = 0;
    if (EVP_EncryptFinal_ex(m_encryptCtx, dst + written, &tail) != 1)
        return fail("ERROR in EVP_EncryptFinal_ex ");
    // Trims to the bytes produced. After a failure the contents of out mean nothing.
    out.resize(written + tail);
    return true;
}

bool ZORAesCbc::decryptPiece(const char *data, int length, QByteArray &out)
{
    if (length < 0)
        return fail("ERROR in EVP_DecryptUpdate\n");
    bool restarted;
    if (!m_decryptCtx) {
        m_decryptCtx = EVP_CIPHER_CTX_new();
        restarted = m_keyed && m_decryptCtx && EVP_DecryptInit_ex(m_decryptCtx, m_cipher, nullptr, m_key, m_iv) == 1;
    } else {
        restarted = m_keyed && EVP_DecryptInit_ex(m_decryptCtx, nullptr, nullptr, nullptr, m_iv) == 1;
    }
    if (!restarted)
        return fail("ERROR in EVP_DecryptInit_ex \n");

    out.resize(length + BlockSize);
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    int written = 0;
    if (EVP_DecryptUpdate(m_decryptCtx, dst, &written, reinterpret_cast<const unsigned char *>(data), length) != 1)
        return fail("ERROR in EVP_DecryptUpdate\n");
    int tail = 0;
    // The padding is checked here, so an empty input or a length that is no multiple of 16 fails.
    if (EVP_DecryptFinal_ex(m_decryptCtx, dst + written, &tail) != 1)
        return fail("ERROR in EVP_DecryptFinal_ex\n");
    out.resize(written + tail);
    return true;
}
