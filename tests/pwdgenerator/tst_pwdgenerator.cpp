// Password grading and generation: the filters the grade is built on, the
// grade table, and the generator with a replaced random source.

#include "PwdChecker.h"
#include "PwdGenerator.h"
#include "RandomDraw.h"

#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

// Each slot ending in _data supplies the rows for the slot of the same name. The generator tests
// install their own random source through RandomDraw, which makes passwords and the number of
// draws predictable.
class TestPwdGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and row, also after a failed one. The installed sources refer
    // to local counters and generators of the test, so leaving one in place would let a later draw
    // use a dead variable.
    void cleanup() { RandomDraw::setSource({}); }

    void removeSequence_data();
    void removeSequence();
    void checkRepetition_data();
    void checkRepetition();
    void removeUserName_data();
    void removeUserName();
    void pwdcheck_data();
    void pwdcheck();
    void anyTextIsGraded();

    void characterSets();
    void gradeThreeReturnedAtOnce();
    void hundredAttemptsWithoutSpecials();
    void emptyLengths_data();
    void emptyLengths();
    void flags();
    void lengthRange();
    void systemSource();
};

void TestPwdGenerator::removeSequence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Each character is compared with its direct neighbour in the input, not with the last one
    // kept: comparing with the kept "a" would let "c" through and give "ace".
    QTest::newRow("up") << "abcdef" << "a";
    QTest::newRow("down") << "fedcba" << "f";
    QTest::newRow("up and down") << "abcba" << "a";
    QTest::newRow("no run") << "a1b2" << "a1b2";
    // Latin-1 codes 255 and 254 read as -1 and -2: neighbours.
    QTest::newRow("latin-1 high") << QString::fromUtf8("ÿþ") << QString::fromUtf8("ÿ");
    // Neither letter has a Latin-1 code, and they must not be taken for neighbours on that
    // account.
    QTest::newRow("outside latin-1") << QString::fromUtf8("Ωж") << QString::fromUtf8("Ωж");
    QTest::newRow("empty") << "" << "";
}

void TestPwdGenerator::removeSequence()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(PwdChecker::removeSequence(text), expected);
}

void TestPwdGenerator::checkRepetition_data()
{
    // `block` is the length of the repeated piece to look for.
    QTest::addColumn<int>("block");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one letter") << 1 << "aaaaaaaaaaaa" << "a";
    QTest::newRow("pairs") << 2 << "ababab" << "ab";
    // One copy of the block stays and the rest of the text follows it.
    QTest::newRow("triples then x") << 3 << "abcabcabcx" << "abcx";
    // Finding a repeat takes two blocks, here four characters; shorter text comes back unchanged.
    QTest::newRow("too short") << 2 << "abc" << "abc";
}

void TestPwdGenerator::checkRepetition()
{
    QFETCH(int, block);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(PwdChecker::checkRepetition(block, text), expected);
}

void TestPwdGenerator::removeUserName_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every occurrence") << "jsXjsYjs" << "js" << "XY";
    QTest::newRow("case-sensitive") << "JSmithjsmith1" << "jsmith" << "JSmith1";
    // After a match the search goes on behind it: the first two letters are removed and the single
    // "a" left over no longer matches.
    QTest::newRow("no overlap") << "aaa" << "aa" << "a";
    // An empty name would match at every position, so it has to leave the password alone.
    QTest::newRow("empty user") << "abc" << "" << "abc";
}

void TestPwdGenerator::removeUserName()
{
    QFETCH(QString, password);
    QFETCH(QString, user);
    QFETCH(QString, expected);
    QCOMPARE(PwdChecker::removeUserName(password, user), expected);
}

void TestPwdGenerator::pwdcheck_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("grade");
    // Four kinds of characters do not make up for fewer than six characters.
    QTest::newRow("five characters") << "aZ3!q" << "" << 0;
    QTest::newRow("alphabetical") << "abcdef" << "" << 0;
    QTest::newRow("reverse alphabetical") << "fedcba" << "" << 0;
    QTest::newRow("twelve a") << "aaaaaaaaaaaa" << "" << 0;
    // Removing the name leaves "12", which is too short; the next row grades the same password
    // without a name.
    QTest::newRow("user name left short") << "jsmith12" << "jsmith" << 0;
    QTest::newRow("no user name") << "jsmith12" << "" << 1;
    QTest::newRow("kx7qmz") << "kx7qmz" << "" << 1;
    // The "p" directly after "q" is dropped, leaving the five characters "kx7qz", whereas "kx7qmz"
    // above keeps all six.
    QTest::newRow("q p neighbours") << "kx7qpz" << "" << 0;
    // This row and the next two use lower-case letters without neighbours or repeats, so nothing
    // is filtered out and the grade rises with length alone: 6, 10 and 14 letters give 1, 2 and 3.
    QTest::newRow("26^6 threshold") << "kxqmzw" << "" << 1;
    QTest::newRow("26^10") << "kxqmzwcgtb" << "" << 2;
    QTest::newRow("26^14") << "kxqmzwcgtbjsep" << "" << 3;
    // Differs from the next row only in its two hyphens. The generator's specialSet contains the
    // hyphen, yet the checker gives no credit for it.
    QTest::newRow("hyphens not special") << "aZ3-kQ8-mW" << "" << 2;
    QTest::newRow("mixed") << "aZ3!kQ8#mW" << "" << 3;
    // Six letters without neighbours, so the 0 comes from the characters themselves and not from
    // length or filtering.
    QTest::newRow("accented only") << QString::fromUtf8("àéîõüç") << "" << 0;
}

