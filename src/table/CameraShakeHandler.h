#pragma once

#include "model/ValueReferences.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/Random.h"

namespace engine {
class TypeRegistry;
}

// Shakes the scene's camera once per call, a random amount between the
// configured bounds: one random share r scales both the magnitude and the
// roughness, so the two rise and fall together from shake to shake.
class CameraShakeHandler : public engine::DataAsset {
public:
    FloatReference minimumMagnitude;
    FloatReference maximumMagnitude;
    FloatReference minimumRoughness;
    FloatReference maximumRoughness;
    FloatReference fadeInTime;
    FloatReference fadeOutTime;

    // Does nothing when the scene has no camera shaker.
    void ShakeTargetCamera();

    // The values of the last shake asked for (0 before the first).
    float LastMagnitude() const { return lastMagnitude_; }
    float LastRoughness() const { return lastRoughness_; }

    static void Register(engine::TypeRegistry& registry);

private:
    // Its own numbers: presentation leaves the game's draws (deal, computer
    // players) alone, so a seed plays the same match with or without a window.
    engine::Random random_{0xc0ffee};
    float lastMagnitude_ = 0;
    float lastRoughness_ = 0;
};
