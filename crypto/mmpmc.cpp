/*
 * Enciphers and deciphers arrays of 32-bit words in place with a stream whose generators, mixing
 * routines and combiners are picked by key-dependent state. set_key() must come first: it shuffles
 * tables of member numbers, fills the mixing, routine and route tables and takes the snapshots
 * that reset_context() returns to. encrypt() and decrypt() share the run() templates, which feed
 * plain words back into the stream, so both sides must make the same calls, with the same lengths,
 * from the same starting state. The cipher loop works from the member numbers; the pointer tables
 * are only kept in step with them.
 */
#include "mmpmc.h"

// Packing a context's four new words into one vector store puts shuffles on
// the engine's critical path; plain stores are forwarded to the next loads.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("no-tree-slp-vectorize")
#endif

#include "ZORException.h"

#include <openssl/crypto.h>

#include <cstddef>
#include <utility>

namespace
{

// Volatile stores, so the fill is not dropped as dead before the memory is freed.
void fillBytes(void *p, std::size_t n, unsigned char value)
{
    volatile unsigned char *b = static_cast<volatile unsigned char *>(p);
    for (std::size_t i = 0; i < n; ++i)
        b[i] = value;
}

// The families again, chosen by number instead of through a pointer: the
// engine's inner loop draws from a key-dependent member for almost every word,
// and a call through a table it cannot predict costs more than the member.
// Each gives exactly what the member of that number in ZOR512Generators does.

inline uint32_t rotl(uint32_t x, uint32_t r)
{
    // The second mask matters for r = 0: a shift by 32 would be undefined, while (32 - 0) & 31
    // gives 0 and x comes back unchanged.
    r &= 31;
    return (x << r) | (x >> ((32 - r) & 31));
}

// 0 or all ones from a bit of n.
inline uint32_t signMask(uint32_t n, uint32_t bit)
{
    return 0u - ((n >> bit) & 1u);
}

// x or -x: mask is 0 or all ones.
inline uint32_t negateIf(uint32_t x, uint32_t mask)
{
    return (x ^ mask) - mask;
}

inline kiss_draw drawOf(uint32_t member)
{
    // Bits 3 to 0 of the number become sign masks and bit 4 stays 0 or 1. Member 18, binary 10010,
    // gives 0, 0, all ones, 0 and 1.
    return {signMask(member, 3), signMask(member, 2), signMask(member, 1), signMask(member, 0), (member >> 4) & 1};
}

// A draw from context c by the KISS member whose signs and increment d holds.
inline uint32_t kissDrawn(const kiss_draw &d, kiss_context *c)
{
    const uint32_t z = 36969u * (c->z & 0xFFFFu) + negateIf(c->z >> 16, d.zSign);
    const uint32_t w = 18000u * (c->w & 0xFFFFu) + negateIf(c->w >> 16, d.wSign);
    const uint32_t jcong = 69069u * c->jcong + (d.inc ? c->inc1 : c->inc0);
    uint32_t jsr = c->jsr;
    jsr ^= jsr << 17;
    jsr ^= jsr >> 13;
    jsr ^= jsr << 5;
    c->z = z;
    c->w = w;
    c->jcong = jcong;
    c->jsr = jsr;
    const uint32_t m = (z << 16) + negateIf(w, d.wOutSign);
    return (m ^ jcong) + negateIf(jsr, d.jsrSign);
}

inline uint32_t kiss(uint32_t n, kiss_context *c)
{
    return kissDrawn(drawOf(n), c);
}

const uint32_t MwcMasks[16] = {0x7FFE, 0xBFFE, 0xDFFE, 0xEFFE, 0xF7FE, 0xFBFE, 0xFDFE, 0xFEFE,
                               0xF7FE, 0xFBFE, 0xFDFE, 0xFEFE, 0xFF7E, 0xFFBE, 0xFFDE, 0xFFEE};

// A numbered multiply-with-carry step: odd numbers subtract the carry.
inline uint64_t mwc(uint32_t g, polyMWC_ctx *p, uint32_t f, kiss_context *c)
{
    // The multiplier is drawn from c, so each step moves that context as well as the index and
    // carry; x is only read here. The index runs down to 0 and then wraps to 511.
    const uint32_t a = (kiss(f, c) & MwcMasks[g]) + 611373678u;
    const int32_t old = p->index;
    const uint64_t carry = p->carry;
    const uint64_t product = uint64_t(a) * p->x[old];
    const uint64_t t = (g & 1) ? product - carry : product + carry;
    p->carry = uint32_t(t >> 32);
    p->index = old > 0 ? old - 1 : 511;
    return t;
}

// The key schedule's generator, which also stores into x.
inline uint64_t mwcGenerator(polyMWC_ctx *p, uint32_t f, kiss_context *c)
{
    const uint32_t a = (kiss(f, c) & 0xFFFEu) + 611373678u;
    const int32_t old = p->index;
    const uint64_t t = uint64_t(a) * p->x[old] + p->carry;
    p->carry = uint32_t(t >> 32);
    p->index = old > 0 ? old - 1 : 511;
    // The result lands in the slot the next step multiplies, except from index 0: there slot 0 is
    // overwritten while the index goes to 511.
    p->x[old > 0 ? old - 1 : 0] = t;
    return t;
}

// v mod LCG_m[i] by multiplication: for 32-bit numerators and divisors a
// 64-bit reciprocal rounded up gives the exact remainder.
struct FastModulus {
    uint64_t reciprocal;
    uint32_t divisor;
};

constexpr FastModulus fastModulus(uint32_t d)
{
    return {UINT64_C(0xFFFFFFFFFFFFFFFF) / d + 1, d};
}

const FastModulus LcgModuli[16] = {
    fastModulus(2147483647u), fastModulus(2147483629u), fastModulus(2147483587u), fastModulus(2147483579u),
    fastModulus(2147483563u), fastModulus(2147483549u), fastModulus(2147483543u), fastModulus(2147483497u),
    fastModulus(2147483489u), fastModulus(2147483477u), fastModulus(2147483423u), fastModulus(2147483399u),
    fastModulus(2147483353u), fastModulus(2147483323u), fastModulus(2147483269u), fastModulus(2147483249u)};

inline uint32_t lcgMod(uint32_t v, uint32_t m)
{
    const FastModulus &fm = LcgModuli[m & 15];
    // Only the low 64 bits are kept, the scaled fraction of v / divisor; multiplying by the
    // divisor brings the remainder into the top half. With m = 0, v = 2147483650 over 2147483647
    // gives 3.
    const uint64_t low = fm.reciprocal * v;
    return uint32_t((static_cast<unsigned __int128>(low) * fm.divisor) >> 64);
}

inline uint32_t lcgA(uint32_t v)
{
    return LCG_a[v & 15];
}

// Mixing routine number n; K holds the numbers of the KISS members.
uint32_t routine(uint32_t n, kiss_context *c, uint32_t s, const uint8_t *K, uint32_t *T)
{
    uint32_t G;
    // c->w is read before the draws below change it. Routines 1 and 9 rotate left by s & 15, 4 and
    // 12 rotate right by as much, and the others use the low five bits of s.
    if (n == 1 || n == 9)
        G = K[rotl(c->w - s, s & 15) & 31];
    else if (n == 4 || n == 12)
        G = K[rotl(c->w - s, (32 - (s & 15)) & 31) & 31];
    else
        G = K[s & 31];

    const uint32_t g = kiss(G, c);
    // i can reach all 512 words of T but j only the first 16. T[j] is the one word written, which
    // is why reset_context() refills no more than those 16.
    const uint32_t i = g & 511;
    const uint32_t j = (g >> 16) & 15;
    const uint32_t ti = T[i];
    const uint32_t tj = T[j];
    uint32_t v = 0;
    switch (n) {
    case 0:
        v = ti * lcgA(tj) + s;
        break;
    case 1:
        v = tj + s + ti;
        break;
    case 2:
        v = tj - s - ti;
        break;
    case 3:
        v = ti * s + lcgA(tj) * tj;
        break;
    case 4:
        v = (ti * s) ^ tj;
        break;
    case 5: {
        const uint32_t g2 = kiss(G, c);
        v = ti * s + lcgA(tj) * tj - T[g2 & 511];
        break;
    }
    case 6:
        v = lcgA(ti) * s + ti + lcgA(tj) * tj;
        break;
    case 7: {
        // g2 must be drawn before g3: each draw moves c, so swapping them changes the result.
        const uint32_t g2 = kiss(G, c);
        const uint32_t g3 = kiss(G, c);
        v = ti * s + lcgA(tj) * tj - g3 * T[g2 & 511];
        break;
    }
    case 8:
        v = ti * lcgA(tj) - s;
        break;
    case 9:
        v = tj - s + ti;
        break;
    case 10:
        v = tj + s - ti;
        break;
    case 11:
        v = lcgA(tj) * tj - ti * s;
        break;
    case 12:
        v = (tj * s) ^ ti;
        break;
    case 13: {
        const uint32_t g2 = kiss(G, c);
        v = tj * s + ti * lcgA(tj) - T[g2 & 511];
        break;
    }
    case 14:
        v = lcgA(ti) * s + lcgA(tj) * ti + tj;
        break;
    default: {
        const uint32_t g2 = kiss(G, c);
        const uint32_t g3 = kiss(G, c);
        v = tj * s + ti * lcgA(tj) - g3 * T[g2 & 511];
        break;
    }
    }

    uint32_t r = v;
    // Routines 4 and 12 keep the raw value and also skip this draw, so the draw has to stay inside
    // the condition.
    if (n != 4 && n != 12)
        r = lcgMod(v, kiss(G, c));
    T[j] = r;
    c->z = c->z ^ s ^ r;
    return r;
}

// The enciphering combiners in the engine's order (Combiner0, 1, 4, 6) and
// their inverses (Combiner2, 3, 5, 7). sel is as good as random for every
// word, so each choice is a mask looked up by sel: a branch on it would be
// mispredicted every other word. Odd ones XOR, the others add; Combiner4 and
// Combiner2 (the inverse of Combiner0) subtract; sel 3 turns the other way.
const uint32_t SelOdd[4] = {0, ~0u, 0, ~0u};
const uint32_t SelSubtractForward[4] = {0, 0, ~0u, 0};
const uint32_t SelSubtractBack[4] = {~0u, 0, 0, 0};
const uint32_t SelTurnsRight[4] = {0, 0, 0, ~0u}; // enciphering; deciphering turns the other way

// ifSet where mask is all ones, ifClear where it is 0.
inline uint32_t pickByMask(uint32_t mask, uint32_t ifSet, uint32_t ifClear)
{
    return ifClear ^ ((ifSet ^ ifClear) & mask);
}

inline uint32_t combineForward(uint32_t sel, uint32_t a, uint32_t b, uint32_t r)
{
    // With sel 0, a = 7, b = 5 and r = 4, the sum 12 turns left into 192; combineBack() turns 192
    // right into 12 and subtracts 5.
    const uint32_t mixed = pickByMask(SelOdd[sel], a ^ b, a + negateIf(b, SelSubtractForward[sel]));
    return rotl(mixed, negateIf(r, SelTurnsRight[sel]));
}

inline uint32_t combineBack(uint32_t sel, uint32_t a, uint32_t b, uint32_t r)
{
    // The rotation was applied last, so it is undone first. Negating the count reverses the turn
    // because rotl() keeps five bits: -5 becomes 27, and 27 left is 5 right.
    const uint32_t turned = rotl(a, negateIf(r, ~SelTurnsRight[sel]));
    return pickByMask(SelOdd[sel], turned ^ b, turned + negateIf(b, SelSubtractBack[sel]));
}

} // namespace

