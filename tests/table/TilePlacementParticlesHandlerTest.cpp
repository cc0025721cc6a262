#include "table/TilePlacementParticlesHandler.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

TEST(TilePlacementParticlesHandler, PutsTheEmitterOnThePlayedTile) {
    auto world = MakeTestWorld({});
    engine::SceneObject* tile = world->CreateObject("Tile");
    tile->SetPosition({2, 3, 0});
    engine::SceneObject* emitter = world->CreateObject("Emitter");
    emitter->SetPosition({-1, -1, 0});
    emitter->SetLocalScale(3.0f);
    auto* handler = world->CreateObject("Handler")->AddComponent<TilePlacementParticlesHandler>();
    handler->targetParticleEmiterTransform = emitter;

    handler->SetParentAndPositionFromPlay(DominoTilePlay(tile, {0, 0, 0}, {}));
    EXPECT_EQ(emitter->Parent(), tile);
    EXPECT_EQ(emitter->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(emitter->LocalScale(), (engine::Vec3{1, 1, 0}));
    // It follows the tile as the tile moves.
    tile->SetPosition({4, 4, 0});
    EXPECT_EQ(emitter->Position(), (engine::Vec3{4, 4, 0}));
}
