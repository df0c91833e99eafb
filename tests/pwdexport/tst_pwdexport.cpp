/*
 * Pins down the exact bytes of the password CSV export and of its compressed, enciphered form. The
 * row tests fill a PwdDatabase through build() and account(), change fields through the pointers
 * these return, and compare PwdCsvExport::toBytes() with literal text or with cells cut out of it.
 * The cancel and failure tests call write() on a device directly, because they need the progress
 * callback or a device that refuses data. The cipher tests pass bytes through ZLibInterface and
 * FileCipher, in memory and by way of files in the fixture folder, and expect both routes to
 * agree.
 */
#include "FixtureFolder.h"
#include "PwdCsvExport.h"
#include "PwdDatabase.h"
#include "crypto/FileCipher.h"
#include "crypto/ZLibInterface.h"

#include <QBuffer>
#include <QtTest>

#include <zlib.h>

namespace
{
const char Key[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?";
// Differs from Key in its first character only, so the wrong-key check shows that one differing
// byte is enough to be rejected.
const char OtherKey[] = "Z123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?";

// Ten columns. Data rows leave the first cell empty, and group rows stop after the sixth,
// "Parent".
const QByteArray Header = "\"ZORPWDDATA v4.2\",\"Item Type\",\"ID\",\"Name\",\"ImageID\",\"Parent\",\"UserName\",\"URL\","
                          "\"Password\",\"comment\"\n";

// Groups from "A0 B1 C2 D0" (or "A b0|C1" for titles with blanks): title and level, in pre-order.
QList<CListGroup *> build(PwdDatabase &db, const QString &tree)
{
    // `open` holds the path from the top group down to the latest one; `made` keeps every group in
    // creation order, so tests can index it by row number.
    QList<CListGroup *> made, open;
    // A blank splits items unless a '|' occurs somewhere, so even a single title with a blank
    // needs a '|' in the string.
    const QChar separator = tree.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char(' ');
    for (const QString &item : tree.split(separator, Qt::SkipEmptyParts)) {
        const int level = item.right(1).toInt();
        // Cuts the path back to the ancestors of the new group: with A, B open, "C1" keeps only A,
        // which becomes the parent. The first item must have level 0, since last() needs a
        // non-empty list.
        open = open.mid(0, level);
        CListGroup *g = db.addGroup(level ? open.last() : nullptr);
        g->title = item.left(item.size() - 1);
        open << g;
        made << g;
    }
    return made;
}

CListEntry *account(PwdDatabase &db, const CListGroup *group, const QString &title)
{
    // The entry is filled in locally, and callers set further fields on the pointer addEntry()
    // returns. Without a group, groupId is 0.
    CListEntry e;
    e.groupId = group ? group->id : 0;
    e.title = title;
    return db.addEntry(&e);
}

// Cell 6 of every group row, in order.
QStringList parentCells(const QByteArray &csv)
{
    QStringList parents;
    for (const QByteArray &line : csv.split('\n')) {
        // trimmed() is needed because a group row can follow a blank, as in " ,\"Group\"". The
        // plain split at commas and newlines works only while titles contain neither.
        if (line.trimmed().startsWith(",\"Group\""))
            parents << QString::fromUtf8(line.split(',').value(5)).remove(QLatin1Char('"'));
    }
    return parents;
}

// A device that refuses every write after the first `room` bytes.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 room) : m_room(room) { open(WriteOnly); }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 len) override
    {
        // Refuses the whole block instead of taking part of it, so `written` holds complete
        // accepted writes only.
        if (written.size() + len > m_room)
            return -1;
        written.append(data, int(len));
        return len;
    }

private:
    qint64 m_room;
};
} // namespace

