// Unpacks a deep update-sized archive: `records` files of 2 KiB spread over a
// chain of `depth` nested folders (10 000 files 1 000 folders deep, 40 MB, by
// default), which must unpack in time linear in its size, not in its depth
// once per file. Compared with tar extracting the same tree.
#include "crypto/FolderCompressor.h"

#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace
{

bool writeArchive(const QString &file, int depth, int records)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    QByteArray data(2048, Qt::Uninitialized);
    QString folder;
    for (int i = 0; i < records; ++i) {
        // The files fill the chain evenly, the deepest level last.
        while (folder.size() / 2 < qint64(i + 1) * depth / records)
            folder += QStringLiteral("/d");
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
        stream << QString(folder + QStringLiteral("/f%1.bin").arg(i)) << qCompress(data);
    }
    return stream.status() == QDataStream::Ok && out.flush();
}

// Milliseconds tar takes to extract the tree of `folder`, or -1.
qint64 tarExtract(const QString &folder, const QString &work)
{
    const QString tarFile = work + QStringLiteral("/tree.tar");
    if (QProcess::execute(QStringLiteral("tar"),
                          {QStringLiteral("-cf"), tarFile, QStringLiteral("-C"), folder, QStringLiteral(".")}) != 0)
        return -1;
    const QString target = work + QStringLiteral("/tar-out");
    QDir().mkpath(target);
    QElapsedTimer t;
    t.start();
    if (QProcess::execute(QStringLiteral("tar"), {QStringLiteral("-xf"), tarFile, QStringLiteral("-C"), target}) != 0)
        return -1;
    return t.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    const int depth = argc > 1 ? std::atoi(argv[1]) : 1000;
    const int records = argc > 2 ? std::atoi(argv[2]) : 10000;
    QTemporaryDir work;
    if (!work.isValid() || depth < 1 || records < 1) {
        std::fprintf(stderr, "usage: bench_folderarchive [depth] [records]\n");
        return 1;
    }
    const QString archive = work.filePath(QStringLiteral("deep.archive"));
    if (!writeArchive(archive, depth, records)) {
        std::fprintf(stderr, "cannot write the archive\n");
        return 1;
    }
    FolderCompressor compressor;
    FolderCompressor::Limits limits;
    limits.records = records;
    compressor.setLimits(limits);
    const QString out = work.filePath(QStringLiteral("out"));
    QElapsedTimer t;
    t.start();
    const bool unpacked = compressor.decompressFolder(archive, out);
    const qint64 ms = t.elapsed();
    const double mb = double(QFileInfo(archive).size()) / (1024 * 1024);
    std::printf("%d files %d folders deep, %.1f MB: unpacked %s in %lld ms (%.1f MB/s)", records, depth, mb,
                unpacked ? "whole" : "NOT", static_cast<long long>(ms), ms > 0 ? mb * 1000 / ms : 0.0);
    const qint64 tarMs = unpacked ? tarExtract(out, work.path()) : -1;
    if (tarMs >= 0)
        std::printf("; tar -x of the same tree %lld ms\n", static_cast<long long>(tarMs));
    else
        std::printf("\n");
    return unpacked ? 0 : 1;
}
