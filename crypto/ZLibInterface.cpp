#include "ZLibInterface.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

namespace
{
const int Chunk = 16384;
const int FileError = -1;
const int DefaultLevel = 6;

// Opens both files; on failure nothing is created.
bool openBoth(QFile &source, QSaveFile &destination)
{
    return source.open(QIODevice::ReadOnly) && destination.open(QIODevice::WriteOnly);
}

bool writeAll(QSaveFile &destination, const unsigned char *data, int length)
{
    return destination.write(reinterpret_cast<const char *>(data), length) == length;
}

// A stream's state is freed on every way out.
struct DeflateStream {
    z_stream s = {};
    bool open = false;
    ~DeflateStream()
    {
        if (open)
            deflateEnd(&s);
    }
};

struct InflateStream {
    z_stream s = {};
    bool open = false;
    ~InflateStream()
    {
        if (open)
            inflateEnd(&s);
    }
};
} // namespace

int ZLibInterface::fileCompress(const QString &sourcePath, const QString &destinationPath, int level)
{
    QFile source(sourcePath);
    QSaveFile destination(destinationPath);
    if (!openBoth(source, destination))
        return FileError;
    if (source.size() == 0)
        return destination.commit() ? Z_OK : FileError;

    if (level < 1 || level > 9)
        level = DefaultLevel;
    DeflateStream stream;
    const int init = deflateInit(&stream.s, level);
    if (init != Z_OK)
        return init;
    stream.open = true;

    unsigned char in[Chunk];
    unsigned char out[Chunk];
    int flush = Z_NO_FLUSH;
    do {
        const qint64 got = source.read(reinterpret_cast<char *>(in), Chunk);
        if (got < 0)
            return FileError;
        flush = source.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.s.next_in = in;
        stream.s.avail_in = uInt(got);
        do {
            stream.s.next_out = out;
            stream.s.avail_out = Chunk;
            const int ret = deflate(&stream.s, flush);
            if (ret == Z_STREAM_ERROR)
                return ret;
            if (!writeAll(destination, out, Chunk - int(stream.s.avail_out)))
                return FileError;
        } while (stream.s.avail_out == 0);
    } while (flush != Z_FINISH);

    return destination.commit() ? Z_OK : FileError;
}

int ZLibInterface::fileDecompress(const QString &sourcePath, const QString &destinationPath)
{
    QFile source(sourcePath);
    QSaveFile destination(destinationPath);
    if (!openBoth(source, destination))
        return FileError;
    if (source.size() == 0)
        return destination.commit() ? Z_OK : FileError;

    InflateStream stream;
    const int init = inflateInit(&stream.s);
    if (init != Z_OK)
        return init;
    stream.open = true;

    // Damaged or incomplete data keep what could be inflated before the fault.
    auto finish = [&destination](int code) { return destination.commit() ? code : FileError; };

    unsigned char in[Chunk];
    unsigned char out[Chunk];
    int ret = Z_OK;
    do {
        const qint64 got = source.read(reinterpret_cast<char *>(in), Chunk);
        if (got < 0)
            return FileError;
        if (got == 0)
            break;
        stream.s.next_in = in;
        stream.s.avail_in = uInt(got);
        do {
            stream.s.next_out = out;
            stream.s.avail_out = Chunk;
            ret = inflate(&stream.s, Z_NO_FLUSH);
            if (ret == Z_NEED_DICT)
                ret = Z_DATA_ERROR;
            if (ret == Z_DATA_ERROR)
                return finish(ret);
            if (ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR)
                return ret;
            if (!writeAll(destination, out, Chunk - int(stream.s.avail_out)))
                return FileError;
        } while (stream.s.avail_out == 0);
    } while (ret != Z_STREAM_END);

    return finish(ret == Z_STREAM_END ? Z_OK : Z_DATA_ERROR);
}

QString ZLibInterface::zerr(int code)
{
    switch (code) {
    case FileError:
        return QStringLiteral("Can not read and write file.");
    case Z_STREAM_ERROR:
        return QStringLiteral("invalid compression level.");
    case Z_DATA_ERROR:
        return QStringLiteral("invalid or incomplete deflate data.");
    case Z_MEM_ERROR:
        return QStringLiteral("out of memory.");
    case Z_VERSION_ERROR:
        return QStringLiteral("zlib version mismatch.");
    default:
        return QString();
    }
}
