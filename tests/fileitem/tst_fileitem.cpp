/*
 * Tests storing a file in a vault and getting it back, directly under four encryption kinds and
 * through a worker under two of them. A test builds a vault on a simulated drive, enciphers a
 * fixture file into it, and compares payload bytes, recorded sizes, dates and directory listings.
 * Failure tests first set up a known old state and expect to find it unchanged after the error.
 * The item root and the drive's key are shared by the tests, so init sets the key again and
 * cleanup empties the root.
 */
#include "ErrorOf.h"
#include "FileFixtures.h"
#include "FileSizeLimit.h"
#include "SimulatedDrives.h"
#include "crypto/FileCipher.h"
#include "crypto/ZLibInterface.h"
#include "crypto/ZORCryptoThread.h"
#include "platform/FileUtils.h"
#include "platform/MainWindowState.h"
#include "platform/ZORStickManager.h"
#include "vault/ZORFile.h"
#include "vault/ZORFileSystem.h"
#include "vault/ZORFolder.h"
#include "vault/ZORVault.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

const char Serial[] = "S1";
// The tests treat 64 bytes as the valid length; checksComeBeforeAnyWrite tries 63 and 65 and
// expects both to be refused.
const QByteArray Key(64, 'k');
// Two dates far apart, so that a comparison tells whether an item took its source's date or kept
// the one it had. Whole seconds keep the comparison exact where a file system stores no fractions.
const QDateTime SourceTime(QDate(2021, 6, 7), QTime(8, 9, 10), Qt::UTC);
const QDateTime OldTime(QDate(2001, 1, 2), QTime(3, 4, 5), Qt::UTC);

ZORFileSystem *root()
{
    return ZORFileSystem::getInstance();
}

ZORStick *drive()
{
    // Needs the drive that initTestCase adds and the updateSticks call that follows it there.
    return ZORStickManager::getInstance()->getStick(Serial);
}

QByteArray contents(const QString &path)
{
    return readAll(path, "<missing>");
}

// Noise when `random`, else text deflate shrinks well.
QByteArray content(int size, bool random)
{
    QByteArray b(size, Qt::Uninitialized);
    // Seeded with the size, so two calls with the same arguments give the same bytes and a failure
    // can be repeated. In the text case i = 7 picks index (1 + 1) % 10 = 2, which is 'c'.
    QRandomGenerator gen{quint32(size)};
    for (int i = 0; i < size; ++i)
        b[i] = random ? char(gen.bounded(256)) : char("abcdefgh \n"[(i / 7 + i % 3) % 10]);
    return b;
}

// The plain bytes of a payload as the whole-file ciphers read it.
QByteArray decipherIndependently(const QString &payload, int kind, const QString &folder)
{
    const QString out = folder + "/independent.out";
    // An output left by an earlier call could otherwise be read back as this call's result if
    // nothing new was written.
    QFile::remove(out);
    switch (kind) {
    case ZOREncryptionAES128:
        if (!FileCipher::decryptFile128(payload, out, Key.constData()))
            return "<refused>";
        break;
    case ZOREncryptionAES256:
        if (!FileCipher::decryptFile256(payload, out, Key.constData()))
            return "<refused>";
        break;
    case ZOREncryptionZOR512: {
        const QString inflated = folder + "/independent.z";
        // Two steps undo the two layers: decipher into an intermediate file, then inflate that. No
        // result is taken from the first step, so a bad payload has to show in the inflating or in
        // the caller's comparison.
        FileCipher::decryptFile512(payload, inflated, Key.constData());
        if (ZLibInterface::fileDecompress(inflated, out) != 0)
            return "<refused>";
        break;
    }
    default:
        // Kind 0 lands here. Its payload is the plain file, so the bytes are returned as they are.
        return contents(payload);
    }
    return contents(out);
}
} // namespace

