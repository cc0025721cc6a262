/*
 * Expands a 64-bit seed into four 32-bit words of state and steps them once per draw. Both Range
 * overloads draw through NextU32, so the number of earlier draws decides what a later one gives.
 */
#include "platform/engine/Random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
    // An all-zero state would stay zero for ever under the shifts and xors of NextU32.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int lower, int upper) {
    if (upper <= lower) return lower;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(upper) - lower);
    // Lemire's multiply-and-reject: unbiased, one multiply in the usual case.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        // In unsigned arithmetic this is 2^32 mod span, the count of low values to reject: for
        // span 6, 4294967290 % 6 = 4.
        const uint32_t threshold = -span % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(lower + static_cast<int64_t>(m >> 32));
}

float Random::Range(float lower, float upper) {
    // The top 24 bits run from 0, giving lower, to 16777215, giving a unit of 1.
    const float unit = static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
    return lower + (upper - lower) * unit;
}

}  // namespace engine