void TestPwdGenerator::pwdcheck()
{
    QFETCH(QString, password);
    QFETCH(QString, user);
    QFETCH(int, grade);
    QCOMPARE(PwdChecker::pwdcheck(password, user), grade);
}

void TestPwdGenerator::anyTextIsGraded()
{
    // The fixed seed repeats the same texts on each run. Any 16-bit value may occur, including
    // null characters and lone surrogates.
    QRandomGenerator rng(7);
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int length = int(rng.bounded(40));
        for (int i = 0; i < length; ++i)
            text.append(QChar(ushort(rng.bounded(0x10000))));
        if (round % 3 == 0)
            text += QString::fromUtf8("\xF0\x9F\x98\x80"); // a surrogate pair
        // Taking the name from the start of the text makes sure that there is something to remove
        // whenever length is at least 3.
        const int grade = PwdChecker::pwdcheck(text, text.left(length / 3));
        QVERIFY(grade >= 0 && grade <= 3);
        const int half = text.length() / 2;
        // The filter may shorten its input of 2 * half characters but never lengthen it.
        QVERIFY(PwdChecker::checkRepetition(4, text.left(half) + text.left(half)).length() <= 2 * half);
    }
    QCOMPARE(PwdChecker::pwdcheck(QString(100000, QLatin1Char('a')), QString()), 0);
}

void TestPwdGenerator::characterSets()
{
    QCOMPARE(QString::fromLatin1(PwdGenerator::lowerCaseSet), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(QString::fromLatin1(PwdGenerator::digitSet), QStringLiteral("0123456789"));
    QCOMPARE(QString::fromLatin1(PwdGenerator::specialSet), QStringLiteral(".,;:-_=+?^&!@$#*%~<>{}()|"));
    QCOMPARE(int(strlen(PwdGenerator::specialSet)), 25);

    // Every member of each set can be drawn.
    for (const char *set : {PwdGenerator::lowerCaseSet, PwdGenerator::digitSet, PwdGenerator::specialSet}) {
        const quint32 n = quint32(strlen(set));
        for (quint32 i = 0; i < n; ++i) {
            // A source that always returns i must select set[i], as i stays below the size of the
            // set.
            RandomDraw::setSource([i] { return i; });
            // This compares pointers, not text: the loop runs over the very same set pointers.
            const QString c = set == PwdGenerator::lowerCaseSet ? PwdGenerator::randChar()
                              : set == PwdGenerator::digitSet   ? PwdGenerator::randNum()
                                                                : PwdGenerator::randSpecChar();
            QCOMPARE(c, QString(QLatin1Char(set[i])));
        }
    }
}

// A scripted source: draws come from the list in turn, then repeat.
static RandomDraw::Source script(const QVector<quint32> &values, int *count)
{
    return [values, count]() mutable {
        // The counter runs on past the end of the list and only the index wraps: with 20 values,
        // draw number 20, counting from 0, reads values[0]. The list must not be empty, and the
        // counter must outlive the installed source.
        const quint32 v = values.at(*count % values.size());
        ++*count;
        return v;
    };
}

void TestPwdGenerator::gradeThreeReturnedAtOnce()
{
    // Class, then character: "a", "Z"... alternating classes 1, 0, 2, 3.
    int draws = 0;
    // Class 0 is upper case, 1 lower case, 2 digits and 3 specials. The pair 0, 25 gives "Z" and
    // 3, 11 gives "!", the twelfth special.
    RandomDraw::setSource(script({1, 0, 0, 25, 2, 3, 3, 11, 1, 10, 0, 16, 2, 8, 3, 14, 1, 12, 0, 22}, &draws));
    const QString p = PwdGenerator::genPassword(10, false, false);
    QCOMPARE(p, QStringLiteral("aZ3!kQ8#mW"));
    QCOMPARE(PwdChecker::pwdcheck(p, QString()), 3);
    // Ten characters at two draws each; a second attempt would have raised the count.
    QCOMPARE(draws, 20);
}

void TestPwdGenerator::hundredAttemptsWithoutSpecials()
{
    // Classes 0, 1, 2 only, each followed by one character draw: 20 draws
    // per ten-character attempt, none of which can reach grade 3.
    int draws = 0;
    QRandomGenerator rng(11);
    QVector<quint32> values;
    // 1000 pairs cover exactly 100 attempts of ten characters. Character values reach 25 even for
    // the ten digits, and each must still cost a single draw for the count below to hold.
    for (int i = 0; i < 1000; ++i)
        values << quint32(i % 3) << rng.bounded(26u);
    RandomDraw::setSource(script(values, &draws));
    // The first flag leaves out specials, the second digits.
    const QString p = PwdGenerator::genPassword(10, true, false);
    QCOMPARE(p.length(), 10);
    // After 100 attempts the generator gives up and returns a full-length password below grade 3
    // instead of an empty one.
    QCOMPARE(draws, 100 * 20);
    QVERIFY(PwdChecker::pwdcheck(p, QString()) < 3);

    // With the system source too: never grade 3, always ten characters.
    RandomDraw::setSource({});
    for (int i = 0; i < 50; ++i) {
        const QString q = PwdGenerator::genPassword(10, true, false);
        QCOMPARE(q.length(), 10);
        QVERIFY(PwdChecker::pwdcheck(q, QString()) < 3);
    }
}

void TestPwdGenerator::emptyLengths_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("0") << 0;
    QTest::newRow("-3") << -3;
}

