/*
 * Hands plays to the particle handler and checks that the emitter becomes a child of the played
 * tile, sits at its origin with a fixed scale and keeps its rotation on screen. The first test
 * covers place and scale, the second rotation, across two tiles in a row.
 */
#include "table/TilePlacementParticlesHandler.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"

TEST(TilePlacementParticlesHandler, PutsTheEmitterOnThePlayedTile) {
    auto world = MakeTestWorld({});
    engine::SceneObject* tile = world->CreateObject("Tile");
    tile->SetPosition({2, 3, 0});
    engine::SceneObject* emitter = world->CreateObject("Emitter");
    // Position and scale start away from the expected results, so leaving either untouched would
    // fail the checks.
    emitter->SetPosition({-1, -1, 0});
    emitter->SetLocalScale(3.0f);
    auto* handler = world->CreateObject("Handler")->AddComponent<TilePlacementParticlesHandler>();
    handler->targetParticleEmiterTransform = emitter;

    // The play's target is the origin while the tile is at (2, 3), so the emitter must follow the
    // tile object and not the target stored in the play.
    handler->SetParentAndPositionFromPlay(DominoTilePlay(tile, {0, 0, 0}, {}));
    EXPECT_EQ(emitter->Parent(), tile);
    EXPECT_EQ(emitter->LocalPosition(), (engine::Vec3{0, 0, 0}));
    // The scale is replaced by fixed local values, with z at 0; the emitter's earlier 3 is not
    // carried over.
    EXPECT_EQ(emitter->LocalScale(), (engine::Vec3{1, 1, 0}));
    // It follows the tile as the tile moves.
    tile->SetPosition({4, 4, 0});
    EXPECT_EQ(emitter->Position(), (engine::Vec3{4, 4, 0}));
}

// The emitter keeps its turn on screen, to the bit, as moving it with its
// whole world placement kept does; from a turned tile to another turned one,
// under turned and scaled parents.
TEST(TilePlacementParticlesHandler, KeepsTheEmittersTurnOnScreen) {
    auto world = MakeTestWorld({});
    engine::SceneObject* table = world->CreateObject("Table");
    table->SetRotation(12.5f);
    table->SetLocalScale(0.7f);
    engine::SceneObject* firstTile = world->CreateObject("FirstTile", table);
    firstTile->SetRotation(-90.0f);
    engine::SceneObject* secondTile = world->CreateObject("SecondTile", table);
    secondTile->SetRotation(33.3f);
    engine::SceneObject* emitter = world->CreateObject("Emitter");
    emitter->SetRotation(7.1f);
    // The twin is the reference. It starts with the same rotation and is moved by a plain parent
    // change that keeps the world placement, so the expected angles need not be worked out by
    // hand.
    engine::SceneObject* twin = world->CreateObject("Twin");
    twin->SetRotation(7.1f);
    auto* handler = world->CreateObject("Handler")->AddComponent<TilePlacementParticlesHandler>();
    handler->targetParticleEmiterTransform = emitter;

    // The second pass starts with the emitter already under the first turned tile, so it also
    // covers leaving one rotated parent for another.
    for (engine::SceneObject* tile : {firstTile, secondTile}) {
        handler->SetParentAndPositionFromPlay(DominoTilePlay(tile, {0, 0, 0}, {}));
        twin->SetParent(tile, true);
        // Equality is exact on purpose. The same rotation computed by a different sequence of
        // float operations could differ in its last bits and would fail here.
        EXPECT_EQ(emitter->LocalRotation(), twin->LocalRotation()) << tile->Name();
        EXPECT_EQ(emitter->Rotation(), twin->Rotation()) << tile->Name();
    }
}