// QtTest calls the private slots: initTestCase once, init and cleanup around each data row, and a
// slot ending in _data to fill the rows of the test it is named after.
class TestFileItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void directRoundTrip_data();
    void directRoundTrip();
    void zor512PayloadIsTheWholeFilePipeline();
    void checksComeBeforeAnyWrite_data();
    void checksComeBeforeAnyWrite();
    void emptyFiles_data();
    void emptyFiles();
    void decryptReplacesTargetOnlyWhenWhole_data();
    void decryptReplacesTargetOnlyWhenWhole();
    void lockedTarget();
    void failedWriteKeepsOldFiles_data();
    void failedWriteKeepsOldFiles();
    void workerRoundTrip();
    void workerChecksAndOutcomes();
    void importPayload();

private:
    // The vault belongs to the item root, which cleanup empties, so the pointer is good for the
    // current test and must not be deleted by it.
    ZORVault *vault(ZOREncryptionTypes kind);
    // A file three folders deep whose payload holds `bytes` enciphered by the
    // vault's kind, every date old.
    ZORFile *deepFile(ZORVault *vault, const QByteArray &bytes);
    QString source(const QByteArray &bytes, const QString &name = "source.bin");

    // Outlives the single tests: the drive is registered once, while cleanup deletes the folder
    // behind it and init makes it again.
    SimulatedDrives m_drives;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileItem::initTestCase()
{
    QVERIFY(m_drives.isValid());
    QVERIFY(!m_drives.addDrive(Serial).isEmpty());
    QVERIFY(ZORStickManager::getInstance()->updateSticks(true));
    QVERIFY(drive());
}

void TestFileItem::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // Set again each time, because some tests leave the drive with no key or with one of the wrong
    // length. The mkpath below also restores the drive's own folder, which cleanup removed.
    drive()->setKey(Key.constData());
    QVERIFY(QDir().mkpath(drive()->getPhysicalDrive() + "/System Files"));
}

void TestFileItem::cleanup()
{
    // Items go first, while the folders they refer to still exist. QtTest runs this after a failed
    // test as well, so one failure does not leave items or files for the next.
    root()->removeAll();
    QDir(drive()->getPhysicalDrive()).removeRecursively();
    m_dir.reset();
}

ZORVault *TestFileItem::vault(ZOREncryptionTypes kind)
{
    ZORVault *v = root()->addVault("Vault", drive()->getPhysicalDrive(), Serial);
    v->setVaultType(kind);
    return v;
}

QString TestFileItem::source(const QByteArray &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    writeFixture(path, bytes);
    // Must follow the write, which sets the date to now. With a fixed date in the past, a stored
    // date equal to SourceTime must have come from this file and not from the clock.
    FileUtils::setModificationTime(path, SourceTime);
    return path;
}

ZORFile *TestFileItem::deepFile(ZORVault *v, const QByteArray &bytes)
{
    ZORItemContainer *c = v->addFolder("A")->addFolder("B")->addFolder("C");
    const QString src = source(bytes, "deep.txt");
    ZORFile *file = c->addFile(src);
    file->encrypt(src, v->GetVaultType());
    // Must come after encrypt, which records the source's date on the file and on the containers
    // above it. It is called on the file alone, yet the tests count on the vault showing OldTime
    // too, so the date has to travel upwards here as well.
    file->SetModifiedDate(OldTime);
    return file;
}

void TestFileItem::directRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("payloadSize");

    // For kinds 1 and 2, 1025 bytes fill 64 blocks of 16 and one byte of a 65th, which makes 1040,
    // and the payload holds one block more: 1056. A size of -1 skips the check, because the length
    // of deflate output is not known in advance.
    QTest::newRow("none") << 0 << content(1025, true) << qint64(1025);
    QTest::newRow("aes128") << 1 << content(1025, true) << qint64(1056);
    QTest::newRow("aes256") << 2 << content(1025, true) << qint64(1056);
    QTest::newRow("zor512") << 3 << content(1025, false) << qint64(-1);
    // Noise keeps the deflate output above several of its 16 KiB chunks.
    QTest::newRow("zor512 noise") << 3 << content(70001, true) << qint64(-1);
}

