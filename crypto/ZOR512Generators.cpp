/*
 * Implements the word-level arithmetic behind the numbered KISS, multiply-with-carry, mixing and
 * combiner functions, and lists them in tables. Three templates hold the logic, and the thin
 * numbered wrappers give each variant an address that a function-pointer table can hold. A mixing
 * routine picks a KISS function from K, and its draws choose the entries of T to combine. It then
 * writes its result back to T and folds it into the KISS state, so each call depends on the calls
 * before it. Unsigned wrap-around is part of the arithmetic throughout.
 */
#include "ZOR512Generators.h"

// Multipliers chosen by the low four bits of a word, through lcgA(). The position matters as much
// as the value, so reordering the entries changes results.
const uint32_t LCG_a[16] = {16411, 16417, 16421, 16427, 16433, 16447, 16451, 16453,
                            16477, 16481, 16487, 16493, 16519, 16529, 16547, 16553};
// Moduli for the last step of most mixing routines. All are nonzero and below 2^31, so the
// remainder is always defined and has its top bit clear.
const uint32_t LCG_m[16] = {2147483647u, 2147483629u, 2147483587u, 2147483579u, 2147483563u, 2147483549u,
                            2147483543u, 2147483497u, 2147483489u, 2147483477u, 2147483423u, 2147483399u,
                            2147483353u, 2147483323u, 2147483269u, 2147483249u};