mmpmc::mmpmc()
    : m_route{}, m_K{},
      m_combiners{Combiner0, Combiner1, Combiner4, Combiner6, Combiner2, Combiner3, Combiner5, Combiner7}, m_R{}, m_G{},
      m_Kn{}, m_Rn{}, m_Gn{}
{
}

mmpmc::~mmpmc()
{
    delete_internal_state();
}

kiss_context *mmpmc::ctx(uint32_t k) const
{
    // Only the low bit counts, so callers can pass any word as the selector.
    return &m_state->work[k & 1];
}

void mmpmc::requireKey() const
{
    if (!m_state)
        throw ZORException(QStringLiteral("ZOR512 engine used before set_key."));
}

void mmpmc::syncTables()
{
    // set_key() swaps only the numbers, so the pointers are out of date until this copies the
    // current order across.
    for (int i = 0; i < 32; ++i)
        m_K[i] = kissFunctions[m_Kn[i]];
    for (int i = 0; i < 16; ++i) {
        m_R[i] = mixingRoutines[m_Rn[i]];
        m_G[i] = mwcGenerators[m_Gn[i]];
    }
}

void mmpmc::stepDone(int step)
{
    if (m_stepObserver) {
        syncTables();
        m_stepObserver(*this, step, m_stepObserverData);
    }
}

