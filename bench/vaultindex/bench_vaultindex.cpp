// Saves and loads vault indexes of 50 000 and 100 000 items, in folders and
// flat, and compares the times with the AES-256 file cipher alone on a file of
// the archive's size.
//
// The load compared is the first one in a process of its own, as at a login:
// a load in the process that made and unloaded the items finds their freed
// memory (faster) and the allocator's lists of what the making left (slower).
// That second load is printed too.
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
#include <QTemporaryDir>

#include <cstdio>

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

struct Measure
{
    qint64 ms = 0;
    double pagesMb = 0;
    int items = 0;
};

Measure timedLoad(ZORVault *vault)
{
    const long faultsBefore = pageFaults();
    QElapsedTimer t;
    t.start();
    vault->load();
    Measure m;
    m.ms = t.elapsed();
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

    QElapsedTimer t;
    t.start();
    vault->save();
    const qint64 save = t.elapsed();
    const qint64 size = QFileInfo(vault->getVaultIdxFileName()).size();

    vault->unload();
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), folder});
    first.waitForFinished(-1);
    const QList<QByteArray> firstLoad = first.readAllStandardOutput().trimmed().split(' ');
    if (first.exitCode() != 0 || firstLoad.size() != 3) {
        std::printf("the load in a process of its own failed\n");
        return;
    }
    const qint64 load = firstLoad.at(0).toLongLong();
    const double loadPagesMb = firstLoad.at(1).toDouble();
    const Measure again = timedLoad(vault);
    const int loaded = firstLoad.at(2).toInt();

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

    std::printf("%-8s %7d items: save %5lld ms, first load (with its rewrite) %5lld ms (%5.1f MB paged in), "
                "again in this process %5lld ms (%5.1f MB), archive %6.2f MB; "
                "AES-256 file cipher alone: encipher %4lld ms, decipher %4lld ms; load / decipher %5.1f x%s%s\n",
                qPrintable(shape), items, save, load, loadPagesMb, again.ms, again.pagesMb, double(size) / (1 << 20),
                encipher, decipher, double(load) / double(qMax<qint64>(decipher, 1)),
                loaded == items && again.items == items ? "" : " [item count differs]", ok ? "" : " [decipher failed]");
    std::fflush(stdout);
    ZORFileSystem::getInstance()->removeAll();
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
        std::printf("%lld %.1f %d\n", m.ms, m.pagesMb, m.items);
        return 0;
    }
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
