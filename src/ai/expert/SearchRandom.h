#pragma once

#include <cstdint>

namespace expert {

// The search's own generator (splitmix64): seeded from what the seat
// observes, so a decision never depends on the wall clock or on the world's
// generator, and asking for a move (a hint) changes nothing in the game.
class SearchRandom {
public:
    explicit SearchRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 <= n < bound (bound > 0); the tiny modulo bias does not matter here.
    int Below(int bound) { return static_cast<int>(((Next() >> 32) * static_cast<uint64_t>(bound)) >> 32); }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

private:
    uint64_t state_;
};

// Mixes a value into a running hash (the seed of a decision).
inline uint64_t MixHash(uint64_t hash, uint64_t value) {
    hash ^= value + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
    return hash * 0xFF51AFD7ED558CCDull;
}

}  // namespace expert