uint32_t mmpmc::stirIndex(uint32_t y, uint32_t p, uint32_t j, uint32_t pass, uint32_t t, uint32_t keyWord)
{
    // The sum can be 0, as in pass 0 with p below 32 and j = 0, hence the guard. For y = 1000, p =
    // 320, j = 5, pass 1, t = 2000 and key word 1, the divisor is 271, the remainder 187 and the
    // result 2188 & 1023 = 140.
    uint32_t divisor = (p >> 5) + j + 256u * pass;
    if (divisor == 0)
        divisor = 1;
    return ((y % divisor) + t + keyWord) & 1023;
}

void mmpmc::delete_internal_state()
{
    // A null state skips this block, so repeated calls only clear the tables again.
    if (m_state) {
        OPENSSL_cleanse(m_state, sizeof(State));
        fillBytes(m_state->tree, sizeof(m_state->tree), 0xAA);
        fillBytes(&m_state->mwc.index, sizeof(m_state->mwc.index), 0xAA);
        fillBytes(&m_state->savedMwc.index, sizeof(m_state->savedMwc.index), 0xAA);
        delete m_state;
        m_state = nullptr;
    }
    OPENSSL_cleanse(m_route, sizeof(m_route));
    OPENSSL_cleanse(m_K, sizeof(m_K));
    OPENSSL_cleanse(m_R, sizeof(m_R));
    OPENSSL_cleanse(m_G, sizeof(m_G));
    OPENSSL_cleanse(m_Kn, sizeof(m_Kn));
    OPENSSL_cleanse(m_Rn, sizeof(m_Rn));
    OPENSSL_cleanse(m_Gn, sizeof(m_Gn));
    m_routePosition = 0;
    m_nodeCount = 0;
}

