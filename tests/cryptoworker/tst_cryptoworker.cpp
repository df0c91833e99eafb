/*
 * Runs the cipher worker through whole jobs and checks its files, status, signals and leftovers.
 * runJob() sets the worker's fields, starts it on a thread of its own or on the kept one, and
 * returns once the job has ended and its queued signals have reached the Receiver, so tests may
 * then read both. Kind 0 copies, 1 and 2 are AES in padded pieces, 3 compresses and then
 * enciphers; mode 0 enciphers and 1 deciphers. FileCipher and ZLibInterface supply the reference
 * files. A failed or cancelled job must leave the destination as it was and add no files.
 */
#include "CipherKeys.h"
#include "FileCipher.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "FixtureFolder.h"
#include "MainWindowState.h"
#include "SyncBatch.h"
#include "ZLibInterface.h"
#include "ZORCryptoThread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace
{
const char KeyText[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const char OtherKey[] = "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";

// Alternating runs of text and noise, so deflate both matches and stores.
QByteArray mixedBytes(int n, quint32 seed)
{
    // A fixed seed gives the same bytes in each run, so a failure can be repeated with the same
    // data.
    QRandomGenerator gen(seed);
    QByteArray b(n, Qt::Uninitialized);
    // Bytes 0 to 4095 are letters from a to f, 4096 to 8191 are noise, and so on in turn.
    for (int i = 0; i < n; ++i)
        b[i] = (i / 4096) % 2 ? char(gen.bounded(256)) : char('a' + gen.bounded(6));
    return b;
}

int aesSize(int plain)
{
    if (plain == 0)
        return 0;
    // Subtracting 1 keeps the last piece at 1 to 1024 bytes instead of 0: a plain size of 1024 has
    // no full piece before its last one.
    const int full = (plain - 1) / 1024;
    const int last = plain - full * 1024;
    // A full piece grows by a whole padding block, from 1024 to 1040; the last one grows to the
    // next multiple of 16 above its size. For 3000, two full pieces make 2080 and the last 952
    // bytes make 16 * 60 = 960, together 3040.
    return full * 1040 + 16 * (last / 16 + 1);
}

// What the user-interface thread receives from one job.
class Receiver : public QObject
{
    Q_OBJECT

public:
    QList<int> percents;
    QStringList errors;
    QStringList denials;
    // Sets the worker's cancel flag once progress passes this value.
    int cancelAbove = -1;
    // Borrowed and set by runJob(); onProgress() uses it only when cancelAbove is 0 or more.
    ZORCryptoThread *worker = nullptr;

public slots:
    // On a direct connection this runs on the worker's thread, so percents may be read only after
    // the job has ended.
    void onProgress(int percent)
    {
        percents << percent;
        if (cancelAbove >= 0 && percent > cancelAbove)
            worker->cancelFlag = true;
    }
    void onError(const QString &msg) { errors << msg; }
    void onDenial(const QString &msg) { denials << msg; }
};

// Connects a receiver and drives the worker the way the callers do: fields,
// start(), events processed while it runs; with `kept`, startJob() and a loop
// that jobFinished() quits, as the file items do. A cancelling receiver is
// called directly on the worker's thread, so the worker cannot run ahead of it.
void runJob(ZORCryptoThread &worker, Receiver &receiver, int kind, int mode, const QString &source,
            const QString &destination, bool kept = false)
{
    receiver.worker = &worker;
    const Qt::ConnectionType type = receiver.cancelAbove >= 0 ? Qt::DirectConnection : Qt::AutoConnection;
    QObject::connect(&worker, &ZORCryptoThread::progress, &receiver, &Receiver::onProgress, type);
    QObject::connect(&worker, &ZORCryptoThread::ZORCryptToError, &receiver, &Receiver::onError);
    QObject::connect(&worker, &ZORCryptoThread::ZORFileAccessDeny, &receiver, &Receiver::onDenial);
    worker.cipherKind = kind;
    worker.mode = mode;
    worker.sourcePath = source;
    worker.destinationPath = destination;
    if (kept) {
        QEventLoop loop;
        // Queued, so that a job ending before loop.exec() still ends the loop: the quit waits in
        // the event queue, whereas a direct call made before exec() would be lost.
        QObject::connect(&worker, &ZORCryptoThread::jobFinished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        worker.startJob();
        loop.exec();
        worker.waitJob();
    } else {
        // Handed over when run() has returned, so what the job wrote is seen
        // as written before the caller reads it, also by ThreadSanitizer, to
        // which QThread's own bookkeeping is invisible.
        std::atomic_bool ended{false};
        // With no receiver object given, the lambda runs on the thread that emits finished().
        const QMetaObject::Connection handOver =
            QObject::connect(&worker, &QThread::finished, [&ended] { ended.store(true, std::memory_order_release); });
        worker.start(QThread::InheritPriority);
        // Queued progress, error and denial signals reach the receiver in these turns of event
        // processing.
        while (worker.isRunning())
            QCoreApplication::processEvents();
        worker.wait();
        while (!ended.load(std::memory_order_acquire))
            QThread::yieldCurrentThread();
        QObject::disconnect(handOver);
    }
    // Delivers the signals that were still queued when the job ended; without it percents could
    // lack the final 100.
    QCoreApplication::sendPostedEvents();
    // Several tests pass the same worker and receiver through runJob() again, and connections left
    // standing would deliver the signals twice.
    QObject::disconnect(&worker, nullptr, &receiver, nullptr);
}

// Progress as the dialog should see it: from 0, rising, ending at 100.
bool risesTo100(const QList<int> &percents)
{
    // An empty list fails, so a job that reported nothing does not count as rising.
    if (percents.isEmpty() || percents.first() != 0 || percents.last() != 100)
        return false;
    for (int i = 1; i < percents.size(); ++i)
        if (percents[i] <= percents[i - 1])
            return false;
    return true;
}
} // namespace

class TstCryptoWorker : public QObject, FixtureFolder
{
    Q_OBJECT

    QTemporaryDir m_settingsDir;

    // Hidden and special files are listed too, so a temporary file left behind shows up in the
    // tests' counts.
    QStringList filesIn() const { return entries(QDir::Files | QDir::Hidden | QDir::System); }

    // Enciphers plain with a worker of its own and returns the payload file.
    QString payload(int kind, const QByteArray &plain, const char *key = KeyText)
    {
        ZORCryptoThread worker;
        worker.setKey(key);
        Receiver receiver;
        const QString dst = path("payload");
        runJob(worker, receiver, kind, 0, write("payload-plain", plain), dst);
        // qFatal() ends the program; QVERIFY cannot stand here, because it returns without a value
        // and this method returns one.
        if (worker.status != ZORCryptoThread::Done)
            qFatal("cannot make payload");
        // Callers count the files in the folder, so just the payload may stay.
        QFile::remove(path("payload-plain"));
        return dst;
    }

private slots:
    void initTestCase()
    {
        // Keep the application's settings out of the user's home.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }
    void init() { renew(); }
    // vaultType outlives a test, also one that stops at a failed check, so it is reset here and
    // not at the end of the tests.
    void cleanup() { MainWindowState::vaultType = 0; }

    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("throughVaultType");
        QTest::addColumn<QByteArray>("plain");
        for (int kind = 0; kind <= 3; ++kind) {
            const QByteArray tag = "kind " + QByteArray::number(kind);
            QTest::newRow(tag + " empty") << kind << false << QByteArray();
            QTest::newRow(tag + " 1 byte") << kind << false << QByteArray("x");
            QTest::newRow(tag + " 1025") << kind << false << randomBytes(1025, 3);
            QTest::newRow(tag + " 70000 through vaultType") << kind << true << mixedBytes(70000, 4);
        }
    }
    void roundTrip()
    {
        QFETCH(int, kind);
        QFETCH(bool, throughVaultType);
        QFETCH(QByteArray, plain);
        // A cipherKind of -1 makes the worker take its kind from MainWindowState::vaultType.
        const int given = throughVaultType ? -1 : kind;
        if (throughVaultType)
            MainWindowState::vaultType = kind;
        ZORCryptoThread worker;
        worker.setKey(KeyText);

        Receiver enc;
        runJob(worker, enc, given, 0, write("plain", plain), path("enc"));
        QCOMPARE(worker.status, int(ZORCryptoThread::Done));
        // A kind given to the worker holds for one job: the field is -1 again afterwards and has
        // to be set before the next.
        QCOMPARE(worker.cipherKind, -1);
        QVERIFY(QFile::exists(path("enc")));
        const QByteArray cipher = read(path("enc"));
        // Kind 3 compresses first, so its size cannot be worked out from the plain size; the test
        // asks just that empty stays empty.
        if (kind == 0)
            QCOMPARE(cipher, plain);
        else if (kind < 3)
            QCOMPARE(cipher.size(), aesSize(plain.size()));
        else
            QCOMPARE(cipher.isEmpty(), plain.isEmpty());

        Receiver dec;
        runJob(worker, dec, given, 1, path("enc"), path("dec"));
        QCOMPARE(worker.status, int(ZORCryptoThread::Done));
        QCOMPARE(read(path("dec")), plain);

        QVERIFY(enc.errors.isEmpty() && enc.denials.isEmpty() && dec.errors.isEmpty() && dec.denials.isEmpty());
        if (plain.isEmpty()) {
            // An empty source ends as Done without a single progress report, so risesTo100() does
            // not apply to it.
            QVERIFY(enc.percents.isEmpty());
        } else {
            QVERIFY2(risesTo100(enc.percents), qPrintable(QTest::toString(enc.percents)));
            QVERIFY2(risesTo100(dec.percents), qPrintable(QTest::toString(dec.percents)));
        }
        // These are plain, enc and dec; a leftover temporary file would make it four.
        QCOMPARE(filesIn().size(), 3);
    }

    void unknownKindChangesNothing_data()
    {
        QTest::addColumn<bool>("throughVaultType");
        QTest::newRow("given per job") << false;
        QTest::newRow("through vaultType") << true;
    }
    void unknownKindChangesNothing()
    {
        QFETCH(bool, throughVaultType);
        // In the row that gives the kind per job, vaultType holds the valid kind 2, so the refusal
        // can come only from the 4 given to the job.
        MainWindowState::vaultType = throughVaultType ? 4 : 2;
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        // Odd starting values: had the worker reset its status or cancel flag before turning the
        // kind down, the checks below would see it.
        worker.status = ZORCryptoThread::ZlibFailed;
        worker.cancelFlag = true;
        Receiver receiver;
        runJob(worker, receiver, throughVaultType ? -1 : 4, 0, write("plain", "some text"), path("enc"));
        QCOMPARE(worker.status, int(ZORCryptoThread::ZlibFailed));
        QVERIFY(worker.cancelFlag);
        QVERIFY(!QFile::exists(path("enc")));
        QVERIFY(receiver.percents.isEmpty() && receiver.errors.isEmpty() && receiver.denials.isEmpty());
    }

    // The worker's AES files are the whole-file cipher's, byte for byte.
    void aesInterop_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("cipherSize");
        QTest::newRow("aes256 1024") << 2 << 1024 << 1040;
        QTest::newRow("aes256 1025") << 2 << 1025 << 1056;
        QTest::newRow("aes128 1024") << 1 << 1024 << 1040;
        QTest::newRow("aes128 3000") << 1 << 3000 << 3040;
        // Pieces spread over several batches and threads, the last batch short.
        QTest::newRow("aes256 several batches") << 2 << 1049093 << aesSize(1049093);
        QTest::newRow("aes128 one whole batch") << 1 << 524288 << aesSize(524288);
    }
    void aesInterop()
    {
        QFETCH(int, kind);
        QFETCH(int, size);
        QFETCH(int, cipherSize);
        const QByteArray plain = randomBytes(size, quint32(size));
        const QString src = write("plain", plain);
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        runJob(worker, receiver, kind, 0, src, path("worker"));
        QCOMPARE(worker.status, 0);
        QCOMPARE(read(path("worker")).size(), cipherSize);

        if (kind == 2) {
            // Here the whole-file cipher opens the worker's file, and further down the worker
            // opens the whole-file cipher's, so both directions are crossed.
            FileCipher::encryptFile256(src, path("whole"), KeyText);
            QVERIFY(FileCipher::decryptFile256(path("worker"), path("back"), KeyText));
        } else {
            FileCipher::encryptFile128(src, path("whole"), KeyText);
            QVERIFY(FileCipher::decryptFile128(path("worker"), path("back"), KeyText));
        }
        QCOMPARE(read(path("worker")), read(path("whole")));
        QCOMPARE(read(path("back")), plain);

        // The same worker and receiver run a second job here, which must not be affected by the
        // first.
        runJob(worker, receiver, kind, 1, path("whole"), path("dec"));
        QCOMPARE(worker.status, 0);
        QCOMPARE(read(path("dec")), plain);
    }

    // A kind-3 payload is ZOR512 over one zlib stream at level 6, cut into the
    // same 512-byte pieces as the whole-file cipher.
    void zor512Interop_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("1 byte") << QByteArray("x");
        QTest::newRow("text 3000") << mixedBytes(3000, 5);
        QTest::newRow("mixed 100000") << mixedBytes(100000, 6);
        QTest::newRow("random 70001") << randomBytes(70001, 7);
        QTest::newRow("random 300001") << randomBytes(300001, 8);
    }
    void zor512Interop()
    {
        QFETCH(QByteArray, plain);
        const QString src = write("plain", plain);
        // The level has to match the worker's, or the two streams could differ although both
        // inflate to the same data.
        QCOMPARE(ZLibInterface::fileCompress(src, path("z"), 6), 0);
        FileCipher::encryptFile512(path("z"), path("whole"), KeyText);

        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        runJob(worker, receiver, 3, 0, src, path("worker"));
        QCOMPARE(worker.status, 0);
        QCOMPARE(read(path("worker")), read(path("whole")));

        FileCipher::decryptFile512(path("worker"), path("z-back"), KeyText);
        QCOMPARE(ZLibInterface::fileDecompress(path("z-back"), path("back")), 0);
        QCOMPARE(read(path("back")), plain);

        runJob(worker, receiver, 3, 1, path("whole"), path("dec"));
        QCOMPARE(worker.status, 0);
        QCOMPARE(read(path("dec")), plain);
    }

    void keyTooShort_data()
    {
        QTest::addColumn<int>("kind"); // -1: the CTR stage called directly
        QTest::addColumn<int>("mode");
        QTest::newRow("none encipher") << 0 << 0;
        QTest::newRow("aes128 encipher") << 1 << 0;
        QTest::newRow("aes256 encipher") << 2 << 0;
        QTest::newRow("zor512 encipher") << 3 << 0;
        QTest::newRow("zor512 decipher") << 3 << 1;
        QTest::newRow("ctr encipher") << -1 << 0;
        QTest::newRow("ctr decipher") << -1 << 1;
    }
    void keyTooShort()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        const QString src = write("src", randomBytes(3000, 9));
        ZORCryptoThread worker;
        // 31 characters are one short of 32. Kind 0 must fail as well, though it copies the bytes
        // unchanged.
        worker.setKey(QByteArray(KeyText).left(31).constData());
        Receiver receiver;
        if (kind >= 0) {
            runJob(worker, receiver, kind, mode, src, path("dst"));
            QCOMPARE(worker.status, int(ZORCryptoThread::Failed));
        } else {
            // The stages are called without runJob(), so the signals are connected here, and the
            // work is done on the test's own thread.
            QObject::connect(&worker, &ZORCryptoThread::ZORCryptToError, &receiver, &Receiver::onError);
            QObject::connect(&worker, &ZORCryptoThread::ZORFileAccessDeny, &receiver, &Receiver::onDenial);
            QVERIFY(!(mode == 0 ? worker.encrypt_ctr128(src, path("dst")) : worker.decrypt_ctr128(src, path("dst"))));
        }
        QVERIFY(receiver.percents.isEmpty() && receiver.errors.isEmpty() && receiver.denials.isEmpty());
        // Neither a destination nor a temporary file may appear beside the source.
        QCOMPARE(filesIn(), QStringList{"src"});
    }

    void openFailures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("sourceMissing");
        for (int kind = 0; kind <= 3; ++kind)
            for (int mode = 0; mode <= 1; ++mode)
                for (bool missing : {true, false})
                    QTest::newRow(QByteArray("kind ") + QByteArray::number(kind) + (mode ? " decipher" : " encipher") +
                                  (missing ? " missing source" : " folder at destination"))
                        << kind << mode << missing;
    }
    void openFailures()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(bool, sourceMissing);
        // 2080 is two whole AES pieces of 1040, so the length alone gives deciphering no reason to
        // refuse the source.
        const QString src = sourceMissing ? path("missing") : write("src", randomBytes(2080, 1));
        QVERIFY(QDir(path()).mkdir("folder"));
        const QString dst = sourceMissing ? path("dst") : path("folder");
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        runJob(worker, receiver, kind, mode, src, dst);
        QCOMPARE(worker.status, int(ZORCryptoThread::Failed));
        QVERIFY(receiver.percents.isEmpty());
        if (sourceMissing) {
            QVERIFY(receiver.errors.isEmpty());
            // A source that cannot be opened is told through ZORFileAccessDeny, a destination
            // through ZORCryptToError, with one message and no progress.
            QCOMPARE(receiver.denials.size(), 1);
            QVERIFY2(receiver.denials[0].startsWith("Cannot open file for read " + src + "\nError: "),
                     qPrintable(receiver.denials[0]));
            QVERIFY(!QFile::exists(dst));
        } else {
            QVERIFY(receiver.denials.isEmpty());
            QCOMPARE(receiver.errors.size(), 1);
            QVERIFY2(receiver.errors[0].startsWith("Cannot open file for write " + dst + "\nError: "),
                     qPrintable(receiver.errors[0]));
            // The folder must survive as it was, with no temporary file left in it or beside it.
            QVERIFY(QFileInfo(dst).isDir());
            QVERIFY(QDir(dst).isEmpty());
            QCOMPARE(filesIn(), QStringList{"src"});
        }
    }

    void cancel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("kept");
        for (int kind = 0; kind <= 3; ++kind)
            for (int mode = 0; mode <= 1; ++mode)
                for (bool kept : {false, true})
                    QTest::newRow(QByteArray("kind ") + QByteArray::number(kind) + (mode ? " decipher" : " encipher") +
                                  (kept ? ", kept thread" : ""))
                        << kind << mode << kept;
    }
    void cancel()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(bool, kept);
        const QByteArray plain = mixedBytes(1 << 20, 11);
        const QString src = mode == 0 ? write("src", plain) : payload(kind, plain);
        // dst exists beforehand, so the test can tell a job that replaced or removed it from one
        // that left it alone.
        const QString dst = write("dst", "the user's own file");
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        receiver.cancelAbove = 30;
        runJob(worker, receiver, kind, mode, src, dst, kept);
        QVERIFY(receiver.errors.isEmpty() && receiver.denials.isEmpty());
        if (kind == 0) {
            // A plain copy never looks at the flag.
            QCOMPARE(worker.status, int(ZORCryptoThread::Done));
            QCOMPARE(read(dst), plain);
        } else {
            QCOMPARE(worker.status, int(ZORCryptoThread::Cancelled));
            QVERIFY(worker.cancelFlag);
            // The flag is set at the first report above 30. The job must stop before its end,
            // though a step already under way may still report.
            QVERIFY(receiver.percents.last() > 30 && receiver.percents.last() < 100);
            // The old text must still be whole: a job writing straight into dst would have
            // destroyed it before the cancel.
            QCOMPARE(read(dst), QByteArray("the user's own file"));
        }
        QCOMPARE(filesIn().size(), 2);
    }

    void badPayload_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("payload"); // empty: a good one, then cut
        QTest::addColumn<QByteArray>("decipherKey");
        QTest::addColumn<int>("status");
        QTest::newRow("zor512 not zlib") << 3 << randomBytes(5000, 12) << QByteArray(KeyText) << 2;
        QTest::newRow("zor512 cut short") << 3 << QByteArray() << QByteArray(KeyText) << 2;
        QTest::newRow("aes256 wrong key") << 2 << QByteArray("full") << QByteArray(OtherKey) << 3;
        QTest::newRow("aes128 wrong key") << 1 << QByteArray("full") << QByteArray(OtherKey) << 3;
        QTest::newRow("aes256 cut short") << 2 << QByteArray() << QByteArray(KeyText) << 3;
    }
    void badPayload()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, decipherKey);
        QFETCH(int, status);
        QString src;
        // "full" stands for a good payload left whole, which is then deciphered with the row's
        // key.
        if (payload.isEmpty() || payload == "full") {
            // The fetched variable hides the method of the same name, hence this->.
            src = this->payload(kind, randomBytes(5000, 13));
            // 3007 bytes are two AES pieces of 1040 and 927 more. As 927 is not a multiple of 16,
            // the last piece cannot be whole.
            if (payload.isEmpty())
                QVERIFY(QFile::resize(src, 3000 + 7));
        } else {
            src = write("payload", payload);
        }
        const QString dst = write("dst", "the user's own file");
        ZORCryptoThread worker;
        worker.setKey(decipherKey.constData());
        Receiver receiver;
        runJob(worker, receiver, kind, 1, src, dst);
        QCOMPARE(worker.status, status);
        QCOMPARE(read(dst), QByteArray("the user's own file"));
        QVERIFY(receiver.denials.isEmpty());
        // A failed inflate is told by the status alone; a failed AES deciphering also sends one
        // message.
        if (status == ZORCryptoThread::ZlibFailed)
            QVERIFY(receiver.errors.isEmpty());
        else
            QCOMPARE(receiver.errors, QStringList{"The file " + dst + " could not be decrypted."});
        QCOMPARE(filesIn().size(), 2);
    }

    void writeFailure_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("maxBytes");
        for (int kind = 0; kind <= 3; ++kind)
            QTest::newRow(QByteArray("kind ") + QByteArray::number(kind) + " encipher")
                << kind << 0 << 512 * 1024 << 64 * 1024;
        QTest::newRow("kind 3 decipher") << 3 << 1 << 512 * 1024 << 64 * 1024;
        // Small enough that every byte waits in the write buffer until the end.
        for (int kind = 0; kind <= 3; ++kind)
            QTest::newRow(QByteArray("kind ") + QByteArray::number(kind) + " encipher, last bytes")
                << kind << 0 << 4000 << 1000;
        QTest::newRow("kind 3 decipher, last bytes") << 3 << 1 << 4000 << 1000;
    }
    void writeFailure()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, size);
        QFETCH(int, maxBytes);
        // Noise hardly compresses, so with kind 3 too the output is larger than maxBytes.
        const QByteArray plain = randomBytes(size, 14);
        const QString src = mode == 0 ? write("src", plain) : payload(kind, plain);
        const QString dst = path("dst");
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        {
            // src is made before the limit starts and the checks run after it has ended, so the
            // writes that hit it are the job's own.
            FileSizeLimit limit{rlim_t(maxBytes)};
            runJob(worker, receiver, kind, mode, src, dst);
        }
        QCOMPARE(worker.status, int(ZORCryptoThread::Failed));
        QVERIFY(receiver.denials.isEmpty());
        QCOMPARE(receiver.errors.size(), 1);
        QVERIFY2(receiver.errors[0].startsWith("Cannot write file " + dst + "\nError: "),
                 qPrintable(receiver.errors[0]));
        // src is the one file left: neither dst nor a partial output may remain.
        QCOMPARE(filesIn().size(), 1);
    }

    // The source shrinks under a running job, so a read in a later batch
    // comes up short: the job fails as a whole and creates nothing.
    void sourceCutDuringJob_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        for (int kind = 1; kind <= 3; ++kind)
            for (int mode = 0; mode <= 1; ++mode)
                QTest::newRow(QByteArray("kind ") + QByteArray::number(kind) + (mode ? " decipher" : " encipher"))
                    << kind << mode;
    }
    void sourceCutDuringJob()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        // 4 MiB of noise stay longer than 1 MiB in each of the kinds, compressed or not, so the
        // cut really shortens the source.
        const QByteArray plain = randomBytes(4 << 20, 21);
        const QString src = mode == 0 ? write("src", plain) : payload(kind, plain);
        const QString dst = write("dst", "the user's own file");
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        bool cut = false;
        // Direct, so the worker reads on only once the file is shorter.
        connect(
            &worker, &ZORCryptoThread::progress, &receiver,
            [&](int percent) {
                // The first report above 0 cuts the file. cut stays false if resize() fails, and
                // the next report tries again; the QVERIFY below catches a run in which the file
                // was not cut.
                if (percent > 0 && !cut)
                    cut = QFile::resize(src, 1 << 20);
            },
            Qt::DirectConnection);
        runJob(worker, receiver, kind, mode, src, dst);
        QVERIFY(cut);
        QCOMPARE(worker.status, int(ZORCryptoThread::Failed));
        // A short read counts as a read failure, so it arrives as a denial, like a missing source.
        QCOMPARE(receiver.denials.size(), 1);
        QVERIFY2(receiver.denials[0].startsWith("Cannot open file for read " + src), qPrintable(receiver.denials[0]));
        QCOMPARE(read(dst), QByteArray("the user's own file"));
        QCOMPARE(filesIn().size(), 2);
    }

    // A cancel reaches a long job at its next step, and leaves nothing. The
    // ZOR512 payload is 256 MiB of zeros, a quarter of a megabyte on disk:
    // its progress and cancel must follow the output, not the blocks read.
    void cancelLongJob_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lastPercentBelow");
        QTest::newRow("aes128 encipher") << 1 << 0 << 100;
        QTest::newRow("aes256 encipher") << 2 << 0 << 100;
        QTest::newRow("aes256 decipher") << 2 << 1 << 100;
        QTest::newRow("zor512 decipher") << 3 << 1 << 10;
    }
    void cancelLongJob()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, lastPercentBelow);
        const qint64 size = qint64(256) << 20;
        QString src;
        if (mode == 0) {
            src = path("src");
            QFile f(src);
            // Growing an empty file with resize() gives zeros, with no need for a 256 MiB buffer
            // in memory.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(size));
        } else if (kind == 3) {
            QFile zeros(path("zeros"));
            QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(size));
            zeros.close();
            // Another worker makes the payload, so the one under test starts with no job behind
            // it.
            ZORCryptoThread maker;
            maker.setKey(KeyText);
            Receiver quiet;
            src = path("src");
            runJob(maker, quiet, kind, 0, path("zeros"), src);
            QCOMPARE(maker.status, 0);
            QFile::remove(path("zeros"));
        } else {
            // A payload of the right length whose pieces all decipher: the
            // enciphered form of zeros, piece after piece.
            QFile zeros(path("zeros"));
            QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(1024));
            zeros.close();
            ZORCryptoThread maker;
            maker.setKey(KeyText);
            Receiver quiet;
            runJob(maker, quiet, kind, 0, path("zeros"), path("piece"));
            const QByteArray piece = read(path("piece"));
            // 1024 zeros are one full piece with its padding block.
            QCOMPARE(piece.size(), 1040);
            QByteArray block;
            for (int i = 0; i < 1024; ++i)
                block += piece;
            src = path("src");
            QFile f(src);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // done counts pieces: 262144 in steps of 1024, so 256 writes of 1064960 bytes.
            for (qint64 done = 0; done < size / 1024; done += 1024)
                QCOMPARE(f.write(block), qint64(block.size()));
            QFile::remove(path("zeros"));
            QFile::remove(path("piece"));
        }
        const QString dst = path("dst");
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        Receiver receiver;
        QElapsedTimer sinceCancel;
        int percentAtCancel = -1;
        connect(
            &worker, &ZORCryptoThread::progress, &receiver,
            [&](int percent) {
                // Testing the flag keeps percentAtCancel at the first report above 0; later
                // reports would otherwise overwrite it.
                if (percent > 0 && !worker.cancelFlag) {
                    worker.cancelFlag = true;
                    percentAtCancel = percent;
                    sinceCancel.start();
                }
            },
            Qt::DirectConnection);
        // cancelAbove stays -1, so the Receiver records through queued signals while the lambda
        // above cancels on the worker's thread.
        runJob(worker, receiver, kind, mode, src, dst);
        // An invalid timer means that no report above 0 came, and so no cancel.
        QVERIFY(sinceCancel.isValid());
        // Seen at the job's next step, whatever the machine's load: no more
        // than one percent of the work goes on after it.
        QVERIFY2(
            receiver.percents.last() <= percentAtCancel + 1,
            qPrintable(QStringLiteral("%1 after a cancel at %2").arg(receiver.percents.last()).arg(percentAtCancel)));
        // A guard against a hang only.
        QVERIFY2(sinceCancel.elapsed() < 60000, qPrintable(QString::number(sinceCancel.elapsed())));
        QCOMPARE(worker.status, int(ZORCryptoThread::Cancelled));
        QVERIFY2(receiver.percents.last() < lastPercentBelow, qPrintable(QString::number(receiver.percents.last())));
        QCOMPARE(filesIn(), QStringList{"src"});
    }

    void percentDone_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        const qint64 GiB = qint64(1) << 30;
        QTest::newRow("nothing yet") << qint64(0) << qint64(10) << 0;
        QTest::newRow("a third") << qint64(1) << qint64(3) << 33;
        QTest::newRow("all") << qint64(7) << qint64(7) << 100;
        // Nothing to do counts as finished, and the total of 0 must not be divided by.
        QTest::newRow("empty total") << qint64(0) << qint64(0) << 100;
        QTest::newRow("half of 10 GiB") << 5 * GiB << 10 * GiB << 50;
        // 66.67 is rounded down to 66. done alone needs more than 32 bits, so the arithmetic has
        // to be 64-bit throughout.
        QTest::newRow("past 4 GiB") << 4 * GiB + 1 << 6 * GiB << 66;
        // Rounding down keeps 100 for finished work; rounding to the nearest number would give 100
        // here.
        QTest::newRow("1 byte short of 5 GiB") << 5 * GiB - 1 << 5 * GiB << 99;
    }
    void percentDone()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QCOMPARE(ZORCryptoThread::percentDone(done, total), percent);
    }

    void setKey()
    {
        ZORCryptoThread worker;
        QVERIFY(!worker.keyText());
        worker.setKey(nullptr);
        QVERIFY(!worker.keyText());
        worker.setKey(KeyText);
        const char *held = worker.keyText();
        // The worker keeps a copy, so the caller's own text need not outlive the call.
        QVERIFY(held != KeyText);
        QCOMPARE(QByteArray(held), QByteArray(KeyText));
        worker.setKey(nullptr);
        // Passing null leaves the key in place. QCOMPARE compares const char pointers as text, so
        // held is read again here and its buffer must still be alive.
        QCOMPARE(worker.keyText(), held);
        const QByteArray same(KeyText);
        // The same text at another address must leave held readable too.
        worker.setKey(same.constData());
        QCOMPARE(worker.keyText(), held);

        // One key schedule serves every job under that key; a new key is a
        // new schedule.
        const QString src = write("plain", mixedBytes(20000, 15));
        Receiver receiver;
        runJob(worker, receiver, 3, 0, src, path("first"));
        runJob(worker, receiver, 3, 0, src, path("second"));
        QCOMPARE(read(path("second")), read(path("first")));
        worker.setKey(OtherKey);
        QCOMPARE(QByteArray(worker.keyText()), QByteArray(OtherKey));
        // A worker that went on using the old key's schedule would produce the bytes of "first";
        // the fresh worker supplies the right ones.
        runJob(worker, receiver, 3, 0, src, path("other"));
        ZORCryptoThread fresh;
        fresh.setKey(OtherKey);
        runJob(fresh, receiver, 3, 0, src, path("fresh"));
        QCOMPARE(read(path("other")), read(path("fresh")));
        QVERIFY(read(path("other")) != read(path("first")));
    }

    void ctrStages_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1") << 1;
        QTest::newRow("8") << 8;
        QTest::newRow("1001") << 1001;
    }
    void ctrStages()
    {
        QFETCH(int, size);
        const QByteArray plain = randomBytes(size, 16);
        const QString src = write("plain", plain);
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        QVERIFY(worker.encrypt_ctr128(src, path("a")));
        QVERIFY(worker.encrypt_ctr128(src, path("b")));
        // The stage puts 8 bytes in front of the data, and they must differ between two files made
        // from the same source and key.
        QCOMPARE(read(path("a")).size(), size + 8);
        QVERIFY(read(path("a")).left(8) != read(path("b")).left(8));
        QVERIFY(FileCipher::decryptFile_ctr128(path("a"), path("back"), KeyText));
        QCOMPARE(read(path("back")), plain);

        FileCipher::encryptFile_ctr128(src, path("whole"), KeyText);
        QVERIFY(worker.decrypt_ctr128(path("whole"), path("dec")));
        QCOMPARE(read(path("dec")), plain);
    }

    void zlibStages()
    {
        const QByteArray plain = mixedBytes(50000, 17);
        const QString src = write("plain", plain);
        ZORCryptoThread worker;
        // No key is set: compressing and inflating must work without one.
        QVERIFY(worker.compress(src, path("z")));
        QCOMPARE(ZLibInterface::fileCompress(src, path("whole"), 6), 0);
        QCOMPARE(read(path("z")), read(path("whole")));
        QVERIFY(worker.decompress(path("z"), path("back")));
        QCOMPARE(read(path("back")), plain);

        // Noise is not a zlib stream, so the stage returns false and must leave no output behind.
        QVERIFY(!worker.decompress(write("garbage", randomBytes(3000, 18)), path("none")));
        QVERIFY(!QFile::exists(path("none")));
    }

    void callerStaysResponsive()
    {
        const QString src = write("plain", randomBytes(32 << 20, 19));
        ZORCryptoThread worker;
        worker.setKey(KeyText);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        // The timer belongs to this thread, so it ticks only when runJob() gets round to
        // processing events.
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start();
        QElapsedTimer clock;
        clock.start();
        Receiver receiver;
        runJob(worker, receiver, 2, 0, src, path("enc"));
        // A job of 850 ms needs 9 ticks, out of about 85 that an idle machine would give.
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(worker.status, 0);
        // Loose, since a loaded machine delays timers: at least one tick in
        // every 100 ms shows the caller was never held up for long.
        QVERIFY2(ticks * 100 >= elapsed, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
    }

    // The jobs of a command on the kept thread write the files jobs of their
    // own write, all on one thread, across sizes, directions and a change of
    // key; none syncs: every destination waits for the batch's sync.
    void keptThread_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 0; kind <= 3; ++kind)
            QTest::newRow(QByteArray("kind ") + QByteArray::number(kind)) << kind;
    }
    void keptThread()
    {
        QFETCH(int, kind);
        const QByteArray small = mixedBytes(5000, 21);
        // Past one batch of AES pieces and past the size ZOR512 ciphers on a second thread.
        const QByteArray large = mixedBytes(3 << 20, 22);
        // payload() reuses one file name, so its result is read before the next call. These jobs
        // on threads of their own give the expected bytes.
        const QByteArray smallPayload = read(payload(kind, small));
        const QByteArray largePayload = read(payload(kind, large));
        const QByteArray otherPayload = read(payload(kind, small, OtherKey));
        const QString smallSrc = write("small", small);
        const QString largeSrc = write("large", large);

        ZORCryptoThread worker;
        std::mutex mutex;
        std::set<std::thread::id> threads;
        // Direct, so the lambda runs on the job's thread and records its id. runJob() cuts just
        // the connections to its receiver, so this one lasts through the whole list of steps.
        connect(
            &worker, &ZORCryptoThread::progress, &worker,
            [&](int) {
                // The set is filled on the job's thread and read on this one.
                std::lock_guard<std::mutex> lock(mutex);
                threads.insert(std::this_thread::get_id());
            },
            Qt::DirectConnection);
        // Kept jobs of earlier rows may have left destinations waiting. Syncing first empties the
        // batch, so pending() can later be compared with written.
        QVERIFY(SyncBatch::syncAll());
        const quint64 syncs = SyncBatch::syncCount();
        struct Step {
            const char *key;
            int mode;
            QString source;
            QString destination;
        };
        // Small and large sources take turns, the direction changes, then another key comes in and
        // the first returns for d3. Anything wrongly carried over from one job would show in a
        // later file.
        const QList<Step> steps = {{KeyText, 0, smallSrc, path("e1")},   {KeyText, 0, largeSrc, path("e2")},
                                   {KeyText, 1, path("e1"), path("d1")}, {KeyText, 1, path("e2"), path("d2")},
                                   {OtherKey, 0, smallSrc, path("e3")},  {KeyText, 1, path("e1"), path("d3")}};
        QStringList written;
        for (const Step &step : steps) {
            worker.setKey(step.key);
            Receiver receiver;
            runJob(worker, receiver, kind, step.mode, step.source, step.destination, true);
            QCOMPARE(worker.status, int(ZORCryptoThread::Done));
            QVERIFY(risesTo100(receiver.percents));
            written << step.destination;
        }
        QCOMPARE(read(path("e1")), smallPayload);
        QCOMPARE(read(path("e2")), largePayload);
        QCOMPARE(read(path("e3")), otherPayload);
        QCOMPARE(read(path("d1")), small);
        QCOMPARE(read(path("d2")), large);
        QCOMPARE(read(path("d3")), small);
        QCOMPARE(int(threads.size()), 1);
        // The unchanged count shows that no job synced by itself; pending() must list the
        // destinations in the order they were written.
        QCOMPARE(SyncBatch::syncCount(), syncs);
        QCOMPARE(SyncBatch::pending(), written);
        QVERIFY(SyncBatch::syncAll());

        // Released at the end of a command, and taken up again by the next.
        worker.releaseJobs();
        QVERIFY(!worker.isJobRunning());
        Receiver again;
        runJob(worker, again, kind, 1, path("e2"), path("d4"), true);
        QCOMPARE(read(path("d4")), large);
    }

    void destroyedWhileRunning_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("thread of its own") << false;
        QTest::newRow("kept thread") << true;
    }
    void destroyedWhileRunning()
    {
        QFETCH(bool, kept);
        const QString src = write("plain", randomBytes(32 << 20, 20));
        const QString dst = write("dst", "the user's own file");
        auto *worker = new ZORCryptoThread;
        worker->setKey(KeyText);
        // The job waits at its first report until the deletion starts: a fast
        // build could otherwise end the whole job before it.
        QSemaphore reported;
        QSemaphore deleting;
        std::atomic_bool held{false};
        connect(
            worker, &ZORCryptoThread::progress, worker,
            [&](int) {
                // exchange() returns the earlier value, so only the first report stops the worker
                // and later ones pass.
                if (!held.exchange(true)) {
                    reported.release();
                    deleting.acquire();
                }
            },
            Qt::DirectConnection);
        worker->cipherKind = 2;
        worker->sourcePath = src;
        worker->destinationPath = dst;
        if (kept)
            worker->startJob();
        else
            worker->start();
        // Waits until the job is under way. After 30 seconds the test goes on, so that a missing
        // report ends in a failure and not in a hang.
        const bool wasReported = reported.tryAcquire(1, 30000);
        // Released before the delete, since a job still waiting here could not end. It is released
        // after a timeout as well, for a report that comes late.
        deleting.release();
        // The lambda uses locals of this function by reference, so the worker must be gone before
        // they are.
        delete worker;
        // Checked after the delete, so that a failure does not leave the thread running past those
        // locals.
        QVERIFY(wasReported);
        QCOMPARE(read(dst), QByteArray("the user's own file"));
        QCOMPARE(filesIn().size(), 2);
    }
};

// The guiless main creates a QCoreApplication, which the event loops, queued signals and timers in
// these tests need.
QTEST_GUILESS_MAIN(TstCryptoWorker)
#include "tst_cryptoworker.moc"
