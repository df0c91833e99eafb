#include "ZORCryptoThread.h"

#include "AesCbcPieces.h"
#include "AesCtrStream.h"
#include "CipherKeys.h"
#include "ZOR512Stream.h"
#include "ZOREncryptionTypes.h"
#include "ZlibStream.h"
#include "platform/BatchSaveFile.h"
#include "platform/DriveFile.h"
#include "platform/MainWindowState.h"
#include "platform/ZORLogger.h"

#include <QDeadlineTimer>
#include <QFile>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>

namespace
{
const qint64 CopyPiece = 65536;
// Pieces read, enciphered and written as one batch by the AES stages: the
// cancel flag and the progress are looked at once per batch.
const int AesPiecesPerBatch = 512;
const qint64 CtrPiece = 8;
const qint64 ZlibChunk = 16384;
// Bytes handed to the ZOR512 engine at a time: a multiple of its piece size.
const qint64 ZorBlock = 8 * ZlibChunk;
const int ZlibLevel = 6;
const size_t MinKeyLength = 32;
// Bytes written between two requests to the disk to start writing them.
const qint64 WriteBackStep = 8 << 20;
const qint64 SequentialHintFrom = 1 << 20;
// ZOR512 files up to this size are ciphered on the job's own thread: a
// second thread for them would cost more to start and to wake than it saves.
const qint64 RingThreadFrom = 4 * ZorBlock;

// Between the jobs of many small files, the thread that waits for the other
// looks for it this long before it sleeps: a sleep and its wake-up cost more
// than such a job's own work, and the other side usually comes within
// microseconds.
const auto SpinTime = std::chrono::microseconds(200);

template <class Ready> bool spinUntil(Ready ready)
{
    const auto end = std::chrono::steady_clock::now() + SpinTime;
    do {
        for (int i = 0; i < 64; ++i) {
            if (ready())
                return true;
#if defined(__x86_64__) || defined(__i386__)
            __builtin_ia32_pause();
#else
            std::this_thread::yield();
#endif
        }
    } while (std::chrono::steady_clock::now() < end);
    return ready();
}

void debugLine(const char *text)
{
    ZORLogger::write(ZORLogger::Debug, __FILE__, __LINE__, Q_FUNC_INFO).noquote() << text;
}

// Blocks of one file passing, in order, through a second thread that ciphers
// each in place: the job's thread fills a free slot, the second thread
// ciphers it, the job's thread takes it back and frees the slot. With several
// slots the second thread finds the next block ready while the job's thread
// reads, inflates or writes; only a thread that has nothing to do sleeps.
// Without a cipher a block is ready as soon as it is filled; without the
// second thread it is ciphered as it is filled.
class CipherRing
{
public:
    static const int Slots = 8;

    // `storage` holds the Slots blocks from one job to the next; missing ones
    // are made here.
    CipherRing(qint64 blockLength, std::unique_ptr<char[]> *storage, std::function<void(char *, qint64)> cipher,
               bool threaded)
        : m_blockLength(blockLength), m_cipher(std::move(cipher))
    {
        // Left unset: a small file touches only the pages of the slots it uses.
        for (int i = 0; i < Slots; ++i) {
            if (!storage[i])
                storage[i].reset(new char[size_t(blockLength)]);
            m_slots[i].data = storage[i].get();
        }
        if (m_cipher && threaded)
            m_thread = std::thread([this] { cipherLoop(); });
    }

    // Stops the second thread after the block it is on; blocks not taken are dropped.
    ~CipherRing()
    {
        if (m_thread.joinable()) {
            m_stop.store(true);
            wake();
            m_thread.join();
        }
        for (Slot &slot : m_slots)
            if (slot.handedOut)
                OPENSSL_cleanse(slot.data, size_t(m_blockLength));
    }

    CipherRing(const CipherRing &) = delete;
    CipherRing &operator=(const CipherRing &) = delete;

    bool full() const { return m_filled - m_taken == Slots; }
    bool empty() const { return m_filled == m_taken; }
    qint64 blockLength() const { return m_blockLength; }

