/*
 * Imports the program's own CSV exchange file into a PwdDatabase and compares the outcome, the
 * prompts asked and the resulting groups and accounts. Tests go through import(), which reads and
 * deciphers the file, marks the first row as headers and then runs the import with a recorder for
 * the prompts. Results are compared as short strings: shape() lists groups with their levels,
 * accounts() lists accounts with their groups, and build() makes a starting store from the same
 * notation. The fixture folder is renewed before each test function and data row.
 */
#include "FixtureFolder.h"
#include "PwdCsvExport.h"
#include "PwdCsvImport.h"
#include "PwdDatabase.h"
#include "TestData.h"
#include "ZorCSVData.h"
#include "crypto/ZLibInterface.h"

#include <QtTest>

namespace
{
const char Key[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?";
// Differs from Key in its first character alone, so the "other key" row shows that one wrong
// character is enough to refuse a file.
const char OtherKey[] = "Z123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ!?";
const QString Product = QStringLiteral("Vennox Veltrane\u2122 V2.0");

// Groups from "A0 B1 C2 D0" (or "A b0|C1" for titles with blanks): title and level, in pre-order.
QList<CListGroup *> build(PwdDatabase &db, const QString &tree)
{
    // "open" is the path from the top group down to the latest one. For "A0 B1 C2 D0" it grows to
    // A, B, C and is cut to nothing at D, which therefore becomes a top group. The level is a
    // single digit, and the first item must have level 0, since a deeper one would look for a
    // parent in an empty list.
    QList<CListGroup *> made, open;
    // One bar anywhere switches the separator, which is why a single title with blanks is written
    // with a bar at its end; the empty part after it is skipped.
    const QChar separator = tree.contains(QLatin1Char('|')) ? QLatin1Char('|') : QLatin1Char(' ');
    for (const QString &item : tree.split(separator, Qt::SkipEmptyParts)) {
        const int level = item.right(1).toInt();
        open = open.mid(0, level);
        CListGroup *g = db.addGroup(level ? open.last() : nullptr);
        g->title = item.left(item.size() - 1);
        open << g;
        made << g;
    }
    return made;
}

// Titles with their levels in store order, the same notation build() reads, so a wrong parent or a
// wrong position shows up in one comparison.
QString shape(PwdDatabase &db)
{
    QStringList items;
    for (int i = 0; i < db.numGroups(); ++i)
        items << db.group(i)->title + QString::number(db.group(i)->level);
    return items.join(QLatin1Char(' '));
}

// Every account as "group title/account title".
QString accounts(PwdDatabase &db)
{
    QStringList items;
    for (int j = 0; j < db.numEntries(); ++j) {
        const CListEntry *e = db.entry(j);
        // An index that is not below the number of groups means the account's group is not in the
        // store; it is written as "?" instead of being looked up.
        const int g = db.getGroupIndex((unsigned long)e->groupId);
        items << (g < db.numGroups() ? db.group(g)->title : QStringLiteral("?")) + "/" + e->title;
    }
    return items.join(QLatin1Char(' '));
}

// A recorder of the prompts, answering from a list (Ignore when it runs out).
struct Prompts {
    // asked and texts grow together, one item each per prompt, so texts[i] is the wording of
    // asked[i].
    QList<PwdCsvImport::Prompt> asked;
    QStringList texts;
    QList<bool> answers;
    PwdCsvImport::Ask ask()
    {
        // The function keeps a pointer to this recorder, so the recorder must outlive the import
        // it is passed to.
        return [this](PwdCsvImport::Prompt p, const QString &text) {
            asked << p;
            texts << text;
            // True stands for Ignore and lets the import go on, false for Cancel. Answers are used
            // up from the front.
            return answers.isEmpty() ? true : answers.takeFirst();
        };
    }
};

// The version takes a column of its own, so rows under this header begin with an empty cell and
// hold the parent in column 5, counted from zero.
const QByteArray Header42 =
    "\"ZORPWDDATA v4.2\",\"Item Type\",\"ID\",\"Name\",\"ImageID\",\"Parent\",\"UserName\",\"URL\",\"Password\",\"comment\"\n";
// Rows written under this header have no empty first cell, which moves the parent to column 4. The
// copy works because objects in one source file are initialised from top to bottom.
const QByteArray Header41 = QByteArray(Header42).replace("v4.2", "v4.1");
} // namespace

// The import of the own exchange file, without the window.
class TstPwdImport : public QObject, public FixtureFolder
{
    Q_OBJECT

private:
    // A file that cannot be read ends the whole test program, so this is for files that exist;
    // unreadable() covers the others. The headers flag must be set before run(), or the header
    // line would count as data.
    PwdCsvImport::Result import(PwdDatabase &db, const QString &file, Prompts &prompts,
                                const PwdCsvImport::BeforeRow &beforeRow = {})
    {
        ZorCSVData csv;
        if (!PwdCsvImport::readExchangeFile(file, Key, csv))
            qFatal("cannot read %s", qPrintable(file));
        csv.setFirstRowHeaders(true);
        return PwdCsvImport::run(db, csv, beforeRow, prompts.ask());
    }
    PwdCsvImport::Result importBytes(PwdDatabase &db, const QByteArray &bytes, Prompts &prompts)
    {
        // The bytes take the way over a file, so recognising and deciphering them belongs to each
        // test that uses this.
        return import(db, write("in.csv", bytes), prompts);
    }

private slots:
    void init() { renew(); }

