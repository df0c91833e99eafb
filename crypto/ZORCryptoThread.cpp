#include "ZORCryptoThread.h"

#include "AesCtrStream.h"
#include "CipherKeys.h"
#include "ZOR512Stream.h"
#include "ZOREncryptionTypes.h"
#include "ZOR_AES_128.h"
#include "ZOR_AES_256.h"
#include "ZlibStream.h"
#include "platform/FileUtils.h"
#include "platform/MainWindowState.h"
#include "platform/ZORLogger.h"

#include <QFile>
#include <QSaveFile>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstring>
#include <vector>

namespace
{
const qint64 CopyPiece = 65536;
const qint64 AesPlainPiece = 1024;
const qint64 AesCipherPiece = 1040;
// Pieces read and written at once by the AES stages; the format's pieces are
// still enciphered one by one.
const int AesPiecesPerBlock = 64;
const qint64 CtrPiece = 8;
const qint64 ZlibChunk = 16384;
const int ZlibLevel = 6;
const size_t MinKeyLength = 32;

void debugLine(const char *text)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO).noquote() << text;
}
} // namespace

// One job's files and progress. The destination is a QSaveFile: dropping the
// job without commit() leaves no trace of it.
class ZORCryptoThread::Job
{
public:
    Job(ZORCryptoThread *worker, const QString &source, const QString &destination)
        : m_worker(worker), m_source(source), m_destination(destination)
    {
    }

    qint64 size() const { return m_size; }

    // Opens the source, then the destination, and signals the one that fails.
    bool open()
    {
        if (!m_source.open(QIODevice::ReadOnly)) {
            readFailed();
            return false;
        }
        if (!m_destination.open(QIODevice::WriteOnly)) {
            emit m_worker->ZORCryptToError(ZORCryptoThread::tr("Cannot open file for write %1\nError: %2")
                                               .arg(m_destination.fileName(), m_destination.errorString()));
            return false;
        }
        m_size = m_source.size();
        return true;
    }

    bool read(char *data, qint64 length)
    {
        if (m_source.read(data, length) == length)
            return true;
        readFailed();
        return false;
    }

    bool write(const char *data, qint64 length)
    {
        if (m_destination.write(data, length) == length)
            return true;
        writeFailed();
        return false;
    }

    Status commit()
    {
        if (!FileUtils::commitSaveFile(m_destination)) {
            writeFailed();
            return Failed;
        }
        finishProgress();
        return Done;
    }

    Status cipherFailed(bool encipher)
    {
        emit m_worker->ZORCryptToError(
            encipher ? ZORCryptoThread::tr("The file %1 could not be encrypted.").arg(m_destination.fileName())
                     : ZORCryptoThread::tr("The file %1 could not be decrypted.").arg(m_destination.fileName()));
        return Failed;
    }

    void startProgress()
    {
        m_lastPercent = 0;
        emit m_worker->progress(0);
    }

    void advance(qint64 done)
    {
        const int percent = percentDone(done, m_size);
        if (percent != m_lastPercent) {
            m_lastPercent = percent;
            emit m_worker->progress(percent);
        }
    }

private:
    void readFailed()
    {
        emit m_worker->ZORFileAccessDeny(ZORCryptoThread::tr("Cannot open file for read %1\nError: %2")
                                             .arg(m_source.fileName(), m_source.errorString()));
    }

    void writeFailed()
    {
        emit m_worker->ZORCryptToError(ZORCryptoThread::tr("Cannot write file %1\nError: %2")
                                           .arg(m_destination.fileName(), m_destination.errorString()));
    }

    // An empty source reports no progress at all.
    void finishProgress()
    {
        if (m_lastPercent >= 0 && m_lastPercent != 100) {
            m_lastPercent = 100;
            emit m_worker->progress(100);
        }
    }

    ZORCryptoThread *m_worker;
    QFile m_source;
    QSaveFile m_destination;
    qint64 m_size = 0;
    int m_lastPercent = -1;
};

ZORCryptoThread::ZORCryptoThread() : QThread(nullptr) {}

ZORCryptoThread::~ZORCryptoThread()
{
    cancelFlag = true;
    wait();
    clearKey();
}

void ZORCryptoThread::setKey(const char *text)
{
    if (!text || (key && std::strcmp(key, text) == 0))
        return;
    clearKey();
    const size_t length = std::strlen(text);
    key = new char[length + 1]();
    std::memcpy(key, text, length);
}

void ZORCryptoThread::clearKey()
{
    if (key) {
        OPENSSL_cleanse(key, std::strlen(key));
        delete[] key;
        key = nullptr;
    }
    engine.reset();
}

bool ZORCryptoThread::keyIsLongEnough() const
{
    return key && std::strlen(key) >= MinKeyLength;
}

