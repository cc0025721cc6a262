#include "platform/render/CameraShaker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {

float Gradient(int32_t i) {
    uint32_t h = static_cast<uint32_t>(i) * 0x9e3779b9U;
    h ^= h >> 15;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffff) / 32767.5f - 1.0f;
}

}  // namespace

// Smooth 1D gradient noise in about -1..1, 0 at whole numbers. The unit step
// x was last in and the gradients at its ends are kept: a shake's noise moves
// on by a fraction of a step a frame, so most frames find the step they had.
// Inline in the offset's loop, which reads it three times for each running
// shake at every frame.
[[gnu::always_inline]] inline float CameraShaker::NoiseCell::At(float x) {
    // Within the kept step its lower end is x's floor, exactly (the ends are
    // whole numbers a float holds exactly, or x is outside them).
    if (!(known && x >= lowEnd && x < highEnd)) {
        const float floorX = std::floor(x);
        const int32_t i = static_cast<int32_t>(floorX);
        // The next step up shares an end with this one.
        low = known && i == static_cast<int64_t>(index) + 1 ? high : Gradient(i);
        high = Gradient(i + 1);
        index = i;
        lowEnd = floorX;
        highEnd = floorX + 1;
        known = true;
    }
    const float f = x - lowEnd;
    const float s = f * f * f * (f * (f * 6 - 15) + 10);
    const float a = low * f;
    const float b = high * (f - 1);
    return 2.0f * (a + (b - a) * s);
}

CameraShaker* CameraShaker::Of(World& world) { return world.Service<CameraShaker>(); }

void CameraShaker::Awake() {
    if (!targetCamera) targetCamera = Owner().GetComponent<Camera>();
}

void CameraShaker::OnEnable() {
    // The world does not own the shaker: the scene does.
    GetWorld().SetService(std::shared_ptr<CameraShaker>(this, [](CameraShaker*) {}));
}

void CameraShaker::OnDisable() {
    shakes_.clear();
    ApplyOffset();
    if (GetWorld().Service<CameraShaker>() == this) GetWorld().SetService(std::shared_ptr<CameraShaker>());
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    Shake shake;
    shake.magnitude = std::max(0.0f, magnitude);
    shake.roughness = std::max(0.0f, roughness);
    shake.fadeInTime = std::max(0.0f, fadeInTime);
    shake.fadeOutTime = std::max(0.0f, fadeOutTime);
    for (float& seed : shake.seeds) seed = random_.Range(-1000.0f, 1000.0f);
    if (shake.fadeInTime == 0) {
        shake.fade = 1;
        shake.fadingOut = true;
    }
    if (shakes_.size() >= kMaxShakes) shakes_.erase(shakes_.begin());
    shakes_.push_back(shake);
}

bool CameraShaker::Advance(Shake& shake, float seconds) {
    shake.tick += seconds * shake.roughness;
    if (!shake.fadingOut) {
        shake.fade += seconds / shake.fadeInTime;
        if (shake.fade >= 1) {
            // The time left after reaching the top goes into the fade-out.
            const float over = (shake.fade - 1) * shake.fadeInTime;
            shake.fade = 1;
            shake.fadingOut = true;
            seconds = over;
        } else {
            return true;
        }
    }
    if (shake.fadeOutTime <= 0) return false;
    shake.fade -= seconds / shake.fadeOutTime;
    return shake.fade > 0;
}

void CameraShaker::Update() {
    if (shakes_.empty()) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    std::erase_if(shakes_, [&](Shake& s) { return !Advance(s, dt); });
    ApplyOffset();
}

void CameraShaker::ApplyOffset() {
    if (!targetCamera) return;
    Vec2 position;
    float rotation = 0;
    for (Shake& s : shakes_) {
        const float amount = s.magnitude * s.fade;
        position.x += s.noise[0].At(s.tick + s.seeds[0]) * amount * positionInfluence.x;
        position.y += s.noise[1].At(s.tick + s.seeds[1]) * amount * positionInfluence.y;
        rotation += s.noise[2].At(s.tick + s.seeds[2]) * amount * rotationInfluence;
    }
    targetCamera->SetShakeOffset(position, rotation);
}

void CameraShaker::Register(TypeRegistry& registry) {
    registry.Component<CameraShaker>("CameraShaker")
        .Field("positionInfluence", &CameraShaker::positionInfluence)
        .Field("rotationInfluence", &CameraShaker::rotationInfluence)
        .Field("targetCamera", &CameraShaker::targetCamera);
}

}  // namespace engine
