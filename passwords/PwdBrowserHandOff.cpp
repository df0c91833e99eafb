/*
 * Prepares account data for another program along two separate paths. For an address, urlText
 * completes it, isWebAddress judges the completed form, credentials enciphers the login, and
 * messageText or arguments joins the pieces in the same order. For a copied password,
 * clipboardBlock fills a block of fixed size and enciphers it with the key from clipboardKey. Both
 * paths start from the first 32 characters of the archive key but derive their key words
 * differently.
 */
#include "PwdBrowserHandOff.h"

#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "crypto/KeyFactory.h"
#include "crypto/mmpmc.h"

#include <QRegularExpression>
#include <QUrl>
#include <QtEndian>

#include <openssl/crypto.h>

#include <cstring>

QString PwdBrowserHandOff::urlText(const QString &written)
{
    const QString text = written.trimmed();
    if (text.isEmpty())
        return QString();
    static const QRegularExpression schemeAhead(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    // "example.com:8080/x" and "localhost:8080" look like a scheme and a
    // path: a host and a port all the same.
    static const QRegularExpression hostAndPort(QStringLiteral("^[^:/?#]+:[0-9]+([/?#]|$)"));
    const QUrl url(text, QUrl::TolerantMode);
    if (schemeAhead.match(text).hasMatch() && !hostAndPort.match(text).hasMatch())
        return url.isValid() ? url.toString() : text;
    if (text.startsWith(QLatin1String("//")))
        return url.host().isEmpty() ? QString()
                                    : QStringLiteral("http://") + url.host(QUrl::FullyDecoded) + QLatin1Char('/');
    return QStringLiteral("http://") + text;
}

QString PwdBrowserHandOff::urlText(const QUrl &url)
{
    return url.isValid() ? urlText(url.toString()) : QString();
}

bool PwdBrowserHandOff::isWebAddress(const QString &urlText)
{
    const QUrl url(urlText, QUrl::TolerantMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("ftp"));
}

QString PwdBrowserHandOff::credentials(const QString &user, const QString &password)
{
    const QString text = user + QLatin1Char(',') + password;
    // A longer text would reach the peer with its tail in clear.
    if (text.size() > MaxCredentialLength)
        return QString();
    QByteArray keyText = CipherKeys::archiveKey().left(32);
    // The loop reads 4 * 8 = 32 bytes, so the archive key must supply at least that many.
    unsigned int key[8];
    for (int i = 0; i < 8; ++i)
        key[i] = qFromLittleEndian<quint32>(keyText.constData() + 4 * i);
    const QString enciphered = FileCipher::encrypt(text, key, 0, 0, 0);
    OPENSSL_cleanse(key, sizeof key);
    OPENSSL_cleanse(keyText.data(), size_t(keyText.size()));
    return enciphered;
}

QString PwdBrowserHandOff::messageText(const QString &urlText, const QString &credentials)
{
    return urlText + QStringLiteral(",1,") + credentials;
}

QStringList PwdBrowserHandOff::arguments(const QString &launchText, quint16 launchNumber, const QString &systemPath,
                                         const QString &urlText, const QString &credentials)
{
    QStringList list{launchText, QString::number(launchNumber), QStringLiteral("0"), systemPath};
    // The test is for null, not empty: urlText answers null when there is nothing to open, which
    // leaves these three arguments out, while an empty but non-null text still adds them.
    if (!urlText.isNull())
        list << urlText << QStringLiteral("1") << credentials;
    return list;
}

void PwdBrowserHandOff::clipboardKey(unsigned int key[8])
{
    const QString half = QString::fromLatin1(CipherKeys::archiveKey().left(32));
    const QString hashed = KeyFactory::hash(half);
    // Each word takes one character of the hash, so '4' becomes 52, whereas credentials packs four
    // key bytes into a word. A hash shorter than eight characters leaves zero words.
    for (int i = 0; i < 8; ++i)
        key[i] = i < hashed.size() ? hashed.at(i).unicode() : 0;
}

QByteArray PwdBrowserHandOff::clipboardBlock(const QString &password)
{
    QByteArray latin = password.toLatin1();
    // Four bytes go to the mark and one to the closing zero, which the zero-filled block supplies:
    // 1028 - 5 = 1023.
    if (latin.size() > BlockSize - 5) {
        OPENSSL_cleanse(latin.data(), size_t(latin.size()));
        return QByteArray();
    }
    QByteArray block(BlockSize, '\0');
    std::memcpy(block.data(), "ZORK", 4);
    std::memcpy(block.data() + 4, latin.constData(), size_t(latin.size()));
    OPENSSL_cleanse(latin.data(), size_t(latin.size()));

    unsigned int words[BlockSize / 4];
    for (int i = 0; i < BlockSize / 4; ++i)
        words[i] = qFromLittleEndian<quint32>(block.constData() + 4 * i);
    unsigned int key[8];
    clipboardKey(key);
    mmpmc engine;
    engine.set_key(key, 0);
    engine.reset_context(0, 0);
    engine.encrypt(words, BlockSize / 4);
    engine.delete_internal_state();
    // Writing the words back replaces the clear password in block with ciphertext; the fixed
    // little-endian order gives the same bytes on any machine.
    for (int i = 0; i < BlockSize / 4; ++i)
        qToLittleEndian<quint32>(words[i], block.data() + 4 * i);
    OPENSSL_cleanse(words, sizeof words);
    OPENSSL_cleanse(key, sizeof key);
    return block;
}