    // The slot to fill next; only when not full.
    char *slotToFill()
    {
        Slot &slot = m_slots[m_filled % Slots];
        slot.handedOut = true;
        return slot.data;
    }

    // Hands the filled slot, holding length bytes, to the cipher.
    void filled(qint64 length)
    {
        Slot &slot = m_slots[m_filled % Slots];
        slot.length = length;
        if (m_cipher && !m_thread.joinable())
            m_cipher(slot.data, length);
        ++m_filled;
        if (m_thread.joinable()) {
            m_published.store(m_filled, std::memory_order_release);
            wake();
        }
    }

    // Waits until the oldest block not taken is ciphered and gives its bytes;
    // only when not empty. The slot stays in use until release().
    char *take(qint64 &length)
    {
        if (m_thread.joinable())
            await([this] { return m_ciphered.load(std::memory_order_acquire) > m_taken; });
        Slot &slot = m_slots[m_taken % Slots];
        length = slot.length;
        return slot.data;
    }

    void release() { ++m_taken; }

private:
    struct Slot {
        char *data = nullptr;
        qint64 length = 0;
        bool handedOut = false;
    };

    void cipherLoop()
    {
        quint64 done = 0;
        for (;;) {
            quint64 published = 0;
            await([&] {
                published = m_published.load(std::memory_order_acquire);
                return published > done || m_stop.load();
            });
            if (m_stop.load())
                return;
            for (; done < published && !m_stop.load(std::memory_order_relaxed); ++done) {
                Slot &slot = m_slots[done % Slots];
                m_cipher(slot.data, slot.length);
                m_ciphered.store(done + 1, std::memory_order_release);
                wake();
            }
        }
    }

    template <class Ready> void await(Ready ready)
    {
        if (ready())
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, ready);
    }

    // Passing through the mutex orders the change before a waiter's look at it.
    void wake()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
        }
        m_changed.notify_all();
    }

    const qint64 m_blockLength;
    Slot m_slots[Slots];
    std::function<void(char *, qint64)> m_cipher;
    // Counted in blocks since the start. m_filled and m_taken belong to the
    // job's thread; the second thread sees the first through m_published.
    quint64 m_filled = 0;
    quint64 m_taken = 0;
    std::atomic<quint64> m_published{0};
    std::atomic<quint64> m_ciphered{0};
    std::atomic_bool m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
};
// Grows `buffer` to hold at least `length` bytes; never shrinks it.
template <class T> T *room(std::vector<T> &buffer, qint64 length)
{
    if (buffer.size() < size_t(length))
        buffer.resize(size_t(length));
    return buffer.data();
}

template <class T> void wipe(std::vector<T> &buffer)
{
    if (!buffer.empty())
        OPENSSL_cleanse(buffer.data(), buffer.size() * sizeof(T));
}
} // namespace

// What jobs keep for the next one: for many small files, making these anew
// each time costs more than the ciphering.
struct ZORCryptoThread::Kept {
    // Keyed with the key text held, for the AES kind aes256 tells.
    std::unique_ptr<AesCbcPieces> aes;
    bool aes256 = false;
    std::vector<char> in[2];
    std::vector<char> out[2];
    std::vector<char> copy;
    std::vector<unsigned char> zlibIn;
    std::vector<unsigned char> zlibOut;
    std::unique_ptr<ZlibStream> deflate;
    std::unique_ptr<ZlibStream> inflate;
    std::unique_ptr<char[]> ringSlots[CipherRing::Slots];

    // A deflate (or inflate) stream at its start, or null when zlib refuses.
    ZlibStream *stream(bool deflating)
    {
        std::unique_ptr<ZlibStream> &kept = deflating ? deflate : inflate;
        if (kept && kept->restart() == Z_OK)
            return kept.get();
        kept = std::make_unique<ZlibStream>();
        const int code = deflating ? kept->startDeflate(ZlibLevel) : kept->startInflate();
        if (code == Z_OK)
            return kept.get();
        kept.reset();
        return nullptr;
    }