void ZORCryptoThread::keyEngine()
{
    if (engine)
        engine->restart();
    else
        engine = std::make_unique<ZOR512Stream>(key);
}

int ZORCryptoThread::percentDone(qint64 done, qint64 total)
{
    if (total <= 0)
        return 100;
    return int(qBound<qint64>(0, done, total) * 100 / total);
}

void ZORCryptoThread::run()
{
    const int kind = cipherKind < 0 ? MainWindowState::vaultType : cipherKind;
    cipherKind = -1;
    if (kind < ZOREncryptionNone || kind > ZOREncryptionZOR512)
        return;
    status = Done;
    cancelFlag = false;
    try {
        status = runJob(kind, mode == 0);
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << e.what();
        status = Failed;
    } catch (...) {
        status = Failed;
    }
}

ZORCryptoThread::Status ZORCryptoThread::runJob(int kind, bool encipher)
{
    switch (kind) {
    case ZOREncryptionNone:
        return copyStage(sourcePath, destinationPath, encipher);
    case ZOREncryptionAES128:
    case ZOREncryptionAES256:
        return aesStage(kind == ZOREncryptionAES256, encipher, sourcePath, destinationPath);
    case ZOREncryptionZOR512:
        return encipher ? deflateStage(sourcePath, destinationPath, true)
                        : inflateStage(sourcePath, destinationPath, true);
    }
    return Failed;
}

ZORCryptoThread::Status ZORCryptoThread::aesStage(bool aes256, bool encipher, const QString &source,
                                                  const QString &destination)
{
    if (aes256) {
        if (encipher) {
            debugLine("start thread");
            return cbcStage<ZOR_AES_256>(
                source, destination, true,
                [](ZOR_AES_256 &aes, const char *in, int n, QByteArray &out) { return aes.aes_encrypt(in, n, out); });
        }
        return cbcStage<ZOR_AES_256>(
            source, destination, false,
            [](ZOR_AES_256 &aes, const char *in, int n, QByteArray &out) { return aes.aes_decrypt(in, n, out); });
    }
    if (encipher)
        return cbcStage<ZOR_AES_128>(
            source, destination, true,
            [](ZOR_AES_128 &aes, const char *in, int n, QByteArray &out) { return aes.aes_128_encrypt(in, n, out); });
    return cbcStage<ZOR_AES_128>(
        source, destination, false,
        [](ZOR_AES_128 &aes, const char *in, int n, QByteArray &out) { return aes.aes_128_decrypt(in, n, out); });
}

bool ZORCryptoThread::encryptNone(const QString &source, const QString &destination)
{
    return copyStage(source, destination, true) == Done;
}

bool ZORCryptoThread::decryptNone(const QString &source, const QString &destination)
{
    return copyStage(source, destination, false) == Done;
}

bool ZORCryptoThread::encrypt_cbc128(const QString &source, const QString &destination)
{
    return aesStage(false, true, source, destination) == Done;
}

bool ZORCryptoThread::decrypt_cbc128(const QString &source, const QString &destination)
{
    return aesStage(false, false, source, destination) == Done;
}

bool ZORCryptoThread::encrypt_cbc256(const QString &source, const QString &destination)
{
    return aesStage(true, true, source, destination) == Done;
}

bool ZORCryptoThread::decrypt_cbc256(const QString &source, const QString &destination)
{
    return aesStage(true, false, source, destination) == Done;
}

bool ZORCryptoThread::encrypt_ctr128(const QString &source, const QString &destination)
{
    return ctrStage(source, destination, true) == Done;
}

bool ZORCryptoThread::decrypt_ctr128(const QString &source, const QString &destination)
{
    return ctrStage(source, destination, false) == Done;
}

bool ZORCryptoThread::compress(const QString &source, const QString &destination)
{
    return deflateStage(source, destination, false) == Done;
}

bool ZORCryptoThread::decompress(const QString &source, const QString &destination)
{
    return inflateStage(source, destination, false) == Done;
}

ZORCryptoThread::Status ZORCryptoThread::copyStage(const QString &source, const QString &destination, bool needsKey)
{
    if (needsKey && !keyIsLongEnough())
        return Failed;
    Job job(this, source, destination);
    if (!job.open())
        return Failed;
    const qint64 size = job.size();
    if (size == 0)
        return job.commit();

    job.startProgress();
    std::vector<char> buffer(size_t(qMin(CopyPiece, size)));
    // A plain copy has nothing to protect: it runs to its end.
    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin(CopyPiece, size - done);
        if (!job.read(buffer.data(), n) || !job.write(buffer.data(), n))
            return Failed;
        done += n;
        job.advance(done);
        QThread::yieldCurrentThread();
    }
    return job.commit();
}

