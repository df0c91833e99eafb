// Saves a vault of 100 000 items (1 000 folders of 99 files) on a FUSE disk
// (an exFAT image through exfat-fuse, which keeps no lasting inode numbers, so
// the vault's folder is told by the index it holds) and on a native file
// system, after a change each time, and prints both with one read and digest
// (OpenSSL's SHA-256) of the index on that disk, what telling the folder by
// what it holds costs per save where nothing else tells it, and the next
// load with its rewrite.
// Mounting needs root and exfat-fuse; without them the FUSE figure says why
// and the native one is still measured.
#include "FatImage.h"
#include "platform/Sha256.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
constexpr int Items = 100000;
constexpr int Saves = 5;

void fill(ZORVault *vault)
{
    for (int f = 0; f < Items / 100; ++f) {
        ZORItemContainer *folder = vault->addFolder(QStringLiteral("Folder %1").arg(f));
        for (int i = 0; i < 99; ++i) {
            ZORFile *file = folder->addFile(QStringLiteral("document %1.txt").arg(i));
            file->SetOriginalSize(quint64(i) * 7919 % 100003);
            file->SetCurrentSize(file->GetOriginalSize() + 16);
        }
    }
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The vault made in `place`, then saved `Saves` times, a folder added before
// each; prints the median save and one read and digest of the index there.
void run(const QString &label, const QString &place)
{
    const QString folder = place + QStringLiteral("/VennoxVeltrane Vault");
    QDir().mkpath(folder + QStringLiteral("/System Files"));
    ZORVault *vault = ZORFileSystem::getInstance()->addVault(QStringLiteral("Bench"), folder, QStringLiteral("S1"));
    vault->setVaultType(ZOREncryptionAES256);
    fill(vault);
    QElapsedTimer t;
    t.start();
    vault->save();
    const qint64 first = t.elapsed();
    std::vector<qint64> saves;
    for (int i = 0; i < Saves; ++i) {
        vault->addFolder(QStringLiteral("Change %1").arg(i));
        t.restart();
        vault->save();
        saves.push_back(t.elapsed());
    }
    const QString index = vault->getVaultIdxFileName();
    t.restart();
    QFile file(index);
    Sha256 digest;
    const bool read = file.open(QIODevice::ReadOnly) && digest.addData(file);
    const qint64 oneRead = t.elapsed();
    // The next login's load, with its rewrite of the index.
    vault->unload();
    t.restart();
    vault->load();
    const qint64 load = t.elapsed();
    std::printf("%-34s %d items: first save %5lld ms, save after a change %5lld ms (median of %d), "
                "load (with its rewrite) %5lld ms, archive %6.2f MB; one read and SHA-256 of the index %4lld ms%s\n",
                qPrintable(label), Items, first, median(saves), Saves, load, double(file.size()) / (1 << 20), oneRead,
                read ? "" : " [index not read]");
    std::fflush(stdout);
    ZORFileSystem::getInstance()->removeAll();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir native;
    run(QStringLiteral("native file system"), native.path());
    QTemporaryDir mountPoint;
    FatImage image(FatImage::ExFat, mountPoint.filePath(QStringLiteral("disk")), 512);
    if (!image.isMounted()) {
        std::printf("FUSE disk (exFAT through exfat-fuse): not measured, %s\n", qPrintable(image.why()));
        return 0;
    }
    run(QStringLiteral("FUSE disk (exFAT through exfat-fuse)"), image.path());
    return 0;
}
