/*
 * Hashes bytes through one OpenSSL context that is used again for each digest. The constructor and
 * result() both call reset(), so the object can take input after either. A failure inside OpenSSL
 * throws ZORException, while a failed device read is returned as false.
 */
#include "Sha256.h"

#include "ZORException.h"

#include <QIODevice>

#include <openssl/evp.h>

namespace
{
// Fetched once: a fetch looks the algorithm up among the providers.
const EVP_MD *sha256()
{
    static EVP_MD *const md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    // The built-in method serves when the fetch finds none.
    return md ? md : EVP_sha256();
}
} // namespace

struct Sha256::Context {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256() : m_context(new Context)
{
    reset();
}

Sha256::~Sha256() = default;

void Sha256::reset()
{
    m_size = 0;
    // A context that could not be allocated is noticed here, not where it is made.
    if (!m_context->ctx || EVP_DigestInit_ex(m_context->ctx, sha256(), nullptr) != 1)
        throw ZORException(QStringLiteral("SHA-256 is not available"));
}

void Sha256::addData(const char *data, qint64 length)
{
    if (length <= 0)
        return;
    if (EVP_DigestUpdate(m_context->ctx, data, size_t(length)) != 1)
        throw ZORException(QStringLiteral("SHA-256 refused its input"));
    m_size += length;
}

bool Sha256::addData(QIODevice &device)
{
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = device.read(piece.data(), piece.size());
        // The pieces read before the failure are already in the hash, so it needs a reset() before
        // other use.
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        addData(piece.constData(), read);
    }
}

QByteArray Sha256::result()
{
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_context->ctx, reinterpret_cast<unsigned char *>(digest.data()), &length) != 1)
        throw ZORException(QStringLiteral("SHA-256 failed"));
    digest.resize(int(length));
    reset();
    return digest;
}
