#include "KeptEditsNote.h"

#include "DriveFile.h"
#include "WorkingCopyNote.h"
#include "ZORLogger.h"
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <openssl/crypto.h>

#include <algorithm>

namespace
{
// A word of a copy only unlinked, as earlier versions wrote it: the reason
// starts so, the item name enciphered under the archive key follows.
const QString UnlinkedMark = QStringLiteral("unlinked:");
// The same under the drive's word key: a random salt, a colon, the name
// enciphered under the key made of the word key and that salt, so that no
// two lines share a key stream.
const QString UnlinkedOwnMark = QStringLiteral("unlinked-own:");
// The name itself starts with the tag, so that a damaged line or another
// key deciphers to nothing.
const QByteArray UnlinkedTag = QByteArrayLiteral("item:");
constexpr int SaltBytes = 16;
// Longer than any path of item names the tree holds.
constexpr int MaxNameBytes = 64 * 1024;
// A drive's serial as the drive layer reads it is short.
constexpr int MaxSerialChars = 256;

struct Line {
    QString reason;
    QString serial; // empty in lines of earlier versions
};
using Lines = QHash<QString, Line>;

bool plausibleSerial(const QString &serial)
{
    if (serial.isEmpty() || serial.size() > MaxSerialChars)
        return false;
    return std::none_of(serial.cbegin(), serial.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Every line of the note; false (nothing read) when something other than a
// small regular file of this user's is there, which is then left alone.
bool readLines(const QString &path, Lines *lines)
{
    lines->clear();
    if (path.isEmpty())
        return false;
    QByteArray text;
    QString refused;
    if (DriveFile::readOwnNote(path, KeptEditsNote::MaxBytes, &text, &refused) == DriveFile::NoteRead::Refused) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "note of kept edits left alone, not read as a small regular file of this user:" << refused;
        return false;
    }
    for (const QByteArray &raw : text.split('\n')) {
        const QList<QByteArray> fields = raw.split('\t');
        if (fields.size() != 2 && fields.size() != 3)
            continue;
        const QString key = QString::fromUtf8(fields.at(0));
        // The note is the program's own: a copy folder an earlier version
        // named in upper case is one too.
        if (!WorkingCopyNote::isCopyFolderName(key) && !WorkingCopyNote::isEarlierCopyFolderName(key))
            continue;
        Line line{QUrl::fromPercentEncoding(fields.at(1)), QString()};
        if (fields.size() == 3) {
            line.serial = QUrl::fromPercentEncoding(fields.at(2));
            // A line that names a drive no drive could have is damaged.
            if (!plausibleSerial(line.serial))
                continue;
        }
        lines->insert(key, line);
    }
    return true;
}

bool writeLines(const QString &path, const Lines &lines)
{
    if (path.isEmpty())
        return false;
    // In a fixed order: the same words make the same file.
    QStringList keys = lines.keys();
    std::sort(keys.begin(), keys.end());
    QByteArray text;
    for (const QString &key : qAsConst(keys)) {
        const Line &line = lines[key];
        QByteArray bytes = key.toUtf8() + '\t' + QUrl::toPercentEncoding(line.reason);
        if (!line.serial.isEmpty())
            bytes += '\t' + QUrl::toPercentEncoding(line.serial);
        bytes += '\n';
        // Never more than its reader takes.
        if (text.size() + bytes.size() > KeptEditsNote::MaxBytes) {
            ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                << "note of kept edits full: a word is left out";
            continue;
        }
        text += bytes;
    }
    return DriveFile::writeOwnNote(path, text);
}

bool forLogin(const Line &line, const QString &serial)
{
    return line.serial.isEmpty() || line.serial == serial;
}

// The key text a salt makes of the word key: only its first 32 characters
// count for the cipher, and it holds no zero byte.
QByteArray lineKey(const QByteArray &wordKey, const QByteArray &salt)
{
    return QCryptographicHash::hash(wordKey + salt, QCryptographicHash::Sha256).toBase64();
}

void forget(QByteArray &secret)
{
    if (!secret.isEmpty())
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
}

// The item name `enciphered` holds under `key`; empty when it does not
// decipher to one.
QString decipheredName(const QByteArray &enciphered, const QByteArray &key)
{
    if (enciphered.size() <= UnlinkedTag.size() || enciphered.size() > UnlinkedTag.size() + MaxNameBytes)
        return QString();
    QByteArray plain;
    try {
        plain = FileCipher::decryptBytes512(enciphered, key.constData());
    } catch (...) {
        // A key the cipher refuses deciphers nothing.
        return QString();
    }
    QString name;
    if (plain.startsWith(UnlinkedTag)) {
        const QByteArray bytes = plain.mid(UnlinkedTag.size());
        name = QString::fromUtf8(bytes);
        // Garbage under the right tag is no name either.
        if (name.toUtf8() != bytes || name.contains(QChar(0)))
            name.clear();
    }
    forget(plain);
    return name;
}
} // namespace

KeptEditsNote::Edits KeptEditsNote::read(const QString &path, const QString &serial)
{
    Lines lines;
    readLines(path, &lines);
    Edits edits;
    for (auto it = lines.constBegin(); it != lines.constEnd(); ++it)
        if (forLogin(it.value(), serial))
            edits.insert(it.key(), it.value().reason);
    return edits;
}

bool KeptEditsNote::add(const QString &path, const QString &serial, const Edits &edits)
{
    if (edits.isEmpty())
        return true;
    if (!plausibleSerial(serial))
        return false;
    Lines lines;
    readLines(path, &lines);
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it)
        if (WorkingCopyNote::isCopyFolderName(it.key()))
            lines.insert(it.key(), Line{it.value(), serial});
    return writeLines(path, lines);
}