void TestFileItem::directRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, payloadSize);

    ZORVault *v = vault(ZOREncryptionTypes(kind));
    ZORFolder *folder = v->addFolder("Docs");
    const QString src = source(bytes, "report.pdf");
    ZORFile *file = folder->addFile(src);
    // Gives the containers a date other than the source's, so that finding SourceTime on them
    // after encrypt proves it was carried up.
    folder->SetModifiedDate(OldTime);

    file->encrypt(src, ZOREncryptionTypes(kind));
    const QString payload = file->GetFullPhysicalPath();
    QCOMPARE(FileUtils::getFilePath(payload), drive()->getPhysicalDrive());
    if (payloadSize >= 0)
        QCOMPARE(FileUtils::size(payload), payloadSize);
    // Read with the whole-file functions and not with decrypt, so that two matching mistakes in
    // encrypt and decrypt cannot cancel out.
    QCOMPARE(decipherIndependently(payload, kind, m_dir->path()), bytes);

    QCOMPARE(file->GetOriginalSize(), quint64(bytes.size()));
    QCOMPARE(file->GetCurrentSize(), quint64(FileUtils::size(payload)));
    QCOMPARE(file->GetCreatedDate(), FileUtils::created(src));
    // The direct encrypt dates the file and its containers alike, up to the root. The worker
    // overload does not; see workerRoundTrip.
    for (const ZORItem *item : {static_cast<ZORItem *>(file), static_cast<ZORItem *>(folder), static_cast<ZORItem *>(v),
                                static_cast<ZORItem *>(root())})
        QCOMPARE(item->GetModifiedDate(), SourceTime);

    const QString target = m_dir->filePath("out/report.pdf");
    QVERIFY(QDir().mkpath(m_dir->filePath("out")));
    file->decrypt(target, ZOREncryptionTypes(kind));
    QCOMPARE(contents(target), bytes);
    // A single entry means that no temporary file stays beside the target. Hidden files are listed
    // too, since such a file may have a dotted name.
    QCOMPARE(QDir(m_dir->filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
}

void TestFileItem::zor512PayloadIsTheWholeFilePipeline()
{
    // Streamed through memory, yet the bytes of compressing to a file and
    // enciphering that file, at sizes around the piece and chunk bounds.
    ZORVault *v = vault(ZOREncryptionZOR512);
    // 511 and 513 lie on either side of 512, 16384 and 16385 on and just past 16 KiB, and 200003
    // spans many chunks. Text and noise are both tried, because deflate output ends at a different
    // length for each.
    for (int size : {1, 3, 511, 513, 16384, 16385, 40000, 200003}) {
        for (bool random : {false, true}) {
            const QByteArray bytes = content(size, random);
            const QString src = source(bytes);
            ZORFile *file = v->addFile(src);
            file->encrypt(src, ZOREncryptionZOR512);

            const QString z = m_dir->filePath("whole.z");
            const QString reference = m_dir->filePath("whole.zor");
            QCOMPARE(ZLibInterface::fileCompress(src, z, 6), 0);
            FileCipher::encryptFile512(z, reference, Key.constData());
            // The sizes are a loop and not data rows, so the message has to name the one that
            // failed.
            QVERIFY2(contents(file->GetFullPhysicalPath()) == contents(reference), qPrintable(QString::number(size)));

            file->decrypt(m_dir->filePath("back"), ZOREncryptionZOR512);
            QVERIFY2(contents(m_dir->filePath("back")) == bytes, qPrintable(QString::number(size)));
            // Lets the next round add a file of the same name again. The file pointer must not be
            // used after this.
            v->deleteItem(file->GetName());
        }
    }
}

void TestFileItem::checksComeBeforeAnyWrite_data()
{
    QTest::addColumn<bool>("encrypting");
    // Names what is broken: "source", "payload", "nokey", or a number that gives the length of the
    // key to set.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");

    // The direct encrypt reports an absent source with this text, while the worker overload says
    // that the file does not exist. The test fills in the path for %1.
    const QString missing = "The file %1 cannot be copied because it contains illegal characters";
    QTest::newRow("encrypt: no source") << true << "source" << missing;
    QTest::newRow("encrypt: no key") << true << "nokey"
                                     << "No key to encrypt file.";
    QTest::newRow("encrypt: 63") << true << "63"
                                 << "Invalid key length to encrypt file.";
    QTest::newRow("encrypt: 65") << true << "65"
                                 << "Invalid key length to encrypt file.";
    QTest::newRow("decrypt: no payload") << false << "payload"
                                         << "Encrypted file doesn't exist.";
    QTest::newRow("decrypt: no key") << false << "nokey"
                                     << "No key to decrypt file.";
    QTest::newRow("decrypt: 63") << false << "63"
                                 << "Invalid key length to decrypt file.";
    QTest::newRow("decrypt: 65") << false << "65"
                                 << "Invalid key length to decrypt file.";
}

void TestFileItem::checksComeBeforeAnyWrite()
{
    QFETCH(bool, encrypting);
    QFETCH(QString, fault);
    QFETCH(QString, message);

    ZORVault *v = vault(ZOREncryptionAES256);
    ZORFile *file = deepFile(v, "old plain text");
    const QString payload = file->GetFullPhysicalPath();
    const QByteArray oldPayload = contents(payload);
    const QString target = m_dir->filePath("target.txt");
    writeFixture(target, "the user's file");
    QString src = source("new plain text, longer");

    // The fault is brought in after deepFile, which needs a good key to make the old payload. For
    // the number rows just a pointer is handed over, so the length 63 or 65 is told by the
    // terminating null.
    if (fault == "source")
        src = m_dir->filePath("absent.txt");
    else if (fault == "payload")
        QVERIFY(QFile::remove(payload));
    else if (fault == "nokey")
        drive()->setKey(nullptr);
    else
        drive()->setKey(QByteArray(fault.toInt(), 'k').constData());

    QCOMPARE(errorOf([&] {
                 if (encrypting)
                     file->encrypt(src, ZOREncryptionAES256);
                 else
                     file->decrypt(target, ZOREncryptionAES256);
             }),
             message.contains("%1") ? message.arg(src) : message);
    // In the payload row the test removed the file itself, so there is nothing to compare.
    if (fault != "payload")
        QCOMPARE(contents(payload), oldPayload);
    QCOMPARE(contents(target), QByteArray("the user's file"));
    // 14 is the length of "old plain text". The new source is longer, so a size recorded before
    // the checks would show.
    QCOMPARE(file->GetOriginalSize(), quint64(14));
    QCOMPARE(file->GetModifiedDate(), OldTime);
    QCOMPARE(v->GetModifiedDate(), OldTime);
    // One file means the old payload with nothing beside it; a temporary file begun before the
    // checks would make it two. System Files is a folder and is not counted.
    QCOMPARE(QDir(drive()->getPhysicalDrive()).entryList(QDir::Files | QDir::Hidden).size(),
             fault == "payload" ? 0 : 1);
}

void TestFileItem::emptyFiles_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind <= 3; ++kind)
        QTest::newRow(qPrintable(QString::number(kind))) << kind;
}

