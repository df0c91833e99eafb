#include "ArchiveCipher.h"

#include "CipherKeys.h"
#include "ZOR_AES_256.h"
#include "platform/ZORException.h"

#include <QIODevice>

#include <openssl/crypto.h>

#include <cstring>

namespace
{
const int PlainPiece = 1024;
const int CipherPiece = 1040;

int keyTextLength(const char *key)
{
    return key ? int(::strlen(key)) : 0;
}

// Fills the buffer unless the device ends first; the count read.
qint64 readPiece(QIODevice &source, char *buffer, qint64 length)
{
    qint64 done = 0;
    while (done < length) {
        const qint64 n = source.read(buffer + done, length - done);
        if (n < 0)
            throw ZORException(QStringLiteral("cannot read file ") + source.errorString());
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

void discard(QByteArray &plain)
{
    if (!plain.isEmpty())
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
    plain.clear();
}
} // namespace

void ArchiveCipher::encrypt256(const QByteArray &plain, QIODevice &destination, const char *key)
{
    if (plain.isEmpty())
        return;
    ZOR_AES_256 aes(key, keyTextLength(key), CipherKeys::aesSalt());
    QByteArray cipher;
    for (int done = 0; done < plain.size(); done += PlainPiece) {
        const int n = qMin(PlainPiece, plain.size() - done);
        if (!aes.aes_encrypt(plain.constData() + done, n, cipher))
            throw ZORException(aes.errorString());
        if (destination.write(cipher) != cipher.size())
            throw ZORException(QStringLiteral("cannot write file ") + destination.errorString());
    }
}

bool ArchiveCipher::decrypt256(QIODevice &source, QByteArray &plain, const char *key)
{
    discard(plain);
    ZOR_AES_256 aes(key, keyTextLength(key), CipherKeys::aesSalt());
    if (!source.isSequential())
        plain.reserve(int(qMin<qint64>(source.size(), 1 << 30)));
    char cipher[CipherPiece];
    QByteArray piece;
    for (;;) {
        const qint64 n = readPiece(source, cipher, CipherPiece);
        if (n == 0)
            break;
        if (!aes.aes_decrypt(cipher, int(n), piece)) {
            discard(piece);
            discard(plain);
            return false;
        }
        plain += piece;
        discard(piece);
        if (n < CipherPiece)
            break;
    }
    return !plain.isEmpty();
}
