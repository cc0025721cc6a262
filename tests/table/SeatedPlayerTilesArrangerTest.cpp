/*
 * Lays out a hand's tiles under a holder object and checks their places along its local x axis.
 * The first test covers the default layout, which grows outward from the middle, and the second
 * the layout in hand order, which is centred again for the current number of tiles. In both, the
 * runtime set decides which tiles are laid out and in what order, and the tile width is the step
 * between neighbours.
 */
#include "table/SeatedPlayerTilesArranger.h"

#include <gtest/gtest.h>

#include "model/DominoesRuntimeSetSO.h"
#include "platform/engine/SceneObject.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

TEST(SeatedPlayerTilesArranger, SpreadsTheHandFromTheMiddleAlternatelyLeftAndRight) {
    // Seven tiles use the whole table of expected places, one tile stays in the middle, and an
    // empty hand must still report once that it is arranged.
    for (int count : {7, 1, 0}) {
        SCOPED_TRACE(count);
        auto world = MakeTestWorld({R"({"format": 1, "assets": [{"id": "hand", "type": "DominoesRuntimeSetSO"}]})"});
        auto* hand = world->Asset<DominoesRuntimeSetSO>("hand");
        engine::SceneObject* seat = world->CreateObject("Seat");
        seat->SetPosition({4, 0, 0});
        // With the seat turned by 90 degrees the row runs along world y, which is why all tiles
        // are expected at world x 4 whatever their local x.
        seat->SetRotation(90);
        engine::SceneObject* holder = world->CreateObject("Hand", seat);
        for (int i = 0; i < count; ++i) {
            DominoTileValues* tile = MakeTile(*world, i, 0);
            // The scale must not enter the spacing: the step stays 0.9, not 0.9 * 1.6.
            tile->Owner().SetLocalScale(1.6f);
            hand->Add(tile);
        }
        auto* arranger = world->CreateObject("Arranger")->AddComponent<SeatedPlayerTilesArranger>();
        arranger->targetDominoesHolder = holder;
        arranger->assignedHandSet = hand;
        arranger->tilesWidth = FloatReference(0.9f);
        int arranged = 0;
        arranger->onDominoTilesFinishedBeingArranged.AddListener([&] { ++arranged; });

        arranger->OrganizeDominoTilesInHand();

        // Index i lies (i + 1) / 2 steps from the middle in whole-number division, odd indices to
        // the left and even ones to the right. Index 5 gives 3 steps, so -2.7.
        const float expected[] = {0, -0.9f, 0.9f, -1.8f, 1.8f, -2.7f, 2.7f};
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& tile = hand->items[static_cast<size_t>(i)]->Owner();
            EXPECT_EQ(tile.Parent(), holder);
            EXPECT_NEAR(tile.LocalPosition().x, expected[i], 1e-5f);
            EXPECT_EQ(tile.LocalPosition().y, 0);
            // Own rotation and scale kept: the tile lies as its seat lies.
            EXPECT_EQ(tile.LocalScale(), (engine::Vec3{1.6f, 1.6f, 1.6f}));
            EXPECT_NEAR(tile.Rotation(), 90, 1e-4f);
            EXPECT_NEAR(tile.Position().x, 4, 1e-4f);
        }
        EXPECT_EQ(arranged, 1);
    }
}

TEST(SeatedPlayerTilesArranger, InHandOrderAPlayClosesItsGapAndTheOthersKeepTheirOrder) {
    auto world = MakeTestWorld({R"({"format": 1, "assets": [{"id": "hand", "type": "DominoesRuntimeSetSO"}]})"});
    auto* hand = world->Asset<DominoesRuntimeSetSO>("hand");
    engine::SceneObject* holder = world->CreateObject("Hand");
    for (int i = 0; i < 4; ++i) hand->Add(MakeTile(*world, i, 0));
    auto* arranger = world->CreateObject("Arranger")->AddComponent<SeatedPlayerTilesArranger>();
    arranger->targetDominoesHolder = holder;
    arranger->assignedHandSet = hand;
    arranger->tilesWidth = FloatReference(1.0f);
    // In this mode tile i of n lies at (i - (n - 1) / 2) * width. Four tiles start at -1.5 and
    // three at -1, so the row stays centred after a play.
    arranger->layOutInHandOrder = true;
    // Reads the places in hand order, so the ascending lists below also prove that no two tiles
    // changed places. Width 1 gives halves and whole numbers, which floats hold exactly, hence the
    // plain equality.
    auto xs = [&] {
        std::vector<float> out;
        for (const DominoTileValues* t : hand->items) out.push_back(t->Owner().LocalPosition().x);
        return out;
    };
    arranger->OrganizeDominoTilesInHand();
    EXPECT_EQ(xs(), (std::vector<float>{-1.5f, -0.5f, 0.5f, 1.5f}));
    hand->RemoveAtIndex(1);  // played
    arranger->OrganizeDominoTilesInHand();
    EXPECT_EQ(xs(), (std::vector<float>{-1, 0, 1}));
}
