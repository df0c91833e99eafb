/*
 * Deflates and inflates files and byte arrays in fixed chunks; the 512 variants also encipher
 * after deflating and decipher before inflating. Results are zlib codes or FileError, while an
 * unusable key throws before any file is opened or output changed. File output goes to a
 * DriveSaveFile and takes its place only through commitWhole(), so a return before that call
 * leaves the destination uncommitted. Empty input is stored as empty output in both directions,
 * with no zlib stream at all.
 */
#include "ZLibInterface.h"

#include "ZOR512Stream.h"
#include "ZlibStream.h"
#include "platform/DriveFile.h"
#include "platform/FileUtils.h"
#include "platform/ZORException.h"
#include "platform/ZORLogger.h"

#include <QFile>

#include <openssl/crypto.h>

#include <cstring>
#include <vector>

namespace
{
// Must stay a whole multiple of ZOR512Stream::PieceSize: the 512 functions pass full chunks to
// applyPieces(), and a chunk ending inside a piece would shift every later cut.
const int Chunk = 16384;
// Shares the return value with zlib's codes; -1 is also zlib's Z_ERRNO, so it collides with none
// of the other codes zerr() names.
const int FileError = -1;
const int DefaultLevel = 6;

// Opens both files; on failure nothing is created. A link, FIFO or device in
// the source's place is never read.
bool openBoth(QFile &source, const QString &sourcePath, DriveSaveFile &destination)
{
    QString refused;
    if (!DriveFile::openRead(source, sourcePath, &refused)) {
        ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO) << "not read:" << ZORLogger::detail(refused);
        return false;
    }
    // Reached only once the source is open, so a missing or refused source leaves the destination
    // untouched.
    return destination.open(QIODevice::WriteOnly);
}

bool writeAll(DriveSaveFile &destination, const unsigned char *data, int length)
{
    return destination.write(reinterpret_cast<const char *>(data), length) == length;
}

// A buffer whose bytes are cleared when it goes: it holds compressed plain text.
class Buffer
{
public:
    explicit Buffer(size_t size) : m_bytes(size) {}
    ~Buffer() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;
    unsigned char *bytes() { return m_bytes.data(); }
    char *chars() { return reinterpret_cast<char *>(m_bytes.data()); }

private:
    std::vector<unsigned char> m_bytes;
};

// Deciphers or enciphers length bytes in ZOR512 pieces. Only the last call of
// a file may pass a length that is not a whole number of pieces.
void applyPieces(ZOR512Stream &engine, ZOR512Stream::Direction direction, char *data, qint64 length)
{
    // Works in place. The cuts are counted from `data`, so that pointer must itself lie on a piece
    // boundary of the stream; the last piece takes whatever remains.
    for (qint64 offset = 0; offset < length; offset += ZOR512Stream::PieceSize)
        engine.apply(direction, data + offset, int(qMin<qint64>(ZOR512Stream::PieceSize, length - offset)));
}

bool commitWhole(DriveSaveFile &destination)
{
    return FileUtils::commitSaveFile(destination);
}

// Called first in each 512 function, so that neither the files nor the output array are touched
// with a key the engine can't use.
void requireKey(const char *key, bool encipher)
{
    if (!ZOR512Stream::keyUsable(key))
        throw ZORException(encipher ? QStringLiteral("Invalid key length to encrypt file.")
                                    : QStringLiteral("Invalid key length to decrypt file."));
}
} // namespace

