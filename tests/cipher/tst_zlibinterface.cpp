/*
 * Tests ZLibInterface on real files: round trips, empty and damaged input, failed opens and
 * writes, and the texts for its result codes. The larger inputs come from sample(), and the checks
 * compare result codes and output bytes and, for failures, the files left in the folder. That
 * folder is renewed before each test function and row, so the file lists start empty.
 */
#include "FileSizeLimit.h"
#include "FixtureFolder.h"
#include "ZLibInterface.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <zlib.h>

class TstZLibInterface : public QObject, FixtureFolder
{
    Q_OBJECT

    // Compressible, but not trivially: several 16 KB buffers in and out.
    static QByteArray sample()
    {
        // The fixed seed gives the same bytes on each run, so a failure can be repeated.
        QRandomGenerator gen(42);
        QByteArray b;
        while (b.size() < 200000)
            b += QByteArray::number(gen.bounded(1000)) + (gen.bounded(8) ? ' ' : '\n');
        // The numbers above compress well and these random bytes hardly at all, so deflate meets
        // both kinds within about 240000 bytes.
        for (int i = 0; i < 40000; ++i)
            b += char(gen.bounded(256));
        return b;
    }

private slots:
    void init() { renew(); }

    void roundTrip_data()
    {
        QTest::addColumn<int>("level");
        // Levels 0, 10 and -1 must give the same bytes as level 6. That includes 0, which zlib
        // itself takes to mean no compression.
        for (int level : {6, 0, 10, -1})
            QTest::newRow(QByteArray::number(level)) << level;
    }
    void roundTrip()
    {
        QFETCH(int, level);
        const QByteArray plain = sample();
        const QString src = write("plain", plain);
        QCOMPARE(ZLibInterface::fileCompress(src, path("level6"), 6), 0);
        QCOMPARE(ZLibInterface::fileCompress(src, path("z"), level), 0);
        const QByteArray z = read(path("z"));
        QCOMPARE(z, read(path("level6")));
        QVERIFY(z.size() < plain.size());
        // The level does reach deflate.
        QCOMPARE(ZLibInterface::fileCompress(src, path("level1"), 1), 0);
        QVERIFY(read(path("level1")) != z);

        // One zlib stream, nothing else: zlib's own reader agrees.
        QByteArray direct(plain.size(), Qt::Uninitialized);
        // Works both ways: the room in the buffer before the call, the number of bytes written
        // after it.
        uLongf directSize = uLongf(direct.size());
        QCOMPARE(uncompress(reinterpret_cast<Bytef *>(direct.data()), &directSize,
                            reinterpret_cast<const Bytef *>(z.constData()), uLong(z.size())),
                 Z_OK);
        QCOMPARE(int(directSize), plain.size());

        QCOMPARE(ZLibInterface::fileDecompress(path("z"), path("out")), 0);
        QCOMPARE(read(path("out")), plain);
    }

    // An empty file stays empty in both directions, although zlib's own stream for no data is a
    // few bytes long. Decompressing it is a success and not incomplete data.
    void emptyFiles()
    {
        const QString src = write("empty", QByteArray());
        QCOMPARE(ZLibInterface::fileCompress(src, path("z"), 6), 0);
        QCOMPARE(read(path("z")), QByteArray());
        QCOMPARE(ZLibInterface::fileDecompress(src, path("out")), 0);
        QCOMPARE(read(path("out")), QByteArray());
    }

    void damagedStreams()
    {
        const QByteArray plain = sample();
        QCOMPARE(ZLibInterface::fileCompress(write("plain", plain), path("z"), 6), 0);
        const QByteArray z = read(path("z"));

        // Cut short: what could be inflated is kept, and -3.
        write("cut", z.left(z.size() / 2));
        QCOMPARE(ZLibInterface::fileDecompress(path("cut"), path("out")), -3);
        const QByteArray partial = read(path("out"));
        QVERIFY(partial.size() > 0 && partial.size() < plain.size());
        QCOMPARE(partial, plain.left(partial.size()));

        write("garbage", "this is not a zlib stream at all");
        // The first two bytes, t and h, form the number 0x7468 or 29800. A zlib header has to be a
        // multiple of 31, so the input is refused at its start.
        QCOMPARE(ZLibInterface::fileDecompress(path("garbage"), path("out2")), -3);

        // Bytes after the end of the stream are not read.
        write("trailing", z + "trailing bytes");
        QCOMPARE(ZLibInterface::fileDecompress(path("trailing"), path("out3")), 0);
        QCOMPARE(read(path("out3")), plain);
    }

    void unopenableFilesGiveMinusOne()
    {
        const QString missing = path("missing");
        QCOMPARE(ZLibInterface::fileCompress(missing, path("z"), 6), -1);
        QCOMPARE(ZLibInterface::fileDecompress(missing, path("out")), -1);
        QCOMPARE(ZLibInterface::fileDecompress(path(), path("out")), -1);
        QVERIFY(!QFile::exists(path("z")) && !QFile::exists(path("out")));

        const QString src = write("plain", "data");
        QCOMPARE(ZLibInterface::fileCompress(src, path("no/folder/z"), 6), -1);
        // The source is no zlib stream either, yet the answer is -1 and not -3: the destination
        // has to open before anything is inflated.
        QCOMPARE(ZLibInterface::fileDecompress(src, path("no/folder/out")), -1);
        QCOMPARE(entries(QDir::Files | QDir::Hidden), QStringList{"plain"});
    }

    void failedWriteKeepsDestination()
    {
        // Small enough that every byte waits in the write buffer until the end.
        const QByteArray plain = sample().left(4000);
        const QString src = write("plain", plain);
        // Made before the limit applies, so that the decompression under it has a valid stream and
        // can fail only on writing.
        QCOMPARE(ZLibInterface::fileCompress(src, path("good"), 6), 0);
        write("z", "old");
        write("out", "old");
        {
            FileSizeLimit limit(100);
            QCOMPARE(ZLibInterface::fileCompress(src, path("z"), 6), -1);
            QCOMPARE(ZLibInterface::fileDecompress(path("good"), path("out")), -1);
        }
        QCOMPARE(read(path("z")), QByteArray("old"));
        QCOMPARE(read(path("out")), QByteArray("old"));
        // plain, good, z and out, with no temporary beside them.
        QCOMPARE(entries(QDir::Files | QDir::Hidden).size(), 4);
    }

    // The codes are zlib's own. Some have no text and give an empty string, such as -5 for a
    // buffer error and 2 for a needed dictionary, and so does -7, which zlib does not define.
    void messages_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("-1") << -1 << "Can not read and write file.";
        QTest::newRow("-2") << -2 << "invalid compression level.";
        QTest::newRow("-3") << -3 << "invalid or incomplete deflate data.";
        QTest::newRow("-4") << -4 << "out of memory.";
        QTest::newRow("-5") << -5 << "";
        QTest::newRow("-6") << -6 << "zlib version mismatch.";
        QTest::newRow("-7") << -7 << "";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("2") << 2 << "";
    }
    void messages()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ZLibInterface::zerr(code), text);
    }
};

QTEST_GUILESS_MAIN(TstZLibInterface)
#include "tst_zlibinterface.moc"
