#include "AesCbcPieces.h"

#include "ZORAesCbc.h"
#include "platform/ZORLogger.h"

#include <openssl/crypto.h>
#include <openssl/err.h>

#include <cstring>

namespace
{
const int BlockSize = 16;
// Room for one piece's output in either direction; the library asks for a
// block more than the input when deciphering.
const int Slot = AesCbcPieces::CipherPiece + BlockSize;
// Pieces one task takes: small enough to spread a batch over the lanes, big
// enough that handing them out costs nothing.
const int PiecesPerTask = 8;

// The library is set up before the pool's threads exist, so its clean-up at
// exit runs after they are gone and frees what they kept of it.
PiecePool &poolAfterLibrary()
{
    OPENSSL_init_crypto(0, nullptr);
    return PiecePool::instance();
}

int pieceCount(qint64 length, bool encipher)
{
    const qint64 piece = encipher ? AesCbcPieces::PlainPiece : AesCbcPieces::CipherPiece;
    return int((length + piece - 1) / piece);
}
} // namespace

AesCbcPieces::AesCbcPieces(bool aes256, const char *keyText, int keyLength, const QByteArray &salt)
    : m_cipher(aes256 ? EVP_aes_256_cbc() : EVP_aes_128_cbc()), m_pool(poolAfterLibrary()),
      m_encryptCtx(size_t(m_pool.lanes()), nullptr), m_decryptCtx(size_t(m_pool.lanes()), nullptr)
{
    m_keyed = ZORAesCbc::deriveKeyAndIv(m_cipher, keyText, keyLength, salt, m_key, m_iv);
}

AesCbcPieces::~AesCbcPieces()
{
    for (EVP_CIPHER_CTX *ctx : m_encryptCtx)
        EVP_CIPHER_CTX_free(ctx);
    for (EVP_CIPHER_CTX *ctx : m_decryptCtx)
        EVP_CIPHER_CTX_free(ctx);
    OPENSSL_cleanse(m_key, sizeof m_key);
    OPENSSL_cleanse(m_iv, sizeof m_iv);
}

qint64 AesCbcPieces::outputRoom(qint64 length)
{
    return qint64(pieceCount(length, true)) * Slot;
}

qint64 AesCbcPieces::cipherLength(qint64 length)
{
    if (length <= 0)
        return 0;
    const qint64 full = (length - 1) / PlainPiece;
    const qint64 last = length - full * PlainPiece;
    return full * CipherPiece + BlockSize * (last / BlockSize + 1);
}

QString AesCbcPieces::errorString() const
{
    const char *text = m_error.load();
    return text ? QString::fromLatin1(text) : QString();
}

void AesCbcPieces::refused(const char *text, bool byLibrary)
{
    // The lane's thread lives on: the library's error queue is not left to
    // grow (and is not made where the library had no error to queue).
    if (byLibrary)
        ERR_clear_error();
    const char *none = nullptr;
    m_error.compare_exchange_strong(none, text);
}

EVP_CIPHER_CTX *AesCbcPieces::context(int lane, bool encipher)
{
    EVP_CIPHER_CTX *&ctx = encipher ? m_encryptCtx[size_t(lane)] : m_decryptCtx[size_t(lane)];
    if (!ctx && m_keyed) {
        ctx = EVP_CIPHER_CTX_new();
        // The key schedule is made here, once per lane; pieces only restart.
        // Deciphering strips the padding itself (see piece()).
        if (ctx && (EVP_CipherInit_ex(ctx, m_cipher, nullptr, m_key, m_iv, encipher ? 1 : 0) != 1 ||
                    (!encipher && EVP_CIPHER_CTX_set_padding(ctx, 0) != 1))) {
            EVP_CIPHER_CTX_free(ctx);
            ctx = nullptr;
        }
    }
    return ctx;
}

