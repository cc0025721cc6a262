#pragma once

#include <cstdint>

#include "platform/engine/Random.h"

namespace engine {
class World;
}

namespace audio {

// The random numbers that pick music and tile sounds. Kept apart from the
// world's generator, so that which sounds play never changes the game a seed
// deals. A world service, made on first use.
class SoundRandom {
public:
    explicit SoundRandom(uint64_t seed) : random_(seed) {}
    int Range(int lower, int upper) { return random_.Range(lower, upper); }

    // The world's; a new one starts from a seed that differs run to run.
    static SoundRandom& Of(engine::World& world);

private:
    engine::Random random_;
};

}  // namespace audio
