/*
 * Checks that a tile shows the face for its pair of numbers. The scene's tile starts with the back
 * picture, and the assigner swaps the renderer's sprite for the one its container gives, or leaves
 * it alone when there is none.
 */
#include "table/DominoTileSpriteAssigner.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include "table/DominoesSpritesContainerSO.h"

namespace {

// The outer list is indexed by the larger number and the inner by the smaller: 1-0 is row 1, entry
// 0, while 0-0 is a null entry.
constexpr const char* kTile = R"({"format": 1, "assets": [
  {"id": "back", "type": "Sprite", "picture": "back"},
  {"id": "face1_0", "type": "Sprite", "picture": "face:1-0"},
  {"id": "sprites", "type": "DominoesSpritesContainerSO",
   "dominoesSetSprites": [{"dominoesNumberSprites": [null]}, {"dominoesNumberSprites": ["@face1_0"]}]}],
  "scenes": [{"name": "T", "objects": [{"name": "Tile", "components": [
    {"type": "SpriteRenderer", "sprite": "@back"},
    {"type": "DominoTileSpriteAssigner", "spritesContainer": "@sprites"}]}]}]})";

}  // namespace

TEST(DominoTileSpriteAssigner, FindsTheTileRendererAndShowsTheFace) {
    auto world = MakeTestWorld({kTile});
    world->LoadScene("T");
    engine::SceneObject* tile = world->FindObject("Tile");
    auto* assigner = tile->GetComponent<DominoTileSpriteAssigner>();
    auto* renderer = tile->GetComponent<engine::SpriteRenderer>();
    // The JSON names no renderer for the assigner, so it has to find the one on its own object,
    // here without a frame being stepped.
    EXPECT_EQ(assigner->TileSpriteRenderer(), renderer);

    // The pair ordered larger first, whatever order it is written in.
    assigner->SetSpriteForDominoValues(DominoValues(0, 1));
    EXPECT_EQ(renderer->sprite, world->Asset<engine::Sprite>("face1_0"));
}

// The null entry must not reach the renderer, or the tile would lose its back as well.
TEST(DominoTileSpriteAssigner, PairWithoutAPictureKeepsTheBack) {
    auto world = MakeTestWorld({kTile});
    world->LoadScene("T");
    engine::SceneObject* tile = world->FindObject("Tile");
    tile->GetComponent<DominoTileSpriteAssigner>()->SetSpriteForDominoValues(DominoValues(0, 0));
    EXPECT_EQ(tile->GetComponent<engine::SpriteRenderer>()->sprite, world->Asset<engine::Sprite>("back"));
}
