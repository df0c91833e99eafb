/*
 * Checks the ZOR512 building blocks first and then the whole engine with Qt Test. The low-level
 * slots give the combiner, kiss, mwc and mixing functions chosen contexts and compare what comes
 * back as well as the fields left behind. The engine slots go through two helpers: keyEngine loads
 * a key, reset_context then starts a stream, and run splits a word list into encrypt or decrypt
 * calls. The engine carries state from call to call, so two runs are comparable only with equal
 * keys, equal restarts and equal call sizes.
 */
#include "ZOR512Generators.h"
#include "ZORException.h"
#include "mmpmc.h"

#include <QtTest>

#include <cstring>
#include <vector>

// Lets addColumn and QFETCH carry the call sizes of decryptRestoresTheWords; it must stand at
// global scope, ahead of its first use.
Q_DECLARE_METATYPE(std::vector<unsigned int>)

// Reads the engine's combiner table, so the test checks the order the engine uses.
class ZOR512Probe
{
public:
    // Slots 0 to 3 encipher and slot 4 + i undoes slot i. The index is not checked against the
    // table.
    static CombinerFunction combiner(const mmpmc &e, int i) { return e.m_combiners[i]; }
};

namespace
{

using Words = std::vector<uint32_t>;

struct Key {
    unsigned char bytes[32];
};

// Byte i is first + i cut to eight bits, so countingKey(100) runs from 100 to 131 and keys with
// different starts differ in each byte.
Key countingKey(unsigned char first = 0)
{
    Key k;
    for (int i = 0; i < 32; ++i)
        k.bytes[i] = (unsigned char)(first + i);
    return k;
}

void keyEngine(mmpmc &e, const Key &key, unsigned int tweak = 0)
{
    // set_key takes a non-const pointer, so it gets a copy. That copy dies when this function
    // returns, so the engine must not need the pointer afterwards.
    Key copy = key;
    e.set_key(reinterpret_cast<unsigned int *>(copy.bytes), tweak);
}

Words plain(size_t n)
{
    Words w(n);
    // The odd multiplier keeps all words distinct: word 0 is 0x811C9DC5, word 1 is 0x821C9F58. The
    // planted duplicate in callsShapeTheStream is therefore the only one.
    for (size_t i = 0; i < n; ++i)
        w[i] = uint32_t(i) * 0x01000193u + 0x811C9DC5u;
    return w;
}

// Runs the words through the engine in calls of the given sizes.
Words run(mmpmc &e, Words words, const std::vector<unsigned int> &sizes, bool decipher = false)
{
    // The words were passed by value, so the caller's plaintext survives the in-place calls.
    // Nothing checks that the sizes fit: their sum must not exceed the word count. A size of 0
    // still makes a call.
    size_t offset = 0;
    for (unsigned int n : sizes) {
        if (decipher)
            e.decrypt(words.data() + offset, n);
        else
            e.encrypt(words.data() + offset, n);
        offset += n;
    }
    return words;
}

// A KISS stand-in that counts its calls and leaves the context alone.
int stubCalls = 0;
uint32_t countingStub(kiss_context *)
{
    // The count rises before the value is formed, so after stubCalls is set to 0 the first draw is
    // 0x9E3779B9 + 0x00A51234 = 0x9EDC8BED.
    ++stubCalls;
    return 0x9E3779B9u * uint32_t(stubCalls) + 0x00A51234u;
}

} // namespace

class TstZOR512 : public QObject
{
    Q_OBJECT

private slots:
    void combinersUndoEachOther_data()
    {
        QTest::addColumn<uint32_t>("a");
        QTest::addColumn<uint32_t>("b");
        QTest::addColumn<uint32_t>("r");
        const uint32_t values[][2] = {{0, 0}, {0x80000000u, 1}, {0xFFFFFFFFu, 0x12345678u}, {0xDEADBEEFu, 0xFFFFFFFFu}};
        // Rotations by 0 and 32 would shift a 32-bit word by its full width if written as a plain
        // pair of shifts, which C++ leaves undefined. 0xFFFFFFFF is 31 modulo 32.
        const uint32_t rotations[] = {0, 1, 31, 32, 0xFFFFFFFFu};
        for (const auto &v : values)
            for (uint32_t r : rotations)
                QTest::addRow("%08x-%08x-r%u", v[0], v[1], r) << v[0] << v[1] << r;
    }

