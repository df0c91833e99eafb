// The record of moves between vaults at the login after a kill: notes a move
// of N items (empty folders, so that only the record's own work is timed) in
// one command out of a vault of 2N, drops its lines once both saves are taken,
// then settles the record of N lines against the two vaults as the kill left
// them, for N = 1 000, 10 000 and 100 000. Then a record of N
// lines that all name one item (each a move of its own), the worst a damaged
// or repeated record can do. The time per thousand lines stays flat when the
// settling is linear.
#include "platform/ZORStickManager.h"
#include "vault/VaultMoves.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
const QByteArray Key("the bench drive's key of item paths");

struct Drive {
    QString serial;
    QString system;
    ZORVault *source = nullptr;
    ZORVault *gainer = nullptr;
};

Drive makeDrive(const QString &folder, const QString &serial)
{
    Drive drive;
    drive.serial = serial;
    drive.system = folder + QStringLiteral("/VennoxVeltrane Vault/System Files");
    QDir().mkpath(drive.system);
    ZORStickManager::getInstance()->addStick(serial, folder, QStringLiteral("sdx"), 1, 1, QString(), QString(),
                                             QString(), QString(), QString());
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (ZORVault **vault : {&drive.source, &drive.gainer}) {
        const QString name = vault == &drive.source ? QStringLiteral("Private") : QStringLiteral("Other");
        *vault = root->addVault(name, folder + QLatin1Char('/') + name, serial);
        (*vault)->setVaultType(ZOREncryptionAES256);
        (*vault)->setLoaded(true);
        QDir().mkpath((*vault)->GetFullPhysicalPath() + QStringLiteral("/System Files"));
    }
    return drive;
}

QByteArray readRecord(const Drive &drive)
{
    QFile file(VaultMoves::path(drive.system));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeRecord(const Drive &drive, const QByteArray &text)
{
    QFile file(VaultMoves::path(drive.system));
    file.open(QIODevice::WriteOnly);
    file.write(text);
}

void readAgain(const Drive &drive)
{
    for (ZORVault *vault : {drive.source, drive.gainer}) {
        vault->unload();
        vault->load();
    }
}

void dropDrive(const Drive &drive)
{
    for (ZORVault *vault : {drive.source, drive.gainer}) {
        vault->removeAll();
        ZORFileSystem::getInstance()->takeVault(vault);
        ZORFileSystem::freeDetached({vault});
    }
    delete ZORStickManager::getInstance()->removeStick(drive.serial);
}

// The settling alone: the take-out (the items' removal from the tree, the
// save) is the delete command's, and not timed.
qint64 settleTimed(const Drive &drive, int *takenOut)
{
    QElapsedTimer timer;
    qint64 outside = 0;
    timer.start();
    const auto settled = VaultMoves::settle(drive.system, Key, ZORFileSystem::getInstance(),
                                            [&](const QList<QPair<ZORVault *, ZORItem *>> &items) {
                                                QElapsedTimer takeOut;
                                                takeOut.start();
                                                *takenOut = items.size();
                                                QList<ZORItem *> freed;
                                                for (const auto &item : items)
                                                    freed << item.second;
                                                // All of them leave the vault at once.
                                                for (ZORVault *vault : {drive.source, drive.gainer})
                                                    if (vault == items.first().first)
                                                        vault->removeAll();
                                                outside = takeOut.elapsed();
                                            });
    const qint64 ms = timer.elapsed() - outside;
    VaultMoves::sessionEnded();
    return settled.isEmpty() ? -1 : ms;
}

// N items moved in one command out of a vault of 2N, the gainer saved,
// then killed.
void manyItems(const QString &folder, int count)
{
    const Drive drive = makeDrive(folder, QStringLiteral("BENCH%1").arg(count));
    QList<ZORItem *> items;
    for (int i = 0; i < count; ++i) {
        items << drive.source->addFolder(QStringLiteral("folder %1").arg(i));
        drive.source->addFolder(QStringLiteral("stays %1").arg(i));
    }
    drive.source->save();
    QElapsedTimer timer;
    timer.start();
    for (ZORItem *item : qAsConst(items)) {
        VaultMoves::aboutToMove(item);
        QStringList left;
        ZORFileSystem::getInstance()->moveItem(item, drive.gainer, left);
    }
    const qint64 moved = timer.restart();
    QString key;
    VaultMoves::record(drive.system, Key, &key);
    const qint64 noted = timer.elapsed();
    // What the kill leaves: the record as noted, the gainer saved.
    const QByteArray text = readRecord(drive);
    timer.restart();
    VaultMoves::commandEnded(key);
    const qint64 ended = timer.elapsed();
    drive.gainer->save();
    writeRecord(drive, text);
    readAgain(drive);
    int takenOut = 0;
    const qint64 settled = settleTimed(drive, &takenOut);
    std::printf("%7d items   moved %6lld ms   noted %6lld ms   saves taken %6lld ms   settled %6lld ms (%.2f ms per "
                "1000 lines, %d taken out)\n",
                count, moved, noted, ended, settled, count ? 1000.0 * settled / count : 0.0, takenOut);
    dropDrive(drive);
}

// N lines, each a move of its own, all of one item.
void oneItem(const QString &folder, int count)
{
    const Drive drive = makeDrive(folder, QStringLiteral("ONE%1").arg(count));
    ZORItem *item = drive.source->addFolder(QStringLiteral("the folder"));
    drive.source->save();
    VaultMoves::aboutToMove(item);
    QStringList left;
    ZORFileSystem::getInstance()->moveItem(item, drive.gainer, left);
    QString key;
    VaultMoves::record(drive.system, Key, &key);
    const QList<QByteArray> lines = readRecord(drive).split('\n');
    VaultMoves::commandEnded(key);
    drive.gainer->save();
    // The same line under N keys of its own.
    QByteArray text = lines.value(0) + '\n';
    for (int i = 0; i < count; ++i)
        text += QByteArray::number(0x1000000000000000ULL + quint64(i), 16) + lines.value(1).mid(16) + '\n';
    writeRecord(drive, text);
    readAgain(drive);
    int takenOut = 0;
    const qint64 settled = settleTimed(drive, &takenOut);
    std::printf("%7d lines of one item   settled %6lld ms (%.2f ms per 1000 lines, %d taken out)\n", count, settled,
                count ? 1000.0 * settled / count : 0.0, takenOut);
    dropDrive(drive);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    for (int count : {1000, 10000, 100000})
        manyItems(dir.filePath(QStringLiteral("many%1").arg(count)), count);
    for (int count : {1000, 10000, 100000})
        oneItem(dir.filePath(QStringLiteral("one%1").arg(count)), count);
    return 0;
}