void TestFileItem::emptyFiles()
{
    QFETCH(int, kind);
    ZORVault *v = vault(ZOREncryptionTypes(kind));
    ZORFile *file = deepFile(v, "earlier content");
    const quint64 originalSize = file->GetOriginalSize();
    const QDateTime created = file->GetCreatedDate();

    // The source has no bytes but carries SourceTime. The payload becomes an empty file for each
    // kind, without header or padding, while the recorded original size and dates stay those of
    // the earlier content.
    file->encrypt(source(QByteArray()), ZOREncryptionTypes(kind));
    QVERIFY(QFileInfo(file->GetFullPhysicalPath()).isFile());
    QCOMPARE(FileUtils::size(file->GetFullPhysicalPath()), qint64(0));
    QCOMPARE(file->GetOriginalSize(), originalSize);
    QCOMPARE(file->GetCreatedDate(), created);
    QCOMPARE(file->GetModifiedDate(), OldTime);
    QCOMPARE(v->GetModifiedDate(), OldTime);

    const QString target = m_dir->filePath("target.txt");
    writeFixture(target, "to be replaced");
    // An empty payload counts as a whole file and not as damage, so the old target is replaced by
    // an empty one.
    file->decrypt(target, ZOREncryptionTypes(kind));
    QVERIFY(QFileInfo(target).isFile());
    QCOMPARE(FileUtils::size(target), qint64(0));
}

