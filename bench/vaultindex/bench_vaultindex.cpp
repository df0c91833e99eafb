// Saves and loads vault indexes of 50 000 and 100 000 items, in folders and
// flat, and compares the times with the AES-256 file cipher alone on a file of
// the archive's size.
//
// The load compared is the first one in a process of its own, as at a login:
// a load in the process that made and unloaded the items finds their freed
// memory (faster) and the allocator's lists of what the making left (slower).
// That second load is printed too.
//
// Each run also saves once more after one item was added: the save after a
// command, which the vault's index on disk and the tree tell apart.
//
// With "--against <another bench_vaultindex>" (this source built on earlier
// code), both run in turn, five times each unless a count of rounds follows,
// on one shape and count ("folders 100000" unless given after it); each
// round's figures, then the medians of their saves and first load (time
// passed and processor time) are printed side by side with their ratio:
// figures of one run on one machine. To compare with an earlier commit:
//   git worktree add ../bench-base <commit>
//   cp bench/vaultindex/bench_vaultindex.cpp ../bench-base/bench/vaultindex/
//   cmake -S ../bench-base -B ../bench-base/build-bench -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_BENCH=ON
//   cmake --build ../bench-base/build-bench --target bench_vaultindex
//   <this build>/bench_vaultindex --against ../bench-base/build-bench/bench/vaultindex/bench_vaultindex folders 100000 3
#include "crypto/CipherKeys.h"
#include "crypto/FileCipher.h"
#include "platform/LocalTimeZone.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include <sys/resource.h>

