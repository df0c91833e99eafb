#include "FolderCompressor.h"

#include "FileUtils.h"
#include "ZORLogger.h"
#include "ZlibStream.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>

#include <climits>
#include <unistd.h>

// Log lines name this source "foldercompressor", as the logger's own lines name theirs.
#define FC_LOG(level) ZORLogger::write(ZORLogger::level, "foldercompressor", __LINE__, Q_FUNC_INFO)

namespace
{

// Deflate never shrinks data by more than this factor; a larger announced
// length cannot come from qCompress.
const quint64 kMaxDeflateRatio = 1032;
// Pieces in which a record is read and inflated.
const int kChunk = 64 * 1024;
// Longer than any path a file system takes: such a record is damaged.
const quint32 kMaxPathBytes = 16 * 1024;
// QDataStream's length of a null string or array.
const quint32 kNullLength = 0xffffffffu;

bool readLength(QFile &file, quint32 *length)
{
    char bytes[4];
    if (file.read(bytes, 4) != 4)
        return false;
    *length = qFromBigEndian<quint32>(bytes);
    return true;
}

// A record's path as QDataStream writes a QString: its length in bytes, then
// UTF-16 big-endian. False when the record is cut, odd or too long.
bool readPath(QFile &file, QString *path)
{
    quint32 bytes = 0;
    if (!readLength(file, &bytes))
        return false;
    path->clear();
    if (bytes == kNullLength || bytes == 0)
        return true;
    if (bytes % 2 != 0 || bytes > kMaxPathBytes)
        return false;
    const QByteArray raw = file.read(bytes);
    if (raw.size() != int(bytes))
        return false;
    path->resize(int(bytes / 2));
    for (int i = 0; i < path->size(); ++i)
        (*path)[i] = QChar(qFromBigEndian<quint16>(raw.constData() + 2 * i));
    return true;
}

// A record's path and the length of its data, which must lie inside the
// file; a null length is an empty record. False when the record is damaged.
bool readRecordHeader(QFile &file, QString *path, quint32 *size)
{
    if (!readPath(file, path) || !readLength(file, size) ||
        (*size != kNullLength && *size > quint64(file.size() - file.pos())))
        return false;
    if (*size == kNullLength)
        *size = 0;
    return true;
}

// What a file of `size` bytes takes on the disk, at least one block.
qint64 onDisk(qint64 size)
{
    const qint64 block = FolderCompressor::BlockSize;
    return qMax<qint64>(1, (size + block - 1) / block) * block;
}

// The file a record's path names under `root`, or an empty string when the path
// must not be written: empty, absolute after its leading "/", or holding "..".
QString recordTarget(const QString &root, const QString &path)
{
    const QString relative = path.startsWith(QLatin1Char('/')) ? path.mid(1) : path;
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QChar(0)))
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

enum class Parents { Made, Link, TooMuch };

// Creates the folders between `root` and `target`, each made counted in
// `used`. Folders made or met before are in `known`: a record below them
// looks at none of its path again, so a deep tree costs its size once, not
// its depth once per record. Link when one of them, or the target itself, is
// a symbolic link (one left behind in the destination could lead outside it);
// TooMuch when a folder would take `used` past `total`. Other failures show
// when the file is opened.
Parents makeParents(const QString &root, const QString &target, QSet<QString> *known, qint64 *used, qint64 total)
{
    QStringList missing;
    for (QString folder = target.left(target.lastIndexOf(QLatin1Char('/')));
         folder.size() > root.size() && !known->contains(folder); folder.truncate(folder.lastIndexOf(QLatin1Char('/'))))
        missing.prepend(folder);
    for (const QString &folder : qAsConst(missing)) {
        const QFileInfo info(folder);
        if (info.isSymLink())
            return Parents::Link;
        if (!info.exists()) {
            if (*used + FolderCompressor::BlockSize > total)
                return Parents::TooMuch;
            *used += FolderCompressor::BlockSize;
            if (!QDir().mkdir(folder))
                return Parents::Made;
        } else if (!info.isDir()) {
            return Parents::Made;
        }
        known->insert(folder);
    }
    return QFileInfo(target).isSymLink() ? Parents::Link : Parents::Made;
}

// The longest path and name the file system under `folder` takes, in bytes.
struct PathLimits {
    qint64 path = PATH_MAX - 1;
    qint64 name = NAME_MAX;
};

