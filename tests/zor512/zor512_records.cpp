// Prints the comparison records of the ZOR512 families and engine in the text
// form the Python reference model prints, so that the two can be compared line
// by line.

#include "ZOR512Generators.h"
#include "mmpmc.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// The other ZOR512 test program defines a class of the same name with different members, so the
// two sources must not be linked into one program.
class ZOR512Probe
{
public:
    // The engine keeps both as bare pointers, so data must stay valid for as long as the engine
    // can report a step. Its type is lost here; traceStep casts it back to Trace and would misread
    // anything else.
    static void observe(mmpmc &engine, void (*observer)(const mmpmc &, int, void *), void *data)
    {
        engine.m_stepObserver = observer;
        engine.m_stepObserverData = data;
    }
    static void dumpState(const mmpmc &e, std::vector<std::string> &out);
    static void dumpNodes(const mmpmc &e, std::vector<std::string> &out);
};

namespace
{

// vsnprintf cuts the text at 511 characters and the return value that would tell is ignored. Long
// rows are therefore built by appending short pieces to a std::string, as dumpState does, and not
// by one large format call.
std::string format(const char *fmt, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof(buffer), fmt, args);
    va_end(args);
    return buffer;
}

std::string h8(uint32_t v)
{
    return format("%08x", v);
}

// PRIx64 supplies the length modifier that fits uint64_t, which is unsigned long on some platforms
// and unsigned long long on others.
std::string h16(uint64_t v)
{
    return format("%016" PRIx64, v);
}

// The order z, w, jsr, jcong, inc0, inc1 is part of the record format; since the comparison is by
// text, a swap here would show up as a difference in all context lines.
std::string contextText(const kiss_context &c)
{
    return format("%08x %08x %08x %08x %08x %08x", c.z, c.w, c.jsr, c.jcong, c.inc0, c.inc1);
}

// Turns a function pointer into its position in a table, because addresses vary between builds and
// runs while positions can be compared. N is deduced from the array, so a plain pointer will not
// do as the table. The first match wins, and a function not found prints as -1.
template <typename F, size_t N> int numberOf(F f, const F (&table)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (table[i] == f)
            return int(i);
    return -1;
}

void kissRecords(std::vector<std::string> &out)
{
    // Input a is an ordinary pattern; input b puts fields at 0, 1, the top bit and all ones, where
    // carries and shifts are most likely to go wrong.
    const kiss_context inputs[2] = {{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978, 0x87654321, 0x13579BDF},
                                    {0xFFFFFFFF, 0x00000001, 0x80000000, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF}};
    const char *labels[2] = {"a", "b"};
    for (int n = 0; n < 32; ++n) {
        for (int in = 0; in < 2; ++in) {
            // The copy is made once per input, so the three steps continue from one another and an
            // error in the updated context shows in the next step as well.
            kiss_context c = inputs[in];
            for (int step = 0; step < 3; ++step) {
                const uint32_t r = kissFunctions[n](&c);
                out.push_back(format("kiss %d %s %d: ", n, labels[in], step) + h8(r) + " " + contextText(c));
            }
        }
    }
}

void mwcRecords(std::vector<std::string> &out)
{
    static polyMWC_ctx start[2];
    for (int i = 0; i < 512; ++i) {
        start[0].x[i] = uint64_t(i);
        start[1].x[i] = uint64_t(i) * 0x9E3779B97F4A7C15ull + 0x0123456789ABCDEFull;
    }
    // Both starts sit close to 0 so that eight steps cross the wrap: an index that falls by one
    // each step goes from 3 through 0 and 511 to 507.
    start[0].index = 3;
    start[0].carry = 0xFFFFFFFF;
    start[1].index = 2;
    start[1].carry = 362436;
    const char *labels[2] = {"a", "b"};
    const KissFunction kisses[2] = {kiss7, kiss26};

    for (int n = 0; n <= 16; ++n) {
        // Number 16 stands for the generator that also writes into x; it is not taken from the
        // table and is labelled gen.
        const MwcGenerator gen = n < 16 ? mwcGenerators[n] : polyMWC_generator;
        const std::string name = n < 16 ? format("%d", n) : std::string("gen");
        for (int in = 0; in < 2; ++in) {
            static polyMWC_ctx m;
            // A static local is initialised just once, so this assignment is what gives each
            // generator and input an untouched start.
            m = start[in];
            kiss_context c = {0x2545F491, 0x6C078965, 0x5DEECE66, 0x27BB2EE6, 0x3C6EF372, 0xBB67AE85};
            for (int step = 0; step < 8; ++step) {
                const uint64_t t = gen(&m, kisses[in], &c);
                out.push_back(format("mwc %s %s %d: ", name.c_str(), labels[in], step) + h16(t) +
                              format(" %d ", m.index) + h8(m.carry));
            }
            out.push_back(format("mwc %s %s ctx: ", name.c_str(), labels[in]) + contextText(c));
            // Prints only the words that changed. The numbered generators leave x as it is and so
            // add no lines here, which makes an unexpected write stand out as an extra record.
            for (int i = 0; i < 512; ++i)
                if (m.x[i] != start[in].x[i])
                    out.push_back(format("mwc %s %s x[%d]=", name.c_str(), labels[in], i) + h16(m.x[i]));
        }
    }
}