    void combinersUndoEachOther()
    {
        QFETCH(uint32_t, a);
        QFETCH(uint32_t, b);
        QFETCH(uint32_t, r);
        // This engine is never keyed, so its combiner table must be filled by construction alone.
        mmpmc e;
        for (int i = 0; i < 4; ++i) {
            const uint32_t enciphered = ZOR512Probe::combiner(e, i)(a, b, r);
            QCOMPARE(ZOR512Probe::combiner(e, 4 + i)(enciphered, b, r), a);
        }
    }

    void combinerRotationDirection()
    {
        // With b zero just the rotation shows: Combiner0 carries bit 31 left round to bit 0,
        // Combiner6 carries bit 0 right to bit 31. Pairs that both turned the wrong way would
        // still undo each other and pass the test above.
        QCOMPARE(Combiner0(0x80000000u, 0, 1), 1u);
        QCOMPARE(Combiner6(1, 0, 1), 0x80000000u);
    }

    void kissIncrementsSelectTheFamily()
    {
        // The last two fields, inc0 and inc1, start equal, so the two families must agree until
        // inc1 alone is changed below.
        kiss_context a = {0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978, 0x1111, 0x1111};
        kiss_context b = a;
        for (int i = 0; i < 100; ++i)
            QCOMPARE(kiss16(&b), kiss0(&a));

        a.inc1 = b.inc1 = 0x2222;
        bool differed = false;
        // The |= operator does not short-circuit, so both contexts advance on each pass even after
        // a difference is found.
        for (int i = 0; i < 10; ++i)
            differed |= kiss0(&a) != kiss16(&b);
        QVERIFY(differed);
    }

    void numberedGeneratorsOnlyMoveIndexAndCarry()
    {
        static polyMWC_ctx p;
        for (int n = 0; n < 16; ++n) {
            for (int i = 0; i < 512; ++i)
                p.x[i] = uint64_t(i) * 0x9E3779B97F4A7C15ull;
            p.index = 511;
            p.carry = 362436;
            kiss_context c = {1, 2, 3, 4, 5, 6};
            // 512 steps are one full lap of x, so an index that starts at 511 must be back there;
            // this also covers the wrap below 0.
            for (int step = 0; step < 512; ++step)
                mwcGenerators[n](&p, kiss0, &c);
            QCOMPARE(p.index, 511);
            for (int i = 0; i < 512; ++i)
                QCOMPARE(p.x[i], uint64_t(i) * 0x9E3779B97F4A7C15ull);
        }
    }

    void minusSignWrapsBelowZero()
    {
        static polyMWC_ctx p;
        // The odd-numbered generators are the ones that subtract the carry.
        for (int n = 1; n < 16; n += 2) {
            std::memset(&p, 0, sizeof(p));
            p.index = 7;
            p.carry = 5; // above a * x[7] = 0
            kiss_context c = {1, 2, 3, 4, 5, 6};
            const uint64_t t = mwcGenerators[n](&p, kiss0, &c);
            // 0 - 5 wraps to 0xFFFFFFFFFFFFFFFB, and its upper 32 bits become the next carry.
            QCOMPARE(t, uint64_t(0) - 5);
            QCOMPARE(p.carry, 0xFFFFFFFFu);
            QCOMPARE(p.index, 6);
        }
    }

    void writingGeneratorStoresBelowTheIndex()
    {
        static polyMWC_ctx p;
        std::memset(&p, 0, sizeof(p));
        for (int i = 0; i < 512; ++i)
            p.x[i] = uint64_t(i) + 1;
        kiss_context c = {1, 2, 3, 4, 5, 6};

        // From index 5 the result goes into x[4], the index follows it to 4, and x[5] keeps its 5
        // + 1.
        p.index = 5;
        uint64_t t = polyMWC_generator(&p, kiss0, &c);
        QCOMPARE(p.x[4], t);
        QCOMPARE(p.x[5], uint64_t(6));
        QCOMPARE(p.index, 4);

        // At index 0 no slot lies below: the result overwrites x[0] itself, x[511] keeps its 512,
        // and the index still wraps to 511.
        p.index = 0;
        t = polyMWC_generator(&p, kiss0, &c);
        QCOMPARE(p.x[0], t);
        QCOMPARE(p.x[511], uint64_t(512));
        QCOMPARE(p.index, 511);
    }