namespace
{

// Pages the process has been given so far: on a virtual machine each first
// touch of a page can cost more than the work done in it.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Local dates spread over ten years, across daylight-saving changes, as the
// files of a real vault carry.
QDateTime localDate(qint64 step)
{
    static const QDateTime start(QDate(2014, 1, 1), QTime(0, 0), Qt::LocalTime);
    return start.addMSecs(step * 3299017 % (3650LL * 86400000));
}

// The processor time of the whole process (its worker threads too), in
// milliseconds: on a loaded machine it moves far less than the time passed.
qint64 cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

struct Measure {
    qint64 ms = 0;
    qint64 cpu = 0;
    double pagesMb = 0;
    int items = 0;
};

Measure timedLoad(ZORVault *vault)
{
    const long faultsBefore = pageFaults();
    const qint64 cpuBefore = cpuMs();
    QElapsedTimer t;
    t.start();
    vault->load();
    Measure m;
    m.ms = t.elapsed();
    m.cpu = cpuMs() - cpuBefore;
    m.pagesMb = double(pageFaults() - faultsBefore) * 4096 / (1 << 20);
    m.items = vault->getVaultItemCount() + vault->getContainerItemCount();
    return m;
}

void fill(ZORItemContainer *container, int files, int &serial)
{
    for (int i = 0; i < files; ++i) {
        ZORFile *file = container->addFile(QStringLiteral("document %1.txt").arg(i));
        file->SetOriginalSize(quint64(i) * 7919 % 100003);
        file->SetCurrentSize(file->GetOriginalSize() + 16);
        ++serial;
        file->SetCreatedDate(localDate(serial));
        file->SetModifiedDate(localDate(serial + 7));
    }
}

void run(const QString &shape, int items, bool folders)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("VennoxVeltrane Vault"));
    QDir().mkpath(folder + QStringLiteral("/System Files"));
    ZORVault *vault = ZORFileSystem::getInstance()->addVault(QStringLiteral("Bench"), folder, QStringLiteral("S1"));
    vault->setVaultType(ZOREncryptionAES256);
    int serial = 0;
    if (folders) {
        // Each folder and its 99 files make 100 items.
        for (int f = 0; f < items / 100; ++f)
            fill(vault->addFolder(QStringLiteral("Folder %1").arg(f)), 99, serial);
    } else {
        fill(vault, items, serial);
    }

    const qint64 cpuBefore = cpuMs();
    QElapsedTimer t;
    t.start();
    vault->save();
    const qint64 save = t.elapsed();
    const qint64 saveCpu = cpuMs() - cpuBefore;
    const qint64 size = QFileInfo(vault->getVaultIdxFileName()).size();

    // The save of one change, as after a command: the vault's index on disk
    // is the one it wrote, and the tree differs from it by one item.
    {
        ZORItemContainer *last = vault;
        if (folders)
            last = static_cast<ZORItemContainer *>(vault->getItemAt(vault->getItemCount() - 1));
        ZORFile *file = last->addFile(QStringLiteral("changed.txt"));
        file->SetOriginalSize(4096);
        file->SetCurrentSize(4096 + 16);
        file->SetCreatedDate(localDate(++serial));
        file->SetModifiedDate(localDate(serial + 7));
    }
    const qint64 cpuBeforeChange = cpuMs();
    t.restart();
    vault->save();
    const qint64 changed = t.elapsed();
    const qint64 changedCpu = cpuMs() - cpuBeforeChange;
    ++items;

    vault->unload();
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), folder});
    first.waitForFinished(-1);
    const QList<QByteArray> firstLoad = first.readAllStandardOutput().trimmed().split(' ');
    if (first.exitCode() != 0 || firstLoad.size() != 4) {
        std::printf("the load in a process of its own failed\n");
        return;
    }
    const qint64 load = firstLoad.at(0).toLongLong();
    const double loadPagesMb = firstLoad.at(1).toDouble();
    const Measure again = timedLoad(vault);
    const int loaded = firstLoad.at(2).toInt();
    const qint64 loadCpu = firstLoad.at(3).toLongLong();

    // The file cipher alone on a plain file of the same size.
    const QString plain = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(plain);
        f.open(QIODevice::WriteOnly);
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (char &c : block)
            c = char(QRandomGenerator::global()->bounded(256));
        for (qint64 done = 0; done < size; done += block.size())
            f.write(block.constData(), qMin<qint64>(block.size(), size - done));
    }
    const QByteArray key = CipherKeys::archiveKey();
    t.restart();
    FileCipher::encryptFile256(plain, dir.filePath(QStringLiteral("cipher")), key.constData());
    const qint64 encipher = t.restart();
    const bool ok = FileCipher::decryptFile256(dir.filePath(QStringLiteral("cipher")), plain, key.constData());
    const qint64 decipher = t.elapsed();

    std::printf("%-8s %7d items: save %5lld ms (%5lld ms of processor time), first load (with its rewrite) %5lld ms "
                "(%5lld ms of processor time, %5.1f MB paged in), "
                "again in this process %5lld ms (%5.1f MB), archive %6.2f MB; "
                "AES-256 file cipher alone: encipher %4lld ms, decipher %4lld ms; load / decipher %5.1f x; "
                "save after a change %5lld ms (%5lld ms of processor time)%s%s\n",
                qPrintable(shape), items - 1, save, saveCpu, load, loadCpu, loadPagesMb, again.ms, again.pagesMb,
                double(size) / (1 << 20), encipher, decipher, double(load) / double(qMax<qint64>(decipher, 1)),
                changed, changedCpu,
                loaded == items && again.items == items ? "" : " [item count differs]", ok ? "" : " [decipher failed]");
    std::fflush(stdout);
    ZORFileSystem::getInstance()->removeAll();
}

// What one run of a bench_vaultindex prints for a shape and count: the save,
// the first load and the save after a change (-1 where the build printed
// none), each in milliseconds passed and of processor time.
struct Figures {
    qint64 value[6] = {0, 0, 0, 0, -1, -1};
};

