#pragma once

#include <QByteArray>
#include <QString>

// A password from which an encrypted device derives its key bytes.
class ZORKey
{
public:
    ZORKey() = default;
    // The text is taken as UTF-8; a null pointer gives a null password.
    explicit ZORKey(const char *password);

    // Key bytes for a key length in bits.
    QByteArray key(int bits) const;

    // Derivation over the Latin-1 bytes of the password (other characters count as '?').
    static QByteArray pbkdf2(const QString &password, int length);
    // MD5-based derivation with 1000 iterations and the built-in salt; `length` bytes,
    // empty for a length of 0 or less.
    static QByteArray pbkdf2(const QByteArray &password, int length);

private:
    QString m_password;
};
