#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"
#include "platform/render/DrawList.h"

namespace engine {

class Sprite;
class TypeRegistry;

// A small burst of sprites flung out from the object's position: each
// particle flies off at a random angle and speed, slows with drag, falls
// with gravity, and shrinks and fades from its start to its end size and
// colour over its lifetime. Particles live in world space once emitted, so
// moving the emitter afterwards leaves them where they fly. Drawn through
// the draw list; headless worlds only keep their state.
class ParticleBurst : public Component, public DrawListContributor {
public:
    struct Particle {
        Vec2 position;  // world
        Vec2 velocity;  // world units per second
        float age = 0;
        float lifetime = 1;
        float rotationDegrees = 0;
    };

    Sprite* sprite = nullptr;
    int count = 14;
    float lifetime = 0.55f;  // seconds; each particle varies by ±lifetimeVariation
    float lifetimeVariation = 0.15f;
    float minimumSpeed = 1.5f;  // world units per second at emission
    float maximumSpeed = 3.5f;
    float drag = 3.0f;        // share of the speed lost per second
    float gravity = 0.0f;     // world units per second², pulling toward -y
    float startSize = 0.18f;  // world units
    float endSize = 0.02f;
    Rgba startColor{1.0f, 0.92f, 0.55f, 1.0f};
    Rgba endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int sortingOrder = 2;
    // Emits from a ring of this radius around the object's position.
    float emitRadius = 0.15f;

    // Emits `count` particles at once.
    void Play();
    void Clear() { particles_.clear(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Rgba ColorOf(const Particle& p) const;

    void AddDrawCommands(DrawList& list) const override;

    static void Register(TypeRegistry& registry);

protected:
    void Update() override;

private:
    std::vector<Particle> particles_;
    Random random_{0xb0a57};  // its own numbers, so effects leave the game's draws alone
};

}  // namespace engine
