// Backs up a simulated drive with two vault folders of 1 000 and 10 000
// payloads (1-64 KiB, seeded) into an empty folder and then over that backup,
// with the backup's own plan (which reads both vaults' indexes) and writer,
// and compares each with `cp -r` of the same folders on the same file system.
#include "vault/DriveBackup.h"
#include "vault/ZORFile.h"
#include "vault/ZORVault.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Lays out the drive that run() backs up and returns the payload bytes alone, without system files
// and indexes. Even-numbered payloads go to the first vault folder and odd ones to the second, so
// 1000 payloads make 500 in each.
qint64 makeDrive(const QString &root, int payloads)
{
    // The fixed seed repeats the same sizes and contents, so figures from separate runs compare.
    QRandomGenerator random(4711);
    qint64 bytes = 0;
    const QString system = root + QStringLiteral("/VennoxVeltrane Vault/System Files");
    QDir().mkpath(system);
    const QString folders[2] = {root + QStringLiteral("/VennoxVeltrane Vault"),
                                root + QStringLiteral("/second/VennoxVeltrane Vault")};
    QDir().mkpath(folders[1] + QStringLiteral("/System Files"));
    QByteArray block(64 * 1024, Qt::Uninitialized);
    for (int i = 0; i < payloads; ++i) {
        // bounded() leaves out its upper limit, so the + 1 lets the size reach 1024 + 64512 =
        // 65536, the whole block and no more.
        const int size = 1024 + int(random.bounded(63 * 1024 + 1));
        // Fills four bytes at a time, so a size of 1026 writes up to byte 1028. The block's length
        // is a multiple of four, which keeps the last step inside it.
        for (int j = 0; j < size; j += 4)
            *reinterpret_cast<quint32 *>(block.data() + j) = random.generate();
        QFile f(folders[i % 2] + QStringLiteral("/%1.dat").arg(i, 8, 16, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        f.write(block.constData(), size);
        bytes += size;
    }
    for (const QString &name : {QStringLiteral("S1.zok"), QStringLiteral("filesys.zor")}) {
        QFile f(system + QLatin1Char('/') + name);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(68, 'k'));
    }
    // Each folder's vault names its payloads: the backup reads both indexes.
    const QDateTime now = QDateTime::currentDateTime();
    for (int v = 0; v < 2; ++v) {
        ZORVault vault(nullptr, QStringLiteral("V%1").arg(v), folders[v], QStringLiteral("S1"));
        vault.setVaultType(ZOREncryptionAES256);
        // Starting at v and stepping by two picks the payloads written to this folder above. The
        // name must be formatted as it was there: payload 10 is 0000000a.dat in both.
        for (int i = v; i < payloads; i += 2)
            vault.addFile()->applyRecord(1, 1, QStringLiteral("f%1").arg(i),
                                         QStringLiteral("%1.dat").arg(i, 8, 16, QLatin1Char('0')), QStringLiteral("S1"),
                                         now, now);
        vault.save();
        vault.removeAll();
    }
    return bytes;
}

// Returns the seconds for one cp of both top folders and a sync. execute() waits for each program
// to end, so starting them counts too.
double copyWithCp(const QString &root, const QString &target)
{
    QElapsedTimer timer;
    timer.start();
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), root + QStringLiteral("/VennoxVeltrane Vault"),
                                             root + QStringLiteral("/second"), target});
    QProcess::execute(QStringLiteral("sync"), {});
    return timer.elapsed() / 1000.0;
}

void run(int payloads)
{
    QTemporaryDir dir;
    const QString drive = dir.path() + QStringLiteral("/drive");
    const qint64 bytes = makeDrive(drive, payloads);
    const QString system = drive + QStringLiteral("/VennoxVeltrane Vault/System Files");
    const QStringList folders = {drive + QStringLiteral("/VennoxVeltrane Vault"),
                                 drive + QStringLiteral("/second/VennoxVeltrane Vault")};
    const double mib = bytes / 1048576.0;
    const QString backup = dir.path() + QStringLiteral("/backup");
    QDir().mkpath(backup);
    // The second pass writes the unchanged drive over what the first left in the same backup
    // folder.
    for (const char *pass : {"into empty folder", "over the backup"}) {
        QElapsedTimer timer;
        timer.start();
        const auto plan = DriveBackup::plan(QStringLiteral("S1"), system + QStringLiteral("/S1.zok"), system, drive,
                                            {folders[0] + QStringLiteral("/System Files/V0-S1.idx"),
                                             folders[1] + QStringLiteral("/System Files/V1-S1.idx")});
        // The timer is not restarted here, so the total below includes the planning.
        const double planned = timer.elapsed() / 1000.0;
        const QString failed = DriveBackup::write(backup, plan, QDate::currentDate());
        const double seconds = timer.elapsed() / 1000.0;
        const QString cpTarget = dir.path() + QStringLiteral("/cp-") + QString::number(timer.elapsed());
        // Given two sources, cp needs an existing folder as its target.
        QDir().mkpath(cpTarget);
        const double cp = copyWithCp(drive, cpTarget);
        // A ratio above 1 means the backup took longer than cp: 3 s against 2 s gives 1.50. The
        // plan must hold four entries beyond the payloads (S1.zok, filesys.zor and two indexes),
        // so 1004 for 1000, or the row says FAILED.
        std::printf("%-18s payloads %6d  %8.1f MiB  %7.2f s (plan %5.2f s)  %8.0f files/s  %7.1f MiB/s  cp -r %6.2f "
                    "s  ratio %.2f%s\n",
                    pass, payloads, mib, seconds, planned, payloads / seconds, mib / seconds, cp, seconds / cp,
                    failed.isEmpty() && plan.size() == payloads + 4 ? "" : "  FAILED");
    }
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int payloads : {1000, 10000})
        run(payloads);
    return 0;
}