void routineRecords(std::vector<std::string> &out)
{
    const uint32_t sValues[] = {0x00000000, 0x12345679, 0xFFFFFFFF, 0x8000000B, 0x0000001F};
    uint32_t startT[512];
    for (uint32_t i = 0; i < 512; ++i)
        startT[i] = i * 0x9E3779B9u + 0x7F4A7C15u;
    KissFunction K[32];
    // 5 and 32 share no factor, so this is a permutation: slot 0 gets function 3, slot 1 gets 8,
    // slot 6 gets 33 % 32 = 1. A routine that picks the wrong slot thus calls a different
    // function.
    for (int i = 0; i < 32; ++i)
        K[i] = kissFunctions[(5 * i + 3) % 32];
    for (int n = 0; n < 16; ++n) {
        for (uint32_t s : sValues) {
            uint32_t T[512];
            // T is refilled for each s because the routine writes into it; startT stays as the
            // reference for finding the changed words.
            for (int i = 0; i < 512; ++i)
                T[i] = startT[i];
            kiss_context c = {0xDEADBEEF, 0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210, 0x0F0F0F0F};
            const uint32_t r = mixingRoutines[n](&c, s, K, T);
            out.push_back(format("routine %d s=", n) + h8(s) + ": " + h8(r) + " " + contextText(c));
            for (int j = 0; j < 512; ++j)
                if (T[j] != startT[j])
                    out.push_back(format("routine %d s=", n) + h8(s) + format(" T[%d]=", j) + h8(T[j]));
        }
    }
}

void combinerRecords(std::vector<std::string> &out)
{
    const uint32_t ab[][2] = {{0x00000000, 0x00000000},
                              {0x80000000, 0x00000001},
                              {0xFFFFFFFF, 0x12345678},
                              {0xDEADBEEF, 0xFFFFFFFF},
                              {0x00000001, 0x80000000}};
    // 0, 32 and 33 probe the rotation count at and past the word width; modulo 32 they act as 0, 0
    // and 1. Together with five pairs and eight combiners this gives 280 records.
    const uint32_t rs[] = {0, 1, 5, 31, 32, 33, 0xFFFFFFFF};
    for (int n = 0; n < 8; ++n)
        for (const auto &pair : ab)
            for (uint32_t r : rs)
                out.push_back(format("combiner %d ", n) + h8(pair[0]) + " " + h8(pair[1]) + " " + h8(r) + ": " +
                              h8(combinerFunctions[n](pair[0], pair[1], r)));
}

void stirRecords(std::vector<std::string> &out)
{
    // The columns follow the parameters of stirIndex: y, p, j, pass, t, keyWord. The result is
    // printed with three hex digits, enough for an index up to 1023.
    const uint32_t cases[][6] = {
        {0x12345678, 0x00000000, 0x00000000, 0, 0x00000001, 0x00000002},
        {0xFFFFFFFF, 0x0000001F, 0x00000000, 0, 0xFFFFFFFF, 0x00000000},
        {0x87654321, 0xFFFFFFFF, 0x000003FF, 3, 0x11111111, 0x22222222},
        {0x00000400, 0x00000020, 0xFFFFFFFF, 0, 0x00000000, 0x00000000},
        {0xCAFEBABE, 0x00012345, 0x00000200, 2, 0x0BADF00D, 0x76543210},
    };
    for (const auto &c : cases)
        out.push_back(format("stir %08x %08x %08x %u %08x %08x: %03x", c[0], c[1], c[2], c[3], c[4], c[5],
                             mmpmc::stirIndex(c[0], c[1], c[2], c[3], c[4], c[5])));
}

} // namespace