int AesCbcPieces::piece(int lane, bool encipher, const unsigned char *in, int length, unsigned char *out)
{
    // A damaged piece is refused here, before the library would push an
    // error onto this thread's queue: the lanes' threads outlive the job.
    if (!encipher && (length == 0 || length % BlockSize != 0)) {
        refused("ERROR in EVP_DecryptFinal_ex\n");
        return -1;
    }
    EVP_CIPHER_CTX *ctx = context(lane, encipher);
    if (!ctx || EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, m_iv, -1) != 1) {
        refused(encipher ? "ERROR in EVP_EncryptInit_ex " : "ERROR in EVP_DecryptInit_ex \n", true);
        return -1;
    }
    int written = 0;
    if (EVP_CipherUpdate(ctx, out, &written, in, length) != 1) {
        refused(encipher ? "ERROR in EVP_EncryptUpdate " : "ERROR in EVP_DecryptUpdate\n", true);
        return -1;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx, out + written, &tail) != 1) {
        refused(encipher ? "ERROR in EVP_EncryptFinal_ex " : "ERROR in EVP_DecryptFinal_ex\n", true);
        return -1;
    }
    written += tail;
    if (encipher)
        return written;
    // PKCS#7, checked as the library checks it: the last byte counts the
    // padding bytes, 1 to 16, and each of them holds that count.
    const unsigned pad = written == length ? out[length - 1] : 0;
    bool good = pad >= 1 && pad <= unsigned(BlockSize);
    for (unsigned i = 1; good && i <= pad; ++i)
        good = out[length - i] == pad;
    if (!good) {
        refused("ERROR in EVP_DecryptFinal_ex\n");
        return -1;
    }
    return length - int(pad);
}

AesCbcPieces::Run::Run(AesCbcPieces &cipher, bool encipher, const char *in, qint64 length, char *out)
    : m_cipher(cipher), m_encipher(encipher), m_in(in), m_length(length), m_out(out),
      m_outStride(encipher ? CipherPiece : (out == in ? CipherPiece : Slot)), m_pieces(pieceCount(length, encipher)), m_tasks((m_pieces + PiecesPerTask - 1) / PiecesPerTask),
      m_produced(size_t(m_pieces), -1)
{
    m_batch = std::make_unique<PiecePool::Batch>(cipher.m_pool, m_tasks,
                                                 [this](int index, int lane) { task(index, lane); });
}

AesCbcPieces::Run::~Run()
{
    if (m_batch)
        m_batch->wait();
}

void AesCbcPieces::Run::task(int index, int lane)
{
    const qint64 inPiece = m_encipher ? PlainPiece : CipherPiece;
    const int first = index * PiecesPerTask;
    const int end = qMin(m_pieces, first + PiecesPerTask);
    for (int p = first; p < end; ++p) {
        const qint64 offset = p * inPiece;
        const int n = int(qMin(inPiece, m_length - offset));
        // Enciphered pieces land where they belong; deciphered ones in slots
        // (or in place: without padding the library writes no more than it
        // reads), closed up by finish().
        auto *out = reinterpret_cast<unsigned char *>(m_out + qint64(p) * m_outStride);
        m_produced[size_t(p)] =
            m_cipher.piece(lane, m_encipher, reinterpret_cast<const unsigned char *>(m_in + offset), n, out);
        if (m_produced[size_t(p)] < 0)
            return;
    }
}

qint64 AesCbcPieces::Run::finish()
{
    m_batch->wait();
    m_batch.reset();
    qint64 total = 0;
    for (int p = 0; p < m_pieces; ++p) {
        const int n = m_produced[size_t(p)];
        // A piece never grows by more than its padding block.
        const qint64 inLength = qMin<qint64>(m_encipher ? PlainPiece : CipherPiece,
                                             m_length - qint64(p) * (m_encipher ? PlainPiece : CipherPiece));
        if (n < 0 || n > inLength + BlockSize) {
            if (n >= 0)
                m_cipher.refused("ERROR in EVP_DecryptFinal_ex\n");
            ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO).noquote()
                << m_cipher.errorString().trimmed();
            return -1;
        }
        if (!m_encipher) {
            const char *from = m_out + qint64(p) * m_outStride;
            if (from != m_out + total)
                std::memmove(m_out + total, from, size_t(n));
        }
        total += n;
    }
    return total;
}

qint64 AesCbcPieces::encrypt(const char *in, qint64 length, char *out)
{
    return Run(*this, true, in, length, out).finish();
}

qint64 AesCbcPieces::decrypt(const char *in, qint64 length, char *out)
{
    return Run(*this, false, in, length, out).finish();
}
