/*
 * Tests PwdDatabase through its public calls, mostly with small trees written as text. The helpers
 * turn such a string into groups, add accounts and turn the store back into a string, so that a
 * tree case is one operation between two strings. Other cases compare the exact bytes of toBytes,
 * read fixture files, or save and reopen in a folder that init renews. In-memory tests need no
 * file; saving needs openDatabase, or newDatabase followed by a file name.
 */
#include "FileSizeLimit.h"
#include "FixtureFolder.h"
#include "PwdDatabase.h"
#include "PwdFileFields.h"
#include "TestData.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QtTest>

#include <functional>

using StoreOp = std::function<void(PwdDatabase &)>;
// QFETCH and addColumn pass values through QVariant, which takes a std::function only once its
// type is declared to the meta-type system.
Q_DECLARE_METATYPE(StoreOp)

namespace
{
// Builds groups from "A0 B1 C2 D0": a title and a level each, in pre-order.
void build(PwdDatabase &db, const QString &tree)
{
    // The path from a top group down to the last one added; open[n] is the current group at level
    // n.
    QList<CListGroup *> open;
    // Skipping empty parts makes the empty string build an empty store instead of one untitled
    // group.
    for (const QString &item : tree.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Just the last character is the level, so titles may hold digits: "G1x0" is title "G1x"
        // at level 0. Levels stop at 9.
        const int level = item.right(1).toInt();
        // Cuts the path back to the ancestors of the new group. In "A0 B1 C2 D1", D keeps only A,
        // so its parent is A and not C. A nonzero level needs an earlier group, as last() must not
        // be called on an empty list.
        open = open.mid(0, level);
        CListGroup *g = db.addGroup(level ? open.last() : nullptr);
        g->title = item.left(item.size() - 1);
        open << g;
    }
}

// The groups back as "A0 B1 ...".
QString shape(PwdDatabase &db)
{
    // The levels come from the store itself, not from the string given to build, so comparing
    // shapes also checks how the store sets and shifts them.
    QStringList items;
    for (int i = 0; i < db.numGroups(); ++i)
        items << db.group(i)->title + QString::number(db.group(i)->level);
    return items.join(QLatin1Char(' '));
}

// Returns the first match, so titles in a test tree should be unique. A missing title aborts the
// whole run through qFatal, which spares callers a null check; the return after it is not reached.
CListGroup *named(PwdDatabase &db, const QString &title)
{
    for (int i = 0; i < db.numGroups(); ++i) {
        if (db.group(i)->title == title)
            return db.group(i);
    }
    qFatal("no group %s", qPrintable(title));
    return nullptr;
}

// One account per group, titled after it.
void fillAccounts(PwdDatabase &db)
{
    for (int i = 0; i < db.numGroups(); ++i) {
        // A new record for each group, because addEntry writes the id and record id it chooses
        // back into the caller's record. The store has to keep its own copy, as this one dies with
        // the loop pass.
        CListEntry e;
        e.groupId = db.group(i)->id;
        e.title = db.group(i)->title;
        db.addEntry(&e);
    }
}

// Account order is separate from group order: moving groups leaves this string alone, and deleting
// them only takes titles out.
QString accountTitles(PwdDatabase &db)
{
    QStringList titles;
    for (int i = 0; i < db.numEntries(); ++i)
        titles << db.entry(i)->title;
    return titles.join(QLatin1Char(' '));
}
} // namespace