void ZOR512Probe::dumpState(const mmpmc &e, std::vector<std::string> &out)
{
    // Dereferences m_state without a check, so the engine must be keyed when this runs. One dump
    // is 246 lines: 3 function rows, 8 contexts, 2 times 65 for the mwc states, 64 mixing, 32
    // routine, 8 route and 1 position.
    const mmpmc::State &st = *e.m_state;
    std::string line = "K";
    for (KissFunction f : e.m_K)
        line += format(" %d", numberOf(f, kissFunctions));
    out.push_back(line);
    line = "R";
    for (MixingRoutine f : e.m_R)
        line += format(" %d", numberOf(f, mixingRoutines));
    out.push_back(line);
    line = "G";
    for (MwcGenerator f : e.m_G)
        line += format(" %d", numberOf(f, mwcGenerators));
    out.push_back(line);

    // Pairs each label with a pointer into the live state, so nothing is copied; the order of this
    // list is the order of the printed lines.
    const std::pair<const char *, const kiss_context *> contexts[] = {
        {"key0", &st.key[0]},   {"key1", &st.key[1]},   {"savedA", &st.saved[0]}, {"savedB", &st.saved[1]},
        {"workA", &st.work[0]}, {"workB", &st.work[1]}, {"spare", &st.spare},     {"savedSpare", &st.savedSpare}};
    for (const auto &c : contexts)
        out.push_back(std::string("ctx ") + c.first + " " + contextText(*c.second));

    const std::pair<const char *, const polyMWC_ctx *> mwcs[] = {{"work", &st.mwc}, {"saved", &st.savedMwc}};
    for (const auto &m : mwcs) {
        out.push_back(format("mwc %s %d ", m.first, m.second->index) + h8(m.second->carry));
        for (int base = 0; base < 512; base += 8) {
            line = format("mwcx %s %03x:", m.first, base);
            for (int i = base; i < base + 8; ++i)
                line += " " + h16(m.second->x[i]);
            out.push_back(line);
        }
    }
    for (int base = 0; base < 1024; base += 16) {
        line = format("mixing %03x:", base);
        for (int i = base; i < base + 16; ++i)
            line += " " + h8(st.mixing[i]);
        out.push_back(line);
    }
    for (int base = 0; base < 512; base += 16) {
        line = format("routine %03x:", base);
        for (int i = base; i < base + 16; ++i)
            line += " " + h8(st.routine[i]);
        out.push_back(line);
    }
    for (int base = 0; base < 256; base += 32) {
        line = format("route %02x:", base);
        for (int i = base; i < base + 32; ++i)
            line += format(" %x", e.m_route[i]);
        out.push_back(line);
    }
    out.push_back(format("position %d nodes %d", e.m_routePosition, e.m_nodeCount));
}

// Prints all 256 nodes whatever m_nodeCount says, and like dumpState needs a keyed engine.
void ZOR512Probe::dumpNodes(const mmpmc &e, std::vector<std::string> &out)
{
    for (int i = 0; i < 256; ++i) {
        const tree_storage_type &n = e.m_state->tree[i];
        out.push_back(format("node %d ", i) + h16(n.value) + format(" %d %d", n.left, n.right));
    }
}