    // Plain bytes may have passed through the buffers.
    ~Kept()
    {
        for (int i = 0; i < 2; ++i) {
            wipe(in[i]);
            wipe(out[i]);
        }
        wipe(copy);
        wipe(zlibIn);
        wipe(zlibOut);
    }
};

// One job's files and progress. Dropping the job without commit() leaves no
// trace of its destination.
class ZORCryptoThread::Job
{
public:
    Job(ZORCryptoThread *worker, const QString &source, const QString &destination)
        : m_worker(worker), m_sourcePath(source), m_source(source), m_destination(destination)
    {
    }

    qint64 size() const { return m_size; }

    // Opens the source, then the destination, and signals the one that fails.
    bool open()
    {
        // What is deciphered is a payload, which may lie on a drive: a link,
        // FIFO or device in its place is never read. What is enciphered is
        // the user's own file, links followed.
        QString refused;
        const bool opened = m_worker->mode == 1 ? DriveFile::openRead(m_source, m_sourcePath, &refused)
                                                : m_source.open(QIODevice::ReadOnly);
        if (!opened) {
            if (!refused.isEmpty())
                ZORLogger::write(ZORLogger::Warning, __FILE__, __LINE__, Q_FUNC_INFO)
                    << "not read:" << ZORLogger::detail(refused);
            readFailed();
            return false;
        }
        if (!m_destination.open()) {
            m_worker->writeError = m_destination.systemError();
            emit m_worker->ZORCryptToError(ZORCryptoThread::tr("Cannot open file for write %1\nError: %2")
                                               .arg(m_destination.fileName(), m_destination.errorString()));
            return false;
        }
        m_size = m_source.size();
        // What is enciphered is the user's original: what the vault takes of
        // it is noted for the wipe that may follow.
        m_taking = m_worker->mode != 1;
        if (m_taking)
            m_worker->taken.begin(m_source.handle(), m_sourcePath);
        // The source is read once from start to end; for a small one, read
        // in a few pieces, the hint would cost more than it gives.
        if (m_size > SequentialHintFrom)
            ::posix_fadvise(m_source.handle(), 0, 0, POSIX_FADV_SEQUENTIAL);
        return true;
    }

    bool read(char *data, qint64 length)
    {
        if (m_source.read(data, length) == length) {
            if (m_taking)
                m_worker->taken.read(data, length);
            return true;
        }
        readFailed();
        return false;
    }

    bool write(const char *data, qint64 length)
    {
        if (m_destination.write(data, length) != length) {
            writeFailed();
            return false;
        }
        m_written += length;
        // Starts the disk writing what is written so far, without waiting for
        // it, so the sync before the rename has only the tail left to wait for.
        if (m_written - m_writeBackStart >= WriteBackStep && m_destination.flush()) {
            ::sync_file_range(m_destination.handle(), m_writeBackStart, m_written - m_writeBackStart,
                              SYNC_FILE_RANGE_WRITE);
            m_writeBackStart = m_written;
        }
        return true;
    }

