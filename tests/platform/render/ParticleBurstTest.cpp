#include "platform/render/ParticleBurst.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

TEST(ParticleBurst, BurstFliesOutFadesAndEndsWithinItsLifetime) {
    engine::World world(7);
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
    world.Step(0);
    EXPECT_EQ(burst->Particles()[0].position, before);

    for (int i = 0; i < 6; ++i) world.Step(0.1f);
    EXPECT_TRUE(burst->Particles().empty());
    EXPECT_EQ(engine::DrawList::Build(world).Size(), 0u);
    // Effects draw their own numbers.
    EXPECT_EQ(world.GetRandom().NextU32(), untouched.GetRandom().NextU32());
}
