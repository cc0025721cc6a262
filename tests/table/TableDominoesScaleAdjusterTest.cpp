/*
 * Checks how the shared tile scale shrinks as a table fills up. Automatic steps depend on how many
 * tiles a side already holds and stop at a target scale, while forced steps depend on how often a
 * side has asked for one and go on past that target. Both kinds lower the same scale variable, and
 * a reset brings back the scale, the counters and automatic scaling.
 */
#include "table/TableDominoesScaleAdjuster.h"

#include <gtest/gtest.h>

#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "model/Variables.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

namespace {

// The variable starts at 3 and the original scale is 1, so reading 1 proves that enabling the
// adjuster wrote it. From 1 to the target 0.5 there are four steps of 0.125.
constexpr const char* kAdjuster = R"({"format": 1, "assets": [
  {"id": "scale", "type": "FloatVariableSO", "value": 3},
  {"id": "adjuster", "type": "TableDominoesScaleAdjuster", "originalTileScale": 1, "dominoTilesScale": "@scale",
   "dominoScalingStep": 0.125, "dominoTargetScaleAtEndOfFirstStretch": 0.5}]})";

struct Adjuster {
    std::unique_ptr<engine::World> world = MakeTestWorld({kTableSidesJson, kAdjuster});
    TableDominoesScaleAdjuster* adjuster = world->Asset<TableDominoesScaleAdjuster>("adjuster");
    FloatVariableSO* scale = world->Asset<FloatVariableSO>("scale");
    TableSideEnumSO* side0 = world->Asset<TableSideEnumSO>("side0");
    TableSideEnumSO* side1 = world->Asset<TableSideEnumSO>("side1");

    // What a placed tile does: the automatic step, then the tile joins its side.
    void Place(TableSideEnumSO* side) {
        // The order matters: the adjuster reads the number of tiles on the side before the new one
        // joins. The other way round, the first tile would count as 1 instead of 0.
        adjuster->AdjustScaleForTilePlacement(side);
        side->sidePlayedDominoes->Add(MakeTile(*world, 1, 0));
    }
};

}  // namespace

TEST(TableDominoesScaleAdjuster, StartsAtTheOriginalScaleWhenEnabled) {
    Adjuster a;
    EXPECT_FLOAT_EQ(a.scale->value, 1.0f);
    EXPECT_TRUE(a.adjuster->isAutoScaling);
}

TEST(TableDominoesScaleAdjuster, StepsAtTheFirstTileOfEachNewLongestSideUntilTheTarget) {
    Adjuster a;
    struct Step {
        bool firstSide;
        float scaleAfter;
        bool autoAfter;
    };
    // A step is taken when the side holds at least as many tiles as there were steps before. In
    // the third row side0 holds 1 after 1 step, so the scale drops to 0.75; in the fourth side1
    // holds 1 after 2 steps, so it stays.
    const Step steps[] = {
        {true, 0.875f, true},   // count 0 >= 0
        {false, 0.875f, true},  // count 0 < 1
        {true, 0.75f, true},   {false, 0.75f, true},
        {true, 0.625f, true},  {true, 0.5f, false},  // at the target counts: automatic scaling stops
        {true, 0.5f, false},   {false, 0.5f, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(i++);
        a.Place(s.firstSide ? a.side0 : a.side1);
        EXPECT_FLOAT_EQ(a.scale->value, s.scaleAfter);
        EXPECT_EQ(a.adjuster->isAutoScaling, s.autoAfter);
    }
}

TEST(TableDominoesScaleAdjuster, ForcedStepsFollowTheSideWithMostBeyondLimitEvents) {
    Adjuster a;
    for (int i = 0; i < 3; ++i) a.adjuster->ForcedScaleAdjustForTilePlacement(a.side0);
    EXPECT_FLOAT_EQ(a.scale->value, 0.625f);
    // These three events only bring side1 level with the three of side0, so the scale stays at
    // 0.625. The fourth event below exceeds them and takes the next step.
    for (int i = 0; i < 3; ++i) a.adjuster->ForcedScaleAdjustForTilePlacement(a.side1);
    EXPECT_FLOAT_EQ(a.scale->value, 0.625f);
    EXPECT_EQ(a.adjuster->numberOfForcedScaleDowns, 3);
    a.adjuster->ForcedScaleAdjustForTilePlacement(a.side1);
    EXPECT_FLOAT_EQ(a.scale->value, 0.5f);
    // Forced steps go on after automatic scaling has stopped, with no lower bound.
    EXPECT_FALSE(a.adjuster->isAutoScaling);
    a.adjuster->ForcedScaleAdjustForTilePlacement(a.side1);
    EXPECT_FLOAT_EQ(a.scale->value, 0.375f);
}

TEST(TableDominoesScaleAdjuster, ResetRestoresTheStartOfARound) {
    Adjuster a;
    // Five forced steps take the scale to 0.375 and switch automatic scaling off, so each value
    // checked after the reset differs from its starting value beforehand or must at least survive
    // the placed tile.
    for (int i = 0; i < 5; ++i) a.adjuster->ForcedScaleAdjustForTilePlacement(a.side0);
    a.Place(a.side0);
    a.adjuster->ResetToStartingValues();
    EXPECT_FLOAT_EQ(a.scale->value, 1.0f);
    EXPECT_EQ(a.adjuster->dominoesPlayed, 0);
    EXPECT_EQ(a.adjuster->numberOfForcedScaleDowns, 0);
    EXPECT_TRUE(a.adjuster->isAutoScaling);
}
