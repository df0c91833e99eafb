// A folder archive unpacked into its destination.
#include "FolderCompressor.h"
#include "FuzzHelper.h"

#include <QDir>
#include <QFile>

namespace {

void setup() {}

// The files below a folder that a packer takes (hidden ones are not), by
// their path relative to it.
QMap<QString, QByteArray> relative(const QString &folder)
{
    QMap<QString, QByteArray> out;
    const auto all = Fuzz::snapshot(folder);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const QString path = it.key().mid(folder.size() + 1);
        if (!path.startsWith(QLatin1Char('.')) && !path.contains(QLatin1String("/.")))
            out.insert(path, it.value());
    }
    return out;
}

// A small folder from the input: NUL-separated names and contents in turn.
void makeFolder(const QString &folder, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    const QList<QByteArray> parts = bytes.split('\0');
    for (int i = 0; i + 1 < parts.size() && i < 16; i += 2) {
        QString name = QString::fromUtf8(parts.at(i));
        name.remove(QLatin1Char('/'));
        // Hidden entries are not packed; names stay within what file systems take.
        name.truncate(64);
        if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
            continue;
        QFile file(folder + QLatin1Char('/') + name);
        if (file.open(QIODevice::WriteOnly))
            file.write(parts.at(i + 1));
    }
}

} // namespace

TW_FUZZ_TARGET(setup)
{
    const QString archive = Fuzz::path(QStringLiteral("archive.zip"));
    const QString destination = Fuzz::path(QStringLiteral("out/dest"));
    FolderCompressor compressor;
    if (input.mode == Fuzz::Plain) {
        const QString source = Fuzz::path(QStringLiteral("source"));
        makeFolder(source, input.bytes);
        Fuzz::require(compressor.compressFolder(source, archive), "a folder was not packed");
        Fuzz::require(compressor.decompressFolder(archive, destination), "a packed folder did not unpack");
        Fuzz::require(relative(destination) == relative(source), "a folder changed on a round trip");
        return;
    }

    Fuzz::writeFile(archive, input.bytes);
    Fuzz::writeFile(destination + QStringLiteral("/old.txt"), "kept unless replaced");
    const auto before = Fuzz::snapshot(Fuzz::dir());
    const bool unpacked = compressor.decompressFolder(archive, destination);
    auto after = Fuzz::snapshot(Fuzz::dir());
    if (!unpacked) {
        Fuzz::require(after == before, "a refused archive changed files");
        return;
    }
    // Nothing lies outside the destination but what lay there before.
    for (auto it = after.begin(); it != after.end();) {
        it = it.key().startsWith(destination + QLatin1Char('/')) ? after.erase(it) : std::next(it);
    }
    after.insert(destination + QStringLiteral("/old.txt"), "kept unless replaced");
    Fuzz::require(after == before, "an archive wrote outside its destination");

    // Packed again and unpacked elsewhere, the folder is the same.
    const QString again = Fuzz::path(QStringLiteral("again.zip"));
    const QString copy = Fuzz::path(QStringLiteral("copy"));
    Fuzz::require(compressor.compressFolder(destination, again), "an unpacked folder was not packed");
    Fuzz::require(compressor.decompressFolder(again, copy), "a repacked folder did not unpack");
    Fuzz::require(relative(copy) == relative(destination), "a folder changed on a round trip");
}
