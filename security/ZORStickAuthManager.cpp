#include "ZORStickAuthManager.h"

#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "crypto/WipedBytes.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>

const char *const ZORStickAuthManager::FileName = "stickauth.zor";
const int ZORStickAuthManager::MaxRecords;
const qint64 ZORStickAuthManager::MaxFileSize;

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

// The store keeps a record under its drive's serial, and the record's own
// serial is meant to be that text. One read from a drive may carry a longer
// one, up to the file's whole size, which would fill every file the record is
// written into: it becomes the serial it is kept under. A record never grows
// by this, so a file that was read is never written back larger.
ZORStickAuth underSerial(const QString &serial, const ZORStickAuth &record)
{
    ZORStickAuth kept = record;
    if (kept.serial.size() > serial.size())
        kept.serial = serial;
    return kept;
}

Records readArchive(const QString &path)
{
    // Never read into memory, nor kept waiting on at the start.
    if (QFileInfo(path).size() > ZORStickAuthManager::MaxFileSize) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << "not read:" << path << "holds" << QFileInfo(path).size() << "bytes, more than the"
            << ZORStickAuthManager::MaxFileSize << "an authorisation file may have";
        throw invalidArchive();
    }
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

void ZORStickAuthManager::saveToFile(const QString &path, const QString &serial, const QString &fileOwner)
{
    // The plain archive is built in memory only.
    QByteArray archive;
    WipedBytes wiped(archive);
    {
        QDataStream out(&archive, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << WrittenTag;
        if (serial.isEmpty()) {
            writeBounded(out, path, fileOwner);
        } else {
            Records one;
            const auto it = stickAuths.constFind(serial);
            if (it != stickAuths.constEnd())
                one.insert(serial, underSerial(serial, it.value()));
            out << one;
        }
        if (out.status() != QDataStream::Ok)
            throw ZORException(QStringLiteral("Can not save Stick Authetication to file ") + path);
    }
    ArchiveCipher::writeFile(path, archive, CipherKeys::archiveKey().constData(), MaxFileSize);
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
    int dropped = 0;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        const bool own = !ownSerial.isEmpty() && it.key() == ownSerial;
        if (own ? !ownRecords.contains(it.key()) : !stickAuths.contains(it.key())) {
            // A drive's own record always counts; another's only while the
            // store holds no more than one person's drives.
            if (!own && stickAuths.size() >= MaxRecords) {
                ++dropped;
                continue;
            }
            stickAuths.insert(it.key(), underSerial(it.key(), it.value()));
        }
        if (own)
            ownRecords.insert(it.key());
    }
    if (dropped > 0)
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << dropped << "authorisation records of other drives not taken: the store holds" << MaxRecords << "already";
}

void ZORStickAuthManager::writeBounded(QDataStream &out, const QString &path, const QString &fileOwner) const
{
    // The file's own drive first and always: its record is no longer than
    // twice its serial, which a drive reports in a few kilobytes at most (see
    // underSerial). Then the other drives' own records,
    // then copies, each only while the file stays within what its reader
    // takes: nothing a lent drive holds makes the user's save fail or the
    // user's file unreadable.
    QStringList order;
    order.reserve(stickAuths.size());
    const bool ownerFirst = !fileOwner.isEmpty() && stickAuths.contains(fileOwner);
    if (ownerFirst)
        order.append(fileOwner);
    for (auto it = stickAuths.constBegin(); it != stickAuths.constEnd(); ++it)
        if (ownRecords.contains(it.key()) && it.key() != fileOwner)
            order.append(it.key());
    for (auto it = stickAuths.constBegin(); it != stickAuths.constEnd(); ++it)
        if (!ownRecords.contains(it.key()) && it.key() != fileOwner)
            order.append(it.key());
    // Room for the plain archive, less the tag and the count.
    const qint64 room = ArchiveCipher::plainRoom(MaxFileSize) - out.device()->size() - 4;
    QByteArray pairs;
    WipedBytes wiped(pairs);
    quint32 count = 0;
    for (int i = 0; i < order.size() && int(count) < MaxRecords; ++i) {
        QByteArray pair;
        WipedBytes wipedPair(pair);
        {
            QDataStream pairOut(&pair, QIODevice::WriteOnly);
            pairOut.setVersion(out.version());
            pairOut << order.at(i) << underSerial(order.at(i), stickAuths.value(order.at(i)));
        }
        // The owner's record goes in even past the room: the writer then
        // refuses the file, which cannot happen with a drive's real serial.
        const bool always = ownerFirst && i == 0;
        if (!always && pairs.size() + pair.size() > room)
            continue;
        pairs.append(pair);
        ++count;
    }
    if (int(count) < order.size())
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
            << order.size() - int(count) << "authorisation records of other drives not written to" << path << "past"
            << MaxRecords << "records or" << MaxFileSize << "bytes";
    // The form of a QHash<QString, ZORStickAuth>: the count, then the pairs.
    out << count;
    out.writeRawData(pairs.constData(), pairs.size());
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
            store.insert(it.key(), underSerial(it.key(), it.value()));
    }
    stickAuths = store;
    ownRecords.clear();
}