void TestFileItem::decryptReplacesTargetOnlyWhenWhole_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("damage");

    QTest::newRow("aes128") << 1 << "The file deep.txt could not be decrypted.";
    QTest::newRow("aes256") << 2 << "The file deep.txt could not be decrypted.";
    QTest::newRow("zor512") << 3 << "invalid or incomplete deflate data.";
}

void TestFileItem::decryptReplacesTargetOnlyWhenWhole()
{
    QFETCH(int, kind);
    QFETCH(QString, damage);

    const QByteArray bytes = content(5000, false);
    ZORFile *file = deepFile(vault(ZOREncryptionTypes(kind)), bytes);
    const QString target = m_dir->filePath("out/deep.txt");
    QVERIFY(QDir().mkpath(m_dir->filePath("out")));
    writeFixture(target, "the user's old file");

    // The whole payload must replace an existing target first; otherwise the refusal below might
    // come from the target and not from the damage.
    file->decrypt(target, ZOREncryptionTypes(kind));
    QCOMPARE(contents(target), bytes);

    // Cut short: the cipher's last block, or zlib's check value, is gone.
    writeFixture(target, "the user's old file");
    // By the sizes in directRoundTrip_data, 5000 bytes make an AES payload of 5008 + 16 = 5024.
    // Cutting 5 leaves 5019, which is not a whole number of 16-byte blocks.
    QVERIFY(QFile::resize(file->GetFullPhysicalPath(), FileUtils::size(file->GetFullPhysicalPath()) - 5));
    QCOMPARE(errorOf([&] { file->decrypt(target, ZOREncryptionTypes(kind)); }), damage);
    QCOMPARE(contents(target), QByteArray("the user's old file"));
    QCOMPARE(QDir(m_dir->filePath("out")).entryList(QDir::Files | QDir::Hidden), QStringList{"deep.txt"});
}

void TestFileItem::lockedTarget()
{
    ZORFile *file = deepFile(vault(ZOREncryptionAES128), "plain");
    // A folder in the way is never removed to make room (tests run as root,
    // so permissions cannot lock a file).
    const QString target = m_dir->filePath("busy");
    // With something inside, the folder cannot be taken away by a plain rmdir, and the kept file
    // would show if it were cleared recursively.
    QVERIFY(QDir().mkpath(target + "/inner"));
    writeFixture(target + "/inner/keep.txt", "kept");

    QCOMPARE(errorOf([&] { file->decrypt(target, ZOREncryptionAES128); }),
             QString("File [%1] is locked.\nPlease close the application which is locking that file and then try "
                     "again.")
                 .arg(target));
    QCOMPARE(contents(target + "/inner/keep.txt"), QByteArray("kept"));
    // Just the source that deepFile wrote: no deciphered text is left lying beside the target.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"deep.txt"});
}

void TestFileItem::failedWriteKeepsOldFiles_data()
{
    emptyFiles_data();
}

