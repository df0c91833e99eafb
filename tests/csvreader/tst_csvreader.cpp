/*
 * Runs ZorCSVData over small inputs and compares the rows it yields with the expected ones, cell
 * by cell, telling a null cell from an empty one. The rule and encoding tests send the same bytes
 * through the file read and the buffer read, so both ways in must give the same rows. Other tests
 * cover the header flag, the search for a column by name, the test for text, failed reads and how
 * the cost grows with the size. Each test builds its own readers, because a reader keeps its rows
 * and a further file read appends to them.
 */
#include "FixtureFolder.h"
#include "TestData.h"
#include "ZorCSVData.h"

#include <QtTest>

#include <limits>

#include <time.h>

using Rows = QList<QStringList>;
Q_DECLARE_METATYPE(Rows)

namespace
{
const QString N; // a cell for which nothing was read
// Empty but not null. QString's == calls a null and an empty string equal, so compareRows() asks
// isNull() as well to keep this apart from N.
const QString E = QLatin1String("");

// The processor time this thread has used, in microseconds: what the reader
// itself costs, whatever else the machine runs meanwhile.
qint64 threadMicroseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // The seconds are widened before the multiplication, and the rest of the nanoseconds is cut,
    // not rounded: 1 s and 1999 ns give 1000001.
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Every row the reader holds, checked cell by cell against the expected rows.
void compareRows(const ZorCSVData &csv, const Rows &expected)
{
    // A failed check returns from this helper only. The test is marked as failed, but the caller
    // goes on with its next line.
    QCOMPARE(csv.numRows(), expected.size());
    for (int r = 0; r < expected.size(); ++r) {
        for (int c = 0; c < expected[r].size(); ++c) {
            const QString got = csv.value(r, c);
            QVERIFY2(got == expected[r][c] && got.isNull() == expected[r][c].isNull(),
                     qPrintable(QStringLiteral("row %1 cell %2: got %3%4").arg(r).arg(c).arg(got,
                                got.isNull() ? QStringLiteral(" (null)") : QString())));
        }
        // One cell past the expected end must be null, or a row that came out too long would pass:
        // for {"a", "b"} this asks for cell 2.
        QVERIFY(csv.value(r, expected[r].size()).isNull());
    }
}
} // namespace