void mmpmc::set_key(unsigned int *key, unsigned int tweak)
{
    // Byte arithmetic: callers hand over text buffers of any alignment.
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(key);
    // Exactly 32 bytes are read, little-endian on any machine and with no check for a terminator;
    // bytes 1, 2, 3, 4 give 0x04030201.
    uint32_t k[8];
    for (int i = 0; i < 8; ++i)
        k[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
               uint32_t(bytes[4 * i + 3]) << 24;

    delete_internal_state();
    // K is m_Kn itself. After this filling the number tables change only by swaps, so K stays a
    // permutation of 0 to 31, and m_Rn and m_Gn of 0 to 15.
    uint8_t *const K = m_Kn;
    for (int i = 0; i < 32; ++i)
        K[i] = uint8_t(i);
    for (int i = 0; i < 16; ++i) {
        m_Rn[i] = uint8_t(i);
        m_Gn[i] = uint8_t(i);
    }

    // c is odd for every tweak, since bit 0 is forced on and the constant is even; tweak 0 gives
    // 0xA55A55AB.
    const uint32_t c = ((tweak >> 10) | 1) ^ 0xA55A55AAu;

    m_state = new State(); // value-initialised: every context starts as zeros
    State &st = *m_state;
    kiss_context *const key0 = &st.key[0];
    kiss_context *const key1 = &st.key[1];
    *key0 = {k[0], k[1], k[2], k[3], c, c};
    *key1 = {k[4], k[5], k[6], k[7], c, c};
    stepDone(3);

    // Copied before inc1 of the key contexts changes below, so the working contexts keep their
    // first inc1 while the key contexts get u.
    st.work[0] = *key0;
    st.work[1] = *key1;
    stepDone(4);

    // f and g hold the number of a KISS member; they keep the member they were
    // given, so later swaps in K do not reach them.
    uint32_t p = kiss(K[tweak % 16], ctx(tweak % 2));
    uint32_t f = K[p % 16];
    const uint32_t u = kiss(f, ctx((tweak % 2) ^ 1));
    key0->inc1 = u;
    key1->inc1 = u;
    stepDone(5);

    uint32_t y = 0;
    for (int slot = 0; slot < 32; ++slot) {
        const uint32_t x = kiss(f, ctx((p >> 19) & 1));
        const uint32_t g = K[(x >> 3) & 31];
        y = kiss(g, key0);
        f = K[(y >> 3) & 31];
        p = kiss(f, key1);
        std::swap(K[slot], K[(y >> 11) & 31]);
    }
    stepDone(6);

    for (uint32_t i = 0; i < 1024; ++i) {
        const uint32_t a = kiss(f, key0);
        const uint32_t b = kiss(f, key1);
        const uint32_t c1 = kiss(f, ctx(0));
        const uint32_t d = kiss(f, ctx(1));
        st.mixing[i] = a + b + c1 + d + i;
    }
    stepDone(7);

    uint32_t j = tweak;
    uint32_t q = 0;
    uint32_t w = 0;
    for (uint32_t pass = 0; pass < 4; ++pass) {
        for (uint32_t i = 0; i < 1024; ++i) {
            const uint32_t e = kiss(f, ctx((p >> 19) & 1)) + y;
            // 11 is a bit mask here, not a limit: y & 11 gives 0 to 3 or 8 to 11, so the shift is
            // 2 to 5 or 10 to 13. For y = 6 it is 2 + 2 = 4.
            const uint32_t g = K[(e >> ((y & 11) + 2)) & 31];
            y = kiss(g, key0);
            f = K[(y >> ((e & 11) + 4)) & 31];
            p = kiss(f, key1);
            std::swap(K[i & 31], K[(y >> 21) & 31]);
            const uint32_t cb = kiss(f, ctx((p >> 29) & 1)) & 3;
            const uint32_t s = st.mixing[i] + tweak;
            const uint32_t v = kiss(f, key0);
            const uint32_t r = kiss(f, key1) & 31;
            const uint32_t t = combineForward(cb, s, v, r);
            st.mixing[i] = t;
            // j feeds its own next divisor, and the eight key words come round in turn, each used
            // 128 times a pass.
            j = stirIndex(y, p, j, pass, t, k[i & 7]);
            // q moves in step with i, so this is the word just stored, and the swap sends it to
            // position j.
            w = st.mixing[q];
            std::swap(st.mixing[q], st.mixing[j]);
            q = (q + 1) & 1023;
        }
    }
    stepDone(8);

    // w is the word the last swap moved away from position q.
    for (int i = 0; i < 512; ++i) {
        // Each word picks the context of the next draw by its lowest bit and the member by its low
        // five bits, so the table has to be filled in order.
        w = kiss(f, ctx(w & 1));
        st.routine[i] = w;
        f = K[w & 31];
    }
    stepDone(9);

    for (int i = 0; i < 256; ++i) {
        // Route entries stay below 16 because they index m_Rn; the XOR with a & 15 further down
        // preserves that.
        w = kiss(f, ctx(w & 1)) & 15;
        m_route[i] = w;
        f = K[w];
    }
    stepDone(10);

    m_nodeCount = 1;
    m_routePosition = 0;
    stepDone(11);

    for (uint32_t i = 0; i < 256; ++i) {
        p = routine(m_Rn[m_route[m_routePosition]], ctx(p & 1), p, K, st.routine);
        std::swap(m_Rn[m_route[p & 255]], m_Rn[m_route[m_routePosition]]);
        m_routePosition = m_routePosition > 254 ? 0 : m_routePosition + 1;
        const uint32_t hi = kiss(f, ctx(i & 1)) + p;
        const uint32_t lo = kiss(f, ctx(i & 1));
        // -1 marks a missing child. Node 0 is the root, and tree_rng() hands out the other 255 as
        // it needs them.
        st.tree[i] = {uint64_t(hi) << 32 | lo, -1, -1};
    }
    stepDone(12);

    for (uint32_t i = 0; i < 128; ++i) {
        // The walk also advances the contexts and rewrites routine words, so it matters beyond its
        // result. 64 is the allowance for new nodes along one path.
        const uint64_t walked = tree_rng(st.tree, 0, uint64_t(p) + i, 64);
        p = uint32_t(walked + p);
        f = K[(p >> 3) & 31];
        const uint32_t a = kiss(f, ctx(p & 1));
        m_route[a & 15] ^= a & 15;
        const uint32_t b = kiss(f, ctx(a & 1));
        st.routine[p & 511] -= b;
        const uint32_t c1 = kiss(f, ctx(a & 1)) & 31;
        const uint32_t d = kiss(f, ctx((p >> 19) & 1));
        std::swap(K[c1], K[(d ^ p) & 31]);
    }
    stepDone(13);

    st.mwc.index = 511;
    st.mwc.carry = 362436;
    for (uint32_t i = 0; i < 512; ++i)
        st.mwc.x[i] = i;
    stepDone(14);

    uint32_t b = 0;
    for (int i = 0; i < 512; ++i) {
        f = K[(p >> 3) & 31];
        const uint32_t a = kiss(f, ctx(p & 1));
        // The value is dropped, but the draw still advances the context, so removing it would
        // change what follows.
        kiss(f, ctx(a & 1));
        b = kiss(f, ctx(a & 1));
        const uint32_t c1 = kiss(f, ctx(b & 1));
        std::swap(m_Gn[c1 & 15], m_Gn[b & 15]);
        p = c1 & 15;
    }
    stepDone(15);

    polyMWC_ctx *const mwcCtx = &st.mwc;
    const uint32_t a = kiss(f, ctx(b & 1));
    const uint32_t c2 = kiss(f, ctx(a & 1));
    const uint64_t t1 = mwcGenerator(mwcCtx, K[(a >> 3) & 31], ctx(c2 & 1));
    const uint32_t g2 = K[(c2 >> 3) & 31];
    const uint64_t t2 = mwcGenerator(mwcCtx, g2, ctx(t1 & 1));
    // t1 and t2 are folded into the contexts before t3 is drawn, and t3 and t4 before t5, so these
    // lines must keep their order.
    ctx(0)->jcong ^= uint32_t(t1);
    ctx(1)->jcong ^= uint32_t(t2);
    const uint64_t t3 = mwcGenerator(mwcCtx, g2, ctx(t2 & 1));
    const uint64_t t4 = mwcGenerator(mwcCtx, g2, ctx(t3 & 1));
    ctx(0)->jcong ^= uint32_t(t3);
    ctx(1)->jcong ^= uint32_t(t4);
    const uint64_t t5 = mwcGenerator(mwcCtx, g2, ctx(t4 & 1));
    const uint64_t t6 = mwcGenerator(mwcCtx, g2, ctx(t5 & 1));
    ctx(0)->jsr ^= uint32_t(t5);
    ctx(1)->jsr ^= uint32_t(t6);
    uint32_t acc = uint32_t(t5);
    for (int i = 0; i < 512; ++i)
        acc += uint32_t(mwcGenerator(mwcCtx, g2, ctx(acc & 1)));
    stepDone(16);

    // Taken after the last swap in K, since run() draws by position from this copy; a later change
    // to K would leave the two disagreeing.
    for (int i = 0; i < 32; ++i)
        st.draws[i] = drawOf(K[i]);
    st.saved[0] = st.work[0];
    st.saved[1] = st.work[1];
    st.spare = *ctx((acc >> 16) & 1);
    st.savedSpare = st.spare;
    st.savedMwc = st.mwc;
    m_routePosition = 0;
    OPENSSL_cleanse(k, sizeof(k));
    syncTables();
    stepDone(17);
}

uint64_t mmpmc::tree_rng(tree_storage_type *nodes, int32_t index, uint64_t seed, int32_t depth)
{
    tree_storage_type &node = nodes[index];
    uint32_t *const T = m_state->routine;
    const uint8_t *const K = m_Kn;
    const uint32_t seed32 = uint32_t(seed);

    const uint32_t f = K[seed & 31];
    const uint32_t a = kiss(f, ctx((seed >> 9) & 1));
    const uint32_t b = kiss(f, ctx(a & 1));

    const uint32_t h = m_Rn[m_route[b & 255]];
    const uint32_t p = routine(h, ctx(b & 1), seed32, K, T);
    const uint32_t k = K[b & 31];

    const uint32_t q = routine(h, ctx(p & 1), seed32, K, T);
    node.value ^= q + uint64_t(p) * b;

    const uint64_t y = node.value ^ b;
    const uint64_t z = kiss(k, ctx(y & 1)) ^ y;

    // The side is chosen here, before node.value changes again below: z above the value means
    // left.
    const bool nearIsLeft = z > node.value;
    const uint32_t bit = nearIsLeft ? (z >> 13) & 1 : (z >> 17) & 1;
    const uint32_t d = routine(h, ctx(bit), uint32_t(z) - seed32, K, T) ^ p;
    const uint32_t e = kiss(k, ctx((z >> 11) & 1));
    node.value ^= uint64_t(e) * d;
    const uint64_t result = d ^ node.value;
    const uint32_t g = K[node.value & 31];
    const uint64_t s = kiss(g, ctx(result & 1)) ^ z;

    int32_t &nearChild = nearIsLeft ? node.left : node.right;
    // Existing children are walked at the same depth; only a new node costs one, and none is made
    // once 256 are in use. At depth 0 the new node is linked but not entered, and the far child is
    // skipped.
    if (nearChild >= 0) {
        const uint32_t childSeed = kiss(g, ctx(result & 1));
        tree_rng(nodes, nearChild, childSeed, depth);
    } else if (m_nodeCount <= 255) {
        nearChild = m_nodeCount++;
        if (depth == 0)
            return result + s;
        --depth;
        const uint32_t childSeed = kiss(g, ctx(result & 1));
        tree_rng(nodes, nearChild, childSeed, depth);
    }

    const int32_t farChild = nearIsLeft ? node.right : node.left;
    if (farChild >= 0) {
        // Results of the recursive calls are ignored: children act only through the contexts, the
        // routine table and the nodes.
        const uint32_t childSeed = kiss(g, ctx(s & 1));
        tree_rng(nodes, farChild, childSeed, depth);
    }
    return result;
}

// Puts back or derives anew all that run() changes: both working contexts, the spare one, the
// index and carry, the first 16 routine words and the route position. The same key, a and b
// therefore give the same stream again.
void mmpmc::reset_context(unsigned int a, unsigned int b)
{
    requireKey();
    State &st = *m_state;
    st.work[0] = st.saved[0];
    // a enters through w of one context and jsr of the other, so these two assignments must follow
    // the copies that restore the contexts.
    st.work[0].w = st.key[0].w - a;
    st.work[1] = st.saved[1];
    st.work[1].jsr = st.key[1].jsr + a;
    st.spare = st.savedSpare;
    // x never changes after set_key; only the index and the carry move.
    st.mwc.index = st.savedMwc.index;
    st.mwc.carry = st.savedMwc.carry;

    uint32_t f = m_Kn[0];
    const uint32_t fromA = kiss(f, ctx(0));
    const uint32_t fromB = kiss(f, ctx(1));
    const uint32_t d = fromA - fromB;
    const uint32_t t = kiss(f, ctx((d ^ b) & 1));

    uint32_t gen = m_Gn[(t >> 2) & 15];
    f = m_Kn[(t >> 7) & 31];
    st.mwc.carry ^= kiss(f, ctx((t >> 17) & 1));

    uint32_t acc = t + b;
    // Eight 64-bit steps fill the 16 words that routine() may have overwritten; each step also
    // picks the generator, member and context of the next.
    for (int i = 0; i < 8; ++i) {
        const uint64_t v = mwc(gen, &st.mwc, f, ctx(acc & 1));
        st.routine[2 * i] = uint32_t(v);
        st.routine[2 * i + 1] = uint32_t(v >> 32);
        acc += uint32_t(v);
        gen = m_Gn[(v >> 39) & 15];
        f = m_Kn[acc & 31];
    }
    m_routePosition = int32_t((acc >> 5) & 255);
}

template <bool Decipher> void mmpmc::run(unsigned int *words, unsigned int n)
{
    requireKey();
    State &st = *m_state;
    const uint32_t f = m_Kn[0];
    // Each call spends a spare draw and a generator step before the first word, even for n = 0.
    // How a message is cut into calls therefore matters: one call of 32 words does not give the
    // output of two calls of 16.
    const uint32_t t = kiss(f, &st.spare);
    const uint32_t gen = m_Gn[t & 15];
    const uint64_t h = mwc(gen, &st.mwc, f, &st.work[t & 1]);
    // The generator, and so the carry's sign, stays the same for the whole call.
    if (gen & 1)
        run<Decipher, true>(words, n, gen, h);
    else
        run<Decipher, false>(words, n, gen, h);
}

template <bool Decipher, bool Minus> void mmpmc::run(unsigned int *words, unsigned int n, uint32_t gen, uint64_t h)
{
    // Everything the loop reads is reached from one pointer.
    State &st = *m_state;
    int32_t position = int32_t((h >> 32) & 255);
    uint32_t chain = uint32_t(h);
    uint32_t prev = 0;

    // The generator's mask, index and carry live in registers until the end.
    const uint32_t mask = MwcMasks[gen];
    // routine() touches only a context and the routine table, so these local copies cannot go
    // stale inside the loop.
    uint32_t index = uint32_t(st.mwc.index);
    uint32_t carry = st.mwc.carry;
    // The draws below go by position in K: the member at position 0 first.
    uint32_t drawAt = 0;

    for (unsigned int i = 0; i < n; ++i) {
        const uint32_t sel = chain & 3;
        // This XOR must come before the draws, which may use the same context.
        st.work[(chain >> 11) & 1].jsr ^= st.mixing[(chain >> 8) & 1023];
        const uint64_t product =
            uint64_t((kissDrawn(st.draws[drawAt], &st.work[(chain >> 9) & 1]) & mask) + 611373678u) *
            st.mwc.x[index];
        const uint64_t drawn = Minus ? product - carry : product + carry;
        carry = uint32_t(drawn >> 32);
        // 511 after 0
        index = (index - 1) & 511;
        // The previous plain word enters the key word for this one, so deciphering has to run
        // forward and depends on the earlier words being right.
        uint32_t k = uint32_t(drawn ^ prev) + chain;
        drawAt = (k >> 3) & 31;
        const uint32_t r = kissDrawn(st.draws[drawAt], &st.work[k & 1]) & 31;
        if (Decipher) {
            // prev must be the plain word in both directions: deciphering knows it only after
            // combining, enciphering overwrites it by combining, hence the opposite order.
            words[i] = combineBack(sel, words[i], k, r);
            prev = words[i];
        } else {
            prev = words[i];
            words[i] = combineForward(sel, words[i], k, r);
        }
        // Words 7, 23, 39 and so on are followed by a mixing routine whose result replaces k as
        // the next chain value; a call of fewer than 8 words runs none.
        if (i % 16 == 7) {
            position = position > 254 ? 0 : position + 1;
            k = routine(m_Rn[m_route[position]], &st.work[k & 1], prev, m_Kn, st.routine);
        }
        chain = k;
    }
    st.mwc.index = int32_t(index);
    st.mwc.carry = carry;
    m_routePosition = position;
}

// n counts 32-bit words, not bytes, and the words are replaced in place.
void mmpmc::encrypt(unsigned int *words, unsigned int n)
{
    run<false>(words, n);
}

// Undoes encrypt() only from the same starting state and with the same n; without a key, run()
// throws.
void mmpmc::decrypt(unsigned int *words, unsigned int n)
{
    run<true>(words, n);
}