    Status commit()
    {
        if (m_taking)
            m_worker->taken.end(m_source.handle());
        if (!m_destination.commit()) {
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
        emit m_worker->ZORFileAccessDeny(
            ZORCryptoThread::tr("Cannot open file for read %1\nError: %2").arg(m_sourcePath, m_source.errorString()));
    }

    void writeFailed()
    {
        m_worker->writeError = m_destination.systemError();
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
    QString m_sourcePath;
    QFile m_source;
    BatchSaveFile m_destination;
    qint64 m_size = 0;
    bool m_taking = false;
    int m_lastPercent = -1;
    qint64 m_written = 0;
    qint64 m_writeBackStart = 0;
};

ZORCryptoThread::ZORCryptoThread() : QThread(nullptr) {}

ZORCryptoThread::~ZORCryptoThread()
{
    cancelFlag = true;
    wait();
    releaseJobs();
    {
        std::lock_guard<std::mutex> ended(m_running);
    }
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
    if (m_kept)
        m_kept->aes.reset();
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

ZORCryptoThread::Kept &ZORCryptoThread::kept()
{
    if (!m_kept)
        m_kept = std::make_unique<Kept>();
    return *m_kept;
}

int ZORCryptoThread::percentDone(qint64 done, qint64 total)
{
    if (total <= 0)
        return 100;
    return int(qBound<qint64>(0, done, total) * 100 / total);
}

void ZORCryptoThread::run()
{
    runOnce();
}

void ZORCryptoThread::runOnce()
{
    std::lock_guard<std::mutex> running(m_running);
    const int kind = cipherKind < 0 ? MainWindowState::vaultType : cipherKind;
    cipherKind = -1;
    if (kind < ZOREncryptionNone || kind > ZOREncryptionZOR512)
        return;
    status = Done;
    writeError = 0;
    taken = TakenOriginal();
    cancelFlag = false;
    try {
        status = runJob(kind, mode == 0);
    } catch (const std::exception &e) {
        ZORLogger::write(ZORLogger::Error, __FILE__, __LINE__, Q_FUNC_INFO) << ZORLogger::detail(e.what());
        status = Failed;
    } catch (...) {
        status = Failed;
    }
}

void ZORCryptoThread::startJob()
{
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        if (!m_keptThread.joinable()) {
            m_stopKept = false;
            m_keptThread = std::thread([this] { keptLoop(); });
        }
        m_jobPending = true;
        m_jobRunning = true;
    }
    m_jobChanged.notify_all();
}

void ZORCryptoThread::keptLoop()
{
    std::unique_lock<std::mutex> lock(m_jobMutex);
    for (;;) {
        if (!m_jobPending && !m_stopKept) {
            lock.unlock();
            spinUntil([this] { return m_jobPending.load(); });
            lock.lock();
        }
        m_jobChanged.wait(lock, [this] { return m_jobPending || m_stopKept; });
        if (m_stopKept)
            break;
        m_jobPending = false;
        lock.unlock();
        runOnce();
        // Emitted after the job's other signals and before the job counts as
        // ended: a caller waiting for the end has this job's signal behind
        // it, and no later job's wait can be reached by it.
        emit jobFinished();
        lock.lock();
        m_jobRunning = false;
        m_jobChanged.notify_all();
    }
    lock.unlock();
    // What the cipher library keeps for this thread goes with it.
    OPENSSL_thread_stop();
}

bool ZORCryptoThread::isJobRunning() const
{
    std::lock_guard<std::mutex> lock(m_jobMutex);
    return m_jobRunning;
}

bool ZORCryptoThread::waitJob(unsigned long ms)
{
    const QDeadlineTimer deadline =
        ms == ULONG_MAX ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(qint64(ms));
    if (!wait(deadline))
        return false;
    // A wait of no time at all only looks.
    if (ms > 0)
        spinUntil([this] { return !m_jobRunning.load(); });
    std::unique_lock<std::mutex> lock(m_jobMutex);
    const auto ended = [this] { return !m_jobRunning; };
    if (deadline.isForever()) {
        m_jobChanged.wait(lock, ended);
        return true;
    }
    return m_jobChanged.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()), ended);
}

