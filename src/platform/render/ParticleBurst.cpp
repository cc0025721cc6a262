#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

void ParticleBurst::Play() {
    const Vec2 origin = Owner().Position().xy();
    const int n = std::max(0, count);
    if (n == 0) return;
    particles_.reserve(particles_.size() + static_cast<size_t>(n));
    // Evenly spread directions with a little jitter look fuller than purely
    // random ones for so few particles. Each direction is the last one turned
    // by one step (no trigonometry per particle), then nudged sideways.
    const float step = 2 * kPi / static_cast<float>(n);
    const float c = std::cos(step), s = std::sin(step);
    Vec2 spoke{1, 0};
    const float jitter = 0.35f * step;
    for (int i = 0; i < n; ++i) {
        const float nudge = random_.Range(-jitter, jitter);
        Vec2 direction{spoke.x - spoke.y * nudge, spoke.y + spoke.x * nudge};
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        direction = direction * (1.0f / length);
        Particle p;
        p.position = origin + direction * emitRadius;
        p.velocity = direction * random_.Range(minimumSpeed, std::max(minimumSpeed, maximumSpeed));
        p.lifetime = std::max(0.01f, lifetime + random_.Range(-lifetimeVariation, lifetimeVariation));
        p.rotationDegrees = static_cast<float>(i) * step * 180 / kPi;
        particles_.push_back(p);
        spoke = {spoke.x * c - spoke.y * s, spoke.x * s + spoke.y * c};
    }
}

float ParticleBurst::SizeOf(const Particle& p) const {
    return Lerp(startSize, endSize, std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
}

Rgba ParticleBurst::ColorOf(const Particle& p) const {
    const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return {Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t), Lerp(startColor.b, endColor.b, t),
            Lerp(startColor.a, endColor.a, t)};
}

void ParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleBurst::AddDrawCommands(DrawList& list) const {
    if (!sprite) return;
    for (const Particle& p : particles_) {
        const float size = SizeOf(p);
        list.AddWorldSprite(sprite->picture, p.position, {size, size}, p.rotationDegrees, ColorOf(p), sortingOrder);
    }
}

void ParticleBurst::Register(TypeRegistry& registry) {
    using Self = ParticleBurst;
    registry.Component<Self>("ParticleBurst")
        .Field("sprite", &Self::sprite)
        .Field("count", &Self::count, engine::Range{0, 1000})
        .Field("lifetime", &Self::lifetime)
        .Field("lifetimeVariation", &Self::lifetimeVariation)
        .Field("minimumSpeed", &Self::minimumSpeed)
        .Field("maximumSpeed", &Self::maximumSpeed)
        .Field("drag", &Self::drag)
        .Field("gravity", &Self::gravity)
        .Field("startSize", &Self::startSize)
        .Field("endSize", &Self::endSize)
        .Field("startColor", &Self::startColor)
        .Field("endColor", &Self::endColor)
        .Field("sortingOrder", &Self::sortingOrder)
        .Field("emitRadius", &Self::emitRadius)
        .Operation("Play", &Self::Play)
        .Operation("Clear", &Self::Clear);
}

}  // namespace engine
