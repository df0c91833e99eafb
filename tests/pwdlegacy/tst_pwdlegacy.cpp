/*
 * Reads password files in the old stream form into a PwdDatabase and checks what becomes of names,
 * accounts, odd counts and damaged data. LegacyPwd::stream() writes the input from a tag and a
 * list of groups, and PwdLegacyFile::read() is then judged by its return value and by what the
 * store holds. The same sample serves the conversion, the wrong tags and the cut-short streams.
 */
#include "LegacyPwdStream.h"
#include "passwords/PwdDatabase.h"
#include "passwords/PwdLegacyFile.h"

#include <QtTest>

namespace
{

using LegacyPwd::Account;
using LegacyPwd::Group;
using LegacyPwd::stream;

// The count beside each name is written separately from the accounts, so a test can make the two
// disagree. Empty and null strings are mixed on purpose.
const QList<Group> sample{
    {QStringLiteral("Favorite Web Sites"),
     2,
     {{QStringLiteral("Mail"), QStringLiteral("http://m"), QStringLiteral("ann"), QString::fromUtf8("pä§Ω"),
       QStringLiteral("line\nbreak")},
      {QStringLiteral(""), QString(), QStringLiteral("u"), QStringLiteral("p"), QString()}}},
    {QStringLiteral("Work"), 1, {{QStringLiteral("VPN"), QString(), QString(), QStringLiteral("x"), QString()}}},
};

} // namespace

class TstPwdLegacy : public QObject
{
    Q_OBJECT

private slots:
    void converts()
    {
        PwdDatabase db;
        QVERIFY(PwdLegacyFile::read(stream(QStringLiteral("V1.0.0"), sample), db));
        QCOMPARE(db.numGroups(), 2);
        QCOMPARE(db.numEntries(), 3);
        // k runs on across the groups, because accounts lie in the store one group after the other
        // in the order of the stream.
        int k = 0;
        for (int g = 0; g < sample.size(); ++g) {
            const CListGroup *group = db.group(g);
            QCOMPARE(group->title, sample[g].name);
            // The old form has neither levels nor icons, so each group becomes a top group with
            // image 0.
            QCOMPARE(int(group->level), 0);
            QCOMPARE(group->image, 0u);
            for (const Account &a : sample[g].accounts) {
                const CListEntry *e = db.entry(k++);
                QCOMPARE(e->groupId, group->id);
                QCOMPARE(e->title, a.title);
                QCOMPARE(e->url, a.url);
                QCOMPARE(e->userName, a.user);
                QCOMPARE(e->password, a.password);
                QCOMPARE(e->comment, a.comment);
                // QCOMPARE takes a null string and an empty one as equal, so the difference has to
                // be checked by itself.
                QCOMPARE(e->comment.isNull(), a.comment.isNull());
            }
        }
        QVERIFY(db.group(0)->id != db.group(1)->id);
    }

    void emptyGroups_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("zero") << 0;
        // A negative count is read like zero: the group is kept and has no accounts.
        QTest::newRow("negative") << -1;
    }

    void emptyGroups()
    {
        QFETCH(int, count);
        PwdDatabase db;
        QVERIFY(PwdLegacyFile::read(stream(QStringLiteral("V1.0.0"), {{QStringLiteral("A"), count, {}}}), db));
        QCOMPARE(db.numGroups(), 1);
        QCOMPARE(db.numEntries(), 0);
        PwdDatabase tagOnly;
        QVERIFY(PwdLegacyFile::read(stream(QStringLiteral("V1.0.0"), {}), tagOnly));
        QCOMPARE(tagOnly.numGroups(), 0);
    }

    void notLegacy()
    {
        // The tag must match in case and number; neither "v1.0.0" nor "V1.0.1" is the old form.
        QVERIFY(!PwdLegacyFile::isLegacy(stream(QStringLiteral("v1.0.0"), sample)));
        QVERIFY(!PwdLegacyFile::isLegacy(stream(QStringLiteral("V1.0.1"), sample)));
        QVERIFY(!PwdLegacyFile::isLegacy(QByteArray()));
        PwdDatabase db;
        QVERIFY(!PwdLegacyFile::read(stream(QStringLiteral("v1.0.0"), sample), db));
        QCOMPARE(db.numGroups(), 0);
    }

    void damaged_data()
    {
        const QByteArray whole = stream(QStringLiteral("V1.0.0"), sample);
        const int tag = stream(QStringLiteral("V1.0.0"), {}).size();
        QTest::addColumn<QByteArray>("bytes");
        // A string in the stream is a four-byte length and two bytes per character. Nine bytes
        // after the tag are the length and two and a half characters.
        QTest::newRow("inside a name") << whole.left(tag + 9);
        // The 4 + 36 bytes hold the 18 characters of "Favorite Web Sites" with their length; two
        // more bytes are half of the count.
        QTest::newRow("inside a count") << whole.left(tag + 4 + 36 + 2);
        QTest::newRow("inside an account") << whole.left(whole.size() - 3);
        QTest::newRow("count past the end")
            << stream(QStringLiteral("V1.0.0"),
                      {{QStringLiteral("A"), 1000000, {{QStringLiteral("t"), {}, {}, {}, {}}}}});
    }

    // A cut-short stream fails at once: no group of a partial name, no
    // empty accounts past the end.
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        PwdDatabase db;
        QVERIFY(!PwdLegacyFile::read(bytes, db));
        // Accounts read before the break may stay in the store, but the false count of a million
        // must not fill it with empty ones.
        QVERIFY(db.numEntries() <= 3);
    }
};

QTEST_MAIN(TstPwdLegacy)
#include "tst_pwdlegacy.moc"
