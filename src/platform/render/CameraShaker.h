#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace engine {

class Camera;
class TypeRegistry;
class World;

// The camera-shake facility. Each ShakeOnce adds a shake that fades in over
// its fade-in time, then at once fades out over its fade-out time, moving and
// turning the camera's view by smooth noise: `magnitude` scales how far,
// `roughness` how fast the noise changes (about roughness swings a second).
// Shakes add up; when none is running the view is exactly at rest. The
// camera's transform is never touched (the shake is an offset of its view).
//
// Put it next to the Camera; while enabled it is the world's shaker (Of).
class CameraShaker : public Component {
public:
    Vec2 positionInfluence{0.15f, 0.15f};  // world units per unit of magnitude
    float rotationInfluence = 1.0f;        // degrees per unit of magnitude
    Camera* targetCamera = nullptr;        // empty: the Camera on this object

    // The enabled shaker of the world's scene, or null when there is none.
    static CameraShaker* Of(World& world);

    // Negative values are taken as 0. At most kMaxShakes run at once: a new
    // shake beyond that replaces the one that started first.
    void ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    static constexpr size_t kMaxShakes = 4;
    size_t ActiveShakeCount() const { return shakes_.size(); }

    static void Register(TypeRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The noise of one of a shake's three channels, with the gradients of the
    // last unit step it was read in.
    struct NoiseCell {
        float At(float x);
        bool known = false;
        int32_t index = 0;              // the step's lower end as a whole number
        float lowEnd = 0, highEnd = 0;  // the step [lowEnd, highEnd)
        float low = 0, high = 0;        // the gradients at its ends
    };
    struct Shake {
        float magnitude = 0, roughness = 0, fadeInTime = 0, fadeOutTime = 0;
        float fade = 0;  // 0..1, the share of the magnitude now in force
        bool fadingOut = false;
        float tick = 0;  // position along the noise
        float seeds[3] = {0, 0, 0};
        NoiseCell noise[3];
    };
    // Advances one shake; false when it has ended.
    bool Advance(Shake& shake, float seconds);
    void ApplyOffset();

    std::vector<Shake> shakes_;
    Random random_{0x5eed};  // its own numbers, so shaking leaves the game's draws alone
};

}  // namespace engine