PathLimits pathLimits(const QString &folder)
{
    PathLimits limits;
    const QByteArray native = QFile::encodeName(folder);
    const long path = ::pathconf(native.constData(), _PC_PATH_MAX);
    const long name = ::pathconf(native.constData(), _PC_NAME_MAX);
    // Paths are handed over whole, with their closing NUL.
    if (path > 1)
        limits.path = qMin<qint64>(limits.path, path - 1);
    if (name > 0)
        limits.name = qMin<qint64>(limits.name, name);
    return limits;
}

} // namespace

FolderCompressor::FolderCompressor(QObject *parent) : QObject(parent) {}

void FolderCompressor::setLimits(const Limits &limits)
{
    m_limits = limits;
}

void FolderCompressor::setStopFlag(const std::atomic<bool> *stop)
{
    m_stop = stop;
}

bool FolderCompressor::stopped() const
{
    if (!m_stop || !m_stop->load())
        return false;
    FC_LOG(Warning) << "unpacking stopped";
    return true;
}

bool FolderCompressor::compressFolder(const QString &sourceFolder, const QString &destinationFile)
{
    FC_LOG(Debug) << "Compressing folder" << ZORLogger::detail(sourceFolder) << "to"
                  << ZORLogger::detail(destinationFile);
    if (!QFileInfo(sourceFolder).isDir()) {
        FC_LOG(Error) << "cannot find folder" << ZORLogger::detail(sourceFolder);
        return false;
    }
    file.setFileName(destinationFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FC_LOG(Error) << "cannot create destinationfile" << ZORLogger::detail(destinationFile);
        return false;
    }
    dataStream.setDevice(&file);
    bool result = compress(sourceFolder, QString());
    if (result && !file.flush()) {
        FC_LOG(Error) << "writefailure during write to" << ZORLogger::detail(destinationFile) << file.errorString();
        result = false;
    }
    dataStream.setDevice(nullptr);
    file.close();
    return result;
}

bool FolderCompressor::compress(const QString &folder, const QString &prefix)
{
    if (!QFileInfo(folder).isDir()) {
        FC_LOG(Error) << "cannot find folder" << ZORLogger::detail(folder);
        return false;
    }
    if (!dataStream.device()) {
        FC_LOG(Error) << "no archive open for" << ZORLogger::detail(folder);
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
            FC_LOG(Error) << "cannot open file" << ZORLogger::detail(path);
            return false;
        }
        const QByteArray contents = input.readAll();
        if (input.error() != QFileDevice::NoError) {
            FC_LOG(Error) << "cannot read file" << ZORLogger::detail(path) << input.errorString();
            return false;
        }
        dataStream << QString(prefix + QLatin1Char('/') + name) << qCompress(contents);
        if (dataStream.status() != QDataStream::Ok) {
            FC_LOG(Error) << "writefailure during write to" << ZORLogger::detail(file.fileName()) << file.errorString();
            return false;
        }
    }
    return true;
}

bool FolderCompressor::decompressFolder(const QString &archiveFile, const QString &destinationFolder)
{
    FC_LOG(Debug) << "Unpacking" << ZORLogger::detail(archiveFile) << "size" << QFileInfo(archiveFile).size();
    if (!QFile::exists(archiveFile)) {
        FC_LOG(Error) << "cannot find file" << ZORLogger::detail(archiveFile);
        return false;
    }
    // Unpacked into a fresh private folder beside the destination, which is
    // replaced only once every record checked out: a damaged archive leaves
    // the destination exactly as it was.
    const QFileInfo destination(destinationFolder);
    const QString parent = destination.absolutePath();
    if (destination.fileName().isEmpty() || !QDir().mkpath(parent)) {
        FC_LOG(Error) << "cannot create destinationfolder" << ZORLogger::detail(destinationFolder);
        return false;
    }
    file.setFileName(archiveFile);
    if (!file.open(QIODevice::ReadOnly)) {
        FC_LOG(Error) << "cannot open sourcefile" << file.errorString();
        return false;
    }
    // A hostile archive is refused from its headers alone, before the first
    // file is made: writing its records first could take minutes. Its paths
    // must fit the file system below the unpacking folder, whose name is the
    // longer one.
    const QString stagingName = QStringLiteral("/.") + destination.fileName() + QStringLiteral(".unpack-XXXXXX");
    if (!surveyRecords(archiveFile, destination.absoluteFilePath(),
                       QFile::encodeName(parent + stagingName).size() -
                           QFile::encodeName(destination.absoluteFilePath()).size())) {
        file.close();
        return false;
    }
    QTemporaryDir staging(parent + stagingName);
    if (!staging.isValid()) {
        file.close();
        FC_LOG(Error) << "cannot create destinationfolder" << ZORLogger::detail(destinationFolder)
                      << staging.errorString();
        return false;
    }
    const bool result = unpackRecords(archiveFile, staging.path());
    file.close();
    if (!result)
        return false;

    const QString target = destination.absoluteFilePath();
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (!FileUtils::remove(target, false)) {
            FC_LOG(Error) << "cannot replace destinationfolder" << ZORLogger::detail(destinationFolder);
            return false;
        }
    }
    if (!QDir().rename(staging.path(), target)) {
        FC_LOG(Error) << "cannot move the unpacked folder to" << ZORLogger::detail(destinationFolder);
        return false;
    }
    staging.setAutoRemove(false);
    // QTemporaryDir made it private; the unpacked folder is an ordinary one.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    return true;
}