int ZLibInterface::fileCompress(const QString &sourcePath, const QString &destinationPath, int level)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    if (!openBoth(source, sourcePath, destination))
        return FileError;
    // An empty file stands for empty content. fileDecompress() has the same shortcut, because
    // inflate would find no stream end in zero bytes.
    if (source.size() == 0)
        return commitWhole(destination) ? Z_OK : FileError;

    // Level 0 (stored only) and zlib's own default of -1 fall outside the range too, and become 6.
    if (level < 1 || level > 9)
        level = DefaultLevel;
    ZlibStream stream;
    const int init = stream.startDeflate(level);
    if (init != Z_OK)
        return init;

    unsigned char in[Chunk];
    unsigned char out[Chunk];
    int flush = Z_NO_FLUSH;
    do {
        const qint64 got = source.read(reinterpret_cast<char *>(in), Chunk);
        if (got < 0)
            return FileError;
        // Asked after the read, so the last data go in together with Z_FINISH. A source of 40000
        // bytes is read as 16384, 16384 and 7232, and only the third round finishes the stream.
        flush = source.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.s.next_in = in;
        stream.s.avail_in = uInt(got);
        // A full output buffer may mean that zlib holds more, so deflate is called again until it
        // leaves room. Such a call may produce nothing and answer Z_BUF_ERROR, which is harmless;
        // hence only Z_STREAM_ERROR ends the work.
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

    return commitWhole(destination) ? Z_OK : FileError;
}

int ZLibInterface::fileDecompress(const QString &sourcePath, const QString &destinationPath)
{
    QFile source;
    DriveSaveFile destination(destinationPath);
    if (!openBoth(source, sourcePath, destination))
        return FileError;
    if (source.size() == 0)
        return commitWhole(destination) ? Z_OK : FileError;

    ZlibStream stream;
    const int init = stream.startInflate();
    if (init != Z_OK)
        return init;

    // Damaged or incomplete data keep what could be inflated before the fault.
    auto finish = [&destination](int code) { return commitWhole(destination) ? code : FileError; };

    unsigned char in[Chunk];
    unsigned char out[Chunk];
    int ret = Z_OK;
    do {
        const qint64 got = source.read(reinterpret_cast<char *>(in), Chunk);
        if (got < 0)
            return FileError;
        // The source ended before the stream did. `ret` is then not Z_STREAM_END, so the last line
        // reports Z_DATA_ERROR after committing what was written.
        if (got == 0)
            break;
        stream.s.next_in = in;
        stream.s.avail_in = uInt(got);
        do {
            stream.s.next_out = out;
            stream.s.avail_out = Chunk;
            ret = inflate(&stream.s, Z_NO_FLUSH);
            // No preset dictionary is ever supplied, so a stream asking for one can't be inflated.
            if (ret == Z_NEED_DICT)
                ret = Z_DATA_ERROR;
            // Commits the output of the earlier inflate calls and still returns the error, unlike
            // fileDecompress512(), which commits nothing for damaged data.
            if (ret == Z_DATA_ERROR)
                return finish(ret);
            // These are failures of the process rather than of the data, so nothing is committed.
            if (ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR)
                return ret;
            if (!writeAll(destination, out, Chunk - int(stream.s.avail_out)))
                return FileError;
        } while (stream.s.avail_out == 0);
    } while (ret != Z_STREAM_END);

    // Bytes after the end of the stream are ignored.
    return finish(ret == Z_STREAM_END ? Z_OK : Z_DATA_ERROR);
}

