/*
 * Checks the 16-byte identity in its text, raw and generated forms, the random filler, and how
 * entries and groups start out, compare and copy. Time comes from AppClock, which tests freeze or
 * step to get exact results. That clock and the group expansion default are shared by the whole
 * process, so cleanup() puts both back after each test and each data row.
 */
#include "CListEntry.h"
#include "CListGroup.h"
#include "PwdDateTime.h"
#include "PwdId.h"
#include "PwdRandom.h"
#include "platform/AppClock.h"

#include <QSet>
#include <QtTest>

#include <functional>

using Set = std::function<void(CListEntry &, CListGroup &)>;
using Same = std::function<bool(const CListEntry &, const CListEntry &, const CListGroup &, const CListGroup &)>;
// QTest columns and QFETCH carry values as QVariant, which needs these function types registered.
Q_DECLARE_METATYPE(Set)
Q_DECLARE_METATYPE(Same)

// Identities, times and the two record types of the password store.
class TstPwdRecords : public QObject
{
    Q_OBJECT

private slots:
    // Runs after a failed test too, which a reset at the end of the test body would not. It
    // matters for defaults(), whose clock refers to a local variable that is gone once the test
    // returns.
    void cleanup()
    {
        AppClock::set({});
        CListGroup::UI_ExpandByDefault = true;
    }