namespace
{

struct Trace {
    std::vector<std::string> *out;
    std::string label;
};

// Called by the engine while it works, so the dump shows the state at that step. Nodes are added
// from step 12 on.
void traceStep(const mmpmc &e, int step, void *data)
{
    Trace *trace = static_cast<Trace *>(data);
    trace->out->push_back(format("state %s step %d", trace->label.c_str(), step));
    ZOR512Probe::dumpState(e, *trace->out);
    if (step >= 12)
        ZOR512Probe::dumpNodes(e, *trace->out);
}

std::vector<uint32_t> plainWords(size_t n)
{
    std::vector<uint32_t> words(n);
    for (size_t i = 0; i < n; ++i)
        words[i] = uint32_t(i) * 0x01000193u + 0x811C9DC5u;
    return words;
}

void streamRecords(mmpmc &e, const std::string &label, uint32_t a, uint32_t b, std::vector<std::string> &out)
{
    // The four-call list covers full calls, an empty call and a short one in a single stream; 1000
    // is one call far longer than 128.
    const std::vector<std::vector<unsigned int>> callSizes = {{17}, {128, 128, 0, 3}, {1000}};
    for (const auto &sizes : callSizes) {
        std::string sizeText;
        size_t total = 0;
        for (unsigned int n : sizes) {
            sizeText += (sizeText.empty() ? "" : ",") + format("%u", n);
            total += n;
        }
        // Both modes start from the same restart and the same plain words. The decrypt records
        // therefore show what decrypt makes of plain words and are not a round trip.
        for (int decipher = 0; decipher < 2; ++decipher) {
            const char *mode = decipher ? "decrypt" : "encrypt";
            e.reset_context(a, b);
            std::vector<uint32_t> words = plainWords(total);
            size_t offset = 0;
            for (size_t call = 0; call < sizes.size(); ++call) {
                const unsigned int n = sizes[call];
                if (decipher)
                    e.decrypt(words.data() + offset, n);
                else
                    e.encrypt(words.data() + offset, n);
                const std::string head = std::string(mode) + " " + label + " " + h8(a) + " " + h8(b) + " " + sizeText +
                                         format(" call %zu ", call);
                // base counts from the start of the stream, not of the call, so the second
                // 128-word call starts at 128. The last row is clipped to the call: 17 words give
                // rows of 16 and 1.
                for (size_t base = offset; base < offset + n; base += 16) {
                    std::string line = head + format("%zu:", base);
                    for (size_t i = base; i < base + 16 && i < offset + n; ++i)
                        line += " " + h8(words[i]);
                    out.push_back(line);
                }
                // An empty call would leave no row, yet it affects the stream, so it gets a line
                // with its offset and no words; in the list 128,128,0,3 that offset is 256.
                if (n == 0)
                    out.push_back(head + format("%zu:", offset));
                offset += n;
            }
        }
    }
}

void engineRecords(std::vector<std::string> &out)
{
    struct KeyInput {
        const char *label;
        unsigned char bytes[32];
        unsigned int tweak;
    };
    std::vector<KeyInput> keys(5);
    keys[0].label = "zero";
    keys[1].label = "count";
    keys[2].label = "ones";
    keys[3].label = "utf16";
    keys[4].label = "count-tweak";
    const char *hexText = "77d091ca676d258b";
    for (int i = 0; i < 32; ++i) {
        keys[0].bytes[i] = 0;
        keys[1].bytes[i] = (unsigned char)i;
        keys[2].bytes[i] = 0xFF;
        // Each character of the text fills two bytes, the character first and then 0, so 16
        // characters make up the 32 key bytes.
        keys[3].bytes[i] = (i % 2) ? 0 : (unsigned char)hexText[i / 2];
        // Same bytes as key 1, so differences between the two under the 0, 0 restart come from the
        // tweak alone.
        keys[4].bytes[i] = (unsigned char)i;
    }
    for (int i = 0; i < 4; ++i)
        keys[i].tweak = 0;
    keys[4].tweak = 0x12345;

    for (KeyInput &key : keys) {
        mmpmc e;
        Trace trace{&out, key.label};
        // The observer has to be in place before set_key, or the steps of keying would go
        // unrecorded. trace is declared after e and so is destroyed first; no step may be reported
        // once this block ends.
        ZOR512Probe::observe(e, traceStep, &trace);
        e.set_key(reinterpret_cast<unsigned int *>(key.bytes), key.tweak);
        // All keys get the 0, 0 restart, and the one with a tweak gets a second pair with non-zero
        // values.
        std::vector<std::pair<uint32_t, uint32_t>> restarts = {{0, 0}};
        if (key.tweak)
            restarts.push_back({0x12345678, 0x9ABCDEF0});
        for (const auto &r : restarts) {
            e.reset_context(r.first, r.second);
            out.push_back(std::string("restart ") + key.label + " " + h8(r.first) + " " + h8(r.second));
            ZOR512Probe::dumpState(e, out);
            streamRecords(e, key.label, r.first, r.second, out);
        }
        e.delete_internal_state();
    }
}

} // namespace

int main()
{
    std::vector<std::string> out;
    kissRecords(out);
    mwcRecords(out);
    routineRecords(out);
    combinerRecords(out);
    stirRecords(out);
    engineRecords(out);
    // Records are collected first and printed in the order they were made. The program judges
    // nothing itself and returns 0; a difference is found by comparing its output.
    for (const std::string &line : out) {
        std::fputs(line.c_str(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