    void trialAndReading_data()
    {
        QTest::addColumn<QString>("file");
        // "valid" is the answer of isValidFile(), which is apart from whether the import works: a
        // plain file is not valid in this sense but imports, and an empty one is valid but ends as
        // InvalidFormat.
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("groups");
        QTest::newRow("plain") << "plain" << false << int(PwdCsvImport::Finished) << "Work ✓0 Sub1 Leaf2 Home0";
        QTest::newRow("encrypted") << "encrypted" << true << int(PwdCsvImport::Finished)
                                   << "Work ✓0 Sub1 Leaf2 Home0";
        QTest::newRow("other key") << "other key" << false << int(PwdCsvImport::InvalidFormat) << "";
        QTest::newRow("empty") << testDataPath("pwdimport/empty.csv") << true << int(PwdCsvImport::InvalidFormat)
                               << "";
        QTest::newRow("lower-case header") << testDataPath("pwdimport/lowercase-header.csv") << false
                                           << int(PwdCsvImport::InvalidFormat) << "";
        QTest::newRow("header only") << testDataPath("pwdimport/header-only.csv") << false
                                     << int(PwdCsvImport::Finished) << "";
        QTest::newRow("v4.1") << testDataPath("pwdimport/v41.csv") << false << int(PwdCsvImport::Finished)
                              << "Work ✓0 Sub1 Leaf2 Home0";
    }
    void trialAndReading()
    {
        QFETCH(QString, file);
        QFETCH(bool, valid);
        QFETCH(int, outcome);
        QFETCH(QString, groups);
        const QByteArray plain = read(testDataPath("pwdimport/v42.csv"));
        QByteArray sealed;
        if (file == "plain")
            file = testDataPath("pwdimport/v42.csv");
        else if (file == "encrypted" || file == "other key") {
            // Zero is the success value. The label in "file" then gives way to the path of the
            // sealed copy, so the rest of the test treats all rows alike.
            QCOMPARE(ZLibInterface::bufferCompress512(plain, sealed, 6, file == "encrypted" ? Key : OtherKey), 0);
            file = write("sealed.csv", sealed);
        }
        QCOMPARE(PwdCsvImport::isValidFile(file, Key), valid);
        PwdDatabase db;
        Prompts prompts;
        const auto result = import(db, file, prompts);
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(shape(db), groups);
        // A file in the wrong format is told through the outcome alone; the user is not asked
        // anything.
        QVERIFY(prompts.asked.isEmpty());
        if (!groups.isEmpty()) {
            QCOMPARE(accounts(db), QStringLiteral("Work ✓/Mail Sub/Deep"));
            const CListEntry *mail = db.entry(0);
            QCOMPARE(mail->userName, QStringLiteral("ann"));
            QCOMPARE(mail->url, QStringLiteral("https://mail.example"));
            // The comma and the quotes in this password, and the line break in the comment below,
            // survive only if quoted cells are read as a whole.
            QCOMPARE(mail->password, QStringLiteral("p,\"q\""));
            QCOMPARE(mail->comment, QStringLiteral("line one\nline two"));
            QCOMPARE(mail->image, 2u);
            QCOMPARE(db.group(0)->image, 3u);
            QCOMPARE(db.group(2)->image, 7u);
            QCOMPARE(result.groupsAdded, 4);
            QCOMPARE(result.accountsAdded, 2);
        }
    }

