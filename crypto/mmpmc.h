#pragma once

#include "ZOR512Generators.h"

#include <cstdint>

struct tree_storage_type {
    uint64_t value;
    int32_t left;  // -1 for none
    int32_t right; // -1 for none
};

// What a KISS member needs for a draw: its signs as masks (0 or all ones) and
// which increment it adds.
struct kiss_draw {
    uint32_t zSign, wSign, wOutSign, jsrSign, inc;
};

// The ZOR512 stream cipher engine: keyed once with 32 bytes and a tweak, restarted
// at a point of its stream, then enciphering or deciphering 32-bit words in place.
// Every call continues the stream of the one before it, so the division of the
// words into calls is part of what a reader must repeat.
class mmpmc
{
public:
    mmpmc();
    ~mmpmc();
    mmpmc(const mmpmc &) = delete;
    mmpmc &operator=(const mmpmc &) = delete;

    // Reads 32 bytes at key as eight little-endian words; the pointer need not be aligned.
    void set_key(unsigned int *key, unsigned int tweak);
    // These throw ZORException before set_key, and then change nothing.
    void reset_context(unsigned int a, unsigned int b);
    void encrypt(unsigned int *words, unsigned int n);
    void decrypt(unsigned int *words, unsigned int n);
    // Clears and frees every key-dependent buffer; the engine is then unkeyed.
    void delete_internal_state();

    // The key schedule's choice of the next mixing position. A divisor that wraps
    // to 0 counts as 1: a real division by zero, so no stored file can rely on it.
    static uint32_t stirIndex(uint32_t y, uint32_t p, uint32_t j, uint32_t pass, uint32_t t, uint32_t keyWord);

private:
    friend class ZOR512Probe;

    // Everything key-dependent that lives outside the object, in one allocation so
    // that set_key allocates once and encrypt/decrypt never do.
    struct State {
        kiss_context key[2];
        kiss_context saved[2];
        kiss_context work[2]; // ctx[0] and ctx[1], the pair almost every step draws from
        kiss_context spare;
        kiss_context savedSpare;
        polyMWC_ctx mwc;
        polyMWC_ctx savedMwc;
        uint32_t mixing[1024];
        kiss_draw draws[32]; // for each position of K, built once K is final
        uint32_t routine[512]; // the mixing routines' T; its first 16 words also hold 8 64-bit words
        tree_storage_type tree[256];
    };

    kiss_context *ctx(uint32_t k) const;
    uint64_t tree_rng(tree_storage_type *nodes, int32_t index, uint64_t seed, int32_t depth);
    template <bool Decipher, bool Minus> void run(unsigned int *words, unsigned int n, uint32_t gen, uint64_t h);
    template <bool Decipher> void run(unsigned int *words, unsigned int n);
    void requireKey() const;
    void stepDone(int step);
    // Rebuilds the function-pointer tables from the number tables.
    void syncTables();

    State *m_state = nullptr;
    uint32_t m_route[256];
    int32_t m_routePosition = 0;
    int32_t m_nodeCount = 0;
    KissFunction m_K[32];
    CombinerFunction m_combiners[8];
    MixingRoutine m_R[16];
    MwcGenerator m_G[16];
    // The same three tables as the numbers of the functions they hold. The
    // engine works from these: the members of each family differ only in
    // signs, masks and a few terms, so a number selects them without a call
    // through a pointer.
    uint8_t m_Kn[32];
    uint8_t m_Rn[16];
    uint8_t m_Gn[16];

    // Lets a test follow the key schedule step by step.
    void (*m_stepObserver)(const mmpmc &engine, int step, void *data) = nullptr;
    void *m_stepObserverData = nullptr;
};