// The comma-separated reader the password imports use.
class TstCsvReader : public QObject, public FixtureFolder
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every row of a table.
    void init() { renew(); }

    void rules_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("two cells") << QByteArray("a,b") << Rows{{"a", "b"}};
        QTest::newRow("leading comma") << QByteArray(",x\n") << Rows{{N, "x"}};
        QTest::newRow("trailing comma") << QByteArray("a,\n") << Rows{{"a", N}};
        // A cell without quotes is taken as written: a writer need not quote
        // a password that begins or ends with a blank.
        QTest::newRow("unquoted keeps blanks") << QByteArray("  a b  ,c") << Rows{{"  a b  ", "c"}};
        QTest::newRow("unquoted secret with blanks")
            << QByteArray("u, secret ,\tx\t") << Rows{{"u", " secret ", "\tx\t"}};
        QTest::newRow("blank cell") << QByteArray("a,  ,b") << Rows{{"a", "  ", "b"}};
        QTest::newRow("blanks before a quote") << QByteArray("  \"a\"  ,b") << Rows{{"a", "b"}};
        // A line of blanks alone gives one null cell, whereas blanks between commas stay a cell of
        // their own, as in the row "blank cell".
        QTest::newRow("blank line") << QByteArray("x\n \t \ny") << Rows{{"x"}, {N}, {"y"}};
        QTest::newRow("blank first cell") << QByteArray(" ,\"Group\"\n") << Rows{{" ", "Group"}};
        QTest::newRow("quoted keeps blanks") << QByteArray("\"  a  \",b") << Rows{{"  a  ", "b"}};
        QTest::newRow("blank after quote") << QByteArray("\"a\" ,b") << Rows{{"a", "b"}};
        QTest::newRow("doubled quote") << QByteArray("\"a\"\"b\"") << Rows{{"a\"b"}};
        // Quotes may open and close inside a cell. They are dropped, and the comma between them is
        // text, so ab"c,d"e is the one cell abc,de.
        QTest::newRow("quote mid cell") << QByteArray("ab\"c,d\"e") << Rows{{"abc,de"}};
        QTest::newRow("line break in quotes") << QByteArray("\"x\ny\",z") << Rows{{"x\ny", "z"}};
        QTest::newRow("empty line") << QByteArray("x\n\ny") << Rows{{"x"}, {N}, {"y"}};
        QTest::newRow("carriage return") << QByteArray("a\rb") << Rows{{"a"}, {"b"}};
        // The pair counts as one line end. Taken as two, it would put a row {N} between a and b,
        // as the empty line above does.
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << Rows{{"a"}, {"b"}};
        QTest::newRow("final line end") << QByteArray("a\n") << Rows{{"a"}};
        // A quote left open runs to the end of the input and takes the line break with it.
        QTest::newRow("unclosed quote") << QByteArray("\"ab\nc") << Rows{{"ab\nc"}};
        QTest::newRow("quoted empty") << QByteArray("\"\",x") << Rows{{E, "x"}};
        QTest::newRow("tab and nbsp kept")
            << QByteArray("\ta,\xc2\xa0 b") << Rows{{"\ta", QString::fromUtf8("\xc2\xa0 b")}};
        QTest::newRow("inner blanks stay") << QByteArray("a \t b,c") << Rows{{"a \t b", "c"}};
        // Neither a final line end nor a last line of blanks opens another row, though the same
        // blanks between two lines do.
        QTest::newRow("blank last line") << QByteArray("a\n   ") << Rows{{"a"}};
        QTest::newRow("quote last char") << QByteArray("a,\"b\"") << Rows{{"a", "b"}};
        QTest::newRow("empty file") << QByteArray() << Rows{};
    }
    void rules()
    {
        QFETCH(QByteArray, input);
        QFETCH(Rows, rows);
        ZorCSVData csv(nullptr, "unused");
        QVERIFY(csv.readDataFromFile(write("in.csv", input)));
        compareRows(csv, rows);
        // The flag is set after the read and still takes the first row out of the count. With an
        // empty file the count stays 0 and does not fall to -1.
        csv.setFirstRowHeaders(true);
        QCOMPARE(csv.numRows(), qMax(0, rows.size() - 1));

        // The buffer read follows the same rules.
        ZorCSVData fromBuffer;
        fromBuffer.readDataFromBuffer(input);
        compareRows(fromBuffer, rows);
    }

    void headers()
    {
        ZorCSVData csv;
        QVERIFY(csv.readDataFromFile(write("h.csv", "h1,h2\nx,y\n")));
        QVERIFY(csv.header(0).isNull());
        QCOMPARE(csv.value(0, 0), QStringLiteral("h1"));
        QCOMPARE(csv.numRows(), 2);
        csv.setFirstRowHeaders(true);
        QCOMPARE(csv.numRows(), 1);
        QCOMPARE(csv.header(1), QStringLiteral("h2"));
        QCOMPARE(csv.value(0, 0), QStringLiteral("x"));
        // Any index outside the data, negative ones included, answers with a null string, so
        // callers can ask for a cell without checking the range first.
        QVERIFY(csv.value(0, 2).isNull());
        QVERIFY(csv.value(1, 0).isNull());
        QVERIFY(csv.value(-1, 0).isNull());
        QVERIFY(csv.value(0, -1).isNull());
        QVERIFY(csv.header(5).isNull());
        QVERIFY(csv.header(-1).isNull());

        // A second file appends its rows.
        QVERIFY(csv.readDataFromFile(write("more.csv", "p,q\n")));
        // The header row is taken off once for the whole reader: h1,h2 stays the header, and p,q,
        // though first in its own file, is data row 1.
        QCOMPARE(csv.numRows(), 2);
        QCOMPARE(csv.value(1, 1), QStringLiteral("q"));
        QCOMPARE(csv.header(0), QStringLiteral("h1"));

        ZorCSVData empty;
        empty.setFirstRowHeaders(true);
        QCOMPARE(empty.numRows(), 0);
        QVERIFY(empty.header(0).isNull());
    }

    void encodings_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::newRow("utf-8 with mark") << "utf8-bom.csv";
        QTest::newRow("utf-16le with mark") << "utf16le-bom.csv";
        QTest::newRow("utf-8 locale") << "utf8-plain.csv";
    }
    void encodings()
    {
        QFETCH(QString, fixture);
        // The comma in the second row belongs to the cell, so the decoding and the quote rules are
        // tested together.
        const Rows expected{{"Title", "Kommentar"}, {"Grüße", "Zoë, ✓"}, {"ñ", "日本"}};
        ZorCSVData csv;
        QVERIFY(csv.readDataFromFile(testDataPath("csvreader/" + fixture)));
        compareRows(csv, expected);
        ZorCSVData fromBuffer;
        fromBuffer.readDataFromBuffer(read(testDataPath("csvreader/" + fixture)));
        compareRows(fromBuffer, expected);
    }

    void headerColumns()
    {
        ZorCSVData csv;
        // The mark must not stick to the first name, or "url" would not be found at 0. The other
        // names show what the search overlooks: upper and lower case, blanks at the ends and the
        // tab inside "Pass\tword". Of the two url columns the first one wins.
        csv.readDataFromBuffer("\xef\xbb\xbfURL,\" User Name \",Pass\tword,url\r\nx,y,z\r\n");
        QCOMPARE(csv.headerColumn("url"), -1); // the header flag is clear
        csv.setFirstRowHeaders(true);
        QCOMPARE(csv.headerColumn("url"), 0);
        QCOMPARE(csv.headerColumn("User name"), 1);
        QCOMPARE(csv.headerColumn("password"), 2);
        QCOMPARE(csv.headerColumn("totp"), -1);
        QCOMPARE(csv.value(0, 2), QStringLiteral("z"));
    }

    void isText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("text");
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("utf-8") << QByteArray("a,\xc3\xbc\n") << true;
        // The literal is split because a hex escape takes every hex digit that follows: "\xbfa"
        // would be read as one escape.
        QTest::newRow("utf-8 mark") << QByteArray("\xef\xbb\xbf") + "a" << true;
        // The length is given because the text holds zero bytes, at which the plain constructor
        // would stop.
        QTest::newRow("utf-16 mark") << QByteArray("\xff\xfe") + QByteArray("a\0,\0b\0", 6) << true;
        QTest::newRow("nul") << QByteArray("a\0b", 3) << false;
        // After the mark the bytes are read in pairs. A zero byte is half of a plain letter, as in
        // the row above the last, but a pair of zeros is a NUL character.
        QTest::newRow("utf-16 nul") << QByteArray("\xff\xfe") + QByteArray("a\0\0\0", 4) << false;
        QTest::newRow("latin-1") << QByteArray("Gr\xfc\xdf") + "e" << false;
        QTest::newRow("cut sequence") << QByteArray("ab\xc3") << false;
        // Three bytes after the mark make one whole unit and half of another.
        QTest::newRow("utf-16 odd length") << QByteArray("\xff\xfe") + QByteArray("a\0b", 3) << false;
    }
    void isText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, text);
        QCOMPARE(ZorCSVData::isText(bytes), text);
        // Far past the first chunk the same bytes count as well (a UTF-16
        // mark there is no mark, and its bytes no UTF-8).
        QCOMPARE(ZorCSVData::isText(QByteArray(200000, 'x') + bytes), text && !bytes.startsWith("\xff\xfe"));
    }

    void unreadable()
    {
        ZorCSVData csv;
        QVERIFY(csv.readDataFromFile(write("a.csv", "a,b\n")));
        QVERIFY(!csv.readDataFromFile(path("missing.csv")));
        QVERIFY(!csv.readDataFromFile(path()));
        // A failed read neither drops nor changes the rows that an earlier read brought in.
        compareRows(csv, Rows{{"a", "b"}});
    }

    void nothingIsMalformed()
    {
        QByteArray binary;
        // As 131 is odd, each run of 256 steps yields every byte value once, so quotes, commas,
        // line ends and zero bytes all occur, 16 times each.
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 131) & 0xFF);
        ZorCSVData csv;
        QVERIFY(csv.readDataFromFile(write("bin", binary)));
        QVERIFY(csv.readDataFromFile(write("quote", "\"")));
        QVERIFY(csv.readDataFromFile(write("nul", QByteArray("a\0b,\0\n", 6))));
        QVERIFY(csv.numRows() > 0);

        ZorCSVData nul;
        nul.readDataFromBuffer(QByteArray("a\0b,\0\n", 6));
        // A zero byte is an ordinary character to the reader: it does not end the cell, and alone
        // it makes a cell of length 1, not a null one.
        compareRows(nul, Rows{{QString::fromLatin1("a\0b", 3), QString(QChar(0))}});

        // One cell of 1 MB, then of 4 MB: the reader's cost grows no faster
        // than the size. Its processor time, not the clock's: a busy machine
        // that holds the thread back adds nothing to it. The least of three
        // reads of each, so that the cache's state counts for little.
        qint64 elapsed[2];
        for (int i = 0; i < 2; ++i) {
            // 1048576 bytes for i = 0 and 4194304 for i = 1.
            const int size = (1 << 20) << (2 * i);
            const QString file = write("big" + QString::number(i), "\"" + QByteArray(size, 'x') + "\",y");
            elapsed[i] = std::numeric_limits<qint64>::max();
            for (int round = 0; round < 3; ++round) {
                const qint64 start = threadMicroseconds();
                // A new reader for each round, since a used one would append and the checks below
                // would look at the row of the first round.
                ZorCSVData big;
                QVERIFY(big.readDataFromFile(file));
                // The floor of 1000 us keeps a very short reading from making the limit below
                // depend on the clock's grain.
                elapsed[i] = qMin(elapsed[i], qMax<qint64>(1000, threadMicroseconds() - start));
                QCOMPARE(big.value(0, 0).size(), size);
                QCOMPARE(big.value(0, 1), QStringLiteral("y"));
            }
        }
        // Four times the data may cost twelve times the time plus 0.2 s. If the small read takes
        // 100000 us, the limit is 1400000 us; a cost growing with the square would need about
        // 1600000 us and fail.
        QVERIFY2(elapsed[1] < elapsed[0] * 12 + 200000,
                 qPrintable(QStringLiteral("%1 us, %2 us of processor time").arg(elapsed[0]).arg(elapsed[1])));
    }
};

QTEST_GUILESS_MAIN(TstCsvReader)
#include "tst_csvreader.moc"