void ZORCryptoThread::releaseJobs()
{
    {
        std::lock_guard<std::mutex> lock(m_jobMutex);
        m_stopKept = true;
        // A job still waiting to start is dropped.
        if (m_jobPending) {
            m_jobPending = false;
            m_jobRunning = false;
        }
    }
    m_jobChanged.notify_all();
    if (m_keptThread.joinable())
        m_keptThread.join();
    std::lock_guard<std::mutex> ended(m_running);
    m_kept.reset();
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

// The pieces of a batch are enciphered on the piece pool while this thread
// writes the batch before it and reads the one after it.
ZORCryptoThread::Status ZORCryptoThread::aesStage(bool aes256, bool encipher, const QString &source,
                                                  const QString &destination)
{
    if (encipher && !keyIsLongEnough())
        return Failed;
    if (aes256 && encipher)
        debugLine("start thread");
    Job job(this, source, destination);
    if (!job.open())
        return Failed;
    const qint64 size = job.size();
    if (size == 0)
        return job.commit();

    // Key and vector are derived once for all the files of a command.
    Kept &keep = kept();
    if (!keep.aes || keep.aes256 != aes256) {
        const char *text = key ? key : "";
        keep.aes = std::make_unique<AesCbcPieces>(aes256, text, int(std::strlen(text)), CipherKeys::aesSalt());
        keep.aes256 = aes256;
    }
    AesCbcPieces &cipher = *keep.aes;
    job.startProgress();

    const qint64 batchLength = (encipher ? AesCbcPieces::PlainPiece : AesCbcPieces::CipherPiece) * AesPiecesPerBatch;
    char *in[2];
    char *out[2];
    for (int i = 0; i < 2; ++i) {
        in[i] = room(keep.in[i], qMin(batchLength, size));
        out[i] = room(keep.out[i], AesCbcPieces::outputRoom(qMin(batchLength, size)));
    }
    qint64 read = 0;
    // The length read into the slot, 0 at the end, -1 on failure.
    auto readBatch = [&](int slot) -> qint64 {
        const qint64 n = qMin(batchLength, size - read);
        if (n > 0 && !job.read(in[slot], n))
            return -1;
        read += n;
        return n;
    };

    int slot = 0;
    qint64 length = readBatch(slot);
    if (length < 0)
        return Failed;
    int written = -1; // the slot whose output waits to be written
    qint64 writtenLength = 0;
    qint64 done = 0;
    while (length > 0) {
        AesCbcPieces::Run run(cipher, encipher, in[slot], length, out[slot]);
        bool io = written < 0 || job.write(out[written], writtenLength);
        const qint64 next = io ? readBatch(slot ^ 1) : 0;
        io = io && next >= 0;
        const qint64 produced = run.finish();
        if (!io)
            return Failed;
        if (produced < 0)
            return job.cipherFailed(encipher);
        written = slot;
        writtenLength = produced;
        done += length;
        job.advance(done);
        if (cancelFlag.load(std::memory_order_relaxed))
            return Cancelled;
        slot ^= 1;
        length = next;
    }
    if (written >= 0 && !job.write(out[written], writtenLength))
        return Failed;
    return job.commit();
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
    char *buffer = room(kept().copy, qMin(CopyPiece, size));
    // A plain copy has nothing to protect: it runs to its end.
    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin(CopyPiece, size - done);
        if (!job.read(buffer, n) || !job.write(buffer, n))
            return Failed;
        done += n;
        job.advance(done);
        QThread::yieldCurrentThread();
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
// destination, so no compressed plain text ever reaches the disk. The engine
// runs on a second thread, a few blocks behind the compressor.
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
    Kept &keep = kept();
    ZlibStream *deflating = keep.stream(true);
    if (!deflating) {
        debugLine("Err compress: deflateInit.");
        return ZlibFailed;
    }
    ZlibStream &stream = *deflating;
    job.startProgress();

    unsigned char *in = room(keep.zlibIn, ZlibChunk);
    unsigned char *out = room(keep.zlibOut, ZlibChunk);
    // Compressed bytes gather in a block of the ring. Blocks start at
    // multiples of the piece size, so pieces are cut at the same offsets as
    // in a whole-file pass.
    CipherRing ring(ZorBlock, keep.ringSlots,
                    cipher ? enginePass(ZOR512Stream::Encipher) : std::function<void(char *, qint64)>(),
                    size >= RingThreadFrom);
    qint64 pendingLength = 0;
    auto writeOldest = [&]() {
        qint64 length = 0;
        const char *block = ring.take(length);
        const bool written = job.write(block, length);
        ring.release();
        return written;
    };
    auto flushPending = [&]() {
        ring.filled(pendingLength);
        pendingLength = 0;
        return !ring.full() || writeOldest();
    };

    for (qint64 done = 0; done < size;) {
        const qint64 n = qMin(ZlibChunk, size - done);
        if (!job.read(reinterpret_cast<char *>(in), n))
            return Failed;
        done += n;
        const int flush = done == size ? Z_FINISH : Z_NO_FLUSH;
        stream.s.next_in = in;
        stream.s.avail_in = uInt(n);
        do {
            stream.s.next_out = out;
            stream.s.avail_out = uInt(ZlibChunk);
            if (deflate(&stream.s, flush) == Z_STREAM_ERROR) {
                debugLine("Err compress: deflate.");
                return ZlibFailed;
            }
            const unsigned char *produced = out;
            qint64 left = ZlibChunk - qint64(stream.s.avail_out);
            while (left > 0) {
                const qint64 take = qMin(left, ZorBlock - pendingLength);
                std::memcpy(ring.slotToFill() + pendingLength, produced, size_t(take));
                pendingLength += take;
                produced += take;
                left -= take;
                if (pendingLength == ZorBlock && !flushPending())
                    return Failed;
            }
        } while (stream.s.avail_out == 0);
        job.advance(done);
        if (cancelFlag.load(std::memory_order_relaxed))
            return Cancelled;
    }
    if (pendingLength > 0)
        ring.filled(pendingLength);
    while (!ring.empty())
        if (!writeOldest())
            return Failed;
    return job.commit();
}

// The reverse of deflateStage: with `cipher` each 512-byte piece is
// deciphered in memory and fed to inflate. The engine deciphers on a second
// thread while this one reads the blocks ahead of it and inflates and writes
// those behind it. A stream that is damaged or ends before its end marker
// fails with ZlibFailed; bytes after the marker are not inflated.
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
    Kept &keep = kept();
    ZlibStream *inflating = keep.stream(false);
    if (!inflating) {
        debugLine("decompress Error: inflateInit");
        return ZlibFailed;
    }
    ZlibStream &stream = *inflating;
    job.startProgress();

    CipherRing ring(ZorBlock, keep.ringSlots,
                    cipher ? enginePass(ZOR512Stream::Decipher) : std::function<void(char *, qint64)>(),
                    size >= RingThreadFrom);
    unsigned char *out = room(keep.zlibOut, ZorBlock);
    const qint64 outLength = ZorBlock;
    qint64 read = 0;
    qint64 done = 0;
    bool ended = false;
    while (!ended) {
        // Every free slot is filled first, so the engine has the next block
        // at hand while this thread inflates.
        while (!ring.full() && read < size) {
            const qint64 n = qMin(ZorBlock, size - read);
            if (!job.read(ring.slotToFill(), n))
                return Failed;
            read += n;
            ring.filled(n);
        }
        if (ring.empty())
            break;
        qint64 n = 0;
        stream.s.next_in = reinterpret_cast<unsigned char *>(ring.take(n));
        stream.s.avail_in = uInt(n);
        done += n; // once the block is used up
        int ret = Z_OK;
        do {
            stream.s.next_out = out;
            stream.s.avail_out = uInt(outLength);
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
            if (!job.write(reinterpret_cast<const char *>(out), outLength - qint64(stream.s.avail_out)))
                return Failed;
            // One block of a well compressed file can hold a great deal: the
            // progress and the cancel flag follow each output chunk.
            job.advance(done - qint64(stream.s.avail_in));
            if (cancelFlag.load(std::memory_order_relaxed))
                return Cancelled;
        } while (stream.s.avail_out == 0 && ret != Z_STREAM_END);
        ring.release();
        ended = ret == Z_STREAM_END;
    }
    if (!ended) {
        debugLine("decompress Error: the stream ends early");
        return ZlibFailed;
    }
    return job.commit();
}

std::function<void(char *, qint64)> ZORCryptoThread::enginePass(int direction)
{
    ZOR512Stream *const stream = engine.get();
    const auto way = ZOR512Stream::Direction(direction);
    return [stream, way](char *block, qint64 length) {
        for (qint64 offset = 0; offset < length; offset += ZOR512Stream::PieceSize)
            stream->apply(way, block + offset, int(qMin<qint64>(ZOR512Stream::PieceSize, length - offset)));
    };
}