// The CSV exchange file as the exports write it, plain and enciphered.
class TstPwdExport : public QObject, public FixtureFolder
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init() { renew(); }

    void emptyStore()
    {
        PwdDatabase db;
        QCOMPARE(PwdCsvExport::toBytes(db), Header);
        QCOMPARE(PwdCsvExport::headerRow(), Header);
    }

    void knownAnswer()
    {
        PwdDatabase db;
        const auto groups = build(db, "Favorite Web Sites0|Work0");
        CListEntry *mail = account(db, groups[0], "Mail");
        mail->userName = "u";
        mail->url = "http://x";
        mail->password = "p";
        mail->comment = "c";
        // Parent cells hold row numbers of groups, counted from 0, or "Root"; the account's parent
        // "0" is the Favorite row.
        QCOMPARE(PwdCsvExport::toBytes(db),
                 Header + ",\"Group\",\"0\",\"Favorite Web Sites\",\"0\",\"Root\"\n"
                          ",\"Account\",\"0\",\"Mail\",\"0\",\"0\",\"u\",\"http://x\",\"p\",\"c\"\n"
                          " ,\"Group\",\"1\",\"Work\",\"0\",\"Root\"\n");
        // The blank in front of the Work row belongs to the end of the preceding group: it is
        // still there once Work is gone, whereas Work, having no accounts, ended at its newline.
        db.deleteGroup(groups[1]);
        QVERIFY(PwdCsvExport::toBytes(db).endsWith("\"c\"\n "));
    }

    void cells()
    {
        PwdDatabase db;
        const auto groups = build(db, "G0");
        groups[0]->image = 42;
        CListEntry *e = account(db, groups[0], "say \"hi\"");
        e->comment = "two\nlines, here";
        // Values that look like QString::arg() place markers must come out unchanged; filling a
        // row with chained arg() calls would replace them with later cells.
        e->password = "%1";
        e->userName = "Jürgen ✓";
        e->url = "%10";
        e->image = 255;
        const QByteArray csv = PwdCsvExport::toBytes(db);
        QVERIFY(!csv.startsWith("\xef\xbb\xbf"));
        QVERIFY(csv.contains(",\"Group\",\"0\",\"G\",\"42\",\"Root\"\n"));
        // Quotes are doubled, while the newline and comma inside the quoted comment stay as they
        // are and the text is UTF-8.
        QVERIFY(csv.contains(",\"Account\",\"0\",\"say \"\"hi\"\"\",\"255\",\"0\",\"J\xc3\xbcrgen \xe2\x9c\x93\","
                             "\"%10\",\"%1\",\"two\nlines, here\"\n "));
        // Doubling the quotes must not alter the stored title.
        QCOMPARE(e->title, QStringLiteral("say \"hi\""));
    }

    void parents_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QStringList>("parents");
        // Rows count from 0 across all trees: D is row 3 and starts a second tree, so E gets "3".
        QTest::newRow("three levels, two trees")
            << "A0 B1 C2 D0 E1" << QStringList{"Root", "0", "1", "Root", "3"};
        // D2 follows C1 and belongs to row 2, not to the earlier sibling B; E1 then goes back to
        // row 0.
        QTest::newRow("leaf then sibling with children")
            << "A0 B1 C1 D2 E1" << QStringList{"Root", "0", "0", "2", "0"};
        QTest::newRow("deep then shallow")
            << "A0 B1 C2 D3 E1 F2" << QStringList{"Root", "0", "1", "2", "0", "4"};
    }
    void parents()
    {
        QFETCH(QString, tree);
        QFETCH(QStringList, parents);
        PwdDatabase db;
        build(db, tree);
        QCOMPARE(parentCells(PwdCsvExport::toBytes(db)), parents);
    }

    void brokenPreOrder()
    {
        PwdDatabase db;
        const auto groups = build(db, "A0 B0 C0 D0");
        // Levels are changed after building, giving 2, 0, 3, 1. The expected parent is the nearest
        // earlier row with a lower level: A has none, B is top level, and both C (3) and D (1)
        // find B in row 1.
        groups[0]->level = 2; // no earlier group at all
        groups[2]->level = 3; // skips a level below B
        groups[3]->level = 1;
        QCOMPARE(parentCells(PwdCsvExport::toBytes(db)), (QStringList{"Root", "Root", "1", "1"}));
    }

    void accountOrder()
    {
        PwdDatabase db;
        const auto groups = build(db, "A0 B0");
        account(db, groups[1], "b1");
        account(db, groups[0], "a1");
        account(db, nullptr, "orphan");
        account(db, groups[1], "b2");
        account(db, groups[0], "a2");
        QStringList rows;
        for (const QByteArray &line : PwdCsvExport::toBytes(db).split('\n')) {
            // Group rows split into six cells and account rows into ten. The header also has more
            // than three and is left out by its first cell; leftovers after the last newline are
            // too short.
            const QList<QByteArray> cells = line.split(',');
            if (cells.size() > 3 && !line.startsWith("\"ZORPWDDATA"))
                rows << QString::fromUtf8(cells[3] + cells[2]).remove(QLatin1Char('"'));
        }
        // Each item is name plus ID. Account IDs follow the order of insertion over the whole
        // database: b1 0, a1 1, orphan 2, b2 3, a2 4. The orphan is not written but still uses up
        // its number, hence "b23" and "a24".
        QCOMPARE(rows, (QStringList{"A0", "a11", "a24", "B1", "b10", "b23"}));
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("used");
        QTest::newRow("csv") << "/x/a.csv" << "/x/a.csv";
        QTest::newRow("CSV") << "/x/A.CSV" << "/x/A.CSV";
        // Only all-lower and all-upper suffixes are accepted; mixed case gets a second one.
        QTest::newRow("Csv") << "/x/a.Csv" << "/x/a.Csv.csv";
        QTest::newRow("txt") << "/x/a.txt" << "/x/a.txt.csv";
        QTest::newRow("none") << "/x/a" << "/x/a.csv";
        // A name shorter than the suffix itself must be handled too.
        QTest::newRow("short") << "a" << "a.csv";
    }
    void suffix()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, used);
        QCOMPARE(PwdCsvExport::withSuffix(chosen), used);
    }

    void cancelPerGroup()
    {
        PwdDatabase db;
        const auto groups = build(db, "A0 B1 C0");
        for (CListGroup *g : groups) {
            account(db, g, g->title + "1");
            account(db, g, g->title + "2");
        }
        const QByteArray whole = PwdCsvExport::toBytes(db);
        for (int stopAt = 0; stopAt <= 3; ++stopAt) {
            QList<QPair<int, int>> calls;
            QByteArray bytes;
            QBuffer out(&bytes);
            out.open(QIODevice::WriteOnly);
            // The callback gets the group index and the group count before that group is written;
            // returning false stops the export there.
            const auto result = PwdCsvExport::write(db, out, [&](int i, int n) {
                calls << qMakePair(i, n);
                return i < stopAt;
            });
            QCOMPARE(result, stopAt < 3 ? PwdCsvExport::Cancelled : PwdCsvExport::Completed);
            // The refusing call is recorded as well: stopAt 1 gives calls 0 and 1. With stopAt 3
            // nothing refuses, so there are three calls and the export completes.
            QCOMPARE(calls.size(), qMin(stopAt + 1, 3));
            for (int k = 0; k < calls.size(); ++k)
                QCOMPARE(calls[k], qMakePair(k, 3));
            // Whole groups only: the header, then every row of the groups before the cancel.
            const int rowsBefore = 1 + 3 * stopAt;
            // Comparing with a prefix of the full export fixes the content, and the newline count
            // fixes how far it got: stopAt 2 gives 1 + 3 * 2 = 7 lines.
            QCOMPARE(bytes, whole.left(bytes.size()));
            QCOMPARE(bytes.count('\n'), rowsBefore);
        }
    }

    void failedWrite()
    {
        PwdDatabase db;
        const auto groups = build(db, "A0");
        account(db, groups[0], "x");
        FailingDevice header(10);
        QCOMPARE(PwdCsvExport::write(db, header), PwdCsvExport::WriteFailed);
        // The header fits but the first row needs more than five bytes. That only the header
        // arrives also requires it to be written separately from the rows.
        FailingDevice rows(Header.size() + 5);
        QCOMPARE(PwdCsvExport::write(db, rows), PwdCsvExport::WriteFailed);
        QCOMPARE(rows.written, Header);
    }

    void encryptedForm()
    {
        PwdDatabase db;
        const auto groups = build(db, "A0 B1");
        for (int i = 0; i < 300; ++i)
            account(db, groups[i % 2], QStringLiteral("account %1 ü").arg(i))->password = QString::number(i * 7919);
        const QByteArray plain = PwdCsvExport::toBytes(db);
        QByteArray enciphered;
        QCOMPARE(ZLibInterface::bufferCompress512(plain, enciphered, 6, Key), Z_OK);

        // Deciphered alone it is one zlib stream at level 6, exactly as long as the file.
        const QString file = write("export.csv", enciphered);
        FileCipher::decryptFile512(file, path("stream"), Key);
        const QByteArray stream = read(path("stream"));
        // Equal sizes mean that enciphering adds no bytes, neither prefix nor padding.
        QCOMPARE(stream.size(), enciphered.size());
        QVERIFY(stream.startsWith("\x78\x9c"));
        QCOMPARE(ZLibInterface::fileDecompress(path("stream"), path("inflated")), Z_OK);
        QCOMPARE(read(path("inflated")), plain);

        QByteArray back;
        QCOMPARE(ZLibInterface::bufferDecompress512(enciphered, back, Key), Z_OK);
        QCOMPARE(back, plain);
        // `back` still holds the good text from the call before, so the emptiness check proves
        // that a failed call clears its output.
        QVERIFY(ZLibInterface::bufferDecompress512(enciphered, back, OtherKey) != Z_OK);
        QVERIFY(back.isEmpty());
    }

    void bufferFormsMatchFileForms_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("small") << 100;
        QTest::newRow("one chunk") << 16384;
        // 50001 is 3 * 16384 + 849, so the last chunk is only partly filled.
        QTest::newRow("chunks and a tail") << 50001;
    }
    void bufferFormsMatchFileForms()
    {
        QFETCH(int, size);
        QByteArray source;
        quint32 x = 12345;
        for (int i = 0; i < size; ++i) {
            // The multiplication wraps modulo 2^32, giving the same data on every run. Each
            // seventh byte can take any value, the others are letters a to f, so the data
            // compresses without being trivial.
            x = x * 1103515245 + 12345;
            source += char(i % 7 ? 'a' + (x >> 24) % 6 : x >> 16);
        }
        QCOMPARE(ZLibInterface::fileCompress512(write("plain", source), path("file.zor"), 6, Key), Z_OK);
        QByteArray memory;
        QCOMPARE(ZLibInterface::bufferCompress512(source, memory, 6, Key), Z_OK);
        // Identical bytes for the same source, level and key rule out any random part in the
        // enciphered form.
        QCOMPARE(memory, read(path("file.zor")));
        QByteArray back;
        QCOMPARE(ZLibInterface::bufferDecompress512(memory, back, Key), Z_OK);
        QCOMPARE(back, source);
    }

    void damagedEncryptedInput()
    {
        QByteArray enciphered;
        QCOMPARE(ZLibInterface::bufferCompress512(QByteArray(5000, 'q') + "tail", enciphered, 6, Key), Z_OK);
        QByteArray back;
        // Deciphered bytes after the stream are ignored.
        QCOMPARE(ZLibInterface::fileCompress(write("plain", QByteArray(5000, 'q') + "tail"), path("stream"), 6), Z_OK);
        // The extra bytes are added before enciphering, so they decipher to plain garbage behind a
        // complete stream.
        write("stream+", read(path("stream")) + "garbage");
        FileCipher::encryptFile512(path("stream+"), path("sealed+"), Key);
        QCOMPARE(ZLibInterface::bufferDecompress512(read(path("sealed+")), back, Key), Z_OK);
        QCOMPARE(back, QByteArray(5000, 'q') + "tail");
        // A zlib stream ends in a four-byte checksum; with three bytes cut off it cannot finish.
        QVERIFY(ZLibInterface::bufferDecompress512(enciphered.left(enciphered.size() - 3), back, Key) != Z_OK);
        QVERIFY(back.isEmpty());
        QByteArray flipped = enciphered;
        flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x40);
        QVERIFY(ZLibInterface::bufferDecompress512(flipped, back, Key) != Z_OK);
        // Empty input counts as success with empty output, unlike a truncated stream.
        QCOMPARE(ZLibInterface::bufferDecompress512(QByteArray(), back, Key), Z_OK);
        QVERIFY(back.isEmpty());
        // Unenciphered text is turned into noise by deciphering and must be reported as an error.
        QVERIFY(ZLibInterface::bufferDecompress512("plain,text\n", back, Key) != Z_OK);
    }
};

QTEST_MAIN(TstPwdExport)
#include "tst_pwdexport.moc"
