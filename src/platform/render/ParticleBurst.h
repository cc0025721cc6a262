#pragma once

#include <cstdint>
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
//
// The particles are worked out only when someone looks at them (a draw, or
// Particles()): until then a burst is kept as its emission and the frames
// since, so a world that never draws does no work per particle. Looking
// gives, to the bit, what moving every particle at every frame gives.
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
    void Clear();
    // The particles alive, in the order they were emitted.
    const std::vector<Particle>& Particles() const;
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Rgba ColorOf(const Particle& p) const;

    void AddDrawCommands(DrawList& list) const override;

    static void Register(TypeRegistry& registry);

protected:
    void Update() override;

private:
    // What one Play emitted: its place and settings, and the frames it has
    // lived through. Its particles are drawn when first looked at, from the
    // generator's next numbers after `skippedDraws` (those of bursts before
    // it that ended unseen). They all share one age.
    struct Emission {
        Vec2 origin;
        uint64_t skippedDraws = 0;
        // The particles to emit; once emitted, those of them still alive.
        int count = 0;
        float lifetime = 0, lifetimeVariation = 0, minimumSpeed = 0, maximumSpeed = 0, emitRadius = 0;
        // No particle of it lives longer.
        float lifetimeBound = 0;
        float age = 0;
        bool emitted = false;  // its particles are in particles_
        // The last `unapplied` frames of steps_ are not yet applied to them.
        size_t unapplied = 0;
    };
    // One frame's motion as Update found it.
    struct Step {
        float seconds;
        float keep;  // the share of the speed kept
        float fall;  // the speed gravity takes off
    };

    void Emit(const Emission& emission) const;
    // The generator's numbers an emission not yet emitted would have drawn,
    // passed on to the next one (or to the next Play) as it goes.
    void SkipUnseen(size_t index);
    // Brings particles_ up to date with every frame lived.
    void CatchUp() const;

    // Brought up to date on demand (see CatchUp), hence mutable. Emissions
    // are in the order played, those not yet emitted last; particles_ holds
    // the emitted ones' particles in the same order. The generator stands
    // where the first emission not yet emitted begins (after its skipped
    // draws), or, with none, `skippedDraws_` before the next Play's.
    mutable std::vector<Particle> particles_;
    mutable std::vector<Emission> emissions_;
    mutable std::vector<Step> steps_;
    mutable Random random_{0xb0a57};  // its own numbers, so effects leave the game's draws alone
    uint64_t skippedDraws_ = 0;
};

}  // namespace engine