void TestFileItem::failedWriteKeepsOldFiles()
{
    QFETCH(int, kind);
    // Noise, because deflate shrinks text, perhaps below the limit of 65536 bytes, and the zor512
    // row could then succeed.
    const QByteArray big = content(300000, true);
    ZORVault *v = vault(ZOREncryptionTypes(kind));
    ZORFile *large = deepFile(v, big);
    ZORFile *small = v->addFile(source("small"));
    small->encrypt(source("small"), ZOREncryptionTypes(kind));
    small->SetModifiedDate(OldTime);
    const QByteArray smallPayload = contents(small->GetFullPhysicalPath());
    const QString target = m_dir->filePath("target.txt");
    writeFixture(target, "the user's file");
    const QString src = source(big, "big.bin");
    const QStringList driveFiles = QDir(drive()->getPhysicalDrive()).entryList(QDir::Files | QDir::Hidden);

    QString encryptError, decryptError;
    {
        // Held for these two calls alone, so the fixtures above and the checks below run without
        // it. The first call has to fail while writing a payload, the second while writing a
        // target. The wording is left open, so any message will do.
        const FileSizeLimit limit(64 * 1024);
        encryptError = errorOf([&] { small->encrypt(src, ZOREncryptionTypes(kind)); });
        decryptError = errorOf([&] { large->decrypt(target, ZOREncryptionTypes(kind)); });
    }
    QVERIFY(!encryptError.isEmpty());
    QVERIFY(!decryptError.isEmpty());
    QCOMPARE(contents(small->GetFullPhysicalPath()), smallPayload);
    QCOMPARE(small->GetOriginalSize(), quint64(5));
    QCOMPARE(small->GetModifiedDate(), OldTime);
    QCOMPARE(contents(target), QByteArray("the user's file"));
    QCOMPARE(QDir(drive()->getPhysicalDrive()).entryList(QDir::Files | QDir::Hidden), driveFiles);
    // Three sources and the old target; a further name would be a partial output left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"big.bin", "deep.txt", "source.bin", "target.txt"}));
}

void TestFileItem::workerRoundTrip()
{
    // The job takes the kind of the item's own vault, whatever vault is shown.
    MainWindowState::vaultType = ZOREncryptionAES128;
    ZORVault *v = vault(ZOREncryptionZOR512);
    ZORFile *file = deepFile(v, "earlier");
    ZORItem *folder = file->GetParent();
    const QByteArray bytes = content(50000, false);
    const QString src = source(bytes);

    ZORCryptoThread worker;
    // The call returns when the job is over, which is why status and payload can be checked
    // straight away.
    file->encrypt(src, &worker);
    QCOMPARE(worker.status, int(ZORCryptoThread::Done));
    QCOMPARE(worker.tempPath, FileUtils::getTempPath());
    QCOMPARE(decipherIndependently(file->GetFullPhysicalPath(), ZOREncryptionZOR512, m_dir->path()), bytes);
    QCOMPARE(file->GetOriginalSize(), quint64(bytes.size()));
    QCOMPARE(file->GetCurrentSize(), quint64(FileUtils::size(file->GetFullPhysicalPath())));
    QCOMPARE(file->GetModifiedDate(), SourceTime);
    QCOMPARE(file->GetCreatedDate(), FileUtils::created(src));
    // Unlike the direct encrypt, the job dates the file alone and leaves its containers as they
    // were.
    QCOMPARE(folder->GetModifiedDate(), OldTime);
    QCOMPARE(v->GetModifiedDate(), OldTime);

    const QString target = m_dir->filePath("back.txt");
    file->decrypt(target, &worker);
    QCOMPARE(worker.status, int(ZORCryptoThread::Done));
    QCOMPARE(contents(target), bytes);
}

