#include "ZORStickAuthManager.h"

#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFile>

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

// A plain working copy in the private temporary folder, wiped and removed
// when it goes out of scope, whatever happened.
class PlainTemporary
{
public:
    PlainTemporary() : m_path(FileUtils::genTempFileName()) {}
    ~PlainTemporary()
    {
        if (!FileUtils::removeFile(m_path, true))
            QFile::remove(m_path);
    }
    PlainTemporary(const PlainTemporary &) = delete;
    PlainTemporary &operator=(const PlainTemporary &) = delete;

    const QString &path() const { return m_path; }

private:
    QString m_path;
};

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

Records readArchive(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ZORException(QStringLiteral("Can not load Stick Authetication from file ") + path);
    {
        QDataStream in(&file);
        in.setVersion(StreamVersion);
        QString tag;
        in >> tag;
        if (in.status() == QDataStream::Ok && tag == PlainTag)
            return readRecords(in);
    }
    file.close();

    PlainTemporary plain;
    if (!FileCipher::decryptFile256(path, plain.path(), CipherKeys::archiveKey().constData()))
        throw invalidArchive();
    QFile plainFile(plain.path());
    if (!plainFile.open(QIODevice::ReadOnly))
        throw invalidArchive();
    QDataStream in(&plainFile);
    in.setVersion(StreamVersion);
    QString tag;
    in >> tag;
    if (in.status() != QDataStream::Ok || (tag != WrittenTag && tag != EarlierTag))
        throw invalidStickArchive();
    return readRecords(in);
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
}

void ZORStickAuthManager::removeStickAuth(const QString &serial)
{
    stickAuths.remove(serial);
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
}

QHashIterator<QString, ZORStickAuth> ZORStickAuthManager::getIterator() const
{
    return QHashIterator<QString, ZORStickAuth>(stickAuths);
}

void ZORStickAuthManager::saveToFile(const QString &path, const QString &serial)
{
    QByteArray archive;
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
    }

    // The file cipher works on files, so the plain archive passes through a
    // private temporary; the cipher replaces the destination atomically.
    PlainTemporary plain;
    {
        QFile file(plain.path());
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
            file.write(archive) != archive.size() || !file.flush())
            throw ZORException(QStringLiteral("Can not save Stick Authetication to file ") + path);
    }
    FileCipher::encryptFile256(plain.path(), path, CipherKeys::archiveKey().constData());
}

void ZORStickAuthManager::appendFromFile(const QString &path)
{
    const Records records = readArchive(path);
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (!stickAuths.contains(it.key()))
            stickAuths.insert(it.key(), it.value());
    }
}

void ZORStickAuthManager::loadFromFile(const QString &path)
{
    const Records records = readArchive(path);
    Records store;
    for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
        if (!store.contains(it.key()))
            store.insert(it.key(), it.value());
    }
    stickAuths = store;
}