// Reads a record's announced length (the file at the start of its `size`
// bytes of data) and checks it and the record's path; the path it unpacks to,
// or an empty text when the record is damaged, too large or leads outside.
QString FolderCompressor::checkRecordData(const QString &root, const QString &path, quint32 size, quint32 *announced)
{
    // An empty file is the four bytes of its length alone: data behind a
    // length of 0 states no size for what it holds.
    if (size < 4 || !readLength(file, announced) ||
        (*announced != 0 && *announced > quint64(size - 4) * kMaxDeflateRatio) || (*announced == 0 && size != 4)) {
        FC_LOG(Error) << "damaged data for" << ZORLogger::detail(path) << "in" << ZORLogger::detail(file.fileName());
        return QString();
    }
    if (qint64(*announced) > m_limits.recordBytes) {
        FC_LOG(Error) << "record larger than the limit" << ZORLogger::detail(path) << *announced;
        return QString();
    }
    const QString target = recordTarget(root, path);
    if (target.isEmpty())
        FC_LOG(Error) << "refusing record outside the destination" << ZORLogger::detail(path);
    return target;
}

// Reads every record's header (path, data length and the announced length
// of its contents) and skips its data: the records, the files and folders
// they would make and the blocks they would take are checked against the
// limits as the writer counts them. Leaves the archive at its start.
bool FolderCompressor::surveyRecords(const QString &archiveFile, const QString &destinationFolder, int longerRoot)
{
    const QString root = QDir::cleanPath(destinationFolder);
    const PathLimits fits = pathLimits(QFileInfo(root).absolutePath());
    const QString inside = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    // Each folder by its parent's number and its name: a deep path costs
    // its length once, not once per level.
    QHash<QPair<int, QString>, int> folders;
    qint64 used = 0;
    qint64 records = 0;
    while (!file.atEnd()) {
        if (stopped())
            return false;
        QString path;
        quint32 size = 0;
        if (!readRecordHeader(file, &path, &size)) {
            FC_LOG(Error) << "damaged record in" << ZORLogger::detail(archiveFile);
            return false;
        }
        if (++records > m_limits.records) {
            FC_LOG(Error) << "archive holds more records than the limit" << m_limits.records;
            return false;
        }
        const qint64 dataStart = file.pos();
        quint32 announced = 0;
        const QString target = checkRecordData(root, path, size, &announced);
        if (target.isEmpty())
            return false;
        const QStringList parts = target.mid(inside.size()).split(QLatin1Char('/'));
        // Refused here, not half-way: a path the file system cannot take
        // would fail only after the folders above it were made.
        bool fitsNames = QFile::encodeName(target).size() + longerRoot <= fits.path;
        // A UTF-16 unit takes at most three bytes: most names need no encoding.
        for (const QString &part : parts)
            fitsNames = fitsNames && (part.size() * 3 <= fits.name || QFile::encodeName(part).size() <= fits.name);
        if (!fitsNames) {
            FC_LOG(Error) << "record path longer than the file system allows" << path.left(200);
            return false;
        }
        int parentFolder = 0;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            const QPair<int, QString> key(parentFolder, parts.at(i));
            auto it = folders.constFind(key);
            if (it == folders.cend()) {
                it = folders.insert(key, folders.size() + 1);
                used += BlockSize;
            }
            parentFolder = it.value();
        }
        used += onDisk(announced);
        if (used > m_limits.totalBytes) {
            FC_LOG(Error) << "archive unpacks to more than the limit" << m_limits.totalBytes << "at"
                          << ZORLogger::detail(path);
            return false;
        }
        if (!file.seek(dataStart + size)) {
            FC_LOG(Error) << "damaged record in" << ZORLogger::detail(archiveFile);
            return false;
        }
    }
    return file.seek(0);
}

