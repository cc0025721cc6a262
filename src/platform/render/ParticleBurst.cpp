#include "platform/render/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/World.h"
#include "platform/render/Sprite.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// Each particle draws three numbers: its nudge, its speed and its lifetime.
constexpr uint64_t kDrawsPerParticle = 3;

void ParticleBurst::Play() {
    const int n = std::max(0, count);
    if (n == 0) return;
    Emission e;
    e.origin = Owner().Position().xy();
    e.skippedDraws = std::exchange(skippedDraws_, 0);
    e.count = n;
    e.lifetime = lifetime;
    e.lifetimeVariation = lifetimeVariation;
    e.minimumSpeed = minimumSpeed;
    e.maximumSpeed = maximumSpeed;
    e.emitRadius = emitRadius;
    // A lifetime is drawn between lifetime - variation and lifetime +
    // variation, and float rounding keeps it within them.
    e.lifetimeBound = std::max(0.01f, lifetime + std::fabs(lifetimeVariation));
    emissions_.push_back(e);
}

void ParticleBurst::Emit(const Emission& e) const {
    for (uint64_t i = 0; i < e.skippedDraws; ++i) random_.NextU32();
    const int n = e.count;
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
        p.position = e.origin + direction * e.emitRadius;
        p.velocity = direction * random_.Range(e.minimumSpeed, std::max(e.minimumSpeed, e.maximumSpeed));
        p.lifetime = std::max(0.01f, e.lifetime + random_.Range(-e.lifetimeVariation, e.lifetimeVariation));
        p.rotationDegrees = static_cast<float>(i) * step * 180 / kPi;
        particles_.push_back(p);
        spoke = {spoke.x * c - spoke.y * s, spoke.x * s + spoke.y * c};
    }
}

void ParticleBurst::SkipUnseen(size_t index) {
    const Emission& e = emissions_[index];
    const uint64_t draws = e.skippedDraws + kDrawsPerParticle * static_cast<uint64_t>(e.count);
    // Those after an emission not yet emitted are not emitted either.
    if (index + 1 < emissions_.size())
        emissions_[index + 1].skippedDraws += draws;
    else
        skippedDraws_ += draws;
}

void ParticleBurst::CatchUp() const {
    if (steps_.empty() && (emissions_.empty() || emissions_.back().emitted)) return;
    // Emissions not yet emitted are the last ones played, so their particles
    // go after all the others, in the order played.
    size_t read = 0, write = 0;
    for (Emission& e : emissions_) {
        if (!e.emitted) {
            Emit(e);
            e.emitted = true;
        }
        const size_t end = read + static_cast<size_t>(e.count);
        const size_t firstStep = steps_.size() - e.unapplied;
        int alive = 0;
        for (; read < end; ++read) {
            Particle p = particles_[read];
            for (size_t k = firstStep; k < steps_.size(); ++k) {
                const Step& step = steps_[k];
                p.age += step.seconds;
                p.velocity = p.velocity * step.keep;
                p.velocity.y -= step.fall;
                p.position = p.position + p.velocity * step.seconds;
            }
            if (p.age >= p.lifetime) continue;
            particles_[write++] = p;
            ++alive;
        }
        e.count = alive;
        e.unapplied = 0;
    }
    particles_.resize(write);
    std::erase_if(emissions_, [](const Emission& e) { return e.count == 0; });
    steps_.clear();
}

const std::vector<ParticleBurst::Particle>& ParticleBurst::Particles() const {
    CatchUp();
    return particles_;
}

void ParticleBurst::Clear() {
    for (size_t i = 0; i < emissions_.size(); ++i)
        if (!emissions_[i].emitted) SkipUnseen(i);
    particles_.clear();
    emissions_.clear();
    steps_.clear();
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
    if (emissions_.empty()) return;
    const float dt = GetWorld().GetTime().DeltaTime();
    steps_.push_back({dt, std::max(0.0f, 1.0f - drag * dt), gravity * dt});
    // Every particle of an emission has its age: once that is past the
    // emission's lifetime bound, all are gone, whether worked out or not.
    size_t first = 0, unapplied = 0;
    for (size_t i = 0; i < emissions_.size();) {
        Emission& e = emissions_[i];
        e.age += dt;
        ++e.unapplied;
        const size_t particles = e.emitted ? static_cast<size_t>(e.count) : 0;
        if (e.age >= e.lifetimeBound) {
            if (!e.emitted) SkipUnseen(i);
            const auto from = particles_.begin() + static_cast<std::ptrdiff_t>(first);
            particles_.erase(from, from + static_cast<std::ptrdiff_t>(particles));
            emissions_.erase(emissions_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        first += particles;
        unapplied = std::max(unapplied, e.unapplied);
        ++i;
    }
    // Only the frames some emission has not yet had are kept.
    if (steps_.size() > 2 * unapplied + 16)
        steps_.erase(steps_.begin(), steps_.end() - static_cast<std::ptrdiff_t>(unapplied));
}

void ParticleBurst::AddDrawCommands(DrawList& list) const {
    if (!sprite) return;
    CatchUp();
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