void TestFileItem::workerChecksAndOutcomes()
{
    ZORVault *v = vault(ZOREncryptionAES256);
    ZORFile *file = deepFile(v, "earlier");
    const QByteArray payload = contents(file->GetFullPhysicalPath());
    const QString src = source(content(100000, true));
    ZORCryptoThread worker;

    const QString absent = m_dir->filePath("absent");
    // These refusals reach the caller as errors, whereas a job that has begun tells its end
    // through worker.status.
    QCOMPARE(errorOf([&] { file->encrypt(absent, &worker); }), QString("File %1 does not exist").arg(absent));
    QCOMPARE(errorOf([&] { file->encrypt(src, nullptr); }), QString("Invalid Crypto Worker."));
    QCOMPARE(errorOf([&] { file->decrypt(m_dir->filePath("t"), nullptr); }), QString("Invalid Crypto Worker."));
    drive()->setKey(nullptr);
    QCOMPARE(errorOf([&] { file->encrypt(src, &worker); }), QString("No key to encrypt file."));
    QCOMPARE(errorOf([&] { file->decrypt(m_dir->filePath("t"), &worker); }), QString("No key to decrypt file."));
    drive()->setKey(Key.constData());

    // Cancelled from the worker's own thread, so the next poll sees it.
    const auto cancel = connect(
        &worker, &ZORCryptoThread::progress, &worker, [&worker] { worker.cancelFlag = true; }, Qt::DirectConnection);
    // The test needs a progress signal before the job ends, hence a source of 100000 bytes.
    // Without the disconnect that follows, the next jobs would be cancelled as well.
    file->encrypt(src, &worker);
    disconnect(cancel);
    QCOMPARE(worker.status, int(ZORCryptoThread::Cancelled));
    QCOMPARE(file->GetOriginalSize(), quint64(7));
    QCOMPARE(file->GetModifiedDate(), OldTime);
    QCOMPARE(contents(file->GetFullPhysicalPath()), payload);

    // A cancel that arrives once the job has completed (the progress dialog
    // raises the flag after its wait) leaves a whole payload: it counts.
    const auto late = connect(
        &worker, &ZORCryptoThread::jobFinished, &worker, [&worker] { worker.cancelFlag = true; }, Qt::DirectConnection);
    // cancelFlag is still up from the cancelled job and nothing here lowers it, so Done also
    // depends on encrypt clearing it at the start.
    file->encrypt(src, &worker);
    disconnect(late);
    QCOMPARE(worker.status, int(ZORCryptoThread::Done));
    QVERIFY(worker.cancelFlag.load());
    QCOMPARE(file->GetOriginalSize(), quint64(100000));
    QCOMPARE(file->GetCurrentSize(), quint64(FileUtils::size(file->GetFullPhysicalPath())));
    QCOMPARE(file->GetModifiedDate(), FileUtils::modified(src));
    const QByteArray completed = contents(file->GetFullPhysicalPath());
    const QDateTime completedDate = file->GetModifiedDate();

    // A failed job leaves sizes and dates alone too.
    FileUtils::setModificationTime(src, OldTime.addDays(1));
    // With the drive's folder moved away the payload cannot be written. It is moved back before
    // the checks, which read the payload, and before cleanup. The source has just been given
    // another date, so a failed job that copied it would be noticed.
    QVERIFY(QFile::rename(drive()->getPhysicalDrive(), drive()->getPhysicalDrive() + ".gone"));
    file->encrypt(src, &worker);
    QVERIFY(QFile::rename(drive()->getPhysicalDrive() + ".gone", drive()->getPhysicalDrive()));
    QCOMPARE(worker.status, int(ZORCryptoThread::Failed));
    QCOMPARE(file->GetOriginalSize(), quint64(100000));
    QCOMPARE(file->GetModifiedDate(), completedDate);
    QCOMPARE(contents(file->GetFullPhysicalPath()), completed);
}

void TestFileItem::importPayload()
{
    ZORVault *v = vault(ZOREncryptionAES256);
    ZORFile *file = deepFile(v, "earlier");
    const QDateTime created = file->GetCreatedDate();

    // Already enciphered elsewhere under the same key: taken byte for byte.
    const QString plain = source(content(3000, false));
    const QString enciphered = m_dir->filePath("ready.dat");
    FileCipher::encryptFile256(plain, enciphered, Key.constData());
    FileUtils::setModificationTime(enciphered, SourceTime);
    file->import(enciphered);
    QCOMPARE(contents(file->GetFullPhysicalPath()), contents(enciphered));
    // Both sizes are those of the enciphered file, not the 3000 plain bytes, because import takes
    // the payload without any plain text to measure.
    QCOMPARE(file->GetOriginalSize(), quint64(FileUtils::size(enciphered)));
    QCOMPARE(file->GetCurrentSize(), quint64(FileUtils::size(enciphered)));
    QCOMPARE(file->GetModifiedDate(), SourceTime);
    QCOMPARE(file->GetCreatedDate(), created);
    QCOMPARE(v->GetModifiedDate(), OldTime);

    QCOMPARE(errorOf([&] { file->import(m_dir->filePath("absent")); }),
             QString("Unable to copy this file to [%1]. Please try another location or file name.")
                 .arg(file->GetFullPhysicalPath()));
}

// Supplies a main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFileItem)
#include "tst_fileitem.moc"
