// Reads each drive file the start reads at the largest size its reader takes:
// the authorisation records, the vault list "filesys.zor" (at its size and at
// its count of vaults) and the settings text. Each must be read well within a
// second, or a drive prepared to hold one would freeze the start.
#include "crypto/ArchiveCipher.h"
#include "crypto/CipherKeys.h"
#include "platform/DriveSettings.h"
#include "security/ZORStickAuthManager.h"
#include "vault/ZORFileSystem.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace
{
qint64 timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.elapsed();
}

qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

// An authorisation file of records with serials of a real drive's length, as
// many as fit its reader's limit.
QString recordsAtTheCap(const QString &folder, int *count)
{
    const QString path = folder + QStringLiteral("/stickauth.zor");
    QHash<QString, ZORStickAuth> records;
    QByteArray plain;
    for (int n = 1000;; n += 1000) {
        for (int i = records.size(); i < n; ++i) {
            const QString serial = QStringLiteral("AA%1BB0000000000").arg(i, 8, 10, QLatin1Char('0'));
            records.insert(serial, ZORStickAuth(serial));
        }
        QByteArray next;
        QDataStream out(&next, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_5);
        out << QStringLiteral("V1.0.2") << records;
        if (ArchiveCipher::fileSize(next.size()) > ZORStickAuthManager::MaxFileSize)
            break;
        plain = next;
        *count = records.size();
    }
    ArchiveCipher::writeFile(path, plain, CipherKeys::archiveKey().constData());
    return path;
}

QString listOf(const QString &folder, int vaults, int nameLength)
{
    ZORFileSystem *root = ZORFileSystem::getInstance();
    root->removeAll();
    const QString name(nameLength, QLatin1Char('v'));
    for (int i = 0; i < vaults; ++i)
        root->ZORItemContainer::addVault(name + QString::number(i), folder + QStringLiteral("/v%1").arg(i),
                                         QStringLiteral("S1"));
    const QString path = folder + QStringLiteral("/filesys-%1.zor").arg(nameLength);
    root->saveToFile(path, QString());
    root->removeAll();
    return path;
}

// A settings text of many plain values, as long as its reader takes.
QString settingsAtTheCap(const QString &system)
{
    QByteArray text("[Settings]\n");
    for (int i = 0; text.size() < DriveSettings::MaxTextSize - 64; ++i)
        text += "Key" + QByteArray::number(i) + "=value of the key " + QByteArray::number(i) + "\n";
    QDir().mkpath(system);
    const QString path = system + QLatin1Char('/') + QLatin1String(DriveSettings::FileName);
    ArchiveCipher::writeFile(path, text, CipherKeys::archiveKey().constData());
    return path;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;

    int inFile = 0;
    const QString records = recordsAtTheCap(folder.path(), &inFile);
    ZORStickAuthManager *store = ZORStickAuthManager::getInstance();
    const qint64 recordsMs = timed([&] { store->appendFromFile(records); });
    std::printf("stickauth.zor   %8lld bytes (cap %lld), %6d records, %d taken: read %4lld ms\n", sizeOf(records),
                ZORStickAuthManager::MaxFileSize, inFile, store->authStickCount(), recordsMs);
    store->removeAll();

    for (int nameLength : {8, 600}) {
        const QString list = listOf(folder.path(), 9999, nameLength);
        ZORFileSystem *root = ZORFileSystem::getInstance();
        const qint64 ms = timed([&] { root->appendFromFile(list); });
        std::printf("filesys.zor     %8lld bytes, %6d vaults: read %4lld ms\n", sizeOf(list), root->getItemCount(), ms);
        root->removeAll();
    }

    const QString system = folder.path() + QStringLiteral("/drive/System Files");
    const QString settings = settingsAtTheCap(system);
    int keys = 0;
    const qint64 settingsMs = timed([&] {
        const DriveSettings drive(system);
        const auto opened = drive.open();
        keys = opened->allKeys().size();
    });
    std::printf("tarnwellconfig  %8lld bytes (cap %lld), %6d keys: decrypt and parse %4lld ms\n", sizeOf(settings),
                DriveSettings::maxFileSize(), keys, settingsMs);
    return 0;
}
