/*
 * Declares the functions and the two state blocks they work on. The caller owns all mutable state:
 * the contexts, the K table and the T words are passed in on each call, and the functions keep
 * nothing of their own between calls. Members of a family share one signature, so any of them can
 * fill any slot of its table. Multiply-with-carry steps and mixing routines both draw from a
 * kiss_context, so when they share one, the order of calls decides the results. Pointers are used
 * without a null check.
 */
#pragma once

#include <cstdint>

// The four families of small functions the ZOR512 engine calls through its
// key-shuffled tables: KISS generators, lag-512 multiply-with-carry generators,
// mixing routines and reversible word combiners. Every constant, sign and call
// order here is part of the ciphertext of every stored key file and payload.

struct kiss_context {
    // Multiply-with-carry word: the low 16 bits are the value, the high 16 the carry. The mixing
    // routines also xor their input and result into it.
    uint32_t z;
    // A second word of the same layout with its own multiplier. Some mixing routines also read it
    // to choose their generator.
    uint32_t w;
    // Shift-register word, changed only by shifts and xors, so a zero here stays zero.
    uint32_t jsr;
    // Congruential word: multiplied by 69069 on each draw, plus one of the two increments below.
    uint32_t jcong;
    uint32_t inc0; // congruential increment of kiss0 .. kiss15
    uint32_t inc1; // congruential increment of kiss16 .. kiss31
};

// State of the multiply-with-carry family. A numbered generator reads x at index, then moves index
// down by one, so 512 steps visit every word once.
struct polyMWC_ctx {
    int32_t index; // 0..511
    uint64_t x[512];
    // High half of the last 64-bit step value, added to or subtracted from the next product.
    uint32_t carry;
};

using KissFunction = uint32_t (*)(kiss_context *c);
// Returns the full 64-bit step value; callers use both halves.
using MwcGenerator = uint64_t (*)(polyMWC_ctx *p, KissFunction g, kiss_context *c);
using MixingRoutine = uint32_t (*)(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
using CombinerFunction = uint32_t (*)(uint32_t a, uint32_t b, uint32_t r);

// Both arrays are indexed modulo 16, so their length is fixed by the code that reads them.
extern const uint32_t LCG_a[16];
extern const uint32_t LCG_m[16];

// The number is a set of sign and increment choices, not just a label, so renumbering these
// functions changes their output.
uint32_t kiss0(kiss_context *c);
uint32_t kiss1(kiss_context *c);
uint32_t kiss2(kiss_context *c);
uint32_t kiss3(kiss_context *c);
uint32_t kiss4(kiss_context *c);
uint32_t kiss5(kiss_context *c);
uint32_t kiss6(kiss_context *c);
uint32_t kiss7(kiss_context *c);
uint32_t kiss8(kiss_context *c);
uint32_t kiss9(kiss_context *c);
uint32_t kiss10(kiss_context *c);
uint32_t kiss11(kiss_context *c);
uint32_t kiss12(kiss_context *c);
uint32_t kiss13(kiss_context *c);
uint32_t kiss14(kiss_context *c);
uint32_t kiss15(kiss_context *c);
uint32_t kiss16(kiss_context *c);
uint32_t kiss17(kiss_context *c);
uint32_t kiss18(kiss_context *c);
uint32_t kiss19(kiss_context *c);
uint32_t kiss20(kiss_context *c);
uint32_t kiss21(kiss_context *c);
uint32_t kiss22(kiss_context *c);
uint32_t kiss23(kiss_context *c);
uint32_t kiss24(kiss_context *c);
uint32_t kiss25(kiss_context *c);
uint32_t kiss26(kiss_context *c);
uint32_t kiss27(kiss_context *c);
uint32_t kiss28(kiss_context *c);
uint32_t kiss29(kiss_context *c);
uint32_t kiss30(kiss_context *c);
uint32_t kiss31(kiss_context *c);

// g supplies the multiplier and is called exactly once per step, which advances c by one draw.
uint64_t polyMWC_0(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_1(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_2(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_3(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_4(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_5(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_6(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_7(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_8(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_9(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_10(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_11(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_12(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_13(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_14(polyMWC_ctx *p, KissFunction g, kiss_context *c);
uint64_t polyMWC_15(polyMWC_ctx *p, KissFunction g, kiss_context *c);
// The key schedule's generator: like the numbered ones, but it also writes x.
uint64_t polyMWC_generator(polyMWC_ctx *p, KissFunction g, kiss_context *c);

// s is the input word, K needs 32 entries and T needs 512. A call changes c and one of the first
// 16 words of T, and leaves K alone.
uint32_t pmc_routine0(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine1(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine2(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine3(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine4(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine5(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine6(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine7(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine8(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine9(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine10(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine11(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine12(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine13(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine14(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);
uint32_t pmc_routine15(kiss_context *c, uint32_t s, KissFunction *K, uint32_t *T);

// r is a rotation count of which only the low five bits matter. For fixed b and r each function
// maps a one-to-one, and its inverse is in the family: 0 pairs with 2, 1 with 3, 4 with 5, and 6
// with 7.
uint32_t Combiner0(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner1(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner2(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner3(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner4(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner5(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner6(uint32_t a, uint32_t b, uint32_t r);
uint32_t Combiner7(uint32_t a, uint32_t b, uint32_t r);

// Each family in numeric order, as the key schedule first lays out its tables.
extern const KissFunction kissFunctions[32];
// Slot n holds function n. These arrays are const, so a shuffled order needs a copy.
extern const MwcGenerator mwcGenerators[16];
extern const MixingRoutine mixingRoutines[16];
extern const CombinerFunction combinerFunctions[8];
