// The record of moves between vaults at the login after a kill: notes a move
// of N items (empty folders, so that only the record's own work is timed) in
// one command out of a vault of 2N, drops its lines once both saves are taken,
// then settles the record of N lines against the two vaults as the kill left
// them, for N = 1 000, 10 000, 20 000 and 100 000; "longest step" is the
// longest time the note and the drop of its lines went without letting the
// window answer (their pace), which stays under 500 ms. Then a record of N
// lines that all name one item (each a move of its own), the worst a damaged
// or repeated record can do. The time per thousand lines stays flat when the
// settling is linear.
//
// Last, the largest record the cap admits as the login meets it: 200 000
// files moved in one command, each line naming its encrypted file, settled
// with the processor time it took and the memory it needed beyond what the
// two vaults hold, how often it looked up the vaults' places and how many
// log lines it wrote.
#include "platform/ZORLogger.h"
#include "platform/ZORStickManager.h"
#include "vault/VaultMoves.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace
{
const QByteArray Key("the bench drive's key of item paths");

struct Drive {
    QString serial;
    QString system;
    ZORVault *source = nullptr;
    ZORVault *gainer = nullptr;
};

// `shortNames`: vaults "A" and "B", so that the most lines fit the record's cap.
Drive makeDrive(const QString &folder, const QString &serial, bool shortNames = false)
{
    Drive drive;
    drive.serial = serial;
    drive.system = folder + QStringLiteral("/VennoxVeltrane Vault/System Files");
    QDir().mkpath(drive.system);
    ZORStickManager::getInstance()->addStick(serial, folder, QStringLiteral("sdx"), 1, 1, QString(), QString(),
                                             QString(), QString(), QString());
    ZORFileSystem *root = ZORFileSystem::getInstance();
    for (ZORVault **vault : {&drive.source, &drive.gainer}) {
        const QString name =
            QString::fromLatin1(vault == &drive.source ? (shortNames ? "A" : "Private") : (shortNames ? "B" : "Other"));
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

// The longest time between two calls of the pace, from start() on.
struct Steps {
    QElapsedTimer since;
    qint64 longest = 0;
    void start()
    {
        longest = 0;
        since.start();
        VaultMoves::setPace([this] { step(); });
    }
    void step() { longest = qMax(longest, since.restart()); }
    qint64 stop()
    {
        step();
        VaultMoves::setPace({});
        return longest;
    }
};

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
    Steps steps;
    steps.start();
    VaultMoves::record(drive.system, Key, &key);
    const qint64 noted = timer.elapsed();
    const qint64 notedStep = steps.stop();
    // What the kill leaves: the record as noted, the gainer saved.
    const QByteArray text = readRecord(drive);
    timer.restart();
    steps.start();
    VaultMoves::commandEnded(key);
    const qint64 ended = timer.elapsed();
    const qint64 endedStep = steps.stop();
    drive.gainer->save();
    writeRecord(drive, text);
    readAgain(drive);
    int takenOut = 0;
    const qint64 settled = settleTimed(drive, &takenOut);
    std::printf("%7d items   moved %6lld ms   noted %6lld ms (longest step %4lld ms)   saves taken %6lld ms (longest "
                "step %4lld ms)   settled %6lld ms (%.2f ms per 1000 lines, %d taken out)\n",
                count, moved, noted, notedStep, ended, endedStep, settled, count ? 1000.0 * settled / count : 0.0,
                takenOut);
    dropDrive(drive);
}

// The processor time of the process, in milliseconds.
qint64 cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// The part of the processor time spent in the kernel, for the system's
// calls (opening and reading each file) against the program's own work.
qint64 systemMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_stime.tv_sec) * 1000 + usage.ru_stime.tv_usec / 1000;
}

// A field of /proc/self/status, in kB.
qint64 statusKb(const char *field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// The peak of resident memory starts again from what is resident now.
void resetPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    if (file.open(QIODevice::WriteOnly))
        file.write("5");
}