bool FolderCompressor::unpackRecords(const QString &archiveFile, const QString &destinationFolder)
{
    const QString root = QDir::cleanPath(QDir(destinationFolder).absolutePath());
    QSet<QString> folders;
    qint64 used = 0;
    qint64 records = 0;
    while (!file.atEnd()) {
        if (stopped())
            return false;
        if (++records > m_limits.records) {
            FC_LOG(Error) << "archive holds more records than the limit" << m_limits.records;
            return false;
        }
        QString path;
        quint32 size = 0;
        if (!readRecordHeader(file, &path, &size)) {
            FC_LOG(Error) << "damaged record in" << ZORLogger::detail(archiveFile);
            return false;
        }
        if (!unpackData(path, root, size, &folders, &used))
            return false;
    }
    return true;
}

// One record's data, `size` bytes of qCompress output at the file's position:
// its announced length (4 bytes, big-endian), then a zlib stream that must
// inflate to exactly that length.
bool FolderCompressor::unpackData(const QString &path, const QString &root, quint32 size, QSet<QString> *folders,
                                  qint64 *used)
{
    const qint64 dataStart = file.pos();
    quint32 announced = 0;
    const QString target = checkRecordData(root, path, size, &announced);
    if (target.isEmpty())
        return false;
    const Parents parents = makeParents(root, target, folders, used, m_limits.totalBytes);
    if (parents == Parents::Link) {
        FC_LOG(Error) << "refusing record outside the destination" << ZORLogger::detail(path);
        return false;
    }
    const qint64 need = onDisk(announced);
    if (parents == Parents::TooMuch || *used + need > m_limits.totalBytes) {
        FC_LOG(Error) << "archive unpacks to more than the limit" << m_limits.totalBytes << "at"
                      << ZORLogger::detail(path);
        return false;
    }
    *used += need;

    QFile output(target);
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FC_LOG(Error) << "cannot open output file" << output.errorString();
        return false;
    }
    FC_LOG(Debug) << "writing to" << ZORLogger::detail(path);
    const qint64 dataEnd = dataStart + size;
    // qCompress writes nothing after the length for an empty file.
    if (announced == 0)
        return file.seek(dataEnd);

    ZlibStream zlib;
    if (zlib.startInflate() != Z_OK) {
        FC_LOG(Error) << "cannot start inflating" << ZORLogger::detail(path);
        return false;
    }
    QByteArray in(kChunk, Qt::Uninitialized);
    QByteArray out(kChunk, Qt::Uninitialized);
    quint64 written = 0;
    int code = Z_OK;
    // A full output piece may leave more to come without further input.
    bool outputFull = false;
    while (code != Z_STREAM_END) {
        if (stopped())
            return false;
        if (zlib.s.avail_in == 0 && !outputFull) {
            const qint64 want = qMin<qint64>(kChunk, dataEnd - file.pos());
            const qint64 got = want > 0 ? file.read(in.data(), want) : 0;
            if (got <= 0)
                break; // the record's data ends before its stream does
            zlib.s.next_in = reinterpret_cast<Bytef *>(in.data());
            zlib.s.avail_in = uInt(got);
        }
        zlib.s.next_out = reinterpret_cast<Bytef *>(out.data());
        zlib.s.avail_out = uInt(out.size());
        code = inflate(&zlib.s, Z_NO_FLUSH);
        // No progress with input at hand and room to write: damaged.
        if (code != Z_OK && code != Z_STREAM_END && (code != Z_BUF_ERROR || zlib.s.avail_in != 0))
            break;
        const qint64 produced = out.size() - qint64(zlib.s.avail_out);
        // Never more than announced: that is what the limits were checked against.
        if (written + quint64(produced) > announced)
            break;
        if (produced > 0 && output.write(out.constData(), produced) != produced) {
            FC_LOG(Error) << "writefailure during write to" << ZORLogger::detail(path) << output.errorString();
            return false;
        }
        written += quint64(produced);
        outputFull = zlib.s.avail_out == 0;
    }
    // The stream must end exactly where the record does.
    if (code != Z_STREAM_END || written != announced || zlib.s.avail_in != 0 || file.pos() != dataEnd) {
        FC_LOG(Error) << "damaged data for" << ZORLogger::detail(path) << "in" << ZORLogger::detail(file.fileName());
        return false;
    }
    if (!output.flush()) {
        FC_LOG(Error) << "writefailure during write to" << ZORLogger::detail(path) << output.errorString();
        return false;
    }
    return true;
}