    void routinesDrawAndWriteOnce_data()
    {
        QTest::addColumn<int>("routine");
        QTest::addColumn<int>("calls");
        // Kiss draws per routine; entries 8 to 15 repeat 0 to 7. A changed count would shift every
        // later draw from the same context.
        const int calls[16] = {2, 2, 2, 2, 1, 3, 2, 4, 2, 2, 2, 2, 1, 3, 2, 4};
        for (int n = 0; n < 16; ++n)
            QTest::addRow("pmc_routine%d", n) << n << calls[n];
    }

    void routinesDrawAndWriteOnce()
    {
        QFETCH(int, routine);
        QFETCH(int, calls);
        KissFunction K[32];
        // With the stub in all 32 slots, a draw is counted whichever slot the routine picks.
        for (auto &f : K)
            f = countingStub;
        for (uint32_t s : {0u, 0x8000001Fu, 0xFFFFFFFFu}) {
            uint32_t T[512];
            for (uint32_t i = 0; i < 512; ++i)
                T[i] = i * 0x01000193u + 7;
            const kiss_context before = {0xDEADBEEF, 0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210, 0x0F0F0F0F};
            kiss_context c = before;
            stubCalls = 0;
            const uint32_t firstDraw = 0x9E3779B9u * 1 + 0x00A51234u;
            const uint32_t r = mixingRoutines[routine](&c, s, K, T);

            QCOMPARE(stubCalls, calls);
            // Bits 16 to 19 of the first draw choose the slot to write: 0x9EDC8BED gives 0xC, so
            // T[12] must hold the result and the other 511 words stay as filled.
            const uint32_t j = (firstDraw >> 16) & 15;
            for (uint32_t i = 0; i < 512; ++i)
                QCOMPARE(T[i], i == j ? r : i * 0x01000193u + 7);
            // The stub leaves the context alone, so this change to z comes from the routine
            // itself: it mixes in both s and the result.
            QCOMPARE(c.z, before.z ^ s ^ r);
            QCOMPARE(c.w, before.w);
            QCOMPARE(c.jsr, before.jsr);
            QCOMPARE(c.jcong, before.jcong);
        }
    }

    void decryptRestoresTheWords_data()
    {
        QTest::addColumn<std::vector<unsigned int>>("sizes");
        QTest::newRow("17") << std::vector<unsigned int>{17};
        QTest::newRow("128,128,0,3") << std::vector<unsigned int>{128, 128, 0, 3};
        QTest::newRow("1000") << std::vector<unsigned int>{1000};
    }

    void decryptRestoresTheWords()
    {
        QFETCH(std::vector<unsigned int>, sizes);
        size_t total = 0;
        for (unsigned int n : sizes)
            total += n;
        mmpmc e;
        keyEngine(e, countingKey());
        e.reset_context(0, 0);
        const Words cipher = run(e, plain(total), sizes);
        QVERIFY(cipher != plain(total));

        // A second engine deciphers, so nothing left over from enciphering can help; it repeats
        // the key, the restart and the call sizes.
        mmpmc d;
        keyEngine(d, countingKey());
        d.reset_context(0, 0);
        QVERIFY(run(d, cipher, sizes, true) == plain(total));
    }

    void callsShapeTheStream()
    {
        mmpmc e;
        keyEngine(e, countingKey(3));

        e.reset_context(0, 0);
        const Words whole = run(e, plain(64), {64});
        e.reset_context(0, 0);
        QVERIFY(run(e, plain(64), {32, 32}) != whole);

        // Even an empty call moves the stream on, so callers may not drop or add one.
        e.reset_context(0, 0);
        QVERIFY(run(e, plain(64), {0, 64}) != whole);

        Words repeated = plain(64);
        repeated[40] = repeated[10];
        e.reset_context(0, 0);
        const Words out = run(e, repeated, {64});
        QVERIFY(out[40] != out[10]);

        e.reset_context(7, 9);
        const Words first = run(e, plain(64), {64});
        e.reset_context(7, 9);
        QVERIFY(run(e, plain(64), {64}) == first);
        e.reset_context(8, 9);
        const Words other = run(e, plain(64), {64});
        // Changing one restart value must alter all 64 words, not just some.
        for (int i = 0; i < 64; ++i)
            QVERIFY2(other[i] != first[i], qPrintable(QString::number(i)));
    }