namespace
{

// r = 0 (and any multiple of 32) rotates by nothing; no shift ever reaches 32.
inline uint32_t rotl(uint32_t x, uint32_t r)
{
    // Counts are taken modulo 32, so 33 rotates by 1.
    r &= 31;
    // The second mask turns a right shift of 32, which C++ leaves undefined, into a shift of 0. As
    // an example, rotl(0x80000001, 1) is 0x2 | 0x1 = 3.
    return (x << r) | (x >> ((32 - r) & 31));
}

// Undoes rotl() with the same count: rotr(3, 1) gives back 0x80000001. The combiners rely on this.
inline uint32_t rotr(uint32_t x, uint32_t r)
{
    r &= 31;
    return (x >> r) | (x << ((32 - r) & 31));
}

// v only selects the multiplier and is not multiplied here: 18 % 16 = 2 gives 16421.
inline uint32_t lcgA(uint32_t v)
{
    return LCG_a[v % 16];
}

// Bits of N choose the signs: 8 the z update, 4 the w update, 2 the merge of z
// and w, 1 the final shift-register term; 16 picks the second increment.
template <unsigned N> uint32_t kissStep(kiss_context *c)
{
    uint32_t z = c->z;
    // The low half of z is the value and the high half the carry. For z = 0x00010002 the plus form
    // gives 2 * 36969 + 1 = 73939 and the minus form 73937. The plus form cannot overflow, while
    // the minus form wraps when the carry exceeds the product.
    z = (N & 8) ? 36969u * (z & 0xFFFFu) - (z >> 16) : 36969u * (z & 0xFFFFu) + (z >> 16);
    uint32_t w = c->w;
    w = (N & 4) ? 18000u * (w & 0xFFFFu) - (w >> 16) : 18000u * (w & 0xFFFFu) + (w >> 16);
    const uint32_t jcong = 69069u * c->jcong + ((N & 16) ? c->inc1 : c->inc0);
    uint32_t jsr = c->jsr;
    // The shifts must run in this order, each on the result of the one before: jsr = 1 becomes
    // 0x20001, then 0x20011, then 0x420231.
    jsr ^= jsr << 17;
    jsr ^= jsr >> 13;
    jsr ^= jsr << 5;
    // All four words are stored on each call, so functions sharing a context continue one common
    // sequence, whichever of them is called.
    c->z = z;
    c->w = w;
    c->jcong = jcong;
    c->jsr = jsr;
    // Only the low half of the new z reaches the output. Its high half stays behind as the carry
    // of the next step.
    const uint32_t m = (N & 2) ? (z << 16) - w : (z << 16) + w;
    return (N & 1) ? (m ^ jcong) - jsr : (m ^ jcong) + jsr;
}

// Makes one multiply-with-carry step whose multiplier changes per call, because it comes from a
// KISS draw. Each step therefore advances both p and c. Mask limits which bits of the draw count,
// Minus subtracts the carry instead of adding it, and Store writes the result back into x.
template <uint32_t Mask, bool Minus, bool Store> uint64_t mwcStep(polyMWC_ctx *p, KissFunction g, kiss_context *c)
{
    const uint32_t u = g(c) & Mask;
    // Every mask used below clears bit 0 and fits in 16 bits, so a is even and lies in
    // 611373678..611439212.
    const uint32_t a = u + 611373678u;
    const int32_t old = p->index;
    // x holds 64-bit words, so the product is kept modulo 2^64.
    uint64_t t = uint64_t(a) * p->x[old];
    t = Minus ? t - p->carry : t + p->carry;
    p->carry = uint32_t(t >> 32);
    // The index walks downwards and wraps: 5 goes to 4, and 0 goes to 511. This keeps the next
    // read inside x.
    p->index = old > 0 ? old - 1 : 511;
    if (Store)
        p->x[old > 0 ? old - 1 : 0] = t;
    return t;
}

// Computes one mixing step for input word s. K must hold 32 functions and T 512 words. The
// returned word is also the one stored in T.
template <unsigned N> uint32_t routineStep(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    KissFunction G;
    // Four variants choose the generator from the state as well as from s, reading c->w before any
    // draw changes it. With w = 10 and s = 2, the left form gives rotl(8, 2) = 32 and so K[0], the
    // right form rotr(8, 2) = 2 and so K[2].
    if (N == 1 || N == 9)
        G = K[rotl(c->w - s, s % 16) % 32];
    else if (N == 4 || N == 12)
        G = K[rotr(c->w - s, s % 16) % 32];
    else
        G = K[s % 32];

    const uint32_t g = G(c);
    // One draw yields both indexes: i from bits 0..8 and j from bits 16..19. For g = 0x00030205, i
    // is 5 and j is 3.
    const uint32_t i = g & 511;
    const uint32_t j = (g >> 16) & 15;
    const uint32_t ti = T[i];
    const uint32_t tj = T[j];
    uint32_t v = 0;
    // Further draws of G happen in the order they are named: g2 before g3.
    if (N == 0) {
        // With ti = 3, tj = 2 and s = 5 this is 3 * 16421 + 5 = 49268.
        v = ti * lcgA(tj) + s;
    } else if (N == 1) {
        v = tj + s + ti;
    } else if (N == 2) {
        // The difference may wrap below zero: 1 - 2 - 0 is 4294967295, which modulus 2147483647
        // reduces to 1.
        v = tj - s - ti;
    } else if (N == 3) {
        v = ti * s + lcgA(tj) * tj;
    } else if (N == 4) {
        v = (ti * s) ^ tj;
    } else if (N == 5) {
        // The extra draw can reach all 512 entries of T, including the ones already read as ti or
        // tj.
        const uint32_t g2 = G(c);
        v = ti * s + lcgA(tj) * tj - T[g2 & 511];
    } else if (N == 6) {
        v = lcgA(ti) * s + ti + lcgA(tj) * tj;
    } else if (N == 7) {
        // The two draws are separate statements because C++ does not fix the order in which the
        // operands of one expression are evaluated.
        const uint32_t g2 = G(c);
        const uint32_t g3 = G(c);
        v = ti * s + lcgA(tj) * tj - g3 * T[g2 & 511];
    } else if (N == 8) {
        v = ti * lcgA(tj) - s;
    } else if (N == 9) {
        v = tj - s + ti;
    } else if (N == 10) {
        v = tj + s - ti;
    } else if (N == 11) {
        v = lcgA(tj) * tj - ti * s;
    } else if (N == 12) {
        v = (tj * s) ^ ti;
    } else if (N == 13) {
        const uint32_t g2 = G(c);
        v = tj * s + ti * lcgA(tj) - T[g2 & 511];
    } else if (N == 14) {
        v = lcgA(ti) * s + lcgA(tj) * ti + tj;
    } else {
        const uint32_t g2 = G(c);
        const uint32_t g3 = G(c);
        v = tj * s + ti * lcgA(tj) - g3 * T[g2 & 511];
    }

    uint32_t r = v;
    // Variants 4 and 12 keep all 32 bits and skip this draw. A call therefore uses one draw for 4
    // and 12, three for 5 and 13, four for 7 and 15, and two for the rest. Changing that count
    // shifts everything drawn later.
    if (N != 4 && N != 12) {
        const uint32_t m = G(c);
        r = v % LCG_m[m % 16];
    }
    // j is at most 15, so only the first 16 words of T ever change here, while reads through i
    // cover the whole table.
    T[j] = r;
    // Feeds input and result into the generator state, so later draws depend on every earlier s.
    // With z = 7, s = 5 and r = 3, the new z is 1.
    c->z = c->z ^ s ^ r;
    return r;
}

} // namespace