int ZLibInterface::fileCompress512(const QString &sourcePath, const QString &destinationPath, int level,
                                   const char *key)
{
    requireKey(key, true);
    QFile source;
    DriveSaveFile destination(destinationPath);
    if (!openBoth(source, sourcePath, destination))
        return FileError;
    if (source.size() == 0)
        return commitWhole(destination) ? Z_OK : FileError;

    if (level < 1 || level > 9)
        level = DefaultLevel;
    ZlibStream stream;
    const int init = stream.startDeflate(level);
    if (init != Z_OK)
        return init;
    ZOR512Stream engine(key);

    // Fed exactly as fileCompress() feeds zlib, so the compressed bytes are the
    // same; they wait in `pending` until whole pieces can be enciphered.
    Buffer in(Chunk);
    Buffer out(Chunk);
    Buffer pending(Chunk);
    qint64 pendingLength = 0;
    // Enciphers `pending` in place, so afterwards it holds cipher text that must not be passed
    // through again. The length is reset even when the write fails; both callers then give up.
    auto flushPending = [&]() {
        applyPieces(engine, ZOR512Stream::Encipher, pending.chars(), pendingLength);
        const bool written = destination.write(pending.chars(), pendingLength) == pendingLength;
        pendingLength = 0;
        return written;
    };

    int flush = Z_NO_FLUSH;
    do {
        const qint64 got = source.read(in.chars(), Chunk);
        if (got < 0)
            return FileError;
        flush = source.atEnd() ? Z_FINISH : Z_NO_FLUSH;
        stream.s.next_in = in.bytes();
        stream.s.avail_in = uInt(got);
        do {
            stream.s.next_out = out.bytes();
            stream.s.avail_out = Chunk;
            const int ret = deflate(&stream.s, flush);
            if (ret == Z_STREAM_ERROR)
                return ret;
            const int produced = Chunk - int(stream.s.avail_out);
            // Spreads one deflate output over the pending chunk. With 10000 bytes waiting and
            // 16384 produced, the first pass takes 6384 and flushes a full chunk, and the second
            // leaves 10000 waiting.
            for (int taken = 0; taken < produced;) {
                const int n = int(qMin<qint64>(produced - taken, Chunk - pendingLength));
                std::memcpy(pending.chars() + pendingLength, out.chars() + taken, size_t(n));
                pendingLength += n;
                taken += n;
                // Flushing as soon as the chunk is full keeps pendingLength below Chunk, so `n` is
                // at least 1 and the loop always advances.
                if (pendingLength == Chunk && !flushPending())
                    return FileError;
            }
        } while (stream.s.avail_out == 0);
    } while (flush != Z_FINISH);

    // The only flush that may end in a partial piece. Nothing is left here when the compressed
    // length is an exact multiple of Chunk.
    if (pendingLength > 0 && !flushPending())
        return FileError;
    return commitWhole(destination) ? Z_OK : FileError;
}

int ZLibInterface::fileDecompress512(const QString &sourcePath, const QString &destinationPath, const char *key)
{
    requireKey(key, false);
    QFile source;
    DriveSaveFile destination(destinationPath);
    if (!openBoth(source, sourcePath, destination))
        return FileError;
    // Taken once and used as the loop's bound, so a file that shrinks meanwhile shows up as a
    // short read and gives FileError.
    const qint64 size = source.size();
    if (size == 0)
        return commitWhole(destination) ? Z_OK : FileError;

    ZlibStream stream;
    const int init = stream.startInflate();
    if (init != Z_OK)
        return init;
    ZOR512Stream engine(key);

    // Whole chunks keep the pieces at the offsets the cipher cut them.
    Buffer in(Chunk);
    Buffer out(Chunk);
    int ret = Z_OK;
    // Ends at the stream's end even if enciphered bytes remain; those are neither read nor
    // checked.
    for (qint64 done = 0; done < size && ret != Z_STREAM_END;) {
        const qint64 n = qMin<qint64>(Chunk, size - done);
        if (source.read(in.chars(), n) != n)
            return FileError;
        applyPieces(engine, ZOR512Stream::Decipher, in.chars(), n);
        done += n;
        stream.s.next_in = in.bytes();
        stream.s.avail_in = uInt(n);
        do {
            stream.s.next_out = out.bytes();
            stream.s.avail_out = Chunk;
            ret = inflate(&stream.s, Z_NO_FLUSH);
            // Returns without a commit, so output already written for a damaged stream, or one
            // deciphered with the wrong key, does not become the destination file.
            if (ret == Z_NEED_DICT || ret == Z_DATA_ERROR)
                return Z_DATA_ERROR;
            if (ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR)
                return ret;
            if (!writeAll(destination, out.bytes(), Chunk - int(stream.s.avail_out)))
                return FileError;
        } while (stream.s.avail_out == 0 && ret != Z_STREAM_END);
    }
    // All input is used up but the stream is incomplete, as with a file cut short.
    if (ret != Z_STREAM_END)
        return Z_DATA_ERROR;
    return commitWhole(destination) ? Z_OK : FileError;
}