bool figuresOf(const QString &program, const QStringList &args, Figures &f)
{
    QProcess run;
    run.start(program, args);
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
        return false;
    const QString out = QString::fromLocal8Bit(run.readAllStandardOutput());
    const QRegularExpression line(QStringLiteral("save +(\\d+) ms \\( *(\\d+) ms of processor time\\), first load "
                                                 "\\(with its rewrite\\) +(\\d+) ms \\( *(\\d+) ms of processor time"));
    const QRegularExpressionMatch m = line.match(out);
    if (!m.hasMatch())
        return false;
    for (int i = 0; i < 4; ++i)
        f.value[i] = m.captured(i + 1).toLongLong();
    const QRegularExpressionMatch changed =
        QRegularExpression(QStringLiteral("save after a change +(\\d+) ms \\( *(\\d+) ms of processor time")).match(out);
    if (changed.hasMatch()) {
        f.value[4] = changed.captured(1).toLongLong();
        f.value[5] = changed.captured(2).toLongLong();
    }
    return true;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

int compare(const QString &other, const QString &shape, int items, int rounds)
{
    const QStringList args{shape, QString::number(items)};
    const char *names[6] = {"save",
                            "save, processor time",
                            "first load (with its rewrite)",
                            "first load, processor time",
                            "save after a change",
                            "save after a change, processor"};
    // [figure][side]
    std::vector<qint64> values[6][2];
    for (int round = 0; round < rounds; ++round) {
        // In turn, so that a change of the machine's load falls on both.
        const QString programs[2] = {other, QCoreApplication::applicationFilePath()};
        Figures f[2];
        for (int side = 0; side < 2; ++side) {
            if (!figuresOf(programs[side], args, f[side])) {
                std::printf("%s printed no figures\n", qPrintable(programs[side]));
                return 1;
            }
            for (int i = 0; i < 6; ++i)
                values[i][side].push_back(f[side].value[i]);
        }
        std::printf("round %d, this build against the other: save %lld / %lld ms, first load %lld / %lld ms, "
                    "save after a change %lld / %lld ms\n",
                    round + 1, f[1].value[0], f[0].value[0], f[1].value[2], f[0].value[2], f[1].value[4],
                    f[0].value[4]);
        std::fflush(stdout);
    }
    std::printf("%s %d items, this build against the other, medians of %d runs each in turn:\n", qPrintable(shape),
                items, rounds);
    for (int i = 0; i < 6; ++i) {
        const qint64 mine = median(values[i][1]);
        const qint64 theirs = median(values[i][0]);
        if (mine < 0 || theirs < 0) {
            std::printf("  %-30s not printed by %s\n", names[i], mine < 0 ? "this build" : "the other");
            continue;
        }
        std::printf("  %-30s %6lld ms against %6lld ms: %.2f x\n", names[i], mine, theirs,
                    double(mine) / double(qMax<qint64>(theirs, 1)));
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // As the program does at its start.
    LocalTimeZone::readOnce();
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--load") {
        // The first load of a process: prints its time, pages and items.
        ZORVault *vault = ZORFileSystem::getInstance()->addVault(QStringLiteral("Bench"),
                                                                 QString::fromLocal8Bit(argv[2]), QStringLiteral("S1"));
        const Measure m = timedLoad(vault);
        std::printf("%lld %.1f %d %lld\n", m.ms, m.pagesMb, m.items, m.cpu);
        return 0;
    }
    if (argc >= 3 && QByteArray(argv[1]) == "--against")
        return compare(QString::fromLocal8Bit(argv[2]),
                       argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("folders"),
                       argc > 4 ? QByteArray(argv[4]).toInt() : 100000, argc > 5 ? QByteArray(argv[5]).toInt() : 5);
    // Optional: one shape ("folders" or "flat") and one item count.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int count = argc > 2 ? QByteArray(argv[2]).toInt() : 0;
    for (int items : {50000, 100000}) {
        if (count > 0 && items != 50000)
            break;
        if (count > 0)
            items = count;
        if (only.isEmpty() || only == QLatin1String("folders"))
            run(QStringLiteral("folders"), items, true);
        if (only.isEmpty() || only == QLatin1String("flat"))
            run(QStringLiteral("flat"), items, false);
    }
    return 0;
}