bool KeptEditsNote::remove(const QString &path, const QString &serial, const QSet<QString> &keys)
{
    Lines lines;
    // What cannot be read is not written over.
    if (!readLines(path, &lines))
        return false;
    bool removed = false;
    for (const QString &key : keys) {
        const auto line = lines.constFind(key);
        if (line != lines.constEnd() && forLogin(line.value(), serial)) {
            lines.erase(line);
            removed = true;
        }
    }
    return !removed || writeLines(path, lines);
}

QByteArray KeptEditsNote::wordKey(const char *driveKey)
{
    if (!driveKey || !*driveKey)
        return QByteArray();
    QByteArray material = QByteArrayLiteral("kept-edits.lost item names\n") + QByteArray(driveKey);
    const QByteArray key = QCryptographicHash::hash(material, QCryptographicHash::Sha256);
    forget(material);
    return key;
}

bool KeptEditsNote::addUnlinkedCopy(const QString &path, const QString &serial, const QByteArray &wordKey,
                                    const QString &item)
{
    if (wordKey.isEmpty() || !plausibleSerial(serial))
        return false;
    quint32 random[SaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(random);
    const QByteArray salt(reinterpret_cast<const char *>(random), SaltBytes);
    QByteArray key = lineKey(wordKey, salt);
    const QByteArray enciphered = FileCipher::encryptBytes512(UnlinkedTag + item.toUtf8(), key.constData());
    forget(key);
    return add(path, serial,
               {{QUuid::createUuid().toString(QUuid::WithBraces),
                 UnlinkedOwnMark + QString::fromLatin1(salt.toBase64() + ':' + enciphered.toBase64())}});
}

KeptEditsNote::Edits KeptEditsNote::unlinkedCopies(const Edits &edits, const QByteArray &wordKey)
{
    Edits items;
    for (auto it = edits.constBegin(); it != edits.constEnd(); ++it) {
        const QString &reason = it.value();
        if (reason.startsWith(UnlinkedOwnMark)) {
            const QList<QByteArray> parts = reason.mid(UnlinkedOwnMark.size()).toLatin1().split(':');
            const QByteArray salt = parts.size() == 2 ? QByteArray::fromBase64(parts.first()) : QByteArray();
            QString name;
            if (salt.size() == SaltBytes && !wordKey.isEmpty()) {
                QByteArray key = lineKey(wordKey, salt);
                name = decipheredName(QByteArray::fromBase64(parts.last()), key);
                forget(key);
            }
            items.insert(it.key(), name);
        } else if (reason.startsWith(UnlinkedMark)) {
            const QByteArray enciphered = QByteArray::fromBase64(reason.mid(UnlinkedMark.size()).toLatin1());
            items.insert(it.key(), decipheredName(enciphered, CipherKeys::archiveKey()));
        }
    }
    return items;
}

bool KeptEditsNote::renameUnlinked(const QString &path, const QString &serial, const QByteArray &wordKey,
                                   const QString &from, const QString &to)
{
    if (from.isEmpty() || from == to || wordKey.isEmpty())
        return true;
    Lines lines;
    if (!readLines(path, &lines))
        return false;
    Edits mine;
    for (auto it = lines.constBegin(); it != lines.constEnd(); ++it)
        if (forLogin(it.value(), serial))
            mine.insert(it.key(), it.value().reason);
    const Edits names = unlinkedCopies(mine, wordKey);
    bool changed = false;
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        const QString &name = it.value();
        if (name != from && !name.startsWith(from + QLatin1Char('/')))
            continue;
        // Under a salt of its own, as every such word is written.
        quint32 random[SaltBytes / sizeof(quint32)];
        QRandomGenerator::system()->fillRange(random);
        const QByteArray salt(reinterpret_cast<const char *>(random), SaltBytes);
        QByteArray key = lineKey(wordKey, salt);
        const QByteArray enciphered =
            FileCipher::encryptBytes512(UnlinkedTag + (to + name.mid(from.size())).toUtf8(), key.constData());
        forget(key);
        lines[it.key()].reason = UnlinkedOwnMark + QString::fromLatin1(salt.toBase64() + ':' + enciphered.toBase64());
        changed = true;
    }
    return !changed || writeLines(path, lines);
}