// N files moved in one command, each with an encrypted file of its own, the
// gainer saved, then killed: the login settles N lines.
void manyFiles(const QString &folder, int count)
{
    const Drive drive = makeDrive(folder, QStringLiteral("F%1").arg(count), true);
    QList<ZORItem *> items;
    for (int i = 0; i < count; ++i) {
        ZORFile *file = drive.source->addFile(QStringLiteral("document %1.txt").arg(i));
        QFile payload(drive.source->GetFullPhysicalPath() + QLatin1Char('/') + file->GetPhysicalName());
        payload.open(QIODevice::WriteOnly);
        payload.write(QByteArray::number(i));
        items << file;
    }
    drive.source->save();
    for (ZORItem *item : qAsConst(items)) {
        VaultMoves::aboutToMove(item);
        QStringList left;
        ZORFileSystem::getInstance()->moveItem(item, drive.gainer, left);
    }
    QString key;
    int error = 0;
    if (!VaultMoves::record(drive.system, Key, &key, &error)) {
        std::printf("%7d lines of files: the move could not be noted (%d)\n", count, error);
        return;
    }
    const QByteArray text = readRecord(drive);
    VaultMoves::commandEnded(key);
    drive.gainer->save();
    writeRecord(drive, text);
    readAgain(drive);

    int logLines = 0;
    ZORLogger::setOutputSink([&logLines](const QByteArray &) { ++logLines; });
    const qint64 before = statusKb("VmRSS:");
    resetPeak();
    const qint64 cpuBefore = cpuMs();
    const qint64 systemBefore = systemMs();
    qint64 takeOutCpu = 0;
    qint64 takeOutSystem = 0;
    int takenOut = 0;
    const auto settled = VaultMoves::settle(
        drive.system, Key, ZORFileSystem::getInstance(), [&](const QList<QPair<ZORVault *, ZORItem *>> &items) {
            // As a delete takes them out: their encrypted files go.
            const qint64 at = cpuMs();
            const qint64 systemAt = systemMs();
            takenOut = items.size();
            for (const auto &item : items)
                QFile::remove(drive.source->GetFullPhysicalPath() + QLatin1Char('/') + item.second->GetPhysicalName());
            drive.source->removeAll();
            takeOutCpu = cpuMs() - at;
            takeOutSystem = systemMs() - systemAt;
        });
    const qint64 cpu = cpuMs() - cpuBefore - takeOutCpu;
    const qint64 system = systemMs() - systemBefore - takeOutSystem;
    const qint64 peak = statusKb("VmHWM:");
    ZORLogger::setOutputSink({});
    std::printf(
        "%7d lines of files   record %.1f MB   settled: cpu %6lld ms (%.2f ms per 1000 lines, %lld ms in the kernel)   "
        "memory +%.1f MB   "
        "%d words, %d taken out, %d place look-ups, %d log lines\n",
        count, text.size() / 1048576.0, cpu, count ? 1000.0 * cpu / count : 0.0, system, (peak - before) / 1024.0,
        int(settled.size()), takenOut, VaultMoves::placeLookups(), logLines);
    VaultMoves::sessionEnded();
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
    // "files N" or "items N": that row alone.
    if (argc == 3 && QByteArray(argv[1]) == "files") {
        manyFiles(dir.filePath(QStringLiteral("files")), QByteArray(argv[2]).toInt());
        return 0;
    }
    if (argc == 3 && QByteArray(argv[1]) == "items") {
        manyItems(dir.filePath(QStringLiteral("items")), QByteArray(argv[2]).toInt());
        return 0;
    }
    for (int count : {1000, 10000, 20000, 100000})
        manyItems(dir.filePath(QStringLiteral("many%1").arg(count)), count);
    for (int count : {1000, 10000, 100000})
        oneItem(dir.filePath(QStringLiteral("one%1").arg(count)), count);
    manyFiles(dir.filePath(QStringLiteral("files")), 200000);
    return 0;
}