template <class Adaptor, class PieceOp>
ZORCryptoThread::Status ZORCryptoThread::cbcStage(const QString &source, const QString &destination, bool encipher,
                                                  PieceOp op)
{
    if (encipher && !keyIsLongEnough())
        return Failed;
    Job job(this, source, destination);
    if (!job.open())
        return Failed;
    const qint64 size = job.size();
    if (size == 0)
        return job.commit();

    const char *text = key ? key : "";
    Adaptor adaptor(text, int(std::strlen(text)), CipherKeys::aesSalt());
    job.startProgress();

    const qint64 piece = encipher ? AesPlainPiece : AesCipherPiece;
    std::vector<char> in(size_t(piece * AesPiecesPerBlock));
    std::vector<char> block(size_t(AesCipherPiece * AesPiecesPerBlock));
    QByteArray out;
    for (qint64 done = 0; done < size;) {
        const qint64 length = qMin(qint64(in.size()), size - done);
        if (!job.read(in.data(), length))
            return Failed;
        qint64 blockLength = 0;
        for (qint64 offset = 0; offset < length; offset += piece) {
            const qint64 n = qMin(piece, length - offset);
            // A piece never grows by more than its padding block.
            if (!op(adaptor, in.data() + offset, int(n), out) || out.size() > n + 16)
                return job.cipherFailed(encipher);
            std::memcpy(block.data() + blockLength, out.constData(), size_t(out.size()));
            blockLength += out.size();
            done += n;
            job.advance(done);
            QThread::yieldCurrentThread();
            if (cancelFlag.load(std::memory_order_relaxed))
                return Cancelled;
        }
        if (!job.write(block.data(), blockLength))
            return Failed;
    }
    return job.commit();
}

ZORCryptoThread::Status ZORCryptoThread::ctrStage(const QString &source, const QString &destination, bool encipher)
{
    if (!keyIsLongEnough())
        return Failed;
    Job job(this, source, destination);
    if (!job.open())
        return Failed;
    const qint64 size = job.size();
    if (size == 0)
        return job.commit();

    unsigned char nonce[AesCtrStream::NonceLength];
    if (encipher) {
        if (RAND_bytes(nonce, sizeof nonce) != 1) {
            debugLine("Could not create random bytes.");
            return Failed;
        }
    } else {
        // Shorter than its nonce: not a counter-mode file.
        if (size < AesCtrStream::NonceLength)
            return job.cipherFailed(false);
        if (!job.read(reinterpret_cast<char *>(nonce), sizeof nonce))
            return Failed;
    }
    AesCtrStream ctr(key, nonce);
    if (!ctr.isValid()) {
        debugLine("Could not set encryption key.");
        return Failed;
    }
    if (encipher && !job.write(reinterpret_cast<const char *>(nonce), sizeof nonce))
        return Failed;

    job.startProgress();
    char piece[CtrPiece];
    for (qint64 done = encipher ? 0 : AesCtrStream::NonceLength; done < size;) {
        const qint64 n = qMin(CtrPiece, size - done);
        if (!job.read(piece, n))
            return Failed;
        if (!ctr.apply(piece, int(n), piece))
            return job.cipherFailed(encipher);
        if (!job.write(piece, n))
            return Failed;
        done += n;
        job.advance(done);
        if (n == CtrPiece && cancelFlag.load(std::memory_order_relaxed))
            return Cancelled;
    }
    return job.commit();
}

