#include "mmpmc.h"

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

} // namespace

mmpmc::mmpmc()
    : m_route{}, m_K{},
      m_combiners{Combiner0, Combiner1, Combiner4, Combiner6, Combiner2, Combiner3, Combiner5, Combiner7}, m_R{}, m_G{}
{
}

mmpmc::~mmpmc()
{
    delete_internal_state();
}

kiss_context *mmpmc::ctx(uint32_t k) const
{
    return &m_state->work[k & 1];
}

void mmpmc::requireKey() const
{
    if (!m_state)
        throw ZORException(QStringLiteral("ZOR512 engine used before set_key."));
}

void mmpmc::stepDone(int step)
{
    if (m_stepObserver)
        m_stepObserver(*this, step, m_stepObserverData);
}

uint32_t mmpmc::stirIndex(uint32_t y, uint32_t p, uint32_t j, uint32_t pass, uint32_t t, uint32_t keyWord)
{
    uint32_t divisor = (p >> 5) + j + 256u * pass;
    if (divisor == 0)
        divisor = 1;
    return ((y % divisor) + t + keyWord) & 1023;
}

void mmpmc::delete_internal_state()
{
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
    m_routePosition = 0;
    m_nodeCount = 0;
}

void mmpmc::set_key(unsigned int *key, unsigned int tweak)
{
    // Byte arithmetic: callers hand over text buffers of any alignment.
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(key);
    uint32_t k[8];
    for (int i = 0; i < 8; ++i)
        k[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 | uint32_t(bytes[4 * i + 2]) << 16 |
               uint32_t(bytes[4 * i + 3]) << 24;

    delete_internal_state();
    for (int i = 0; i < 32; ++i)
        m_K[i] = kissFunctions[i];
    for (int i = 0; i < 16; ++i) {
        m_R[i] = mixingRoutines[i];
        m_G[i] = mwcGenerators[i];
    }

    const uint32_t c = ((tweak >> 10) | 1) ^ 0xA55A55AAu;

    m_state = new State(); // value-initialised: every context starts as zeros
    State &st = *m_state;
    kiss_context *const key0 = &st.key[0];
    kiss_context *const key1 = &st.key[1];
    *key0 = {k[0], k[1], k[2], k[3], c, c};
    *key1 = {k[4], k[5], k[6], k[7], c, c};
    stepDone(3);

    st.work[0] = *key0;
    st.work[1] = *key1;
    stepDone(4);

    uint32_t p = m_K[tweak % 16](ctx(tweak % 2));
    KissFunction f = m_K[p % 16];
    const uint32_t u = f(ctx((tweak % 2) ^ 1));
    key0->inc1 = u;
    key1->inc1 = u;
    stepDone(5);

    // f and g keep the function they were given; later swaps in K do not reach them.
    uint32_t y = 0;
    for (int slot = 0; slot < 32; ++slot) {
        const uint32_t x = f(ctx((p >> 19) & 1));
        const KissFunction g = m_K[(x >> 3) & 31];
        y = g(key0);
        f = m_K[(y >> 3) & 31];
        p = f(key1);
        std::swap(m_K[slot], m_K[(y >> 11) & 31]);
    }
    stepDone(6);

    for (uint32_t i = 0; i < 1024; ++i) {
        const uint32_t a = f(key0);
        const uint32_t b = f(key1);
        const uint32_t c1 = f(ctx(0));
        const uint32_t d = f(ctx(1));
        st.mixing[i] = a + b + c1 + d + i;
    }
    stepDone(7);

    uint32_t j = tweak;
    uint32_t q = 0;
    uint32_t w = 0;
    for (uint32_t pass = 0; pass < 4; ++pass) {
        for (uint32_t i = 0; i < 1024; ++i) {
            const uint32_t e = f(ctx((p >> 19) & 1)) + y;
            const KissFunction g = m_K[(e >> ((y & 11) + 2)) & 31];
            y = g(key0);
            f = m_K[(y >> ((e & 11) + 4)) & 31];
            p = f(key1);
            std::swap(m_K[i & 31], m_K[(y >> 21) & 31]);
            const CombinerFunction cb = m_combiners[f(ctx((p >> 29) & 1)) & 3];
            const uint32_t s = st.mixing[i] + tweak;
            const uint32_t v = f(key0);
            const uint32_t r = f(key1) & 31;
            const uint32_t t = cb(s, v, r);
            st.mixing[i] = t;
            j = stirIndex(y, p, j, pass, t, k[i & 7]);
            w = st.mixing[q];
            std::swap(st.mixing[q], st.mixing[j]);
            q = (q + 1) & 1023;
        }
    }
    stepDone(8);

    // w is the word the last swap moved away from position q.
    for (int i = 0; i < 512; ++i) {
        w = f(ctx(w & 1));
        st.routine[i] = w;
        f = m_K[w & 31];
    }
    stepDone(9);

    for (int i = 0; i < 256; ++i) {
        w = f(ctx(w & 1)) & 15;
        m_route[i] = w;
        f = m_K[w];
    }
    stepDone(10);

    m_nodeCount = 1;
    m_routePosition = 0;
    stepDone(11);

    for (uint32_t i = 0; i < 256; ++i) {
        const MixingRoutine h = m_R[m_route[m_routePosition]];
        p = h(ctx(p & 1), p, m_K, st.routine);
        std::swap(m_R[m_route[p & 255]], m_R[m_route[m_routePosition]]);
        m_routePosition = m_routePosition > 254 ? 0 : m_routePosition + 1;
        const uint32_t hi = f(ctx(i & 1)) + p;
        const uint32_t lo = f(ctx(i & 1));
        st.tree[i] = {uint64_t(hi) << 32 | lo, -1, -1};
    }
    stepDone(12);

    for (uint32_t i = 0; i < 128; ++i) {
        const uint64_t walked = tree_rng(st.tree, 0, uint64_t(p) + i, 64);
        p = uint32_t(walked + p);
        f = m_K[(p >> 3) & 31];
        const uint32_t a = f(ctx(p & 1));
        m_route[a & 15] ^= a & 15;
        const uint32_t b = f(ctx(a & 1));
        st.routine[p & 511] -= b;
        const uint32_t c1 = f(ctx(a & 1)) & 31;
        const uint32_t d = f(ctx((p >> 19) & 1));
        std::swap(m_K[c1], m_K[(d ^ p) & 31]);
    }
    stepDone(13);

    st.mwc.index = 511;
    st.mwc.carry = 362436;
    for (uint32_t i = 0; i < 512; ++i)
        st.mwc.x[i] = i;
    stepDone(14);

    uint32_t b = 0;
    for (int i = 0; i < 512; ++i) {
        f = m_K[(p >> 3) & 31];
        const uint32_t a = f(ctx(p & 1));
        f(ctx(a & 1));
        b = f(ctx(a & 1));
        const uint32_t c1 = f(ctx(b & 1));
        std::swap(m_G[c1 & 15], m_G[b & 15]);
        p = c1 & 15;
    }
    stepDone(15);

    polyMWC_ctx *const mwc = &st.mwc;
    const uint32_t a = f(ctx(b & 1));
    const uint32_t c2 = f(ctx(a & 1));
    const uint64_t t1 = polyMWC_generator(mwc, m_K[(a >> 3) & 31], ctx(c2 & 1));
    const KissFunction g2 = m_K[(c2 >> 3) & 31];
    const uint64_t t2 = polyMWC_generator(mwc, g2, ctx(t1 & 1));
    ctx(0)->jcong ^= uint32_t(t1);
    ctx(1)->jcong ^= uint32_t(t2);
    const uint64_t t3 = polyMWC_generator(mwc, g2, ctx(t2 & 1));
    const uint64_t t4 = polyMWC_generator(mwc, g2, ctx(t3 & 1));
    ctx(0)->jcong ^= uint32_t(t3);
    ctx(1)->jcong ^= uint32_t(t4);
    const uint64_t t5 = polyMWC_generator(mwc, g2, ctx(t4 & 1));
    const uint64_t t6 = polyMWC_generator(mwc, g2, ctx(t5 & 1));
    ctx(0)->jsr ^= uint32_t(t5);
    ctx(1)->jsr ^= uint32_t(t6);
    uint32_t acc = uint32_t(t5);
    for (int i = 0; i < 512; ++i)
        acc += uint32_t(polyMWC_generator(mwc, g2, ctx(acc & 1)));
    stepDone(16);

    st.saved[0] = st.work[0];
    st.saved[1] = st.work[1];
    st.spare = *ctx((acc >> 16) & 1);
    st.savedSpare = st.spare;
    st.savedMwc = st.mwc;
    m_routePosition = 0;
    OPENSSL_cleanse(k, sizeof(k));
    stepDone(17);
}

uint64_t mmpmc::tree_rng(tree_storage_type *nodes, int32_t index, uint64_t seed, int32_t depth)
{
    tree_storage_type &node = nodes[index];
    uint32_t *const T = m_state->routine;
    const uint32_t seed32 = uint32_t(seed);

    const KissFunction f = m_K[seed & 31];
    const uint32_t a = f(ctx((seed >> 9) & 1));
    const uint32_t b = f(ctx(a & 1));

    const MixingRoutine h = m_R[m_route[b & 255]];
    const uint32_t p = h(ctx(b & 1), seed32, m_K, T);
    const KissFunction k = m_K[b & 31];

    const uint32_t q = h(ctx(p & 1), seed32, m_K, T);
    node.value ^= q + uint64_t(p) * b;

    const uint64_t y = node.value ^ b;
    const uint64_t z = k(ctx(y & 1)) ^ y;

    const bool nearIsLeft = z > node.value;
    const uint32_t bit = nearIsLeft ? (z >> 13) & 1 : (z >> 17) & 1;
    const uint32_t d = h(ctx(bit), uint32_t(z) - seed32, m_K, T) ^ p;
    const uint32_t e = k(ctx((z >> 11) & 1));
    node.value ^= uint64_t(e) * d;
    const uint64_t result = d ^ node.value;
    const KissFunction g = m_K[node.value & 31];
    const uint64_t s = g(ctx(result & 1)) ^ z;

    int32_t &nearChild = nearIsLeft ? node.left : node.right;
    if (nearChild >= 0) {
        const uint32_t childSeed = g(ctx(result & 1));
        tree_rng(nodes, nearChild, childSeed, depth);
    } else if (m_nodeCount <= 255) {
        nearChild = m_nodeCount++;
        if (depth == 0)
            return result + s;
        --depth;
        const uint32_t childSeed = g(ctx(result & 1));
        tree_rng(nodes, nearChild, childSeed, depth);
    }

    const int32_t farChild = nearIsLeft ? node.right : node.left;
    if (farChild >= 0) {
        const uint32_t childSeed = g(ctx(s & 1));
        tree_rng(nodes, farChild, childSeed, depth);
    }
    return result;
}

void mmpmc::reset_context(unsigned int a, unsigned int b)
{
    requireKey();
    State &st = *m_state;
    st.work[0] = st.saved[0];
    st.work[0].w = st.key[0].w - a;
    st.work[1] = st.saved[1];
    st.work[1].jsr = st.key[1].jsr + a;
    st.spare = st.savedSpare;
    // x never changes after set_key; only the index and the carry move.
    st.mwc.index = st.savedMwc.index;
    st.mwc.carry = st.savedMwc.carry;

    KissFunction f = m_K[0];
    const uint32_t fromA = f(ctx(0));
    const uint32_t fromB = f(ctx(1));
    const uint32_t d = fromA - fromB;
    const uint32_t t = f(ctx((d ^ b) & 1));

    MwcGenerator gen = m_G[(t >> 2) & 15];
    f = m_K[(t >> 7) & 31];
    st.mwc.carry ^= f(ctx((t >> 17) & 1));

    uint32_t acc = t + b;
    for (int i = 0; i < 8; ++i) {
        const uint64_t v = gen(&st.mwc, f, ctx(acc & 1));
        st.routine[2 * i] = uint32_t(v);
        st.routine[2 * i + 1] = uint32_t(v >> 32);
        acc += uint32_t(v);
        gen = m_G[(v >> 39) & 15];
        f = m_K[acc & 31];
    }
    m_routePosition = int32_t((acc >> 5) & 255);
}

template <bool Decipher> void mmpmc::run(unsigned int *words, unsigned int n)
{
    requireKey();
    State &st = *m_state;
    polyMWC_ctx *const mwc = &st.mwc;

    KissFunction f = m_K[0];
    const uint32_t t = f(&st.spare);
    const MwcGenerator gen = m_G[t & 15];
    const uint64_t h = gen(mwc, f, ctx(t & 1));
    m_routePosition = int32_t((h >> 32) & 255);
    uint32_t chain = uint32_t(h);
    uint32_t prev = 0;

    for (unsigned int i = 0; i < n; ++i) {
        const CombinerFunction cb = m_combiners[(Decipher ? 4 : 0) + (chain & 3)];
        ctx((chain >> 11) & 1)->jsr ^= st.mixing[(chain >> 8) & 1023];
        const uint64_t drawn = gen(mwc, f, ctx((chain >> 9) & 1));
        uint32_t k = uint32_t(drawn ^ prev) + chain;
        f = m_K[(k >> 3) & 31];
        const uint32_t r = f(ctx(k & 1)) & 31;
        if (Decipher) {
            words[i] = cb(words[i], k, r);
            prev = words[i];
        } else {
            prev = words[i];
            words[i] = cb(words[i], k, r);
        }
        if (i % 16 == 7) {
            m_routePosition = m_routePosition > 254 ? 0 : m_routePosition + 1;
            k = m_R[m_route[m_routePosition]](ctx(k & 1), prev, m_K, st.routine);
        }
        chain = k;
    }
}

void mmpmc::encrypt(unsigned int *words, unsigned int n)
{
    run<false>(words, n);
}

void mmpmc::decrypt(unsigned int *words, unsigned int n)
{
    run<true>(words, n);
}