    void textForm_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << QByteArray(16, '\0') << "{00000000-0000-0000-0000-000000000000}";
        QTest::newRow("leading") << QByteArray::fromHex("00105e5f000000000000000000000000")
                                 << "{00105e5f-0000-0000-0000-000000000000}";
        // The digits follow the byte order of the raw form: 00 01 02 03 becomes 00010203, with no
        // swapping in the first three groups.
        QTest::newRow("groups") << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")
                                << "{00010203-0405-0607-0809-0a0b0c0d0e0f}";
        // Bytes from 0x80 up must still give two digits each, also where char is signed.
        QTest::newRow("high") << QByteArray::fromHex("ffeeddccbbaa99887766554433221100")
                              << "{ffeeddcc-bbaa-9988-7766-554433221100}";
    }
    void textForm()
    {
        QFETCH(QByteArray, raw);
        QFETCH(QString, text);
        PwdId id(raw.constData());
        QCOMPARE(id.toString(), text);
        // 32 hex digits, 4 hyphens and 2 braces.
        QCOMPARE(id.toString().size(), 38);
        QCOMPARE(PwdId().toString(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
    }

    void generateLaysOutTime()
    {
        const QDateTime at(QDate(2024, 3, 15), QTime(13, 45, 30, 123), Qt::UTC);
        AppClock::set([at] { return at; });
        // The random bits must differ between runs while the time bits stay.
        QSet<QByteArray> randomParts;
        for (int i = 0; i < 20; ++i) {
            PwdId id;
            id.generate();
            unsigned char raw[16];
            id.toRaw(raw);
            // The first four bytes hold the Unix time in seconds, lowest byte first: 13:45:30 UTC
            // on that day is 1710510330, or 0x65f450fa, stored as fa 50 f4 65.
            QCOMPARE(QByteArray(reinterpret_cast<char *>(raw), 4), QByteArray::fromHex("fa50f465"));
            // The milliseconds follow: 123 is 0x7b. It fits in one byte, so the two lowest bits of
            // the next byte are zero.
            QCOMPARE(int(raw[4]), 0x7b);
            QCOMPARE(raw[5] & 0x03, 0);
            randomParts.insert(QByteArray(reinterpret_cast<char *>(raw) + 5, 11));
        }
        QCOMPARE(randomParts.size(), 20);
    }

    void generatedIdentitiesDiffer()
    {
        QSet<QByteArray> seen;
        for (int i = 0; i < 100000; ++i) {
            PwdId id;
            id.generate();
            seen.insert(id.bytes());
        }
        QCOMPARE(seen.size(), 100000);

        // With the clock frozen and the first six bytes cut off, the last ten must be distinct by
        // themselves, without help from the time.
        const QDateTime frozen = QDateTime::currentDateTime();
        AppClock::set([frozen] { return frozen; });
        QSet<QByteArray> tails;
        for (int i = 0; i < 10000; ++i) {
            PwdId id;
            id.generate();
            tails.insert(id.bytes().mid(6));
        }
        QCOMPARE(tails.size(), 10000);
    }

    void rawForms()
    {
        const QByteArray raw = QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
        PwdId a;
        // The pointer form has no length to check, so the caller must supply 16 readable bytes.
        // The QByteArray form below checks the size and reports refusal by returning false.
        a.fromRaw(raw.constData());
        unsigned char out[16];
        a.toRaw(out);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(out), 16), raw);
        QVERIFY(PwdId(raw.constData()) == a);
        QVERIFY(!(PwdId(raw.constData()) != a));
        QVERIFY(PwdId() != a);

        // Bytes from a file: anything but 16 is refused and the identity kept.
        PwdId b(raw.constData());
        QVERIFY(!b.fromRaw(raw.left(15)));
        QVERIFY(!b.fromRaw(raw + "x"));
        QVERIFY(!b.fromRaw(QByteArray()));
        QVERIFY(b == a);
        const QByteArray other = QByteArray::fromHex("101112131415161718191a1b1c1d1e1f");
        QVERIFY(b.fromRaw(other));
        QCOMPARE(b.bytes(), other);
    }

    void randomBytesCounts()
    {
        QByteArray buffer(64, '\x5a');
        // A zero count, a negative count and a negative size must each leave the buffer untouched.
        getRandomBytes(buffer.data(), 0, 16, false);
        getRandomBytes(buffer.data(), -2, 16, true);
        getRandomBytes(buffer.data(), 4, -1, false);
        QCOMPARE(buffer, QByteArray(64, '\x5a'));
        // 3 × 5 bytes: exactly the first 15 change (a run of 15 equal random bytes is not a concern).
        getRandomBytes(buffer.data(), 3, 5, false);
        // Compared as one block, since a single random byte may well come out as 0x5a again. The
        // other 64 - 15 = 49 bytes must stay as they were.
        QVERIFY(buffer.left(15) != QByteArray(15, '\x5a'));
        QCOMPARE(buffer.mid(15), QByteArray(49, '\x5a'));
    }

    // Equality looks at the numeric id alone: different titles still compare equal, and a full
    // copy with another id does not. This is why the copy test below compares field by field
    // instead of using ==.
    void equalityById()
    {
        CListEntry a, b;
        a.id = b.id = 4;
        a.title = QStringLiteral("one");
        b.title = QStringLiteral("two");
        QVERIFY(a == b);
        CListEntry c = a;
        c.id = 5;
        QVERIFY(a != c);
        QVERIFY(!(a == c));

        CListGroup g, h;
        g.id = h.id = 9;
        g.title = QStringLiteral("x");
        QVERIFY(g == h);
        CListGroup k = g;
        k.id = 10;
        QVERIFY(g != k);
    }

    void defaults()
    {
        QDateTime t(QDate(2020, 1, 2), QTime(3, 4, 5));
        // Each reading moves the clock on one second, so the checks pin the number and order of
        // readings. From 3:04:05 the group takes :06, :07 and :08 for creation, lastMod and
        // lastAccess, and the entry takes :09 to :11. One extra reading in a constructor would
        // shift all later values.
        AppClock::set([&t] {
            t = t.addSecs(1);
            return t;
        });
        CListGroup g;
        QCOMPARE(g.title, QStringLiteral("<Group>"));
        QCOMPARE(int(g.level), 0);
        QCOMPARE(g.id, 0u);
        QCOMPARE(g.flags, 0u);
        QCOMPARE(g.image, 0u);
        QCOMPARE(g.storedImage, 0u);
        QVERIFY(g.expanded);
        QCOMPARE(g.creation, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 6)));
        QCOMPARE(g.lastMod, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 7)));
        QCOMPARE(g.lastAccess, QDateTime(QDate(2020, 1, 2), QTime(3, 4, 8)));

        CListEntry e;
        // A new entry has the all-zero identity; constructing it does not generate one.
        QCOMPARE(e.recordId, PwdId());
        QCOMPARE(e.id, 0u);
        QCOMPARE(e.groupId, 0u);
        QCOMPARE(e.image, 0u);
        QCOMPARE(e.storedImage, 0u);
        for (const QString *text : {&e.title, &e.url, &e.userName, &e.password, &e.comment})
            QVERIFY(text->isEmpty());
        QCOMPARE(QDateTime(e.creation), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 9)));
        QCOMPARE(QDateTime(e.lastMod), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 10)));
        QCOMPARE(QDateTime(e.lastAccess), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 11)));

        // The default is read when a group is constructed, so the existing group stays expanded.
        CListGroup::UI_ExpandByDefault = false;
        QVERIFY(!CListGroup().expanded);
        QVERIFY(g.expanded);
    }

    // One row per field, each with a function that sets it and one that compares it, so a failure
    // names the field that was lost. A field added to either record needs its own row here.
    void copiesCarryEveryField_data()
    {
        QTest::addColumn<Set>("set");
        QTest::addColumn<Same>("same");
        const QDateTime when(QDate(2001, 2, 3), QTime(4, 5, 6));
// Setter and comparison come from the same name, so they cannot drift apart. The value is captured
// by copy because the row runs after this function has returned.
#define ENTRY_FIELD(name, value)                                                                                       \
    QTest::newRow("entry " #name) << Set([=](CListEntry &e, CListGroup &) { e.name = value; })                         \
                                  << Same([](const CListEntry &a, const CListEntry &b, const CListGroup &,             \
                                             const CListGroup &) { return a.name == b.name; })
#define GROUP_FIELD(name, value)                                                                                       \
    QTest::newRow("group " #name) << Set([=](CListEntry &, CListGroup &g) { g.name = value; })                         \
                                  << Same([](const CListEntry &, const CListEntry &, const CListGroup &a,               \
                                             const CListGroup &b) { return a.name == b.name; })
        // Values must differ from the defaults, or a copy that skipped the field would still
        // match. Hence a generated identity here, and false for expanded, which starts as true.
        PwdId rid;
        rid.generate();
        ENTRY_FIELD(recordId, rid);
        ENTRY_FIELD(id, 7u);
        ENTRY_FIELD(groupId, 8u);
        ENTRY_FIELD(image, 9u);
        ENTRY_FIELD(storedImage, 10u);
        ENTRY_FIELD(title, QStringLiteral("t"));
        ENTRY_FIELD(url, QStringLiteral("u"));
        ENTRY_FIELD(userName, QStringLiteral("n"));
        ENTRY_FIELD(password, QStringLiteral("p"));
        ENTRY_FIELD(comment, QStringLiteral("c"));
        ENTRY_FIELD(creation, when);
        ENTRY_FIELD(lastMod, when);
        ENTRY_FIELD(lastAccess, when);
        GROUP_FIELD(id, 7u);
        GROUP_FIELD(image, 9u);
        GROUP_FIELD(storedImage, 10u);
        GROUP_FIELD(title, QStringLiteral("t"));
        GROUP_FIELD(creation, when);
        GROUP_FIELD(lastMod, when);
        GROUP_FIELD(lastAccess, when);
        GROUP_FIELD(level, quint16(3));
        GROUP_FIELD(flags, 0x55u);
        GROUP_FIELD(expanded, false);
#undef ENTRY_FIELD
#undef GROUP_FIELD
    }
    void copiesCarryEveryField()
    {
        QFETCH(Set, set);
        QFETCH(Same, same);
        CListEntry entry;
        CListGroup group;
        set(entry, group);
        // Copy construction and assignment are separate operations, so each gets its own check.
        CListEntry entryCopy(entry);
        CListGroup groupCopy(group);
        QVERIFY(same(entry, entryCopy, group, groupCopy));
        CListEntry entryAssigned;
        CListGroup groupAssigned;
        entryAssigned = entry;
        groupAssigned = group;
        QVERIFY(same(entry, entryAssigned, group, groupAssigned));

        // The copy is independent: resetting it leaves the original as set.
        const CListEntry before = entry;
        const CListGroup beforeGroup = group;
        entryCopy = CListEntry();
        groupCopy = CListGroup();
        entryCopy.title += QLatin1Char('!');
        QVERIFY(same(entry, before, group, beforeGroup));
    }

    void dateTexts()
    {
        const PwdDateTime t(QDateTime(QDate(2023, 12, 24), QTime(18, 30, 5)));
        // In each format the text must equal Qt's own for the same moment, both for the full value
        // and for the date alone.
        for (Qt::DateFormat format : {Qt::TextDate, Qt::ISODate, Qt::RFC2822Date, Qt::ISODateWithMs}) {
            QCOMPARE(t.toString(format), QDateTime(t).toString(format));
            QCOMPARE(t.dateToString(format), QDate(2023, 12, 24).toString(format));
        }
    }
};

// Starts without a GUI application, so the record types must work without widgets or a display.
QTEST_GUILESS_MAIN(TstPwdRecords)
#include "tst_pwdrecords.moc"
