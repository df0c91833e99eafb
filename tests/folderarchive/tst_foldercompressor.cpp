/*
 * Packs folders into archives and unpacks them again, checking results, error lines and what is
 * left on disk. An archive is a bare run of QDataStream records, each a path and its qCompress
 * output, so damaged ones can be put together by hand. A captured log supplies the error lines,
 * and snapshots of a folder tree taken before and after show whether a refused archive changed
 * anything. Unpacking replaces the destination as a whole: on success old files are gone, on
 * failure they stay as they were.
 */
#include "FolderCompressor.h"
#include "ZORLogger.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Creates missing parent folders, so tests can name deep paths directly. A failed check marks the
// test as failed but returns from this helper alone; the calling test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The marker text keeps a file that cannot be opened apart from an empty one, which would
// otherwise compare equal to an expected empty content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Relative path -> contents of every file under `root`, and "dir/" for every folder.
QMap<QString, QByteArray> tree(const QString &root)
{
    QMap<QString, QByteArray> result;
    // Hidden and system entries are listed too, so leftovers such as dot files or dangling links
    // show up in a comparison. Links to folders are listed but not entered. The map sorts by path,
    // so the order in which the disk lists entries does not matter.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        if (it.fileInfo().isDir())
            result.insert(relative + QLatin1Char('/'), QByteArray());
        else
            result.insert(relative, readFile(path));
    }
    return result;
}

QStringList recordPaths(const QString &archive)
{
    QFile f(archive);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QDataStream in(&f);
    QStringList paths;
    // There is no count or end mark: records follow one another until the file ends. The data has
    // to be read, though unused, to reach the next path.
    while (!in.atEnd()) {
        QString path;
        QByteArray data;
        in >> path >> data;
        paths << path;
    }
    return paths;
}

// Builds one record as the archive holds it. QDataStream writes the path as a four-byte length in
// bytes and then UTF-16, the data as a four-byte length and then the bytes. For "/e" with four
// bytes of data that is 4 + 4 + 4 + 4 = 16 bytes.
QByteArray record(const QString &path, const QByteArray &data)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << path << data;
    return bytes;
}

} // namespace