    void restartAndRekeyGiveAFreshEngine()
    {
        mmpmc fresh;
        keyEngine(fresh, countingKey());
        fresh.reset_context(0, 0);
        const Words expected = run(fresh, plain(300), {128, 128, 44});

        mmpmc used;
        keyEngine(used, countingKey());
        used.reset_context(0, 0);
        run(used, plain(500), {200, 300});
        used.reset_context(0, 0);
        QVERIFY(run(used, plain(300), {128, 128, 44}) == expected);

        // Keying again without delete_internal_state in between must leave no trace of the earlier
        // key.
        keyEngine(used, countingKey(100));
        used.reset_context(0, 0);
        run(used, plain(50), {50});
        keyEngine(used, countingKey());
        used.reset_context(0, 0);
        QVERIFY(run(used, plain(300), {128, 128, 44}) == expected);
    }

    void keyNeedsNoAlignment()
    {
        unsigned char buffer[40];
        const Key key = countingKey(9);
        // Starting one byte into the buffer normally puts the key off a four-byte boundary; bytes
        // 1 to 32 fit in the 40.
        std::memcpy(buffer + 1, key.bytes, 32);
        mmpmc a;
        a.set_key(reinterpret_cast<unsigned int *>(buffer + 1), 0);
        a.reset_context(0, 0);
        mmpmc b;
        keyEngine(b, key);
        b.reset_context(0, 0);
        QVERIFY(run(a, plain(40), {40}) == run(b, plain(40), {40}));
    }

    void stirIndexTreatsAZeroDivisorAsOne_data()
    {
        QTest::addColumn<uint32_t>("y");
        QTest::addColumn<uint32_t>("p");
        QTest::addColumn<uint32_t>("j");
        QTest::addColumn<uint32_t>("pass");
        QTest::addColumn<uint32_t>("t");
        QTest::addColumn<uint32_t>("keyWord");
        QTest::addColumn<uint32_t>("expected");
        // A remainder by 1 is 0, so y drops out and 1000 + 30 = 1030 is masked to 6. In the
        // ordinary row 1000 mod 7 gives 6.
        QTest::newRow("zero") << 12345u << 31u << 0u << 0u << 1000u << 30u << ((1000u + 30u) & 1023);
        QTest::newRow("wraps to zero") << 999u << 0xFFFFFFE0u << 0xF8000001u << 0u << 5u << 0u << 5u;
        QTest::newRow("ordinary") << 1000u << 0u << 7u << 0u << 0u << 0u << 6u;
        QTest::newRow("pass and key") << 700u << 64u << 2u << 1u << 0x400u << 0xFFFFFFFFu << 179u;
    }

    void stirIndexTreatsAZeroDivisorAsOne()
    {
        QFETCH(uint32_t, y);
        QFETCH(uint32_t, p);
        QFETCH(uint32_t, j);
        QFETCH(uint32_t, pass);
        QFETCH(uint32_t, t);
        QFETCH(uint32_t, keyWord);
        QFETCH(uint32_t, expected);
        QCOMPARE(mmpmc::stirIndex(y, p, j, pass, t, keyWord), expected);
    }

    void useBeforeSetKeyThrowsAndChangesNothing()
    {
        mmpmc e;
        Words words = plain(8);
        const QString text = QStringLiteral("ZOR512 engine used before set_key.");
        for (int round = 0; round < 2; ++round) {
            try {
                e.encrypt(words.data(), 8);
                QFAIL("encrypt did not throw");
            } catch (const ZORException &ex) {
                QCOMPARE(ex.message(), text);
            }
            QVERIFY_EXCEPTION_THROWN(e.decrypt(words.data(), 8), ZORException);
            QVERIFY_EXCEPTION_THROWN(e.reset_context(0, 0), ZORException);
            // The key check has to come before any shortcut for a zero count, as this call would
            // otherwise return quietly.
            QVERIFY_EXCEPTION_THROWN(e.encrypt(nullptr, 0), ZORException);
            QVERIFY(words == plain(8));

            // After delete_internal_state the engine is unkeyed again; two keyings leak nothing.
            keyEngine(e, countingKey());
            keyEngine(e, countingKey(1));
            e.delete_internal_state();
        }
    }
};

QTEST_GUILESS_MAIN(TstZOR512)
#include "tst_zor512.moc"
