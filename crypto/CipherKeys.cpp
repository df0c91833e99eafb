/*
 * Looks up the archive key and the two salts, each from three places in turn: a value set in this
 * process, the application's own INI file, then the built-in constant. The set values are globals
 * shared under one mutex, and an empty global means that none is set. Results are handed out by
 * value, so a later setter call does not alter what a caller holds.
 */
#include "CipherKeys.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

const char *const CipherKeys::ArchiveKeySetting = "Cipher/ArchiveKey";
const char *const CipherKeys::AesSaltSetting = "Cipher/AesSalt";
const char *const CipherKeys::PasswordHashSaltSetting = "Cipher/PasswordHashSalt";

namespace
{
const char builtInArchiveHalf[] = "Tarnwell:ArchiveKey/7Qx2-Vm9c!Lp";
const unsigned char builtInAesSalt[8] = {0x3b, 0x91, 0x5e, 0x07, 0xc4, 0x2a, 0xd8, 0x66};
const char builtInPasswordHashSalt[] = "7c2e91a4-5b3d-4e8f-9a61-2d4c8b7f0e35";

QMutex g_mutex;
QByteArray g_archiveKey;
QByteArray g_aesSalt;
QString g_passwordHashSalt;

// The application's own settings, not the drive's.
QVariant appSetting(const char *key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tarnwell"),
                       QStringLiteral("VennoxVeltrane"));
    // An absent key gives an invalid QVariant, whose text is empty, so the getters fall through to
    // the built-in value.
    return settings.value(QLatin1String(key));
}
} // namespace

QByteArray CipherKeys::archiveKey()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_archiveKey.isEmpty())
            return g_archiveKey;
    }
    // The ciphers take the key as a NUL-terminated text of 64 characters.
    const QByteArray configured = appSetting(ArchiveKeySetting).toString().toLatin1();
    // A NUL inside would end the text early for code that measures it with strlen(), as
    // keyTextLength() does.
    if (configured.size() == 64 && !configured.contains('\0'))
        return configured;
    const QByteArray half(builtInArchiveHalf);
    return half + half;
}

QByteArray CipherKeys::aesSalt()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_aesSalt.isEmpty())
            return g_aesSalt;
    }
    const QString hex = appSetting(AesSaltSetting).toString();
    // fromHex() skips characters that are not hexadecimal digits, so both sizes are tested: 16
    // characters with two strays leave 14 digits, hence 7 bytes, and the built-in salt is used.
    const QByteArray configured = QByteArray::fromHex(hex.toLatin1());
    if (hex.size() == 16 && configured.size() == 8)
        return configured;
    return QByteArray(reinterpret_cast<const char *>(builtInAesSalt), sizeof builtInAesSalt);
}

QString CipherKeys::passwordHashSalt()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_passwordHashSalt.isEmpty())
            return g_passwordHashSalt;
    }
    const QString configured = appSetting(PasswordHashSaltSetting).toString();
    if (!configured.isEmpty())
        return configured;
    return QString::fromLatin1(builtInPasswordHashSalt);
}

void CipherKeys::setArchiveKey(const QByteArray &key)
{
    QMutexLocker lock(&g_mutex);
    g_archiveKey = key;
}

void CipherKeys::setAesSalt(const QByteArray &salt)
{
    QMutexLocker lock(&g_mutex);
    g_aesSalt = salt;
}

void CipherKeys::setPasswordHashSalt(const QString &salt)
{
    QMutexLocker lock(&g_mutex);
    g_passwordHashSalt = salt;
}
