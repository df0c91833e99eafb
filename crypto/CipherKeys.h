#pragma once

#include <QByteArray>
#include <QString>

// The built-in keys and salts of the stored formats, kept in one place.
//
// Each value may be replaced in the application's own settings (never the
// drive's settings file, which the archive key itself enciphers); the built-in
// text is the default. Tests set their own values with the setters, which take
// precedence over both until they are cleared with an empty value.
class CipherKeys
{
public:
    // The key of every index, settings and authorisation archive: a 32-character
    // text twice (64 characters).
    static QByteArray archiveKey();
    // The fixed 8-byte salt of the AES-CBC file format.
    static QByteArray aesSalt();
    // The salt appended to a password before it is hashed.
    static QString passwordHashSalt();

    static void setArchiveKey(const QByteArray &key);
    static void setAesSalt(const QByteArray &salt);
    static void setPasswordHashSalt(const QString &salt);

    // Setting keys in the application's settings ("Cipher" group).
    static const char *const ArchiveKeySetting;
    static const char *const AesSaltSetting; // 16 hexadecimal digits
    static const char *const PasswordHashSaltSetting;
};