class TstFolderCompressor : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole run, so each test uses names of its own, and the data-driven
    // ones clear their part before each row.
    QTemporaryDir m_dir;
    // Log lines since the last clear. init() empties the list before each test and each data row;
    // a test that provokes several errors clears it in between, because expectError counts the
    // whole list.
    QList<QByteArray> m_lines;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    QList<QByteArray> errorLines() const
    {
        QList<QByteArray> errors;
        for (const QByteArray &line : m_lines) {
            // The level is the second blank-separated field. value() gives an empty array for a
            // line without one, where indexing would run past the end.
            if (line.split(' ').value(1) == "E")
                errors << line;
        }
        return errors;
    }

    // Exactly one Error line, holding `text`.
    void expectError(const QByteArray &text)
    {
        const QList<QByteArray> errors = errorLines();
        // Checked first, as first() may not be called on an empty list; a failure here leaves the
        // helper before that.
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(" foldercompressor "), errors.first().constData());
        QVERIFY2(errors.first().contains(text), errors.first().constData());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The sink captures this object, so cleanupTestCase has to take it out again before the
        // object goes away.
        ZORLogger::setOutputSink([this](const QByteArray &line) { m_lines << line; });
    }

    void init() { m_lines.clear(); }

    void cleanupTestCase() { ZORLogger::setOutputSink(nullptr); }

    void knownBytes()
    {
        const QString source = path("known");
        writeFile(source + "/a.txt", "hi");
        const QString archive = path("known.arc");
        FolderCompressor fc;
        QVERIFY(fc.compressFolder(source, archive));
        // Pins the format byte for byte. A round trip alone would still pass if packing and
        // unpacking changed together and could no longer read older archives.
        QCOMPARE(readFile(archive).toHex(), QByteArray("0000000c002f0061002e007400780074"
                                                       "0000000e"
                                                       "00000002789ccbc80400013b00d2"));
        QVERIFY(errorLines().isEmpty());
    }

    void orderAndSkippedEntries()
    {
        const QString source = path("order");
        writeFile(source + "/x.txt", "x");
        writeFile(source + "/B.txt", "b");
        writeFile(source + "/a.txt", "a");
        writeFile(source + "/.hidden", "h");
        writeFile(source + "/d/y.txt", "y");
        writeFile(source + "/C/z.txt", "z");
        writeFile(source + "/.hd/w.txt", "w");
        // One link to a folder and one to a file: neither may appear in the archive, so linked
        // content is not packed a second time.
        QVERIFY(QFile::link(source + "/d", source + "/linkdir"));
        QVERIFY(QFile::link(source + "/x.txt", source + "/link.txt"));
        const QString archive = path("order.arc");
        FolderCompressor fc;
        QVERIFY(fc.compressFolder(source, archive));
        // Folders come before files, and names sort without regard to case: a.txt precedes B.txt,
        // which a plain byte order would turn round. Hidden files, hidden folders and links leave
        // no record.
        QCOMPARE(recordPaths(archive), QStringList({"/C/z.txt", "/d/y.txt", "/a.txt", "/B.txt", "/x.txt"}));
    }

    void emptyCases()
    {
        const QString empty = path("empty");
        QVERIFY(QDir().mkpath(empty));
        // Just files make records, so a folder holding nothing but an empty folder packs to zero
        // bytes, and that still counts as success.
        const QString onlySub = path("onlysub");
        QVERIFY(QDir().mkpath(onlySub + "/sub"));
        FolderCompressor fc;
        QVERIFY(fc.compressFolder(empty, path("empty.arc")));
        QCOMPARE(QFileInfo(path("empty.arc")).size(), qint64(0));
        QVERIFY(fc.compressFolder(onlySub, path("onlysub.arc")));
        QCOMPARE(QFileInfo(path("onlysub.arc")).size(), qint64(0));

        // Unpacking a zero-byte archive is valid too. It must clear out the stale file and leave
        // an empty destination; the empty "sub" is not restored.
        const QString dest = path("empty-out");
        writeFile(dest + "/old/stale.txt", "stale");
        QVERIFY(fc.decompressFolder(path("onlysub.arc"), dest));
        QVERIFY(QFileInfo(dest).isDir());
        QVERIFY(tree(dest).isEmpty());

        const QString withEmptyFile = path("emptyfile");
        writeFile(withEmptyFile + "/e", QByteArray());
        QVERIFY(fc.compressFolder(withEmptyFile, path("emptyfile.arc")));
        // An empty file, unlike an empty folder, does get a record. qCompress turns no input into
        // four zero bytes, the stated length 0 with no stream after it.
        QCOMPARE(readFile(path("emptyfile.arc")), record("/e", QByteArray(4, '\0')));
        QVERIFY(fc.decompressFolder(path("emptyfile.arc"), dest));
        QCOMPARE(tree(dest), (QMap<QString, QByteArray>{{"e", QByteArray()}}));
        QVERIFY(errorLines().isEmpty());
    }

    void roundTrip()
    {
        const QString source = path("rt");
        // Fills the file with scattered values so that it does not shrink to almost nothing. The
        // product is unsigned and wraps round by definition; for i = 1 the shifted value is
        // 324027, whose low byte is 187.
        QByteArray binary(200000, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 2654435761u) >> 13);
        writeFile(source + "/top.bin", binary);
        writeFile(source + "/with blank.txt", "blank\n");
        writeFile(source + QStringLiteral("/Grüße/ñandú é.txt"), "accents");
        writeFile(source + QStringLiteral("/Grüße/深い/层/文件.dat"), binary.left(777));
        // The empty file is what carries the four nested folders into the archive.
        writeFile(source + "/a/b/c/d/empty", QByteArray());
        const QString archive = path("rt.arc");
        const QString dest = path("rt-out");
        // Old content, one file at the top and one in a folder the archive also contains. Both
        // must vanish, which tells replacing the destination from merging into it.
        writeFile(dest + "/previous.txt", "gone after unpacking");
        writeFile(dest + "/a/other.txt", "gone too");

        // Packing and unpacking use separate objects, so nothing but the archive file can pass
        // from one to the other.
        FolderCompressor packer;
        QVERIFY(packer.compressFolder(source, archive));
        FolderCompressor unpacker;
        QVERIFY(unpacker.decompressFolder(archive, dest));
        QCOMPARE(tree(dest), tree(source));
        QVERIFY(errorLines().isEmpty());
    }

    void failures()
    {
        FolderCompressor fc;
        const QString archive = path("fail.arc");
        QVERIFY(!fc.compressFolder(path("no-such-folder"), archive));
        // The source is missing, so not even an empty archive may be left behind.
        QVERIFY(!QFile::exists(archive));
        // Standard output never names what an archive holds.
        expectError("cannot find folder <hidden>");

        m_lines.clear();
        writeFile(path("fail-src/f.txt"), "f");
        QVERIFY(!fc.compressFolder(path("fail-src"), path("no-such-folder/x.arc")));
        expectError("cannot create destinationfile");

        m_lines.clear();
        QVERIFY(!fc.decompressFolder(path("no-such.arc"), path("fail-out")));
        expectError("cannot find file");

        // A record whose name is taken by a folder an earlier record made.
        m_lines.clear();
        // The first record needs "d" as a folder, the second wants a file of that name. The first
        // has unpacked by then, yet the destination must not appear.
        writeFile(archive, record("/d/x", qCompress("1")) + record("/d", qCompress("2")));
        QVERIFY(!fc.decompressFolder(archive, path("fail-out")));
        expectError("cannot open output file");
        QVERIFY(!QFileInfo::exists(path("fail-out")));
    }

    void damagedArchive_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("error");
        // In nearly each row a good first record precedes the faulty one, so a destination filled
        // record by record would give itself away.
        const QByteArray good = record("/a.txt", qCompress("hello")) + record("/b.txt", qCompress("world"));
        const QByteArray second = record("/b.txt", qCompress("world"));
        const int firstSize = good.size() - second.size();
        // Seven bytes into the second record: its four-byte path length and three of the twelve
        // path bytes. The row with two bytes stops inside that length itself.
        QTest::newRow("cut inside a path") << good.left(firstSize + 7) << QByteArray("damaged record");
        QTest::newRow("cut inside data") << good.left(good.size() - 3) << QByteArray("damaged record");
        QTest::newRow("cut inside a length") << good.left(firstSize + 2) << QByteArray("damaged record");
        // A path of three bytes cannot be UTF-16, which takes two per unit.
        QTest::newRow("odd path length") << good.left(firstSize) + QByteArray::fromHex("00000003002f00")
                                         << QByteArray("damaged record");
        QTest::newRow("not qCompress output")
            << good.left(firstSize) + record("/b.txt", QByteArray::fromHex("0000000512345678"))
            << QByteArray("damaged data");
        QByteArray wrongLength = qCompress("world");
        // qCompress puts the unpacked length in front, four bytes with the highest first, so this
        // raises the stated length from 5 to 9 while the stream still yields 5.
        wrongLength[3] = 9;
        QTest::newRow("wrong announced length")
            << good.left(firstSize) + record("/b.txt", wrongLength) << QByteArray("damaged data");
        // States almost 2 GiB in front of a few bytes of stream.
        QTest::newRow("huge announced length")
            << good.left(firstSize) + record("/b.txt", QByteArray::fromHex("7ffffff0789c0300"))
            << QByteArray("damaged data");
        QByteArray flipped = good;
        // The last four bytes are the zlib checksum, and the next to last is among them. The
        // unpacked text would still be right, so the checksum has to be verified for this to be
        // noticed.
        flipped[flipped.size() - 2] = char(flipped.at(flipped.size() - 2) ^ 0x01);
        QTest::newRow("bit flipped") << flipped << QByteArray("damaged data");
        // Two bytes cannot even hold the four-byte length.
        QTest::newRow("too short data") << good.left(firstSize) + record("/b.txt", QByteArray("ab"))
                                        << QByteArray("damaged data");
        // Paths that climb out at once, go down first and then climb further up, contain an empty
        // part, or name no file at all.
        for (const char *evil : {"/../x.txt", "/../../x.txt", "//x.txt", "/sub/../../x.txt", "..", "/", ""}) {
            QTest::addRow("path \"%s\"", evil)
                << good.left(firstSize) + record(QString::fromLatin1(evil), qCompress("evil"))
                << QByteArray("refusing record outside the destination");
        }
    }

    // Damage and paths leading out are errors: nothing lands outside the
    // destination, and a destination that was there stays exactly as it was.
    void damagedArchive()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, error);
        const QString base = path("damaged");
        QDir(base).removeRecursively();
        const QString archiveFile = base + "/archive.arc";
        writeFile(archiveFile, archive);
        // Three levels below base, so a path that climbs two levels from here still lands inside
        // base, where the snapshot would reveal it.
        const QString dest = base + "/one/two/out";
        writeFile(dest + "/a.txt", "kept");
        writeFile(dest + "/sub/old.txt", "old");
        const auto before = tree(base);
        FolderCompressor fc;
        QVERIFY(!fc.decompressFolder(archiveFile, dest));
        expectError(error);
        QCOMPARE(tree(base), before);

        // Without a destination, none is left behind.
        m_lines.clear();
        // Removes the destination together with its parents. The parents are made again and stay,
        // but "out" itself must not appear.
        QDir(base + "/one").removeRecursively();
        QVERIFY(!fc.decompressFolder(archiveFile, dest));
        QCOMPARE(tree(base).keys(), QStringList({"archive.arc", "one/", "one/two/"}));
    }

    // However small the archive, what it unpacks to stays within the limits:
    // a record beyond the file limit, records beyond the total, many small
    // records or deep folders. Nothing is written outside the staging folder,
    // and the destination stays as it was.
    void limits_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("error");
        // Each piece of 40 KiB is below the 64 KiB file limit that limits() sets, but four of them
        // make 160 KiB against a total of 100 KiB.
        const QByteArray zeros(40 * 1024, '\0');
        // 100 KiB of zeros: a few hundred bytes packed.
        QTest::newRow("record beyond the file limit")
            << record("/big.bin", qCompress(QByteArray(100 * 1024, '\0'))) << QByteArray("larger than the limit");
        QByteArray several;
        for (int i = 0; i < 4; ++i)
            several += record(QStringLiteral("/part%1.bin").arg(i), qCompress(zeros));
        QTest::newRow("records beyond the total") << several << QByteArray("more than the limit");
        // These hold no data, yet each file counts as at least one block. Forty blocks of 4 KiB
        // are 160 KiB, again past the 100 KiB total.
        QByteArray many;
        for (int i = 0; i < 40; ++i)
            many += record(QStringLiteral("/e%1").arg(i), qCompress(QByteArray()));
        QTest::newRow("many empty records") << many << QByteArray("more than the limit");
        // Folders count as a block each as well, so forty nested ones exceed the total although
        // the file holds a single byte.
        QString deep;
        for (int i = 0; i < 40; ++i)
            deep += QStringLiteral("/d");
        QTest::newRow("deep folders") << record(deep + "/f", qCompress("x")) << QByteArray("more than the limit");
        // The announced length is within the limit; the stream is not.
        QByteArray understated = qCompress(QByteArray(100 * 1024, '\0'));
        // Sets the stated length to 0x00001000, that is 4096, while the stream yields 100 KiB.
        // Trusting the statement alone would let the rest through.
        understated[0] = 0;
        understated[1] = 0;
        understated[2] = 0x10;
        understated[3] = 0;
        QTest::newRow("stream longer than announced")
            << record("/under.bin", understated) << QByteArray("damaged data");
        QTest::newRow("bytes after the stream")
            << record("/tail.bin", qCompress("hello") + "xyz") << QByteArray("damaged data");
    }
    void limits()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, error);
        const QString base = path("limits");
        QDir(base).removeRecursively();
        const QString archiveFile = base + "/archive.arc";
        writeFile(archiveFile, archive);
        writeFile(base + "/out/kept.txt", "kept");
        const auto before = tree(base);
        FolderCompressor fc;
        // The first value bounds the total, the second a single file.
        fc.setLimits({100 * 1024, 64 * 1024});
        QVERIFY(!fc.decompressFolder(archiveFile, base + "/out"));
        expectError(error);
        QCOMPARE(tree(base), before);

        // Within larger limits the same archive is damaged or unpacks whole.
        m_lines.clear();
        // Runs the same archive under the default limits. Rows refused for their size must now
        // unpack, which proves that the limit was the reason; damaged ones must fail again.
        FolderCompressor roomy;
        const bool unpacked = roomy.decompressFolder(archiveFile, base + "/out");
        QCOMPARE(unpacked, error != "damaged data");
    }

    // What the headers state is checked before the first file is made: a
    // hostile archive is refused at once, however much it would write first.
    // A record whose length is 0 while data follows states no size.
    void refusedBeforeWriting_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("error");
        // Leads each archive and is valid, so a file would be written if checking and writing went
        // record by record.
        const QByteArray first = record("/a/first.txt", qCompress("first"));
        // One record and ten more make 11, one above the limit of 10 set in
        // refusedBeforeWriting().
        QByteArray many = first;
        for (int i = 0; i < 10; ++i)
            many += record(QStringLiteral("/e%1").arg(i), qCompress(QByteArray()));
        QTest::newRow("more records than the limit") << many << QByteArray("more records than the limit");
        // Three times 40 KiB is 120 KiB, past the total of 100 KiB, though each file alone stays
        // under 64 KiB.
        QByteArray large = first;
        for (int i = 0; i < 3; ++i)
            large += record(QStringLiteral("/z%1").arg(i), qCompress(QByteArray(40 * 1024, '\0')));
        QTest::newRow("past the total") << large << QByteArray("more than the limit");
        QTest::newRow("last record past the file limit")
            << first + record("/big.bin", qCompress(QByteArray(100 * 1024, '\0')))
            << QByteArray("larger than the limit");
        // The real length is cut off and replaced by zeros, which is the form of an empty file,
        // but here a stream follows.
        QTest::newRow("no size stated") << first + record("/b.txt", QByteArray(4, '\0') + qCompress("hello").mid(4))
                                        << QByteArray("damaged data");
        // Nine bytes leave the four-byte length and five of the twelve path bytes.
        QTest::newRow("last header cut") << first + record("/c.txt", qCompress("c")).left(9)
                                         << QByteArray("damaged record");
        // Within every other limit, but more than the file system takes: its
        // folders would be made before the file failed.
        QTest::newRow("folders deeper than the file system allows")
            << first + record(QString("/d").repeated(2100) + "/f.txt", qCompress("deep"))
            << QByteArray("longer than the file system allows");
        // Linux file systems commonly take names of up to 255 bytes, and this one has 256. The row
        // above does the same for whole paths: 2100 times "/d" is 4200 characters, past the usual
        // 4096.
        QTest::newRow("name longer than the file system allows")
            << first + record("/a/" + QString(256, 'n'), qCompress("long"))
            << QByteArray("longer than the file system allows");
    }
    void refusedBeforeWriting()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, error);
        const QString base = path("before");
        QDir(base).removeRecursively();
        const QString archiveFile = base + "/archive.arc";
        writeFile(archiveFile, archive);
        writeFile(base + "/out/kept.txt", "kept");
        const auto before = tree(base);
        FolderCompressor fc;
        fc.setLimits({100 * 1024, 64 * 1024, 10});
        // At Debug level the log would show the "writing to" lines looked for below. The level
        // goes back to Info before any check can leave the function, so other tests do not inherit
        // it.
        ZORLogger::setLogLevel(ZORLogger::Debug);
        const bool unpacked = fc.decompressFolder(archiveFile, base + "/out");
        ZORLogger::setLogLevel(ZORLogger::Info);
        QVERIFY(!unpacked);
        expectError(error);
        // The snapshot cannot tell a file that was written and removed again from one never made;
        // the missing log lines can.
        for (const QByteArray &line : qAsConst(m_lines))
            QVERIFY2(!line.contains("writing to"), line.constData());
        QCOMPARE(tree(base), before);
    }

    // A set stop flag ends the unpacking; nothing is left of it.
    void stopFlag()
    {
        const QString base = path("stopped");
        writeFile(base + "/archive.arc", record("/a.txt", qCompress("a")));
        writeFile(base + "/out/kept.txt", "kept");
        const auto before = tree(base);
        // Passed by address and read by the compressor during its work, so it has to outlive it.
        // Being declared first, it is destroyed last.
        std::atomic<bool> stop{true};
        FolderCompressor fc;
        fc.setStopFlag(&stop);
        QVERIFY(!fc.decompressFolder(base + "/archive.arc", base + "/out"));
        QCOMPARE(tree(base), before);
        // The same object must succeed now: the flag is looked at anew in each call, and the
        // stopped call leaves no state behind.
        stop = false;
        QVERIFY(fc.decompressFolder(base + "/archive.arc", base + "/out"));
        QCOMPARE(readFile(base + "/out/a.txt"), QByteArray("a"));
    }

    // A file of several inflation pieces, and limits met exactly.
    void limitsMetExactly()
    {
        const QString source = path("exact");
        // One byte more than 48 blocks of 4096, so the file takes a 49th block for that byte.
        writeFile(source + "/a/big.bin", QByteArray(3 * 64 * 1024 + 1, 'q'));
        writeFile(source + "/b.txt", "b");
        const QString archive = path("exact.arc");
        FolderCompressor fc;
        QVERIFY(fc.compressFolder(source, archive));
        // Folder "a": one block; big.bin: 49 blocks; b.txt: one block.
        fc.setLimits({51 * FolderCompressor::BlockSize, 3 * 64 * 1024 + 1});
        QVERIFY(fc.decompressFolder(archive, path("exact-out")));
        QCOMPARE(tree(path("exact-out")), tree(source));
        // Now one byte too little, first in the total and then in the limit for a single file.
        // Together with the success above this shows that a limit is itself still allowed.
        fc.setLimits({51 * FolderCompressor::BlockSize - 1, 3 * 64 * 1024 + 1});
        QVERIFY(!fc.decompressFolder(archive, path("exact-out2")));
        fc.setLimits({51 * FolderCompressor::BlockSize, 3 * 64 * 1024});
        QVERIFY(!fc.decompressFolder(archive, path("exact-out2")));
        QVERIFY(!QFileInfo::exists(path("exact-out2")));
    }

    // Links in a replaced destination are removed, never followed out of it.
    void linkLeftInDestination()
    {
        const QString outside = path("outside");
        QVERIFY(QDir().mkpath(outside));
        const QString dest = path("linked-out");
        const QString archive = path("linked.arc");
        FolderCompressor fc;
        // The first two names pass through the link "l" as if it were a folder; the third has the
        // name of the link "f.txt" itself.
        for (const char *name : {"/l/x.txt", "/l/new/x.txt", "/f.txt"}) {
            QDir(dest).removeRecursively();
            QVERIFY(QDir().mkpath(dest));
            QVERIFY(QFile::link(outside, dest + "/l"));
            // The target does not exist, so writing through this link would create it in the
            // outside folder, where the check for an empty tree would find it.
            QVERIFY(QFile::link(outside + "/target.txt", dest + "/f.txt"));
            writeFile(archive, record(QString::fromLatin1(name), qCompress("evil")));
            QVERIFY(fc.decompressFolder(archive, dest));
            QVERIFY(tree(outside).isEmpty());
            // Drops the leading slash, because tree() uses relative paths as keys.
            const QString file = QString::fromLatin1(name).mid(1);
            QCOMPARE(tree(dest).value(file), QByteArray("evil"));
            // Looks at the first part of the path, "l" or "f.txt": a real folder or file must have
            // taken the link's place.
            QVERIFY(!QFileInfo(dest + "/" + file.section('/', 0, 0)).isSymLink());
        }
    }
};

// Runs with a QCoreApplication, so these tests need no display.
QTEST_GUILESS_MAIN(TstFolderCompressor)
#include "tst_foldercompressor.moc"
