#pragma once

#include "platform/TakenOriginal.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <climits>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class ZOR512Stream;

// The worker that enciphers or deciphers one file at a time, off the user
// interface thread.
//
// The caller sets the key and the fields, calls start() and spins
// QCoreApplication::processEvents() while isRunning(), so the queued signals
// arrive and a cancel button stays live; then it reads `status`. The files
// written are byte for byte those of the whole-file ciphers: AES-CBC (kinds 1
// and 2), zlib then ZOR512 (kind 3), a plain copy (kind 0).
//
// A command of many files runs them through startJob() instead: one thread
// kept from job to job with the cipher contexts and buffers, until
// releaseJobs().
//
// Destinations are written beside their final name and renamed into place
// only when the job completes: a failed or cancelled job creates no
// destination and leaves an existing one as it was. A new destination is not
// synced by the job: SyncBatch brings the command's files to disk together.
class ZORCryptoThread : public QThread
{
    Q_OBJECT

public:
    enum Status { Done = 0, Cancelled = 1, ZlibFailed = 2, Failed = 3 };

    ZORCryptoThread();
    // Asks a running job to stop and waits for it (a plain copy, which never
    // looks at the flag, runs to its end).
    ~ZORCryptoThread() override;

    // Set by the caller at any time to stop the running job after its current
    // piece; cleared when a job starts.
    std::atomic_bool cancelFlag{false};
    // Result of the last job: a Status value. Reset when a job starts.
    int status = Done;
    // The errno of the last job's refused write (a full or write-protected
    // disk, say); 0 when none. Reset when a job starts.
    std::atomic_int writeError{0};
    // What the last job that enciphered took of its source (proven only
    // when it read the whole file unchanged). Reset when a job starts.
    TakenOriginal taken;
    // 0 enciphers sourcePath into destinationPath, anything else deciphers.
    int mode = 0;
    QString sourcePath;
    QString destinationPath;
    // The caller's temporary folder; jobs stream through memory and create no
    // temporary files of their own.
    QString tempPath;
    // The cipher kind (ZOREncryptionTypes) of the next job. -1 takes
    // MainWindow::vaultType. Each job uses it once and sets it back to -1, so
    // a kind given for one file never carries over to the next. A kind outside
    // 0..3 makes the job do nothing, leaving status and cancelFlag as they are.
    int cipherKind = -1;

    // Keeps a private copy of the NUL-terminated key text. A null pointer or
    // the text already held changes nothing; a new text replaces the copy,
    // whose bytes are cleared first. Not while a job runs.
    void setKey(const char *key);
    // The held copy, or null before the first setKey.
    const char *keyText() const { return key; }

    // The stages, usable on their own on the calling thread. Each returns true
    // when its destination was written whole; failures are signalled as run()
    // does. The encipher stages and decrypt_ctr128 refuse, silently, a key text
    // shorter than 32 bytes.
    bool encryptNone(const QString &source, const QString &destination);
    bool decryptNone(const QString &source, const QString &destination);
    bool encrypt_cbc128(const QString &source, const QString &destination);
    bool decrypt_cbc128(const QString &source, const QString &destination);
    bool encrypt_cbc256(const QString &source, const QString &destination);
    bool decrypt_cbc256(const QString &source, const QString &destination);
    // Counter-mode file: an 8-byte random nonce, then AES-128-CTR under the
    // first 16 key bytes.
    bool encrypt_ctr128(const QString &source, const QString &destination);
    bool decrypt_ctr128(const QString &source, const QString &destination);
    // One zlib stream at level 6, as ZLibInterface writes it; decompress fails
    // on damaged or incomplete data.
    bool compress(const QString &source, const QString &destination);
    bool decompress(const QString &source, const QString &destination);

    // done * 100 / total in 64 bits; 100 for an empty total.
    static int percentDone(qint64 done, qint64 total);

    // Runs the job the fields describe, as start() does, on the thread the
    // worker keeps; jobFinished() follows its end. Not while a job runs.
    void startJob();
    // Whether a job started by startJob() has not ended yet.
    bool isJobRunning() const;
    // Waits up to `ms` for the running job, however it was started; true when
    // none runs any more.
    bool waitJob(unsigned long ms = ULONG_MAX);
    // Ends the kept thread and frees the contexts and buffers the jobs kept;
    // for the end of a command. Not while a job runs.
    void releaseJobs();

signals:
    void progress(int percentDone);
    void ZORCryptToError(const QString &msg);
    void ZORFileAccessDeny(const QString &msg);
    // Emitted on the kept thread when a job of startJob() has ended.
    void jobFinished();

protected:
    void run() override;

private:
    class Job;
    struct Kept;

    // One job with the fields as they are: what run() does.
    void runOnce();
    void keptLoop();
    Kept &kept();

    Status runJob(int kind, bool encipher);
    Status aesStage(bool aes256, bool encipher, const QString &source, const QString &destination);
    Status copyStage(const QString &source, const QString &destination, bool needsKey);
    Status ctrStage(const QString &source, const QString &destination, bool encipher);
    Status deflateStage(const QString &source, const QString &destination, bool cipher);
    Status inflateStage(const QString &source, const QString &destination, bool cipher);

    bool keyIsLongEnough() const;
    void keyEngine();
    // The engine over a block of whole pieces in place (direction: ZOR512Stream::Direction).
    std::function<void(char *, qint64)> enginePass(int direction);
    void clearKey();

    char *key = nullptr;
    // The ZOR512 engine keyed with the current key text, made by the first job
    // that needs it and dropped when the key changes: keying is costly, and a
    // job only restarts it, which gives the same stream as keying it afresh.
    std::unique_ptr<ZOR512Stream> engine;
    // Cipher contexts, zlib streams and buffers, from one job to the next.
    std::unique_ptr<Kept> m_kept;
    // Held by every job throughout. Taking it after wait() orders the job's
    // writes before the destructor's frees for thread checkers too, which do
    // not see QThread's own synchronisation.
    std::mutex m_running;

    // The kept thread and its one job at a time.
    std::thread m_keptThread;
    mutable std::mutex m_jobMutex;
    std::condition_variable m_jobChanged;
    // Changed under m_jobMutex; read without it only by the short spins that
    // come before a sleep on m_jobChanged.
    std::atomic_bool m_jobPending{false};
    std::atomic_bool m_jobRunning{false};
    bool m_stopKept = false;
};
