/*
 * Steps worlds with particle bursts in them and checks what the particles do. The first test
 * follows one burst from its start on a circle to its end and checks that it leaves the world's
 * random numbers alone. The second runs two equal worlds side by side and reads the particles of
 * one every frame and of the other rarely. Both must give the same state, so the frames since the
 * last look have to be caught up exactly.
 */
#include "platform/render/ParticleBurst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

TEST(ParticleBurst, BurstFliesOutFadesAndEndsWithinItsLifetime) {
    engine::World world(7);
    // Same seed, never stepped: it shows at the end what the first world's generator gives next if
    // nothing has drawn from it.
    engine::World untouched(7);
    world.CreateObject("Camera")->AddComponent<engine::Camera>();
    engine::SceneObject* emitter = world.CreateObject("Emitter");
    emitter->SetPosition({1, 2, 0});
    auto* burst = emitter->AddComponent<engine::ParticleBurst>();
    engine::Sprite dot;
    dot.picture = "lineDot";
    burst->sprite = &dot;
    burst->count = 10;
    burst->lifetime = 0.5f;
    burst->lifetimeVariation = 0.1f;

    burst->Play();
    ASSERT_EQ(burst->Particles().size(), 10u);
    for (const auto& p : burst->Particles()) {
        const float d = std::hypot(p.position.x - 1, p.position.y - 2);
        EXPECT_NEAR(d, burst->emitRadius, 1e-4f);
    }
    world.Step(0.1f);
    EXPECT_EQ(engine::DrawList::Build(world).Size(), 10u);
    for (const auto& p : burst->Particles()) {
        EXPECT_GT(std::hypot(p.position.x - 1, p.position.y - 2), burst->emitRadius);
        EXPECT_LT(burst->ColorOf(p).a, 1.0f);
        EXPECT_LT(burst->SizeOf(p), burst->startSize);
    }
    // Moving the emitter leaves flying particles where they are.
    const engine::Vec2 before = burst->Particles()[0].position;
    emitter->SetPosition({-5, -5, 0});
    // A step of zero length runs a frame with the emitter moved but lets no time pass, so the
    // positions can be compared exactly.
    world.Step(0);
    EXPECT_EQ(burst->Particles()[0].position, before);

    // That makes 0.1 + 6 × 0.1 = 0.7 s since the start, past the longest life of 0.5 + 0.1 = 0.6
    // s.
    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_TRUE(burst->Particles().empty());
    EXPECT_EQ(engine::DrawList::Build(world).Size(), 0u);
    // Effects draw their own numbers.
    EXPECT_EQ(world.GetRandom().NextU32(), untouched.GetRandom().NextU32());
}

namespace {

// Members are set up in the order declared: the emitter needs the world and the burst needs the
// emitter. Two of these start out alike, with the same seed and settings.
struct BurstWorld {
    engine::World world{3};
    engine::SceneObject* emitter = world.CreateObject("Emitter");
    engine::ParticleBurst* burst = emitter->AddComponent<engine::ParticleBurst>();
    BurstWorld() {
        burst->gravity = 2.0f;
        burst->lifetimeVariation = 0.3f;
    }
};

void ExpectSameParticles(const engine::ParticleBurst& a, const engine::ParticleBurst& b, int frame) {
    const auto& pa = a.Particles();
    const auto& pb = b.Particles();
    // A fatal check, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(pa.size(), pb.size()) << "frame " << frame;
    for (size_t i = 0; i < pa.size(); ++i) {
        EXPECT_EQ(pa[i].position, pb[i].position) << "frame " << frame << " particle " << i;
        EXPECT_EQ(pa[i].velocity, pb[i].velocity) << "frame " << frame << " particle " << i;
        EXPECT_EQ(pa[i].age, pb[i].age) << "frame " << frame << " particle " << i;
        EXPECT_EQ(pa[i].lifetime, pb[i].lifetime) << "frame " << frame << " particle " << i;
        EXPECT_EQ(pa[i].rotationDegrees, pb[i].rotationDegrees) << "frame " << frame << " particle " << i;
    }
}

}  // namespace

// Particles looked at only now and then come out exactly as those looked at
// every frame: bursts overlapping, dying at different times, some unseen,
// frames of different lengths, the emitter moving between bursts, a Clear.
TEST(ParticleBurst, ParticlesLookedAtLateEqualThoseFollowedEveryFrame) {
    BurstWorld watched, unwatched;
    const float frames[] = {0.016f, 0.016f, 0.0f, 0.05f, 0.016f, 0.2f, 0.016f, 0.033f};
    size_t peak = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // A burst starts every 7 frames and the frame lengths repeat every 8, so bursts meet the
        // lengths at shifting places.
        if (frame % 7 == 0 && frame < 300) {
            const engine::Vec3 at{static_cast<float>(frame % 5), static_cast<float>(frame % 3), 0};
            for (BurstWorld* w : {&watched, &unwatched}) {
                w->emitter->SetPosition(at);
                w->burst->Play();
            }
        }
        // Falls between the looks at frames 183 and 244, so in the unwatched world the clear meets
        // frames that nobody has looked at yet.
        if (frame == 200)
            for (BurstWorld* w : {&watched, &unwatched}) w->burst->Clear();
        const float dt = frames[static_cast<size_t>(frame) % std::size(frames)];
        watched.world.Step(dt);
        unwatched.world.Step(dt);
        // This read on every frame is what makes the first world the watched one.
        peak = std::max(peak, watched.burst->Particles().size());
        if (frame % 61 == 0 || frame == 150 || frame == 151)
            ExpectSameParticles(*watched.burst, *unwatched.burst, frame);
    }
    EXPECT_GT(peak, 14u);  // bursts overlapped
    EXPECT_TRUE(unwatched.burst->Particles().empty());
    ExpectSameParticles(*watched.burst, *unwatched.burst, 400);
}
