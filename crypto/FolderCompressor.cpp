#include "FolderCompressor.h"

#include "FileUtils.h"
#include "ZORLogger.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QStringList>
#include <QtEndian>

// Log lines name this source "foldercompressor", as the logger's own lines name theirs.
#define FC_LOG(level) ZORLogger::write(ZORLogger::level, "foldercompressor", __LINE__, Q_FUNC_INFO)

namespace
{

// Deflate never shrinks data by more than this factor; a larger announced
// length cannot come from qCompress and would only make us allocate it.
const quint64 kMaxDeflateRatio = 1032;

// The uncompressed contents of a record, or false when its data is not what
// qCompress writes: shorter than the length field, or not inflating to the
// length the field announces.
bool uncompressRecord(const QByteArray &data, QByteArray *plain)
{
    if (data.size() < 4)
        return false;
    const quint32 announced = qFromBigEndian<quint32>(data.constData());
    if (announced == 0) {
        plain->clear();
        return true;
    }
    if (announced > quint64(data.size() - 4) * kMaxDeflateRatio)
        return false;
    *plain = qUncompress(data);
    return quint32(plain->size()) == announced;
}

// The file a record's path names under `root`, or an empty string when the path
// must not be written: empty, absolute after its leading "/", or holding "..".
QString recordTarget(const QString &root, const QString &path)
{
    const QString relative = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')))
        return QString();
    const QStringList parts = relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.contains(QStringLiteral("..")))
        return QString();
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + relative);
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    if (!target.startsWith(inside) || target.size() == inside.size())
        return QString();
    return target;
}

// Creates the folders between `root` and `target`. False when one of them, or
// the target itself, is a symbolic link (one left behind in the destination
// could lead outside it). Other failures show when the file is opened.
bool makeParents(const QString &root, const QString &target)
{
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    const QStringList parts = target.mid(inside.size()).split(QLatin1Char('/'));
    QString path = root;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const QFileInfo info(path);
        if (info.isSymLink())
            return false;
        if (i + 1 < parts.size() && !info.exists())
            QDir().mkdir(path);
    }
    return true;
}

} // namespace

FolderCompressor::FolderCompressor(QObject *parent) : QObject(parent) {}

bool FolderCompressor::compressFolder(const QString &sourceFolder, const QString &destinationFile)
{
    FC_LOG(Debug) << "Compressing folder" << sourceFolder << "to" << destinationFile;
    if (!QFileInfo(sourceFolder).isDir()) {
        FC_LOG(Error) << "cannot find folder" << sourceFolder;
        return false;
    }
    file.setFileName(destinationFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FC_LOG(Error) << "cannot create destinationfile" << destinationFile;
        return false;
    }
    dataStream.setDevice(&file);
    bool result = compress(sourceFolder, QString());
    if (result && !file.flush()) {
        FC_LOG(Error) << "writefailure during write to" << destinationFile << file.errorString();
        result = false;
    }
    dataStream.setDevice(nullptr);
    file.close();
    return result;
}

bool FolderCompressor::compress(const QString &folder, const QString &prefix)
{
    if (!QFileInfo(folder).isDir()) {
        FC_LOG(Error) << "cannot find folder" << folder;
        return false;
    }
    if (!dataStream.device()) {
        FC_LOG(Error) << "no archive open for" << folder;
        return false;
    }
    const QDir dir(folder);
    // Hidden entries are not listed without QDir::Hidden; links are neither followed nor packed.
    const QDir::Filters filter = QDir::NoDotAndDotDot | QDir::NoSymLinks;
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    for (const QString &name : dir.entryList(QDir::Dirs | filter, order)) {
        if (!compress(folder + QLatin1Char('/') + name, prefix + QLatin1Char('/') + name))
            return false;
    }
    for (const QString &name : dir.entryList(QDir::Files | filter, order)) {
        const QString path = folder + QLatin1Char('/') + name;
        QFile input(path);
        if (!input.open(QIODevice::ReadOnly)) {
            FC_LOG(Error) << "cannot open file" << path;
            return false;
        }
        const QByteArray contents = input.readAll();
        if (input.error() != QFileDevice::NoError) {
            FC_LOG(Error) << "cannot read file" << path << input.errorString();
            return false;
        }
        dataStream << QString(prefix + QLatin1Char('/') + name) << qCompress(contents);
        if (dataStream.status() != QDataStream::Ok) {
            FC_LOG(Error) << "writefailure during write to" << file.fileName() << file.errorString();
            return false;
        }
    }
    return true;
}

bool FolderCompressor::decompressFolder(const QString &archiveFile, const QString &destinationFolder)
{
    FC_LOG(Debug) << "Unpacking" << archiveFile << "size" << QFileInfo(archiveFile).size();
    if (!QFile::exists(archiveFile)) {
        FC_LOG(Error) << "cannot find file" << archiveFile;
        return false;
    }
    // Unpacked into a fresh private folder beside the destination, which is
    // replaced only once every record checked out: a damaged archive leaves
    // the destination exactly as it was.
    const QFileInfo destination(destinationFolder);
    const QString parent = destination.absolutePath();
    if (destination.fileName().isEmpty() || !QDir().mkpath(parent)) {
        FC_LOG(Error) << "cannot create destinationfolder" << destinationFolder;
        return false;
    }
    QTemporaryDir staging(parent + QStringLiteral("/.") + destination.fileName() + QStringLiteral(".unpack-XXXXXX"));
    if (!staging.isValid()) {
        FC_LOG(Error) << "cannot create destinationfolder" << destinationFolder << staging.errorString();
        return false;
    }
    file.setFileName(archiveFile);
    if (!file.open(QIODevice::ReadOnly)) {
        FC_LOG(Error) << "cannot open sourcefile" << file.errorString();
        return false;
    }
    dataStream.setDevice(&file);
    const bool result = unpackRecords(archiveFile, staging.path());
    dataStream.setDevice(nullptr);
    file.close();
    if (!result)
        return false;

    const QString target = destination.absoluteFilePath();
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (!FileUtils::remove(target, false)) {
            FC_LOG(Error) << "cannot replace destinationfolder" << destinationFolder;
            return false;
        }
    }
    if (!QDir().rename(staging.path(), target)) {
        FC_LOG(Error) << "cannot move the unpacked folder to" << destinationFolder;
        return false;
    }
    staging.setAutoRemove(false);
    // QTemporaryDir made it private; the unpacked folder is an ordinary one.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    return true;
}

bool FolderCompressor::unpackRecords(const QString &archiveFile, const QString &destinationFolder)
{
    const QString root = QDir::cleanPath(QDir(destinationFolder).absolutePath());
    while (!dataStream.atEnd()) {
        QString path;
        QByteArray data;
        dataStream >> path >> data;
        if (dataStream.status() != QDataStream::Ok) {
            FC_LOG(Error) << "damaged record in" << archiveFile;
            return false;
        }
        QByteArray plain;
        if (!uncompressRecord(data, &plain)) {
            FC_LOG(Error) << "damaged data for" << path << "in" << archiveFile;
            return false;
        }
        const QString target = recordTarget(root, path);
        if (target.isEmpty() || !makeParents(root, target)) {
            FC_LOG(Error) << "refusing record outside the destination" << path;
            return false;
        }
        QFile output(target);
        if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            FC_LOG(Error) << "cannot open output file" << output.errorString();
            return false;
        }
        FC_LOG(Debug) << "writing to" << path;
        if (output.write(plain) != plain.size() || !output.flush()) {
            FC_LOG(Error) << "writefailure during write to" << path << output.errorString();
            return false;
        }
        output.close();
    }
    return true;
}
