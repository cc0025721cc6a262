#pragma once

#include <cstdint>

namespace engine {

// The world's random number generator (xoshiro128**, seeded through
// splitmix64). Own code rather than <random> distributions so that a seed
// gives the same numbers with every standard library.
class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextU32();

    // Uniform integer with lower <= n < upper; equal (or crossed) bounds give lower.
    int Range(int lower, int upper);
    // Uniform float between the two bounds, both included.
    float Range(float lower, float upper);

private:
    uint32_t s_[4];
};

}  // namespace engine