void TestPwdGenerator::emptyLengths()
{
    QFETCH(int, length);
    int draws = 0;
    RandomDraw::setSource(script({0}, &draws));
    QCOMPARE(PwdGenerator::genPassword(length, false, false), QString());
    // No draw at all: the length is checked before the random source is used.
    QCOMPARE(draws, 0);
}

void TestPwdGenerator::flags()
{
    const QString specials = QString::fromLatin1(PwdGenerator::specialSet);
    QRandomGenerator rng(3);
    // The lambda refers to the local rng, so it may be called only until this function ends.
    RandomDraw::setSource([&rng] { return rng.generate(); });
    bool lower = false;
    bool upper = false;
    for (int i = 0; i < 200; ++i) {
        const QString both = PwdGenerator::genPassword(10, true, true);
        QCOMPARE(both.length(), 10);
        for (QChar c : both) {
            QVERIFY2((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'), qPrintable(both));
            // Collected over all rounds, since a single password may well use one case only.
            lower |= c.isLower();
            upper |= c.isUpper();
        }
        const QString noDigits = PwdGenerator::genPassword(10, false, true);
        QVERIFY2(!PwdChecker::containsDigit(noDigits), qPrintable(noDigits));
        const QString noSpecial = PwdGenerator::genPassword(10, true, false);
        for (QChar c : noSpecial)
            QVERIFY2(!specials.contains(c), qPrintable(noSpecial));
    }
    QVERIFY(lower && upper);
}

void TestPwdGenerator::lengthRange()
{
    QRandomGenerator rng(5);
    RandomDraw::setSource([&rng] { return rng.generate(); });
    QCOMPARE(PwdGenerator::genPassword(8, 8, false, false).length(), 8);
    // A maximum below the minimum is ignored and the minimum applies.
    QCOMPARE(PwdGenerator::genPassword(8, 5, false, false).length(), 8);
    QSet<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int n = PwdGenerator::genPassword(8, 12, false, false).length();
        QVERIFY(n >= 8 && n <= 12);
        seen.insert(n);
    }
    // Both ends are included: 8, 9, 10, 11 and 12 must all turn up.
    QCOMPARE(seen.size(), 5);
}

void TestPwdGenerator::systemSource()
{
    const QString all = QString::fromLatin1(PwdGenerator::lowerCaseSet) +
                        QString::fromLatin1(PwdGenerator::lowerCaseSet).toUpper() +
                        QString::fromLatin1(PwdGenerator::digitSet) + QString::fromLatin1(PwdGenerator::specialSet);
    // No source is installed here, so this relies on cleanup() having restored the default after
    // earlier tests.
    const QString a = PwdGenerator::genPassword(10, false, false);
    const QString b = PwdGenerator::genPassword(10, false, false);
    QCOMPARE(a.length(), 10);
    for (QChar c : a + b)
        QVERIFY(all.contains(c));
    // Two equal passwords are possible in theory but far too unlikely to disturb the test.
    QVERIFY(a != b);
}

// The tests need no window system, so a main function without a GUI application is enough.
QTEST_GUILESS_MAIN(TestPwdGenerator)
#include "tst_pwdgenerator.moc"
