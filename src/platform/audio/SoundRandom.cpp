/*
 * Installs the generator in the world on first use, so later calls continue one sequence.
 */
#include "platform/audio/SoundRandom.h"

#include <memory>
#include <random>

#include "platform/engine/World.h"

namespace audio {

SoundRandom& SoundRandom::Of(engine::World& world) {
    if (SoundRandom* existing = world.Service<SoundRandom>()) return *existing;
    std::random_device device;
    // Two draws fill the upper and lower 32 bits.
    const uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    auto made = std::make_shared<SoundRandom>(seed);
    world.SetService(made);
    return *made;
}

}  // namespace audio