int ZLibInterface::bufferCompress512(const QByteArray &source, QByteArray &destination, int level, const char *key)
{
    requireKey(key, true);
    // From here on the caller's array stays empty unless the whole stream succeeds; the result is
    // assigned only at the end.
    destination.clear();
    if (source.isEmpty())
        return Z_OK;
    if (level < 1 || level > 9)
        level = DefaultLevel;
    ZlibStream stream;
    const int init = stream.startDeflate(level);
    if (init != Z_OK)
        return init;

    // Fed in the chunks fileCompress() reads, so the compressed bytes are the same.
    QByteArray out;
    // Room reserved up front spares append from moving the compressed text as it grows.
    out.reserve(int(deflateBound(&stream.s, uLong(source.size()))));
    Buffer chunk(Chunk);
    const qint64 size = source.size();
    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin<qint64>(Chunk, size - done);
        done += n;
        const int flush = done == size ? Z_FINISH : Z_NO_FLUSH;
        // `done` already includes this chunk, so its start is done - n: for 20000 bytes the second
        // chunk has n = 3616 and starts at 16384. The cast is there because next_in is not const
        // by default; deflate only reads from it.
        stream.s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(source.constData() + done - n));
        stream.s.avail_in = uInt(n);
        do {
            stream.s.next_out = chunk.bytes();
            stream.s.avail_out = Chunk;
            const int ret = deflate(&stream.s, flush);
            if (ret == Z_STREAM_ERROR)
                return ret;
            out.append(chunk.chars(), Chunk - int(stream.s.avail_out));
        } while (stream.s.avail_out == 0);
    }

    ZOR512Stream engine(key);
    // Enciphering the whole array from offset 0 cuts the same pieces as the chunked flushes of
    // fileCompress512(), so either form can be read by both decompressing functions.
    applyPieces(engine, ZOR512Stream::Encipher, out.data(), out.size());
    destination = out;
    return Z_OK;
}

int ZLibInterface::bufferDecompress512(const QByteArray &source, QByteArray &destination, const char *key)
{
    requireKey(key, false);
    destination.clear();
    if (source.isEmpty())
        return Z_OK;

    ZlibStream stream;
    const int init = stream.startInflate();
    if (init != Z_OK)
        return init;
    ZOR512Stream engine(key);

    // Deciphered a chunk at a time, so a stream that ends early costs no more.
    Buffer in(Chunk);
    Buffer out(Chunk);
    QByteArray result;
    const qint64 size = source.size();
    int ret = Z_OK;
    for (qint64 done = 0; done < size && ret != Z_STREAM_END;) {
        const qint64 n = qMin<qint64>(Chunk, size - done);
        // Copied because deciphering works in place and the caller's source must stay as it is.
        std::memcpy(in.chars(), source.constData() + done, size_t(n));
        applyPieces(engine, ZOR512Stream::Decipher, in.chars(), n);
        done += n;
        stream.s.next_in = in.bytes();
        stream.s.avail_in = uInt(n);
        do {
            stream.s.next_out = out.bytes();
            stream.s.avail_out = Chunk;
            ret = inflate(&stream.s, Z_NO_FLUSH);
            if (ret == Z_NEED_DICT || ret == Z_DATA_ERROR || ret == Z_MEM_ERROR || ret == Z_STREAM_ERROR) {
                // The partial plain text is cleared before the error goes back; the caller sees
                // only an empty array.
                if (!result.isEmpty())
                    OPENSSL_cleanse(result.data(), size_t(result.size()));
                return ret == Z_NEED_DICT ? Z_DATA_ERROR : ret;
            }
            result.append(out.chars(), Chunk - int(stream.s.avail_out));
        } while (stream.s.avail_out == 0 && ret != Z_STREAM_END);
    }
    // Input that runs out early is treated like damaged data: no partial result is handed over.
    if (ret != Z_STREAM_END) {
        if (!result.isEmpty())
            OPENSSL_cleanse(result.data(), size_t(result.size()));
        return Z_DATA_ERROR;
    }
    destination = result;
    return Z_OK;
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
    // Z_OK lands here too, as does any code without a text, so an empty string alone does not
    // prove success.
    default:
        return QString();
    }
}
