/*
 * Builds a hand of two tiles whose renderers have no picture set, makes one reveal call and checks
 * that both show the face for their own numbers. The hand set leads to the tiles, and the sprite
 * assigner beside each tile holds the container the face is taken from.
 */
#include "table/PlayerHandTilesRevealer.h"

#include <gtest/gtest.h>

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "table/DominoTileSpriteAssigner.h"
#include "table/DominoesSpritesContainerSO.h"
#include "table/TableFixtures.h"

TEST(PlayerHandTilesRevealer, TurnsEveryTileOfTheHandFaceUp) {
    auto world = MakeTestWorld({R"({"format": 1, "assets": [
      {"id": "hand", "type": "DominoesRuntimeSetSO"},
      {"id": "f00", "type": "Sprite", "picture": "face:0-0"},
      {"id": "f10", "type": "Sprite", "picture": "face:1-0"},
      {"id": "sprites", "type": "DominoesSpritesContainerSO", "dominoesSetSprites": [
        {"dominoesNumberSprites": ["@f00"]}, {"dominoesNumberSprites": ["@f10"]}]}]})"});
    auto* hand = world->Asset<DominoesRuntimeSetSO>("hand");
    std::vector<engine::SpriteRenderer*> renderers;
    // Tiles join the hand in the opposite order to the sprite lists, so picking a face by hand
    // position would fail. The first value selects the list and the second the entry in it: 1/0
    // takes list 1, entry 0, which is f10.
    for (auto [a, b] : {std::pair{1, 0}, std::pair{0, 0}}) {
        DominoTileValues* tile = MakeTile(*world, a, b);
        renderers.push_back(tile->Owner().AddComponent<engine::SpriteRenderer>());
        tile->Owner().AddComponent<DominoTileSpriteAssigner>()->spritesContainer =
            world->Asset<DominoesSpritesContainerSO>("sprites");
        hand->Add(tile);
    }
    world->CreateObject("Revealer")->AddComponent<PlayerHandTilesRevealer>()->ShowDominoesInHand(hand);
    EXPECT_EQ(renderers[0]->sprite->picture, "face:1-0");
    EXPECT_EQ(renderers[1]->sprite->picture, "face:0-0");
}