    void unreadable()
    {
        ZorCSVData csv;
        QVERIFY(!PwdCsvImport::readExchangeFile(path("missing.csv"), Key, csv));
        // A missing file is refused by the trial too, unlike the empty file in trialAndReading(),
        // which passes it.
        QVERIFY(!PwdCsvImport::isValidFile(path("missing.csv"), Key));
        QVERIFY(!PwdCsvImport::readExchangeFile(path(), Key, csv));
    }

    void cellNotUsable_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("text");
        // Row and column are counted from zero and the header line is left out, so the first data
        // row is row 0.
        const QString text = Product + " was unable to import the data in [row(%1), column(%2)] of the CSV file. "
                                       "Press ignore to continue or cancel to stop importing.";
        // The account names group 0, but no group has been read yet. The parent cell is the one
        // reported.
        QTest::newRow("account first, v4.2") << Header42 + ",\"Account\",\"0\",\"A\",\"0\",\"0\"\n"
                                             << text.arg("0", "5");
        QTest::newRow("account first, v4.1") << Header41 + "\"Account\",\"0\",\"A\",\"0\",\"0\"\n" << text.arg("0", "4");
        // "Root" is a parent for groups only; an account has to lie in a group.
        QTest::newRow("account under Root") << Header42 + ",\"Group\",\"0\",\"G\",\"0\",\"Root\"\n"
                                                          ",\"Account\",\"0\",\"A\",\"0\",\"Root\"\n"
                                            << text.arg("1", "5");
        // The type is compared with its case, so "group" is not taken for "Group". A wrong type is
        // reported as column 1 under either header.
        QTest::newRow("bad type, v4.2") << Header42 + ",\"group\",\"0\",\"G\",\"0\",\"Root\"\n" << text.arg("0", "1");
        QTest::newRow("bad type, v4.1") << Header41 + "\"Folder\",\"0\",\"G\",\"0\",\"Root\"\n" << text.arg("0", "1");
        QTest::newRow("unknown parent") << Header42 + ",\"Group\",\"0\",\"G\",\"0\",\"Root\"\n"
                                                      ",\"Group\",\"1\",\"H\",\"0\",\"7\"\n"
                                        << text.arg("1", "5");
        QTest::newRow("parent not a number") << Header42 + ",\"Group\",\"0\",\"G\",\"0\",\"Root\"\n"
                                                           ",\"Group\",\"1\",\"H\",\"0\",\"x\"\n"
                                             << text.arg("1", "5");
    }
    void cellNotUsable()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, text);
        PwdDatabase db;
        Prompts prompts;
        // Ignore skips the row and goes on; a last row shows it did.
        const QByteArray last = rows.startsWith(Header41) ? "\"Group\",\"9\",\"Z\",\"0\",\"Root\"\n"
                                                          : ",\"Group\",\"9\",\"Z\",\"0\",\"Root\"\n";
        QCOMPARE(int(importBytes(db, rows + last, prompts).outcome), int(PwdCsvImport::Finished));
        QCOMPARE(prompts.asked, QList<PwdCsvImport::Prompt>{PwdCsvImport::CellNotUsable});
        QCOMPARE(prompts.texts.value(0), text);
        // Just the end is compared, because some rows bring in the group G before the bad one.
        QVERIFY(shape(db).endsWith("Z0"));
        QCOMPARE(db.numEntries(), 0);

        PwdDatabase stopped;
        Prompts cancel;
        // The first prompt is answered with Cancel. The run then ends as Stopped and must not
        // reach the last row.
        cancel.answers = {false};
        QCOMPARE(int(importBytes(stopped, rows + last, cancel).outcome), int(PwdCsvImport::Stopped));
        QVERIFY(!shape(stopped).contains("Z0"));
    }

    void favoriteWebSites()
    {
        PwdDatabase db;
        build(db, "Favorite Web Sites0|");
        Prompts prompts;
        // The file's lower-case title lands in the existing "Favorite Web Sites" without a prompt,
        // and the account under it goes into that same group.
        importBytes(db, Header42 + ",\"Group\",\"0\",\"favorite web sites\",\"0\",\"Root\"\n"
                                   ",\"Account\",\"0\",\"A\",\"0\",\"0\"\n",
                    prompts);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(shape(db), QStringLiteral("Favorite Web Sites0"));
        QCOMPARE(accounts(db), QStringLiteral("Favorite Web Sites/A"));

        // The other way round the store has only a lower-case title, which counts as an ordinary
        // group: the prompt comes, although the rows still merge into it.
        PwdDatabase lower;
        build(lower, "favorite web sites0|");
        importBytes(lower, Header42 + ",\"Group\",\"0\",\"Favorite Web Sites\",\"0\",\"Root\"\n", prompts);
        QCOMPARE(prompts.asked, QList<PwdCsvImport::Prompt>{PwdCsvImport::TopGroupExists});
        QCOMPARE(shape(lower), QStringLiteral("favorite web sites0"));
    }

    void mergeIntoExisting()
    {
        PwdDatabase db;
        build(db, "Work0 Mail1 Other0 Deep1");
        Prompts prompts;
        // "WORK" and "mail" meet "Work" and "Mail", so titles are matched without regard to case
        // and the store's spelling stays. Some rows carry a blank in the version cell, which must
        // not matter.
        importBytes(db, Header42 + ",\"Group\",\"0\",\"WORK\",\"0\",\"Root\"\n"
                                   ",\"Account\",\"0\",\"A\",\"0\",\"0\"\n"
                                   " ,\"Group\",\"1\",\"mail\",\"0\",\"0\"\n"
                                   ",\"Account\",\"1\",\"B\",\"0\",\"1\"\n"
                                   " ,\"Group\",\"2\",\"Deep\",\"0\",\"0\"\n"
                                   ",\"Account\",\"2\",\"C\",\"0\",\"2\"\n",
                    prompts);
        QCOMPARE(prompts.asked,
                 (QList<PwdCsvImport::Prompt>{PwdCsvImport::TopGroupExists, PwdCsvImport::SubGroupExists}));
        // "Deep" exists only under another group: created under Work.
        QCOMPARE(shape(db), QStringLiteral("Work0 Mail1 Deep1 Other0 Deep1"));
        QCOMPARE(accounts(db), QStringLiteral("Work/A Mail/B Deep/C"));
        // Two groups are now called "Deep", and accounts() shows titles only. The id proves that
        // the account went to the one under Work.
        QCOMPARE(db.entry(2)->groupId, db.group(2)->id);
    }

    void sameFileTwice()
    {
        PwdDatabase source;
        // The last digit is the level, so "Top %1 %20" is the title "Top %1 %2" at level 0 and
        // "Sub %21" is "Sub %2" at level 1. The percent signs are there to see whether titles are
        // taken for placeholders in the messages.
        const auto groups = build(source, "Favorite Web Sites0|Top %1 %20|Sub %21");
        CListEntry e;
        e.title = "Acc %1";
        e.groupId = groups[0]->id;
        source.addEntry(&e);
        e.groupId = groups[2]->id;
        source.addEntry(&e);
        const QString file = write("twice.csv", PwdCsvExport::toBytes(source));

        PwdDatabase db;
        build(db, "Favorite Web Sites0|");
        Prompts first;
        import(db, file, first);
        QVERIFY(first.asked.isEmpty());
        const QString before = shape(db) + "|" + accounts(db);
        Prompts second;
        import(db, file, second);
        // The prompts follow the order of the file. The favorites group itself causes none, but
        // the account in it does.
        QCOMPARE(second.asked, (QList<PwdCsvImport::Prompt>{PwdCsvImport::AccountExists, PwdCsvImport::TopGroupExists,
                                                            PwdCsvImport::SubGroupExists,
                                                            PwdCsvImport::AccountExists}));
        QCOMPARE(shape(db) + "|" + accounts(db), before);
        // The title must appear with its "%1 %2" untouched: filling the message in several passes
        // would replace parts of the title.
        QCOMPARE(second.texts[1], Product + " was unable to import the Group with the name [Top %1 %2]. A Group with "
                                            "this name already exists. Press ignore to continue or cancel to stop "
                                            "importing.");
        QCOMPARE(second.texts[2], Product + " was unable to to import the Group with the name [Sub %2]. A Group with "
                                            "this name already exists. Press ignore to continue or cancel to stop "
                                            "importing.");
        QCOMPARE(second.texts[3], Product + " was unable to import the Account with the name [Acc %1]. An Account "
                                            "with this name already exists. Press ignore to continue or cancel to "
                                            "stop importing.");
    }

    void roundTrip()
    {
        PwdDatabase source;
        const auto groups = build(source, "Favorite Web Sites0|Ärger0|Über1|Tief2|Zwei1|Drei0");
        int n = 0;
        for (CListGroup *g : groups) {
            // n has grown by two for each earlier group, so the six groups get the images 0, 22,
            // 44, 66, 88 and 110, all within the 256 icons.
            g->image = quint32(n * 11 % 256);
            for (int k = 0; k < 2; ++k) {
                CListEntry e;
                e.groupId = g->id;
                e.title = QStringLiteral("Konto %1 ✓").arg(n);
                e.userName = QStringLiteral("nutzer%1").arg(n);
                e.url = QStringLiteral("https://例え.jp/%1").arg(n);
                // Quotes, a comma and a line break in one value need full quoting on export and
                // the exact reverse on import.
                e.password = QStringLiteral("\"pw\",%1\n").arg(n);
                e.comment = QStringLiteral("Zeile 1\r\nZeile 2 %1").arg(n);
                e.image = quint32(n * 7 % 256);
                source.addEntry(&e);
                ++n;
            }
        }
        const QByteArray plain = PwdCsvExport::toBytes(source);
        QByteArray sealed;
        QCOMPARE(ZLibInterface::bufferCompress512(plain, sealed, 6, Key), 0);
        // The plain and the sealed bytes must lead to the same store, so the reader has to tell
        // the two forms apart by itself.
        for (const QByteArray &bytes : {plain, sealed}) {
            PwdDatabase db;
            build(db, "Favorite Web Sites0|");
            Prompts prompts;
            importBytes(db, bytes, prompts);
            QVERIFY(prompts.asked.isEmpty());
            QCOMPARE(shape(db), shape(source));
            QCOMPARE(accounts(db), accounts(source));
            // Starts at 1 because group 0 was already in the target store and did not come from
            // the file.
            for (int i = 1; i < db.numGroups(); ++i)
                QCOMPARE(db.group(i)->image, source.group(i)->image);
            for (int j = 0; j < db.numEntries(); ++j) {
                const CListEntry *a = db.entry(j), *b = source.entry(j);
                QCOMPARE(a->userName + a->url + a->password + a->comment, b->userName + b->url + b->password + b->comment);
                QCOMPARE(a->image, b->image);
                // Record ids are not carried over; an imported account gets its own.
                QVERIFY(a->recordId != b->recordId);
            }
        }
    }

    void numbers()
    {
        PwdDatabase db;
        Prompts prompts;
        // The number 5 is used by B and C under A, and again by E under D. Account x goes to B,
        // the first of the two, and y goes to E, so a number is looked up among the groups of the
        // latest top group.
        importBytes(db, Header42 + ",\"Group\",\"0\",\"A\",\"0\",\"Root\"\n"
                                   " ,\"Group\",\"5\",\"B\",\"0\",\"0\"\n"
                                   " ,\"Group\",\"5\",\"C\",\"0\",\"0\"\n"
                                   ",\"Account\",\"0\",\"x\",\"0\",\"5\"\n"
                                   " ,\"Group\",\"6\",\"D\",\"0\",\"Root\"\n"
                                   " ,\"Group\",\"5\",\"E\",\"0\",\"6\"\n"
                                   ",\"Account\",\"1\",\"y\",\"0\",\"5\"\n",
                    prompts);
        QVERIFY(prompts.asked.isEmpty());
        QCOMPARE(shape(db), QStringLiteral("A0 B1 C1 D0 E1"));
        QCOMPARE(accounts(db), QStringLiteral("B/x E/y"));
    }

    void badCells()
    {
        PwdDatabase db;
        Prompts prompts;
        // The images -4, 999 and 12abc all become 0, and a row that ends early leaves its
        // remaining fields empty. The account without cells, the group under -1 and the row with
        // the broken quote are the three that ask.
        importBytes(db, Header42 + ",\"Group\",\"0\",\"A\",\"-4\",\"Root\"\n"
                                   ",\"Account\",\"0\",\"x\",\"999\",\"0\"\n"
                                   ",\"Account\",\"0\",\"y\",\"12abc\",\"0\",\"only user\"\n"
                                   ",\"Account\"\n"
                                   ",\"Group\",\"1\",\"B\",\"255\",\"-1\"\n"
                                   "\"broken,\"quote\n",
                    prompts);
        QCOMPARE(shape(db), QStringLiteral("A0"));
        QCOMPARE(db.group(0)->image, 0u);
        QCOMPARE(accounts(db), QStringLiteral("A/x A/y"));
        QCOMPARE(db.entry(0)->image, 0u);
        QCOMPARE(db.entry(1)->image, 0u);
        QCOMPARE(db.entry(1)->userName, QStringLiteral("only user"));
        QCOMPARE(prompts.asked.size(), 3);
        QCOMPARE(PwdCsvImport::imageIndex("255", 256), 255u);
        // The second argument is a limit that is not itself allowed: 255 passes, 256 falls back to
        // 0.
        QCOMPARE(PwdCsvImport::imageIndex("256", 256), 0u);
        QCOMPARE(PwdCsvImport::imageIndex("0x10", 256), 0u);

        // Garbage: rows of nonsense, prompts answered, no crash.
        QByteArray garbage = Header42;
        // A fixed start value makes the same bytes in every run, so a crash can be repeated. The
        // 32-bit product wraps around by design.
        quint32 x = 7;
        // 2 << 20 is 2,097,152 bytes. The top byte of x is taken because the low bits of such a
        // generator repeat quickly.
        for (int i = 0; i < 2 << 20; ++i) {
            x = x * 1664525 + 1013904223;
            garbage += char(x >> 24);
        }
        PwdDatabase other;
        Prompts many;
        importBytes(other, garbage, many);
    }

    void progressCancel()
    {
        PwdDatabase db;
        Prompts prompts;
        QList<QPair<int, int>> calls;
        const auto result = import(db, testDataPath("pwdimport/v42.csv"), prompts, [&](int r, int n) {
            calls << qMakePair(r, n);
            // Returning false for row 2 ends the import before that row, so rows 0 and 1, a group
            // and an account, are in. The outcome is still Finished; Stopped belongs to a
            // cancelled prompt.
            return r < 2;
        });
        QCOMPARE(int(result.outcome), int(PwdCsvImport::Finished));
        QCOMPARE(calls, (QList<QPair<int, int>>{{0, 6}, {1, 6}, {2, 6}}));
        QCOMPARE(shape(db), QStringLiteral("Work ✓0"));
        QCOMPARE(result.accountsAdded, 1);
    }
};

QTEST_GUILESS_MAIN(TstPwdImport)
#include "tst_pwdimport.moc"
