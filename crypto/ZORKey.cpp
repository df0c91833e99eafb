/*
 * Turns a password into key bytes of the requested length with MD5, in 16-byte blocks. key()
 * converts bits to bytes and passes the stored text to the QString overload, which makes a Latin-1
 * copy, hands it to the byte overload and clears it afterwards. The byte overload builds each
 * block from the numbered salt and a repeated digest of the password.
 */
#include "ZORKey.h"

#include "CipherKeys.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QtEndian>

#include <cstring>

namespace
{

const int kIterations = 1000;
const int kDigest = 16;

// One digest context for all the rounds of a derivation: a context and a
// fetch of the algorithm per round cost more than the round.
class Md5
{
public:
    Md5() : m_md(EVP_MD_fetch(nullptr, "MD5", nullptr)), m_ctx(EVP_MD_CTX_new()) {}
    ~Md5()
    {
        EVP_MD_CTX_free(m_ctx);
        EVP_MD_free(m_md);
    }
    Md5(const Md5 &) = delete;
    Md5 &operator=(const Md5 &) = delete;

    void operator()(const void *data, size_t size, unsigned char *out)
    {
        // A failed fetch, context or step falls back to the one-shot digest, which recomputes the
        // whole result from data.
        if (!m_md || !m_ctx || !EVP_DigestInit_ex(m_ctx, m_md, nullptr) || !EVP_DigestUpdate(m_ctx, data, size) ||
            !EVP_DigestFinal_ex(m_ctx, out, nullptr))
            EVP_Digest(data, size, out, nullptr, EVP_md5(), nullptr);
    }

private:
    EVP_MD *m_md;
    EVP_MD_CTX *m_ctx;
};

} // namespace

ZORKey::ZORKey(const char *password)
{
    if (password)
        m_password = QString::fromUtf8(password);
}

QByteArray ZORKey::key(int bits) const
{
    return pbkdf2(m_password, bits / 8);
}

QByteArray ZORKey::pbkdf2(const QString &password, int length)
{
    QByteArray bytes = password.toLatin1();
    QByteArray result = pbkdf2(bytes, length);
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    return result;
}

QByteArray ZORKey::pbkdf2(const QByteArray &password, int length)
{
    QByteArray out;
    if (length <= 0)
        return out;
    out.resize(length);

    // The key factory's password salt without its hyphens, then the block number.
    QByteArray saltBlock = CipherKeys::passwordHashSalt().remove(QLatin1Char('-')).toLatin1();
    const int saltSize = saltBlock.size();
    saltBlock.resize(saltSize + 4);
    Md5 md5;
    unsigned char u[kDigest];
    unsigned char d[kDigest];
    unsigned char next[kDigest];

    int produced = 0;
    for (quint32 block = 1; produced < length; ++block) {
        // u starts from the salt and the big-endian block number, d from the password alone; each
        // later round digests d and folds it into u. Renumbering the blocks or reordering these
        // steps changes the keys.
        qToBigEndian(block, saltBlock.data() + saltSize);
        md5(saltBlock.constData(), size_t(saltBlock.size()), u);
        md5(password.constData(), size_t(password.size()), d);
        for (int i = 1; i < kIterations; ++i) {
            md5(d, sizeof(d), next);
            std::memcpy(d, next, sizeof(d));
            for (int j = 0; j < kDigest; ++j)
                u[j] ^= d[j];
        }
        // The last block may be cut short: for 20 bytes, block 1 gives 16 and block 2 gives 4.
        const int take = qMin(kDigest, length - produced);
        std::memcpy(out.data() + produced, u, size_t(take));
        produced += take;
    }
    OPENSSL_cleanse(u, sizeof(u));
    OPENSSL_cleanse(d, sizeof(d));
    OPENSSL_cleanse(next, sizeof(next));
    return out;
}