// The password store: its tree of groups, its accounts and its file.
class TstPwdDatabase : public QObject, public FixtureFolder
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and before each data row, so no case sees files
    // left by another.
    void init() { renew(); }

    // The accounts column lists accounts after the operation. Groups added by the operation have
    // none, since tree() fills the accounts beforehand; that is why N is missing there.
    void tree_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<StoreOp>("op");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("accounts");

        QTest::newRow("add top after a child")
            << "A0 B1" << StoreOp([](PwdDatabase &db) { db.addGroup(nullptr)->title = "N"; }) << "A0 B1 N0"
            << "A B";
        // The new child goes behind P's whole sub-tree, after E2, and not directly after P. The
        // QCOMPAREs inside the lambda check the defaults before the title is set; a failing one
        // leaves only the lambda, and tree() goes on with the test already marked as failed.
        QTest::newRow("add after two levels")
            << "A0 P0 B1 C2 D1 E2 F0 G0" << StoreOp([](PwdDatabase &db) {
                   CListGroup *g = db.addGroup(named(db, "P"));
                   QCOMPARE(g->title, QStringLiteral("<Group>"));
                   QCOMPARE(g->image, 0u);
                   g->title = "N";
               })
            << "A0 P0 B1 C2 D1 E2 N1 F0 G0"
            << "A P B C D E F G";
        QTest::newRow("add to empty store")
            << "" << StoreOp([](PwdDatabase &db) { db.addGroup(nullptr)->title = "N"; }) << "N0" << "";
        QTest::newRow("delete subtree and its accounts")
            << "A0 B0 C1 D2 E1 F0" << StoreOp([](PwdDatabase &db) { db.deleteGroup(named(db, "B")); }) << "A0 F0"
            << "A F";
        // The cast selects the overload that takes an id instead of a group pointer. C sits at the
        // same level as B and must survive.
        QTest::newRow("delete a leaf by id")
            << "A0 B1 C1" << StoreOp([](PwdDatabase &db) { db.deleteGroup((unsigned long)named(db, "B")->id); })
            << "A0 C1" << "A C";
        // Neither call may change anything. The loop finds an id that is free; the second id,
        // where unsigned long has 64 bits, equals A's id in its low 32 bits, so cutting it down
        // before the comparison would delete A.
        QTest::newRow("delete unknown id")
            << "A0 B1" << StoreOp([](PwdDatabase &db) {
                   unsigned long unused = 1;
                   while (db.isIdGroupInUse(quint32(unused)))
                       ++unused;
                   db.deleteGroup(unused);
                   db.deleteGroup(0x100000000ul + named(db, "A")->id);
               })
            << "A0 B1" << "A B";
        // Position -1 with a null parent appends at top level. C moves along with B and both
        // levels drop by one: B1 C2 become B0 C1.
        QTest::newRow("move to the end")
            << "A0 B1 C2 D0" << StoreOp([](PwdDatabase &db) { db.moveGroup(named(db, "B"), nullptr, -1); })
            << "A0 D0 B0 C1" << "A B C D";
        // Position -1 means behind the last descendant of the new parent, here after D2, with the
        // level one below B.
        QTest::newRow("move as last child")
            << "A0 B0 C1 D2 E0" << StoreOp([](PwdDatabase &db) { db.moveGroup(named(db, "E"), named(db, "B"), -1); })
            << "A0 B0 C1 D2 E1" << "A B C D E";
        // Position 0 puts the group directly after its parent, ahead of C. A's index shifts during
        // the move because A stood before B, and its child X goes from level 1 to 2.
        QTest::newRow("move as first child")
            << "A0 X1 B0 C1 D2" << StoreOp([](PwdDatabase &db) { db.moveGroup(named(db, "A"), named(db, "B"), 0); })
            << "B0 A1 X2 C1 D2" << "A X B C D";
        // A null target means the front here, whereas moveGroup with a null parent and -1 means
        // the end.
        QTest::newRow("move to the head")
            << "A0 B0 C1 D2" << StoreOp([](PwdDatabase &db) { db.moveGroupDirectly(named(db, "C"), nullptr); })
            << "C0 D1 A0 B0" << "A B C D";
        // Accepting this would make A a descendant of itself, so the tree has to stay exactly as
        // it was.
        QTest::newRow("move under own descendant is refused")
            << "A0 B1 C2" << StoreOp([](PwdDatabase &db) { db.moveGroup(named(db, "A"), named(db, "C"), -1); })
            << "A0 B1 C2" << "A B C";
    }
    void tree()
    {
        QFETCH(QString, before);
        QFETCH(StoreOp, op);
        QFETCH(QString, after);
        QFETCH(QString, accounts);
        PwdDatabase db;
        build(db, before);
        fillAccounts(db);
        // Taken before the operation, since deleted groups can't be asked afterwards. An account
        // bears the title of its first group, which makes the title the key to the expected id.
        QHash<QString, quint32> ids;
        for (int i = 0; i < db.numGroups(); ++i)
            ids[db.group(i)->title] = db.group(i)->id;
        op(db);
        QCOMPARE(shape(db), after);
        QCOMPARE(accountTitles(db), accounts);
        // Accounts keep their group ids through every move.
        for (int i = 0; i < db.numEntries(); ++i)
            QCOMPARE(db.entry(i)->groupId, ids.value(db.entry(i)->title));
    }

    void lookups()
    {
        PwdDatabase db;
        QCOMPARE(db.getGroupIndex(12345ul), 0);
        QCOMPARE(db.getNumberOfChilds(nullptr), 0);
        build(db, "G1x0 G2x1 G4x2 G3x0 G5x0 G6x1");
        CListGroup *g1 = named(db, "G1x"), *g2 = named(db, "G2x"), *g4 = named(db, "G4x"), *g3 = named(db, "G3x");
        CListGroup *g5 = named(db, "G5x"), *g6 = named(db, "G6x");
        QCOMPARE(db.getGroupIndex(g4), 2);
        // A group that is not in the store. Id 0 matches none of its groups, because addGroup
        // hands out nonzero ids.
        CListGroup stranger;
        stranger.id = 0;
        // A group not found gives the number of groups, one past the last index: 6 here and 0 for
        // the empty store above. Callers must compare the result with numGroups before using it as
        // an index.
        QCOMPARE(db.getGroupIndex(&stranger), 6);
        // Null counts all groups at any depth, not just the three top ones. For a group the count
        // also takes in deeper levels: G1x has 2, its child G2x and grandchild G4x.
        QCOMPARE(db.getNumberOfChilds(nullptr), 6);
        QCOMPARE(db.getNumberOfChilds(g1), 2);
        QCOMPARE(db.getNumberOfChilds(g4), 0);

        // Descendants only: never the group after the sub-tree.
        QCOMPARE(db.getListChildId(g1), (QList<unsigned int>{g2->id, g4->id}));
        QCOMPARE(db.getListChildId(g2), (QList<unsigned int>{g4->id}));
        QCOMPARE(db.getListChildId(g4), QList<unsigned int>());
        QCOMPARE(db.getListChildId(g3), QList<unsigned int>());
        // Unlike getNumberOfChilds, null gives nothing here rather than the whole tree.
        QCOMPARE(db.getListChildId(nullptr), QList<unsigned int>());

        // The first argument is the group asked about, the second its possible ancestor. A group
        // counts as its own ancestor, so a true result doesn't prove that the two differ.
        QVERIFY(db.isParentGroup(g4, g4));
        QVERIFY(db.isParentGroup(g4, g1));
        QVERIFY(db.isParentGroup(g4, g2));
        QVERIFY(!db.isParentGroup(g1, g4));
        QVERIFY(!db.isParentGroup(g1, g3));
        QVERIFY(!db.isParentGroup(g3, g1));
        QVERIFY(!db.isParentGroup(g6, g3));
        QVERIFY(db.isParentGroup(g6, g5));
        QVERIFY(!db.isParentGroup(&stranger, g1));
        QVERIFY(!db.isParentGroup(g1, &stranger));

        // Outside the lists: null or no change.
        QVERIFY(!db.group(6));
        QVERIFY(!db.entry(0));
        CListGroup replacement;
        replacement.title = "R";
        db.setGroup(99, replacement);
        CListEntry account;
        db.setEntry(0, account);
        QCOMPARE(shape(db), QStringLiteral("G1x0 G2x1 G4x2 G3x0 G5x0 G6x1"));
        QCOMPARE(db.numEntries(), 0);
    }

    void groupIdsAreFreshAndQuick()
    {
        PwdDatabase db;
        QElapsedTimer timer;
        timer.start();
        // A set drops duplicates, so a final size of 1000 proves that the ids were all different.
        QSet<quint32> ids;
        for (int i = 0; i < 1000; ++i) {
            const quint32 id = db.addGroup(nullptr)->id;
            QVERIFY(id != 0);
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 1000);
        // No wait for a fresh id (a clock tick, say): the bound only guards
        // against that, far beyond what the thousand take on a busy machine.
        QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!db.isIdGroupInUse(db.getNewGroupId()));
        QVERIFY(db.getNewGroupId() != 0);
    }

    void accountIds()
    {
        PwdDatabase db;
        QCOMPARE(db.addEntry()->id, 0u);
        db.closeDatabase();
        // A new id is one more than that of the last account in the list. It is neither the lowest
        // free one, which would be 2 here, nor one above the highest: with 7 and then 1 below, the
        // next is 2 and not 8.
        for (quint32 id : {0u, 1u, 7u}) {
            CListEntry *e = db.addEntry();
            e->id = id;
        }
        QCOMPARE(db.addEntry()->id, 8u);
        db.closeDatabase();
        for (quint32 id : {7u, 1u})
            db.addEntry()->id = id;
        QCOMPARE(db.addEntry()->id, 2u);

        // The caller's fields stay; id and record id are new, also in the caller's record.
        db.closeDatabase();
        CListEntry mine;
        mine.groupId = 42;
        mine.title = "t";
        mine.url = "u";
        mine.userName = "n";
        mine.password = "p";
        mine.comment = "c";
        mine.image = 17;
        mine.id = 99;
        CListEntry *stored = db.addEntry(&mine);
        QCOMPARE(stored->groupId, 42u);
        QCOMPARE(stored->title + stored->url + stored->userName + stored->password + stored->comment,
                 QStringLiteral("tunpc"));
        QCOMPARE(stored->image, 17u);
        QCOMPARE(stored->id, 0u);
        QCOMPARE(mine.id, 0u);
        QVERIFY(stored->recordId != PwdId());
        QVERIFY(stored->recordId == mine.recordId);
        QCOMPARE(db.getEntry(mine.recordId), stored);
        // The null record id finds no account, so getEntry returns null and callers must be ready
        // for that.
        QVERIFY(!db.getEntry(PwdId()));
    }

    void pointersStayValid()
    {
        PwdDatabase db;
        // These pointers are kept while the list grows and shrinks, as callers of the store do, so
        // adding, moving or deleting other items must not relocate a record.
        QList<CListEntry *> entries;
        for (int i = 0; i < 10; ++i) {
            CListEntry *e = db.addEntry();
            e->title = QString::number(i);
            entries << e;
        }
        CListGroup *kept = db.addGroup(nullptr);
        kept->title = "kept";
        for (int i = 0; i < 50; ++i)
            db.addGroup(nullptr);
        db.moveGroupDirectly(kept, nullptr);
        // Three accounts deleted through pointers taken before the first deletion.
        db.deleteEntry(entries[7]);
        db.deleteEntry(entries[2]);
        db.deleteEntry(entries[5]);
        QCOMPARE(accountTitles(db), QStringLiteral("0 1 3 4 6 8 9"));
        QCOMPARE(kept->title, QStringLiteral("kept"));
        QCOMPARE(db.group(0), kept);
    }

    void sizes()
    {
        PwdDatabase db;
        QByteArray bytes = db.toBytes();
        // Records start at byte 124, and another 124 spare bytes follow the space for records, so
        // even an empty store takes 248 bytes.
        QCOMPARE(bytes.size(), 248);
        QCOMPARE(bytes, QByteArray(248, '\0'));
        PwdDatabase back;
        QString error;
        QVERIFY(back.readFromBytes(bytes, error));
        QCOMPARE(back.numGroups() + back.numEntries(), 0);

        db.addGroup(nullptr)->title = "x";
        bytes = db.toBytes();
        // A group adds 95 bytes plus its title in UTF-8: 248 + 95 + 1 = 344. The record written
        // takes only 85 of these 96, so the zero tail is 124 + 11 = 135 bytes.
        QCOMPARE(bytes.size(), 344);
        // Two little-endian 32-bit counts open the data: one group, no accounts.
        QCOMPARE(bytes.mid(0, 8), QByteArray::fromHex("0100000000000000"));
        // The record: 85 bytes from 124, ending with the end marker; then 135 zero bytes.
        QCOMPARE(bytes.mid(124 + 85 - 6, 6), QByteArray::fromHex("ffff00000000"));
        QCOMPARE(bytes.mid(124 + 85), QByteArray(135, '\0'));

        db.addGroup(nullptr)->title = QStringLiteral("Grüße");
        CListEntry e;
        e.title = QStringLiteral("Ω");
        e.password = QStringLiteral("pässwörd");
        e.comment = QStringLiteral("line\nline");
        db.addEntry(&e);
        db.addEntry();
        // Lengths are UTF-8 bytes, not characters: "Grüße" takes 7, "Ω" 2, "pässwörd" 10 and the
        // comment 9. An account adds 138 plus its title, password and comment here, so the empty
        // one adds just 138. The sum is 743.
        const int expected = 248 + (95 + 1) + (95 + 7) + (138 + 2 + 10 + 9) + 138;
        QCOMPARE(db.toBytes().size(), expected);
    }

    void roundTrip()
    {
        PwdDatabase db;
        build(db, "A0 B1 C0");
        CListGroup *b = named(db, "B");
        b->title = QStringLiteral("Ünïcode ✓");
        b->flags = 0xA5A5A5A5;
        b->image = 12;
        // The format keeps whole seconds, so the 999 milliseconds are expected to be gone after
        // reading.
        b->creation = QDateTime(QDate(2024, 3, 15), QTime(13, 45, 30, 999));
        b->lastMod = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        b->lastAccess = QDateTime();
        CListEntry e;
        e.groupId = b->id;
        e.title = QStringLiteral("Mail ✉");
        // A null string comes back as some empty string, so the check below uses isEmpty and
        // leaves open whether it is null.
        e.url = QString();
        e.userName = QStringLiteral("ユーザー");
        e.password = QStringLiteral("p\"ä,ß");
        e.comment = QStringLiteral("two\nlines");
        e.image = 255;
        e.creation = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
        e.lastMod = QDateTime(QDate(2106, 2, 7), QTime(6, 28, 15));
        e.lastAccess = QDateTime(QDate(2024, 2, 29), QTime(12, 0, 1));
        CListEntry *stored = db.addEntry(&e);

        PwdDatabase back;
        QString error;
        QVERIFY(back.readFromBytes(db.toBytes(), error));
        QCOMPARE(shape(back), shape(db));
        const CListGroup *g = back.group(1);
        QCOMPARE(g->id, b->id);
        QCOMPARE(g->title, b->title);
        QCOMPARE(g->flags, b->flags);
        QCOMPARE(g->image, 12u);
        // storedImage holds the image index as the file has it, next to image, which may be
        // changed later.
        QCOMPARE(g->storedImage, 12u);
        QCOMPARE(g->creation, QDateTime(QDate(2024, 3, 15), QTime(13, 45, 30)));
        QCOMPARE(g->lastMod, b->lastMod);
        QVERIFY(!g->lastAccess.isValid());
        const CListEntry *r = back.entry(0);
        QCOMPARE(r->recordId, stored->recordId);
        QCOMPARE(r->groupId, b->id);
        QCOMPARE(r->title, e.title);
        QVERIFY(r->url.isEmpty());
        QCOMPARE(r->userName, e.userName);
        QCOMPARE(r->password, e.password);
        QCOMPARE(r->comment, e.comment);
        QCOMPARE(r->image, 255u);
        QCOMPARE(QDateTime(r->creation), QDateTime(e.creation));
        QCOMPARE(QDateTime(r->lastMod), QDateTime(e.lastMod));
        QCOMPARE(QDateTime(r->lastAccess), QDateTime(e.lastAccess));
    }

    void packedDates_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QByteArray>("packed");
        QTest::newRow("2024") << QDateTime(QDate(2024, 3, 15), QTime(13, 45, 30)) << QByteArray::fromHex("1fa0dedb5e");
        QTest::newRow("2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0)) << QByteArray::fromHex("1f40420000");
        // An invalid date has a byte pattern of its own and has to read back as invalid, not as
        // some real day.
        QTest::newRow("null") << QDateTime() << QByteArray::fromHex("000001ffff");
    }
    void packedDates()
    {
        QFETCH(QDateTime, when);
        QFETCH(QByteArray, packed);
        unsigned char out[5];
        dateToStruct(when, out);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 5), packed);
        const QDateTime back = dateFromStruct(reinterpret_cast<const unsigned char *>(packed.constData()));
        QCOMPARE(back.isValid(), when.isValid());
        if (when.isValid())
            QCOMPARE(back, when);
    }

    // The groups and accounts columns also apply when reading fails: records completed before the
    // error stay in the store. The two "exact-end" rows mark the boundary, where a field that
    // reaches the very last byte is refused and one further byte makes the same content readable.
    void reading_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("groups");
        QTest::addColumn<QString>("accounts");
        const QString noRecords;
        QTest::newRow("good") << "good.dat" << true << "Mail0" << "Home";
        QTest::newRow("ends exactly at the end") << "exact-end.dat" << false << "Mail0" << noRecords;
        QTest::newRow("one byte more") << "exact-end-plus-one.dat" << true << "Mail0" << "Home";
        QTest::newRow("more counted") << "more-counted.dat" << false << "A0 B0" << noRecords;
        QTest::newRow("fewer counted") << "fewer-counted.dat" << true << "A0" << noRecords;
        QTest::newRow("zero counts, short") << "zero-counts-short.dat" << true << noRecords << noRecords;
        QTest::newRow("under 8 bytes") << "short.dat" << false << noRecords << noRecords;
        QTest::newRow("skipped fields") << "skipped-fields.dat" << true << "G0" << "T";
        // The second group is expected to repeat the first one's title; readingDetails checks
        // further fields of the same fixture.
        QTest::newRow("inherited") << "inherited.dat" << true << "First0 First0" << "One Two";
        QTest::newRow("fixed width past end") << "fixed-width-past-end.dat" << false << noRecords << noRecords;
        QTest::newRow("bit flipped") << "bitflip.dat" << false << noRecords << noRecords;
        QTest::newRow("truncated") << "truncated.dat" << false << "Mail0" << noRecords;
        QTest::newRow("foreign") << "foreign.dat" << false << noRecords << noRecords;
    }
    void reading()
    {
        QFETCH(QString, fixture);
        QFETCH(bool, ok);
        QFETCH(QString, groups);
        QFETCH(QString, accounts);
        PwdDatabase db;
        QString error = "before";
        QCOMPARE(db.openDatabase(testDataPath("pwddatabase/" + fixture), error), ok);
        // Success leaves the caller's text alone, and failures in the data share one message. It
        // arrives only through this argument, as getErrors stays empty.
        QCOMPARE(error, ok ? QStringLiteral("before") : QStringLiteral("Unexpected error: Offset is out of range."));
        QCOMPARE(db.getErrors(), QString());
        QCOMPARE(shape(db), groups);
        QCOMPARE(accountTitles(db), accounts);
        // The name is kept for saving.
        QVERIFY(db.file && db.file->fileName() == testDataPath("pwddatabase/" + fixture));
    }

    void readingDetails()
    {
        PwdDatabase db;
        QString error;
        QVERIFY(db.openDatabase(testDataPath("pwddatabase/skipped-fields.dat"), error));
        QCOMPARE(db.group(0)->id, 7u);
        QCOMPARE(db.entry(0)->groupId, 7u);
        QCOMPARE(db.entry(0)->recordId.toString(), QStringLiteral("{00010203-0405-0607-0809-0a0b0c0d0e0f}"));

        PwdDatabase inherited;
        QVERIFY(inherited.openDatabase(testDataPath("pwddatabase/inherited.dat"), error));
        QCOMPARE(inherited.group(1)->id, 2u);
        QCOMPARE(inherited.group(1)->image, 3u);
        QCOMPARE(inherited.group(1)->flags, 9u);
        QCOMPARE(inherited.entry(1)->userName, QStringLiteral("alice"));
        QCOMPARE(inherited.entry(1)->comment, QStringLiteral("hello"));
        QCOMPARE(inherited.entry(1)->image, 4u);
        QCOMPARE(inherited.entry(1)->groupId, 1u);
        QCOMPARE(inherited.entry(1)->id, 1u);
    }

    // Only the first record is dropped on the round trip. The others each miss one condition: an
    // empty comment, a lower-case title, another title, and image 1 instead of 0. A looser match
    // would lose real accounts.
    void dataInfo()
    {
        PwdDatabase db;
        const char *titles[] = {"Data-Info", "Data-Info", "data-info", "Keep", "Data-Info"};
        const char *comments[] = {"x", "", "x", "x", "y"};
        for (int i = 0; i < 5; ++i) {
            CListEntry e;
            e.title = titles[i];
            e.userName = "SYSTEM";
            e.url = "$";
            e.comment = comments[i];
            db.addEntry(&e);
        }
        db.entry(4)->image = 1;
        PwdDatabase back;
        QString error;
        QVERIFY(back.readFromBytes(db.toBytes(), error));
        QCOMPARE(accountTitles(back), QStringLiteral("Data-Info data-info Keep Data-Info"));
        QList<quint32> ids;
        for (int i = 0; i < back.numEntries(); ++i)
            ids << back.entry(i)->id;
        // Ids follow the position in the data, counted from 0 with the dropped record included, so
        // the remaining four keep 1 to 4.
        QCOMPARE(ids, (QList<quint32>{1, 2, 3, 4}));
    }

    void storedImage()
    {
        PwdDatabase db;
        CListGroup *never = db.addGroup(nullptr);
        // With 256 icons the valid indexes are 0 to 255. This group never had a valid one, so 0 is
        // written.
        never->image = 300;
        CListEntry *account = db.addEntry();
        account->image = 9;
        // Called for its side effect: it notes 9 as the last index that could be stored. The next
        // call meets 300 and writes 9 again, while the account in memory keeps its 300.
        db.toBytes();
        account->image = 300;
        PwdDatabase back;
        QString error;
        QVERIFY(back.readFromBytes(db.toBytes(), error));
        QCOMPARE(back.group(0)->image, 0u);
        QCOMPARE(back.group(0)->storedImage, 0u);
        QCOMPARE(back.entry(0)->image, 9u);
        QCOMPARE(back.entry(0)->storedImage, 9u);
        QCOMPARE(account->image, 300u);
        // An image index outside the list never reaches the icon list.
        QVERIFY(back.icon(int(account->image)));
    }

    void fileErrors()
    {
        PwdDatabase db;
        QString error = "untouched";
        QVERIFY(!db.openDatabase(path("missing.dat"), error));
        QVERIFY(!db.openDatabase(path("no/such/folder.dat"), error));
        // A file that can't be opened is reported through getErrors and not through this argument,
        // the reverse of bad data in reading(). The failed calls also leave db.file null.
        QCOMPARE(error, QStringLiteral("untouched"));
        QVERIFY(!db.file);
        QVERIFY(!QFile::exists(path("missing.dat")));
        // getErrors returns all waiting messages, one per line, and empties the queue, so the
        // getError after it has only its fallback text to give.
        QCOMPARE(db.getErrors(), QStringLiteral("Could not open file.\nCould not open file.\n"));
        QCOMPARE(db.getError(), QStringLiteral("Unknown Error"));
        QVERIFY(db.closeDatabase());

        QVERIFY(!db.saveDatabase());
        db.newDatabase();
        QVERIFY(db.file);
        QVERIFY(!db.saveDatabase());
        // getError takes one message at a time. Both failed saves, the one without a file and the
        // one with an unnamed file, have queued the same text, so it comes twice before the
        // fallback.
        QCOMPARE(db.getError(), QStringLiteral("Could not open file for writing."));
        QCOMPARE(db.getError(), QStringLiteral("Could not open file for writing."));
        QCOMPARE(db.getError(), QStringLiteral("Unknown Error"));
    }

    void saveAndReopen()
    {
        const QString target = path("pwd.dat");
        PwdDatabase db;
        db.newDatabase();
        // newDatabase creates the file object without a name, so the name has to be set before the
        // first save.
        db.file->setFileName(target);
        build(db, "A0 B1");
        fillAccounts(db);
        QVERIFY(db.saveDatabase());
        QVERIFY(!db.file->isOpen());
        // Saving writes exactly what toBytes returns, and a second toBytes call must give the same
        // bytes for this comparison to hold.
        QCOMPARE(read(target), db.toBytes());

        PwdDatabase back;
        QString error;
        QVERIFY(back.openDatabase(target, error));
        QCOMPARE(shape(back), QStringLiteral("A0 B1"));
        // The second save needs no name, as openDatabase has kept the one it read from.
        back.addGroup(nullptr)->title = "C";
        QVERIFY(back.saveDatabase());
        QCOMPARE(read(target), back.toBytes());
        QVERIFY(back.closeDatabase());
        QVERIFY(!back.file);
        QCOMPARE(back.numGroups(), 0);
    }

    void failedSaveKeepsTheFile()
    {
        const QString target = path("pwd.dat");
        PwdDatabase db;
        db.newDatabase();
        db.file->setFileName(target);
        build(db, "A0");
        QVERIFY(db.saveDatabase());
        const QByteArray before = read(target);

        // Forty titles of 100 bytes need at least 40 * 195 = 7800 bytes, far above the limit of
        // 1000, while the first save took just 344.
        for (int i = 0; i < 40; ++i)
            db.addGroup(nullptr)->title = QString(100, QLatin1Char('x'));
        {
            // The inner block ends the limit's life before the file is read back and the next save
            // is tried.
            FileSizeLimit limit(1000);
            QVERIFY(!db.saveDatabase());
        }
        QCOMPARE(read(target), before);
        // No temporary file may be left beside the old one after the failure.
        QCOMPARE(entries(), QStringList{"pwd.dat"});

        // A folder in the way of the temporary file's rename.
        const QString blocked = path("blocked.dat");
        QVERIFY(QDir().mkpath(blocked + "/inside"));
        db.file->setFileName(blocked);
        QVERIFY(!db.saveDatabase());
        QVERIFY(QFileInfo(blocked).isDir());
    }

    void icons()
    {
        PwdDatabase db;
        QCOMPARE(db.numIcons(), 256);
        QPixmap *blank = db.icon(0);
        QVERIFY(blank);
        QVERIFY(blank->isNull());
        // The store keeps a pointer to this list, as the address checks below show, so the list
        // has to outlive any use of the icons. No pixmap in it is null, which lets the loop below
        // tell the blank fallback from a real icon.
        QVector<QPixmap> list(256);
        for (int i = 0; i < 256; ++i)
            list[i] = QPixmap(1 + i % 4, 1);
        db.setIcons(&list);
        QCOMPARE(db.icon(0), &list[0]);
        QCOMPARE(db.icon(255), &list[255]);
        // Indexes outside the list give a pointer to a blank pixmap, never a null pointer, so
        // callers can draw the result without a check.
        for (int outside : {-1, 256, 300, INT_MIN}) {
            QVERIFY(db.icon(outside));
            QVERIFY(db.icon(outside)->isNull());
        }
    }
};

// QPixmap needs a GUI application object, which QTEST_MAIN creates when Qt's GUI modules are
// linked; QTEST_GUILESS_MAIN would not.
QTEST_MAIN(TstPwdDatabase)
#include "tst_pwddatabase.moc"