// clang-format off
uint32_t kiss0(kiss_context *c) { return kissStep<0>(c); }
uint32_t kiss1(kiss_context *c) { return kissStep<1>(c); }
uint32_t kiss2(kiss_context *c) { return kissStep<2>(c); }
uint32_t kiss3(kiss_context *c) { return kissStep<3>(c); }
uint32_t kiss4(kiss_context *c) { return kissStep<4>(c); }
// 5 is 4 + 1, so this variant subtracts in the w update and subtracts the final jsr.
uint32_t kiss5(kiss_context *c) { return kissStep<5>(c); }
uint32_t kiss6(kiss_context *c) { return kissStep<6>(c); }
uint32_t kiss7(kiss_context *c) { return kissStep<7>(c); }
uint32_t kiss8(kiss_context *c) { return kissStep<8>(c); }
uint32_t kiss9(kiss_context *c) { return kissStep<9>(c); }
uint32_t kiss10(kiss_context *c) { return kissStep<10>(c); }
uint32_t kiss11(kiss_context *c) { return kissStep<11>(c); }
uint32_t kiss12(kiss_context *c) { return kissStep<12>(c); }
uint32_t kiss13(kiss_context *c) { return kissStep<13>(c); }
uint32_t kiss14(kiss_context *c) { return kissStep<14>(c); }
uint32_t kiss15(kiss_context *c) { return kissStep<15>(c); }
// From here on the signs repeat those of kiss0 to kiss15, and only the increment differs.
uint32_t kiss16(kiss_context *c) { return kissStep<16>(c); }
uint32_t kiss17(kiss_context *c) { return kissStep<17>(c); }
uint32_t kiss18(kiss_context *c) { return kissStep<18>(c); }
uint32_t kiss19(kiss_context *c) { return kissStep<19>(c); }
uint32_t kiss20(kiss_context *c) { return kissStep<20>(c); }
uint32_t kiss21(kiss_context *c) { return kissStep<21>(c); }
uint32_t kiss22(kiss_context *c) { return kissStep<22>(c); }
uint32_t kiss23(kiss_context *c) { return kissStep<23>(c); }
uint32_t kiss24(kiss_context *c) { return kissStep<24>(c); }
uint32_t kiss25(kiss_context *c) { return kissStep<25>(c); }
uint32_t kiss26(kiss_context *c) { return kissStep<26>(c); }
uint32_t kiss27(kiss_context *c) { return kissStep<27>(c); }
uint32_t kiss28(kiss_context *c) { return kissStep<28>(c); }
uint32_t kiss29(kiss_context *c) { return kissStep<29>(c); }
uint32_t kiss30(kiss_context *c) { return kissStep<30>(c); }
uint32_t kiss31(kiss_context *c) { return kissStep<31>(c); }

// Each numbered mask clears bit 0 and one further bit, and odd numbers subtract the carry. None of
// them writes x, so they change only index, carry and the KISS context.
uint64_t polyMWC_0(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0x7FFE, false, false>(p, g, c); }
uint64_t polyMWC_1(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xBFFE, true, false>(p, g, c); }
uint64_t polyMWC_2(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xDFFE, false, false>(p, g, c); }
uint64_t polyMWC_3(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xEFFE, true, false>(p, g, c); }
uint64_t polyMWC_4(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xF7FE, false, false>(p, g, c); }
uint64_t polyMWC_5(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFBFE, true, false>(p, g, c); }
uint64_t polyMWC_6(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFDFE, false, false>(p, g, c); }
uint64_t polyMWC_7(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFEFE, true, false>(p, g, c); }
// The masks and signs of 8 to 11 equal those of 4 to 7, so each gives the same step as its
// counterpart.
uint64_t polyMWC_8(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xF7FE, false, false>(p, g, c); }
uint64_t polyMWC_9(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFBFE, true, false>(p, g, c); }
uint64_t polyMWC_10(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFDFE, false, false>(p, g, c); }
uint64_t polyMWC_11(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFEFE, true, false>(p, g, c); }
uint64_t polyMWC_12(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFF7E, false, false>(p, g, c); }
uint64_t polyMWC_13(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFFBE, true, false>(p, g, c); }
uint64_t polyMWC_14(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFFDE, false, false>(p, g, c); }
uint64_t polyMWC_15(polyMWC_ctx *p, KissFunction g, kiss_context *c) { return mwcStep<0xFFEE, true, false>(p, g, c); }
uint64_t polyMWC_generator(polyMWC_ctx *p, KissFunction g, kiss_context *c)
{
    return mwcStep<0xFFFE, false, true>(p, g, c);
}

