/*
 * Checks where the drop areas for a dragged tile appear, which side they name and how they are
 * retired. A test starts signals on a DragTable and reads areaSignalers by index, so the order of
 * the StartSignalForDominoOnSide calls decides which entry belongs to which side. Expected points
 * are table-local ones multiplied by the 0.5 table scale. On retiring, the list empties at once,
 * while the objects stay until they have shrunk.
 */
#include "input/PlayableSpotsAnimationHandler.h"

#include <gtest/gtest.h>

#include "input/InputFixtures.h"
#include "input/PlayableAreaSignaler.h"
#include "table/TableDominoesPlacementCalculatorSO.h"

namespace {

PlayableSpotsAnimationHandler* Spots(DragTable& t) {
    return t.Find("Input")->GetComponent<PlayableSpotsAnimationHandler>();
}

void ExpectAt(const PlayableAreaSignaler* area, engine::Vec2 expected) {
    const engine::Vec3 p = area->Owner().Position();
    EXPECT_NEAR(p.x, expected.x, 1e-5f);
    EXPECT_NEAR(p.y, expected.y, 1e-5f);
    EXPECT_EQ(p.z, 0);
}

}  // namespace

TEST(PlayableSpotsAnimationHandler, AtTheFirstPlayBothAreasSitAtTheScaledTableCentre) {
    DragTable t(1.0f);  // table centre (0, 1), table scale 0.5
    Spots(t)->StartSignalForDominoOnSide(TurnPlayDecision(t.Tile("Tile53"), t.side0));
    Spots(t)->StartSignalForDominoOnSide(TurnPlayDecision(t.Tile("Tile53"), t.side1));
    ASSERT_EQ(Spots(t)->areaSignalers.size(), 2u);
    // Centre (0, 1) times scale 0.5 gives (0, 0.5) for both sides, since no tile lies on the table
    // to separate them.
    ExpectAt(Spots(t)->areaSignalers[0].Get(), {0, 0.5f});
    ExpectAt(Spots(t)->areaSignalers[1].Get(), {0, 0.5f});
    EXPECT_EQ(Spots(t)->areaSignalers[0]->tableSideIndicator, t.side0);
    EXPECT_EQ(Spots(t)->areaSignalers[1]->tableSideIndicator, t.side1);
    EXPECT_EQ(Spots(t)->areaSignalers[0]->Owner().Parent(), t.Find("Areas"));
    EXPECT_EQ(Spots(t)->areaSignalers[0]->Owner().Layer(), "Table");
}

TEST(PlayableSpotsAnimationHandler, NextToTheCentreTheAreaIsTheUnchangingPreviewOfThePlacement) {
    DragTable t;
    t.SetCenter();
    t.SetEnds(4, 2);
    auto* calculator = t.world->Asset<TableDominoesPlacementCalculatorSO>("calculator");
    // The third argument is true for the preview compared with the double 6-6 below and false for
    // the one compared with 5-3.
    const engine::Vec2 preview0 = calculator->GetLocalPositionForNextTile(t.Tile("Tile42"), t.side0, false, false);
    const engine::Vec2 preview1 = calculator->GetLocalPositionForNextTile(t.Tile("Tile42"), t.side1, true, false);
    Spots(t)->StartSignalForDominoOnSide(t.Tile("Tile53"), t.side0);
    Spots(t)->StartSignalForDominoOnSide(t.Tile("Tile66"), t.side1);  // a double lies closer
    ExpectAt(Spots(t)->areaSignalers[0].Get(), preview0 * 0.5f);
    ExpectAt(Spots(t)->areaSignalers[1].Get(), preview1 * 0.5f);
    EXPECT_NE(preview0.y, 0);
    EXPECT_NE(preview1, preview0 * -1.0f);
    // Showing an area must leave the side as it was, with no turn counted and no tile recorded as
    // played.
    EXPECT_EQ(t.side0->numberOfTurnsPerformed, 0);
    EXPECT_EQ(t.side0->sidePlayedDominoes->ItemsCount(), 0);
}

TEST(PlayableSpotsAnimationHandler, ACentreTileFromAnEarlierSceneCountsAsNoCentre) {
    DragTable t(1.0f);
    t.SetCenter();
    t.world->Destroy(t.Find("Tile42"));
    // Destruction takes effect at the end of a frame, so the reference reads as empty only after
    // this step.
    t.Frames(1);
    ASSERT_FALSE(t.side0->centerDominoReference);
    Spots(t)->StartSignalForDominoOnSide(t.Tile("Tile53"), t.side0);
    ExpectAt(Spots(t)->areaSignalers[0].Get(), {0, 0.5f});
}

TEST(PlayableSpotsAnimationHandler, DisableSignalersRetiresEveryAreaAndForgetsThem) {
    DragTable t;
    Spots(t)->StartSignalForDominoOnSide(t.Tile("Tile53"), t.side0);
    Spots(t)->StartSignalForDominoOnSide(t.Tile("Tile53"), t.side1);
    // The pointers are taken now because DisableSignalers empties the list; they may be read only
    // until the areas are gone.
    PlayableAreaSignaler* first = Spots(t)->areaSignalers[0].Get();
    PlayableAreaSignaler* second = Spots(t)->areaSignalers[1].Get();
    t.Frames(3);
    Spots(t)->DisableSignalers();
    EXPECT_TRUE(Spots(t)->areaSignalers.empty());
    EXPECT_TRUE(first->exiting);
    EXPECT_TRUE(second->exiting);
    t.Frames(40);  // lerp time 0.5 s
    EXPECT_EQ(t.world->FindObject("PlayableArea"), nullptr);
    Spots(t)->DisableSignalers();  // nothing left: nothing happens
}
