#include "ZORStickAuthManager.h"

#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/WipedBytes.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>

const char *const ZORStickAuthManager::FileName = "stickauth.zor";

namespace
{
using Records = QHash<QString, ZORStickAuth>;

const QString WrittenTag = QStringLiteral("V1.0.2");
const QString EarlierTag = QStringLiteral("V1.0.1");
const QString PlainTag = QStringLiteral("V1.0.0");

// The archives were always written in the Qt 4.5 format.
const QDataStream::Version StreamVersion = QDataStream::Qt_4_5;

ZORException invalidArchive()
{
    return ZORException(QCoreApplication::translate("MainWindowClass", "Invalid archive."));
}

ZORException invalidStickArchive()
{
    return ZORException(QStringLiteral("Invalid Stick Authetication archive."));
}

// A record stream that ends early or is damaged is an error: it must never
// pass as a drive without records, whose file would then be written anew.
Records readRecords(QDataStream &in)
{
    Records records;
    in >> records;
    if (in.status() != QDataStream::Ok)
        throw invalidStickArchive();
    return records;
}

// An archive as it lies behind the cipher; the oldest, unenciphered one has no
// tag check.
Records readRecords(const QByteArray &archive, bool deciphered)
{
    QDataStream in(archive);
    in.setVersion(StreamVersion);
    QString tag;
    in >> tag;
    if (deciphered && (in.status() != QDataStream::Ok || (tag != WrittenTag && tag != EarlierTag)))
        throw invalidStickArchive();
    return readRecords(in);
}

// A few records of a few hundred bytes each: a file far larger is not ours
// and is never read into memory.
const qint64 MaxArchiveSize = 16 * 1024 * 1024;

Records readArchive(const QString &path)
{
    if (QFileInfo(path).size() > MaxArchiveSize)
        throw invalidArchive();
    QByteArray plain;
    WipedBytes wiped(plain);
    const ArchiveCipher::FileRead found =
        ArchiveCipher::readFile(path, plain, CipherKeys::archiveKey().constData(), {PlainTag});
    if (found == ArchiveCipher::CannotOpen)
        throw ZORException(QStringLiteral("Can not load Stick Authetication from file ") + path);
    if (found == ArchiveCipher::Refused)
        throw invalidArchive();
    return readRecords(plain, found == ArchiveCipher::Deciphered);
}
} // namespace

ZORStickAuthManager *ZORStickAuthManager::getInstance()
{
    static ZORStickAuthManager instance;
    return &instance;
}

ZORStickAuthManager::ZORStickAuthManager() = default;

ZORStickAuthManager::~ZORStickAuthManager()
{
    stickAuths.clear();
}

QString ZORStickAuthManager::GetTempPath() const
{
    return tempPath.isEmpty() ? FileUtils::getTempPath() : tempPath;
}

void ZORStickAuthManager::setTempPath(const QString &path)
{
    tempPath = path;
}

void ZORStickAuthManager::addStickAuth(const QString &serial)
{
    stickAuths.insert(serial, ZORStickAuth(serial));
    ownRecords.insert(serial);
}

void ZORStickAuthManager::removeStickAuth(const QString &serial)
{
    stickAuths.remove(serial);
    ownRecords.remove(serial);
}

ZORStickAuth *ZORStickAuthManager::getStickAuth(const QString &serial)
{
    const auto it = stickAuths.find(serial);
    return it == stickAuths.end() ? nullptr : &it.value();
}

int ZORStickAuthManager::authStickCount() const
{
    return stickAuths.size();
}

QStringList ZORStickAuthManager::getAuthStickSerialNumbers() const
{
    return stickAuths.keys();
}

void ZORStickAuthManager::removeAll()
{
    stickAuths.clear();
    ownRecords.clear();
}

QHashIterator<QString, ZORStickAuth> ZORStickAuthManager::getIterator() const
{
    return QHashIterator<QString, ZORStickAuth>(stickAuths);
}

void ZORStickAuthManager::saveToFile(const QString &path, const QString &serial)
{
    // The plain archive is built in memory only.
    QByteArray archive;
    WipedBytes wiped(archive);
    {
        QDataStream out(&archive, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << WrittenTag;
        if (serial.isEmpty()) {
            out << stickAuths;
        } else {
            Records one;
            const auto it = stickAuths.constFind(serial);
            if (it != stickAuths.constEnd())
                one.insert(serial, it.value());
            out << one;
        }
        if (out.status() != QDataStream::Ok)
            throw ZORException(QStringLiteral("Can not save Stick Authetication to file ") + path);
    }
    ArchiveCipher::writeFile(path, archive, CipherKeys::archiveKey().constData());
    // Its own drive's file now holds what the store holds.
    if (!serial.isEmpty() && stickAuths.contains(serial))
        ownRecords.insert(serial);
}

void ZORStickAuthManager::appendFromFile(const QString &path, const QString &ownSerial)
{
    appendRecords(readArchive(path), ownSerial);
}

void ZORStickAuthManager::appendFromArchive(const QByteArray &archive, const QString &ownSerial)
{
    appendRecords(readRecords(archive, true), ownSerial);
}

void ZORStickAuthManager::appendRecords(const QHash<QString, ZORStickAuth> &records, const QString &ownSerial)
{
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const bool own = !ownSerial.isEmpty() && it.key() == ownSerial;
        if (own ? !ownRecords.contains(it.key()) : !stickAuths.contains(it.key()))
            stickAuths.insert(it.key(), it.value());
        if (own)
            ownRecords.insert(it.key());
    }
}

void ZORStickAuthManager::loadFromFile(const QString &path)
{
    loadRecords(readArchive(path));
}

void ZORStickAuthManager::loadFromArchive(const QByteArray &archive)
{
    loadRecords(readRecords(archive, true));
}

void ZORStickAuthManager::loadRecords(const QHash<QString, ZORStickAuth> &records)
{
    Records store;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (!store.contains(it.key()))
            store.insert(it.key(), it.value());
    }
    stickAuths = store;
    ownRecords.clear();
}
