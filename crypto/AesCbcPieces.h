#pragma once

#include "PiecePool.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <vector>

#include <openssl/evp.h>

// The pieces of the AES-CBC file format enciphered and deciphered many at a
// time on the piece pool. Every piece restarts at the same vector, so pieces
// are independent and the bytes are those of enciphering them one by one
// (ZOR_AES_256 / ZOR_AES_128).
//
// Key and vector are derived once; each lane of the pool keys a context of its
// own once and only restarts it per piece. One object serves one file (or
// buffer) from one thread.
class AesCbcPieces
{
public:
    static const int PlainPiece = 1024;
    static const int CipherPiece = 1040;

    // aes256 false: AES-128-CBC. The key text's bytes up to keyLength count.
    AesCbcPieces(bool aes256, const char *keyText, int keyLength, const QByteArray &salt);
    ~AesCbcPieces();
    AesCbcPieces(const AesCbcPieces &) = delete;
    AesCbcPieces &operator=(const AesCbcPieces &) = delete;

    // Output room a batch of `length` input bytes needs (either direction).
    static qint64 outputRoom(qint64 length);
    // Enciphered size of `length` plain bytes.
    static qint64 cipherLength(qint64 length);

    // The text of the library call that refused a piece.
    QString errorString() const;

    // One batch: the input holds whole pieces from a piece boundary of the
    // file (1024 plain or 1040 enciphered bytes each; only the file's last
    // piece may be shorter). Started on the pool at once; finish() waits.
    // Deciphering may work in place (out == in).
    class Run
    {
    public:
        Run(AesCbcPieces &cipher, bool encipher, const char *in, qint64 length, char *out);
        ~Run();
        Run(const Run &) = delete;
        Run &operator=(const Run &) = delete;

        // The output's length, back to back from `out`; -1 when a piece was
        // refused (wrong key, damaged or cut short). Call once.
        qint64 finish();

    private:
        void task(int index, int lane);

        AesCbcPieces &m_cipher;
        const bool m_encipher;
        const char *const m_in;
        const qint64 m_length;
        char *const m_out;
        // Distance between the pieces' outputs before finish() closes them up.
        const qint64 m_outStride;
        const int m_pieces;
        const int m_tasks;
        std::vector<int> m_produced; // per piece; -1 when refused
        std::unique_ptr<PiecePool::Batch> m_batch;
    };

    // A whole buffer at once, on the calling thread and the pool; -1 when a
    // piece was refused. decrypt() may be given out == in.
    qint64 encrypt(const char *in, qint64 length, char *out);
    qint64 decrypt(const char *in, qint64 length, char *out);

private:
    // The lane's context, keyed for the direction on first use.
    EVP_CIPHER_CTX *context(int lane, bool encipher);
    int piece(int lane, bool encipher, const unsigned char *in, int length, unsigned char *out);
    void refused(const char *text, bool byLibrary = false);

    const EVP_CIPHER *m_cipher;
    bool m_keyed = false;
    unsigned char m_key[EVP_MAX_KEY_LENGTH];
    unsigned char m_iv[EVP_MAX_IV_LENGTH];
    PiecePool &m_pool;
    std::vector<EVP_CIPHER_CTX *> m_encryptCtx;
    std::vector<EVP_CIPHER_CTX *> m_decryptCtx;
    std::atomic<const char *> m_error{nullptr};
};
