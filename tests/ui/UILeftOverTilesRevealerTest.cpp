/*
 * Checks how a hand is laid out in a row of image slots. Each test loads a world with an empty
 * hand, fills it in code, calls RevealHand and then inspects the slots' sprites and colours. The
 * hand is centred as if the row had seven slots, whatever its real length. A flag asset decides
 * whether the filled slots also become opaque, and an event reports the end of the reveal.
 */
#include "ui/UILeftOverTilesRevealer.h"

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIImage.h"
#include "support/TestWorld.h"
#include "ui/UiFixtures.h"

namespace {
// Seven transparent, empty slots under "Row"; `extra` adds more slot objects.
std::unique_ptr<engine::World> RevealWorld(bool fullAlpha, int slots = 7) {
    std::string children;
    for (int i = 0; i < slots; ++i)
        children += std::string(i ? ", " : "") + R"({"name": "Slot)" + std::to_string(i) +
                    R"(", "components": [{"type": "UIImage", "color": [1, 1, 1, 0]}]})";
    auto world = MakeTestWorld({SpritesJson(), R"({"format": 1, "assets": [
        {"id": "hand", "type": "DominoesRuntimeSetSO"},
        {"id": "full", "type": "BoolVariableSO", "value": )" +
                                                   std::string(fullAlpha ? "true" : "false") + R"(}],
      "scenes": [{"name": "S", "objects": [
        {"id": "row", "name": "Row", "children": [)" +
                                                   children + R"(]},
        {"name": "R", "components": [{"type": "UILeftOverTilesRevealer", "targetImageHoldingTransform": "#row",
          "handsetToReveal": "@hand", "dominoesSpritesContainer": "@sprites",
          "setHandTilesImagesAlphaToFullAfterSetting": "@full"}]}]}]})"});
    world->LoadScene("S");
    return world;
}

// The index is not checked, so i must be below the number of slots the row was built with.
engine::UIImage* Slot(engine::World& world, int i) {
    return world.FindObject("Row")->Children()[static_cast<size_t>(i)]->GetComponent<engine::UIImage>();
}
}  // namespace

TEST(UILeftOverTilesRevealer, CentresTheHandInTheRowOfSeven) {
    // The higher half comes first in each pair, because the face sprites are defined only in that
    // order and the expected picture name is built straight from the pair.
    const std::vector<std::pair<int, int>> all = {{6, 6}, {6, 5}, {5, 1}, {4, 4}, {3, 0}, {2, 1}, {0, 0}};
    for (int n = 0; n <= 7; ++n) {
        // A new world for each hand size gives empty, transparent slots again; tiles left from a
        // larger hand would break the checks on unused slots.
        auto world = RevealWorld(true);
        FillHand(*world, "hand", std::vector(all.begin(), all.begin() + n));
        int raised = 0;
        auto* revealer = world->FindObject("R")->GetComponent<UILeftOverTilesRevealer>();
        revealer->onHandTilesImagesAllSet.AddListener([&] { ++raised; });
        revealer->RevealHand();
        EXPECT_EQ(raised, 1) << n;
        // Integer division puts the spare slot of an even-sized hand on the right: two tiles start
        // at (7 - 2) / 2 = 2 and fill slots 2 and 3, leaving two slots before them and three
        // after. An empty hand fills no slot but still raises the event.
        const int first = (7 - n) / 2;
        for (int slot = 0; slot < 7; ++slot) {
            engine::UIImage* image = Slot(*world, slot);
            const int tile = slot - first;
            if (tile >= 0 && tile < n) {
                auto [a, b] = all[static_cast<size_t>(tile)];
                ASSERT_NE(image->sprite, nullptr) << n << " tiles, slot " << slot;
                EXPECT_EQ(image->sprite->picture, "face:" + std::to_string(a) + "-" + std::to_string(b));
                EXPECT_EQ(image->GetColor().a, 1.0f);
            } else {
                EXPECT_EQ(image->sprite, nullptr) << n << " tiles, slot " << slot;
                EXPECT_EQ(image->GetColor().a, 0.0f);
            }
        }
    }
}

TEST(UILeftOverTilesRevealer, LeavesTheAlphaUnlessAskedAndKeepsTheTint) {
    auto world = RevealWorld(false);
    // A single tile lands in slot 3, since (7 - 1) / 2 = 3, so this is the slot whose tint and
    // alpha are watched.
    Slot(*world, 3)->SetColor({0.5f, 0.25f, 1, 0.2f});
    FillHand(*world, "hand", {{2, 1}});
    world->FindObject("R")->GetComponent<UILeftOverTilesRevealer>()->RevealHand();
    EXPECT_NE(Slot(*world, 3)->sprite, nullptr);
    EXPECT_EQ(Slot(*world, 3)->GetColor(), (engine::Rgba{0.5f, 0.25f, 1, 0.2f}));

    // The flag is changed after loading, so the second reveal must read its current value; only
    // the alpha may differ afterwards.
    world->Asset<BoolVariableSO>("full")->value = true;
    world->FindObject("R")->GetComponent<UILeftOverTilesRevealer>()->RevealHand();
    EXPECT_EQ(Slot(*world, 3)->GetColor(), (engine::Rgba{0.5f, 0.25f, 1, 1}));
}

// A row shorter than the hand would index past its children: the tiles
// without a slot are reported, the others shown, the event still raised.
TEST(UILeftOverTilesRevealer, ReportsTilesWithoutASlot) {
    auto world = RevealWorld(true, 3);
    FillHand(*world, "hand", {{6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}});  // slots 1 to 5
    int raised = 0;
    auto* revealer = world->FindObject("R")->GetComponent<UILeftOverTilesRevealer>();
    revealer->onHandTilesImagesAllSet.AddListener([&] { ++raised; });
    // Counting from here leaves out errors logged before the reveal. Five tiles want slots 1 to 5
    // but the row ends at slot 2, so three tiles are reported.
    const int errorsBefore = world->GetLog().ErrorCount();
    revealer->RevealHand();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Slot(*world, 1)->sprite->picture, "face:6-6");
    EXPECT_EQ(Slot(*world, 2)->sprite->picture, "face:5-5");
    EXPECT_EQ(world->GetLog().ErrorCount() - errorsBefore, 3);
}