uint32_t pmc_routine0(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<0>(c, s, K, T); }
uint32_t pmc_routine1(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<1>(c, s, K, T); }
uint32_t pmc_routine2(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<2>(c, s, K, T); }
uint32_t pmc_routine3(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<3>(c, s, K, T); }
uint32_t pmc_routine4(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<4>(c, s, K, T); }
uint32_t pmc_routine5(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<5>(c, s, K, T); }
uint32_t pmc_routine6(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<6>(c, s, K, T); }
uint32_t pmc_routine7(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<7>(c, s, K, T); }
uint32_t pmc_routine8(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<8>(c, s, K, T); }
uint32_t pmc_routine9(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T) { return routineStep<9>(c, s, K, T); }
uint32_t pmc_routine10(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    return routineStep<10>(c, s, K, T);
}
uint32_t pmc_routine11(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    return routineStep<11>(c, s, K, T);
}
uint32_t pmc_routine12(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    return routineStep<12>(c, s, K, T);
}
uint32_t pmc_routine13(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    return routineStep<13>(c, s, K, T);
}
uint32_t pmc_routine14(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    return routineStep<14>(c, s, K, T);
}
uint32_t pmc_routine15(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T)
{
    return routineStep<15>(c, s, K, T);
}

// Combiner2 undoes this for the same b and r: Combiner0(5, 3, 1) = rotl(8, 1) = 16, and
// Combiner2(16, 3, 1) = 8 - 3 = 5.
uint32_t Combiner0(uint32_t a, uint32_t b, uint32_t r) { return rotl(a + b, r); }
// Undone by Combiner3, which rotates back before the xor.
uint32_t Combiner1(uint32_t a, uint32_t b, uint32_t r) { return rotl(a ^ b, r); }
uint32_t Combiner2(uint32_t a, uint32_t b, uint32_t r) { return rotr(a, r) - b; }
uint32_t Combiner3(uint32_t a, uint32_t b, uint32_t r) { return rotr(a, r) ^ b; }
// Undone by Combiner5: 5, 3, 1 gives rotl(2, 1) = 4, then rotr(4, 1) + 3 = 5.
uint32_t Combiner4(uint32_t a, uint32_t b, uint32_t r) { return rotl(a - b, r); }
uint32_t Combiner5(uint32_t a, uint32_t b, uint32_t r) { return rotr(a, r) + b; }
// Undone by Combiner7: 5, 3, 1 gives rotr(6, 1) = 3, then rotl(3, 1) ^ 3 = 5.
uint32_t Combiner6(uint32_t a, uint32_t b, uint32_t r) { return rotr(a ^ b, r); }
uint32_t Combiner7(uint32_t a, uint32_t b, uint32_t r) { return rotl(a, r) ^ b; }
// clang-format on

const KissFunction kissFunctions[32] = {kiss0,  kiss1,  kiss2,  kiss3,  kiss4,  kiss5,  kiss6,  kiss7,
                                        kiss8,  kiss9,  kiss10, kiss11, kiss12, kiss13, kiss14, kiss15,
                                        kiss16, kiss17, kiss18, kiss19, kiss20, kiss21, kiss22, kiss23,
                                        kiss24, kiss25, kiss26, kiss27, kiss28, kiss29, kiss30, kiss31};

// polyMWC_generator is left out, so no entry of this table modifies x.
const MwcGenerator mwcGenerators[16] = {polyMWC_0,  polyMWC_1,  polyMWC_2,  polyMWC_3, polyMWC_4,  polyMWC_5,
                                        polyMWC_6,  polyMWC_7,  polyMWC_8,  polyMWC_9, polyMWC_10, polyMWC_11,
                                        polyMWC_12, polyMWC_13, polyMWC_14, polyMWC_15};

const MixingRoutine mixingRoutines[16] = {pmc_routine0,  pmc_routine1,  pmc_routine2,  pmc_routine3,
                                          pmc_routine4,  pmc_routine5,  pmc_routine6,  pmc_routine7,
                                          pmc_routine8,  pmc_routine9,  pmc_routine10, pmc_routine11,
                                          pmc_routine12, pmc_routine13, pmc_routine14, pmc_routine15};

const CombinerFunction combinerFunctions[8] = {Combiner0, Combiner1, Combiner2, Combiner3,
                                               Combiner4, Combiner5, Combiner6, Combiner7};
