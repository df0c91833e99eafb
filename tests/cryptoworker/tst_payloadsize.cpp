/*
 * Checks a payload size formula from two sides. The first test is pure arithmetic at the 4 GiB
 * boundary, so no huge file is needed; the second runs the worker on small random files and
 * measures what lands on disk. Each test slot runs once per row of its matching _data slot, which
 * hands over values by column name.
 */
#include "FileFixtures.h"
#include "PayloadSize.h"
#include "ZORCryptoThread.h"
#include "ZOREncryptionTypes.h"

#include <QTemporaryDir>
#include <QtTest>

// The payload size the add checks reckon with, against the limit of FAT32 and
// against what the worker really writes.
class TstPayloadSize : public QObject
{
    Q_OBJECT

private slots:
    void fat32Rule_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<quint64>("plain");
        QTest::addColumn<bool>("fits");
        QTest::newRow("AES largest") << int(ZOREncryptionAES256) << quint64(4228890863ULL) << true;
        // Together with the row above this pins the limit to one byte: 4228890863 fits, 4228890864
        // does not. The rows use different AES kinds, so both must grow the data alike.
        QTest::newRow("AES one more") << int(ZOREncryptionAES128) << quint64(4228890864ULL) << false;
        QTest::newRow("AES 4 GiB - 1") << int(ZOREncryptionAES256) << quint64(4294967295ULL) << false;
        QTest::newRow("NONE 4 GiB - 1") << int(ZOREncryptionNone) << quint64(4294967295ULL) << true;
        QTest::newRow("NONE 4 GiB") << int(ZOREncryptionNone) << quint64(4294967296ULL) << false;
        QTest::newRow("ZOR512 4 GiB - 1") << int(ZOREncryptionZOR512) << quint64(4294967295ULL) << false;
    }
    void fat32Rule()
    {
        QFETCH(int, kind);
        QFETCH(quint64, plain);
        QFETCH(bool, fits);
        QCOMPARE(PayloadSize::expected(plain, kind) <= PayloadSize::Fat32Limit, fits);
    }

    // The worker's payloads: exactly the expected size for every kind but the
    // compressed one, which stays within its bound.
    void workerOutput_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("plain");
        // Gives 32 rows; the lengths sit on and beside multiples of 16 and 1024, where a rounding
        // error would show.
        for (int kind : {0, 1, 2, 3})
            for (int n : {1, 15, 16, 1023, 1024, 1025, 5000, 70000})
                QTest::addRow("kind %d, %d bytes", kind, n) << kind << n;
    }
    void workerOutput()
    {
        QFETCH(int, kind);
        QFETCH(int, plain);
        QTemporaryDir dir;
        const QString source = dir.filePath("plain");
        const QString payload = dir.filePath("payload.dat");
        QVERIFY(writeFile(source, randomBytes(plain, quint32(plain))));
        ZORCryptoThread worker;
        worker.setKey("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
        worker.sourcePath = source;
        worker.destinationPath = payload;
        worker.tempPath = dir.path();
        worker.mode = 0;
        worker.cipherKind = kind;
        worker.start();
        // The worker runs in its own thread, so its status and the payload are read only after it
        // has ended; a run over 60 seconds fails here.
        QVERIFY(worker.wait(60000));
        QCOMPARE(worker.status, int(ZORCryptoThread::Done));
        const quint64 written = quint64(QFileInfo(payload).size());
        // An upper bound is enough for an inexact kind, as its size depends on the content.
        if (PayloadSize::isExact(kind))
            QCOMPARE(written, PayloadSize::expected(quint64(plain), kind));
        else
            QVERIFY(written <= PayloadSize::expected(quint64(plain), kind));
    }
};

QTEST_GUILESS_MAIN(TstPayloadSize)
#include "tst_payloadsize.moc"
