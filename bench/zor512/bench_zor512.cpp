// ZOR512 engine figures: keying time, and enciphering and deciphering
// throughput over 64 MiB in calls of 128 words (the 512-byte pieces files use).

#include "mmpmc.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main()
{
    unsigned char key[32];
    for (int i = 0; i < 32; ++i)
        key[i] = (unsigned char)(0x30 + i);

    const int keyings = 20;
    mmpmc engine;
    const Clock::time_point keyStart = Clock::now();
    for (int i = 0; i < keyings; ++i) {
        // A different first byte gives each round a new key; the last one, with 19 there, stays
        // set for both runs below.
        key[0] = (unsigned char)i;
        engine.set_key(reinterpret_cast<unsigned int *>(key), 0);
    }
    const double keyMs = secondsSince(keyStart) * 1000.0 / keyings;

    const size_t bytes = size_t(64) << 20;
    const unsigned int callWords = 128;
    std::vector<unsigned int> words(bytes / 4);
    // The product is cut to 32 bits; as the multiplier is odd, no two of the 16777216 words are
    // equal.
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = unsigned(i * 2654435761u);
    // Kept because the engine works in place and overwrites the input.
    const std::vector<unsigned int> original = words;

    engine.reset_context(0, 0);
    Clock::time_point start = Clock::now();
    // The word count is a multiple of 128, giving 131072 full calls, so the last one ends exactly
    // at the buffer's end.
    for (size_t i = 0; i < words.size(); i += callWords)
        engine.encrypt(words.data() + i, callWords);
    const double encryptSeconds = secondsSince(start);

    // Deciphering has to start from the same context as enciphering did, or the words would not
    // come back.
    engine.reset_context(0, 0);
    start = Clock::now();
    for (size_t i = 0; i < words.size(); i += callWords)
        engine.decrypt(words.data() + i, callWords);
    const double decryptSeconds = secondsSince(start);

    const double mib = double(bytes) / (1 << 20);
    std::printf("ZOR512 set_key: %.2f ms (mean of %d)\n", keyMs, keyings);
    std::printf("ZOR512 encrypt: %.1f MiB/s (%.0f MiB in %u-word calls)\n", mib / encryptSeconds, mib, callWords);
    std::printf("ZOR512 decrypt: %.1f MiB/s (%.0f MiB in %u-word calls)\n", mib / decryptSeconds, mib, callWords);
    // Compared outside the timed loops, so the check costs the figures nothing; a mismatch still
    // prints them but ends with exit code 1.
    if (words != original) {
        std::printf("round trip FAILED\n");
        return 1;
    }
    return 0;
}