// zlib at level 6 exactly as ZLibInterface::fileCompress drives it (same
// input chunks, same flush modes), so the stream is byte for byte the same;
// with `cipher` its output is enciphered with ZOR512 on the way to the
// destination, so no compressed plain text ever reaches the disk.
ZORCryptoThread::Status ZORCryptoThread::deflateStage(const QString &source, const QString &destination, bool cipher)
{
    if (cipher && !keyIsLongEnough())
        return Failed;
    Job job(this, source, destination);
    if (!job.open())
        return Failed;
    const qint64 size = job.size();
    if (size == 0)
        return job.commit();

    if (cipher)
        keyEngine();
    ZlibStream stream;
    if (stream.startDeflate(ZlibLevel) != Z_OK) {
        debugLine("Err compress: deflateInit.");
        return ZlibFailed;
    }
    job.startProgress();

    std::vector<unsigned char> in(ZlibChunk);
    std::vector<unsigned char> out(ZlibChunk);
    // Compressed bytes wait here until a whole chunk of ZOR512 pieces is
    // ready; chunks start at multiples of the piece size, so pieces are cut at
    // the same offsets as in a whole-file pass.
    std::vector<char> pendingBuffer(ZlibChunk);
    char *const pending = pendingBuffer.data();
    qint64 pendingLength = 0;
    auto flushPending = [&]() {
        if (cipher) {
            for (qint64 offset = 0; offset < pendingLength; offset += ZOR512Stream::PieceSize) {
                engine->apply(ZOR512Stream::Encipher, pending + offset,
                              int(qMin<qint64>(ZOR512Stream::PieceSize, pendingLength - offset)));
                QThread::yieldCurrentThread();
            }
        } else {
            QThread::yieldCurrentThread();
        }
        const bool written = job.write(pending, pendingLength);
        pendingLength = 0;
        return written;
    };

    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin(ZlibChunk, size - done);
        if (!job.read(reinterpret_cast<char *>(in.data()), n))
            return Failed;
        done += n;
        const int flush = done == size ? Z_FINISH : Z_NO_FLUSH;
        stream.s.next_in = in.data();
        stream.s.avail_in = uInt(n);
        do {
            stream.s.next_out = out.data();
            stream.s.avail_out = uInt(ZlibChunk);
            if (deflate(&stream.s, flush) == Z_STREAM_ERROR) {
                debugLine("Err compress: deflate.");
                return ZlibFailed;
            }
            const unsigned char *produced = out.data();
            qint64 left = ZlibChunk - qint64(stream.s.avail_out);
            while (left > 0) {
                const qint64 take = qMin(left, ZlibChunk - pendingLength);
                std::memcpy(pending + pendingLength, produced, size_t(take));
                pendingLength += take;
                produced += take;
                left -= take;
                if (pendingLength == ZlibChunk && !flushPending())
                    return Failed;
            }
        } while (stream.s.avail_out == 0);
        job.advance(done);
        if (cancelFlag.load(std::memory_order_relaxed))
            return Cancelled;
    }
    if (pendingLength > 0 && !flushPending())
        return Failed;
    return job.commit();
}

// The reverse of deflateStage: with `cipher` each 512-byte piece is
// deciphered in memory and fed to inflate. A stream that is damaged or ends
// before its end marker fails with ZlibFailed; bytes after the marker are not
// read.
ZORCryptoThread::Status ZORCryptoThread::inflateStage(const QString &source, const QString &destination, bool cipher)
{
    if (cipher && !keyIsLongEnough())
        return Failed;
    Job job(this, source, destination);
    if (!job.open())
        return Failed;
    const qint64 size = job.size();
    if (size == 0)
        return job.commit();

    if (cipher)
        keyEngine();
    ZlibStream stream;
    if (stream.startInflate() != Z_OK) {
        debugLine("decompress Error: inflateInit");
        return ZlibFailed;
    }
    job.startProgress();

    std::vector<char> inBuffer(ZlibChunk);
    char *const in = inBuffer.data();
    std::vector<unsigned char> out(ZlibChunk);
    bool ended = false;
    for (qint64 done = 0; done < size && !ended;) {
        const qint64 n = qMin(ZlibChunk, size - done);
        if (!job.read(in, n))
            return Failed;
        if (cipher) {
            for (qint64 offset = 0; offset < n; offset += ZOR512Stream::PieceSize) {
                engine->apply(ZOR512Stream::Decipher, in + offset,
                              int(qMin<qint64>(ZOR512Stream::PieceSize, n - offset)));
                QThread::yieldCurrentThread();
                if (cancelFlag.load(std::memory_order_relaxed))
                    return Cancelled;
            }
        } else {
            QThread::yieldCurrentThread();
        }
        done += n;
        stream.s.next_in = reinterpret_cast<unsigned char *>(in);
        stream.s.avail_in = uInt(n);
        int ret = Z_OK;
        do {
            stream.s.next_out = out.data();
            stream.s.avail_out = uInt(ZlibChunk);
            ret = inflate(&stream.s, Z_NO_FLUSH);
            switch (ret) {
            case Z_NEED_DICT:
                debugLine("decompress Error: Z_NEED_DICT");
                return ZlibFailed;
            case Z_DATA_ERROR:
                debugLine("decompress Error: Z_DATA_ERROR");
                return ZlibFailed;
            case Z_MEM_ERROR:
                debugLine("decompress Error: Z_MEM_ERROR");
                return ZlibFailed;
            case Z_STREAM_ERROR:
                debugLine("decompress Error: Z_STREAM_ERROR");
                return ZlibFailed;
            }
            if (!job.write(reinterpret_cast<const char *>(out.data()), ZlibChunk - qint64(stream.s.avail_out)))
                return Failed;
        } while (stream.s.avail_out == 0 && ret != Z_STREAM_END);
        ended = ret == Z_STREAM_END;
        job.advance(done);
        if (cancelFlag.load(std::memory_order_relaxed))
            return Cancelled;
    }
    if (!ended) {
        debugLine("decompress Error: the stream ends early");
        return ZlibFailed;
    }
    return job.commit();
}
