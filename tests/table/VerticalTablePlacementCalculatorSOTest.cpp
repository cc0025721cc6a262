#include "table/VerticalTablePlacementCalculatorSO.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "model/DominoesRuntimeSetSO.h"
#include "model/TableSideEnumSO.h"
#include "support/TestWorld.h"
#include "table/TableFixtures.h"

namespace {

using engine::Vec2;

// A calculator with its two sides, tiles made in code, and counters of the
// two events. Play() does what the table positioner does for a side tile:
// position (placing), rotation, then the tile joins the side; the tile is put
// straight at its target, as if its move animation had finished.
struct Table {
    std::unique_ptr<engine::World> world;
    VerticalTablePlacementCalculatorSO* calculator = nullptr;
    TableSideEnumSO* first = nullptr;
    TableSideEnumSO* second = nullptr;
    DominoTileValues* center = nullptr;
    int beyondLimitEvents = 0;
    int willCalculateEvents = 0;

    explicit Table(float vertical = 2.2f, float horizontal = 1.0f, int centerFirst = 6, int centerSecond = 3,
                   Vec2 centerPosition = {0, 0})
        : world(MakeTestWorld({kTableSidesJson, CalculatorJson(vertical, horizontal)})) {
        calculator = world->Asset<VerticalTablePlacementCalculatorSO>("calculator");
        first = world->Asset<TableSideEnumSO>("side0");
        second = world->Asset<TableSideEnumSO>("side1");
        calculator->onPlacementWillBeBeyondLimitValues.AddListener([this](TableSideEnumSO*) { ++beyondLimitEvents; });
        calculator->onWillCalculatePositionForTableSide.AddListener(
            [this](TableSideEnumSO*) { ++willCalculateEvents; });
        center = MakeTile(*world, centerFirst, centerSecond);
        center->Owner().SetLocalPosition({centerPosition.x, centerPosition.y, 0});
    }

    struct Placed {
        Vec2 position;
        float angle = 0;
    };

    Placed Play(int firstValue, int secondValue, TableSideEnumSO* side) {
        DominoTileValues* tile = MakeTile(*world, firstValue, secondValue);
        const Vec2 position = calculator->GetLocalPositionForNextTile(center, side, tile->isDouble(), true);
        const engine::Quat rotation = calculator->GetRotationForTile(tile, center, side);
        tile->Owner().SetLocalPosition({position.x, position.y, 0});
        side->sidePlayedDominoes->Add(tile);
        return {position, rotation.ZDegrees()};
    }
};

bool SameAngle(float a, float b) { return engine::SameZRotation(engine::Quat::FromZDegrees(a), engine::Quat::FromZDegrees(b)); }

struct Step {
    int firstValue, secondValue;
    Vec2 position;
    float angle;
    int turnsAfter;
    int beyondLimitEvents;
};

void ExpectSequence(Table& table, TableSideEnumSO* side, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.firstValue) + "/" + std::to_string(step.secondValue));
        table.beyondLimitEvents = 0;
        const Table::Placed placed = table.Play(step.firstValue, step.secondValue, side);
        EXPECT_NEAR(placed.position.x, step.position.x, 1e-5f);
        EXPECT_NEAR(placed.position.y, step.position.y, 1e-5f);
        EXPECT_TRUE(SameAngle(placed.angle, step.angle)) << placed.angle << " vs " << step.angle;
        EXPECT_EQ(side->numberOfTurnsPerformed, step.turnsAfter);
        EXPECT_EQ(table.beyondLimitEvents, step.beyondLimitEvents);
    }
}

}  // namespace

TEST(VerticalTablePlacementCalculatorSO, CentreTileStandsAtTheCentrePointAndDoublesLieAcross) {
    auto world = MakeTestWorld({kTableSidesJson, CalculatorJson(2.2f, 1.0f, 1.5f)});
    auto* calculator = world->Asset<VerticalTablePlacementCalculatorSO>("calculator");
    EXPECT_EQ(calculator->GetLocalPositionForCenterDomino(), (Vec2{0, 1.5f}));
    EXPECT_TRUE(SameAngle(calculator->GetRotationForCenterDomino(MakeTile(*world, 6, 3)).ZDegrees(), 0));
    EXPECT_TRUE(SameAngle(calculator->GetRotationForCenterDomino(MakeTile(*world, 4, 4)).ZDegrees(), 90));
}

TEST(VerticalTablePlacementCalculatorSO, FirstSideSnakesFourCornersThenRunsStraight) {
    Table table;
    ExpectSequence(table, table.first,
                   {
                       {6, 1, {0, 1}, 180, 0, 0},
                       {1, 2, {0, 2}, 180, 0, 0},
                       {2, 5, {0.75f, 2.25f}, 90, 1, 0},
                       {5, 0, {1, 1.5f}, 0, 2, 0},
                       {0, 4, {1, 0.5f}, 0, 2, 0},
                       {4, 1, {1, -0.5f}, 0, 2, 0},
                       {1, 3, {1, -1.5f}, 0, 2, 0},
                       {3, 2, {1.75f, -1.75f}, 90, 3, 3},
                       {2, 0, {2, -1}, 180, 4, 0},
                       {0, 1, {2, 0}, 180, 4, 0},
                       // After the last corner nothing turns, whatever the boundaries.
                       {1, 4, {2, 1}, 180, 4, 0},
                       {4, 5, {2, 2}, 180, 4, 0},
                       {5, 6, {2, 3}, 180, 4, 0},
                       {6, 2, {2, 4}, 180, 4, 0},
                   });
}

TEST(VerticalTablePlacementCalculatorSO, SecondSideMirrorsTheFirstThroughTheOrigin) {
    Table table;
    ExpectSequence(table, table.second,
                   {
                       {3, 5, {0, -1}, 0, 0, 0},
                       {5, 5, {0, -1.75f}, -90, 0, 0},
                       {5, 1, {-1, -1.75f}, -90, 1, 0},
                   });
    EXPECT_EQ(table.first->numberOfTurnsPerformed, 0);
}

TEST(VerticalTablePlacementCalculatorSO, DoubleAtACornerGoesStraightAndTheNextTileTurnsFromItsEnd) {
    Table table;
    ExpectSequence(table, table.first,
                   {
                       {6, 1, {0, 1}, 180, 0, 0},
                       {1, 2, {0, 2}, 180, 0, 0},
                       {2, 2, {0, 2.75f}, 90, 0, 1},
                       // Leaves from the end of the double at distance L, no sideways shift.
                       {2, 4, {1, 2.75f}, 90, 1, 0},
                       // 1 + 1 > H: turns again at once.
                       {4, 5, {1.25f, 2}, 0, 2, 0},
                   });
}

// One tile placed after the centre tile, which stands wherever the case puts
// it and is the previous tile of an empty side.
struct SingleStepCase {
    const char* name;
    int turnsBefore;
    int previousFirst, previousSecond;
    Vec2 previousPosition;
    int nextFirst, nextSecond;
    bool onSecondSide;
    bool placing;
    float vertical, horizontal;
    Vec2 expectedPosition;
    float expectedAngle;
    int expectedTurnsAfter;
    int expectedBeyondLimitEvents;
};

// Cases print as their name in test listings.
void PrintTo(const SingleStepCase& c, std::ostream* os) { *os << c.name; }

class VerticalTablePlacementCalculatorSOSingleStep : public testing::TestWithParam<SingleStepCase> {};

TEST_P(VerticalTablePlacementCalculatorSOSingleStep, PlacesTheTile) {
    const SingleStepCase& c = GetParam();
    Table table(c.vertical, c.horizontal, c.previousFirst, c.previousSecond, c.previousPosition);
    TableSideEnumSO* side = c.onSecondSide ? table.second : table.first;
    side->numberOfTurnsPerformed = c.turnsBefore;
    DominoTileValues* tile = MakeTile(*table.world, c.nextFirst, c.nextSecond);

    const Vec2 position = table.calculator->GetLocalPositionForNextTile(table.center, side, tile->isDouble(), c.placing);
    const float angle = table.calculator->GetRotationForTile(tile, table.center, side).ZDegrees();

    EXPECT_NEAR(position.x, c.expectedPosition.x, 1e-5f);
    EXPECT_NEAR(position.y, c.expectedPosition.y, 1e-5f);
    EXPECT_TRUE(SameAngle(angle, c.expectedAngle)) << angle;
    EXPECT_EQ(side->numberOfTurnsPerformed, c.expectedTurnsAfter);
    EXPECT_EQ(table.beyondLimitEvents, c.expectedBeyondLimitEvents);
    EXPECT_EQ(table.willCalculateEvents, c.placing ? 1 : 0);
    EXPECT_EQ(side->sidePlayedDominoes->ItemsCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerticalTablePlacementCalculatorSOSingleStep,
    testing::Values(
        // An empty side: the centre tile is the previous tile.
        SingleStepCase{"PlainAfterPlainCentre", 0, 6, 3, {0, 0}, 3, 1, false, true, 2.2f, 1, {0, 1}, 180, 0, 0},
        SingleStepCase{"PlainAfterDoubleCentre", 0, 3, 3, {0, 0}, 3, 1, false, true, 2.2f, 1, {0, 0.75f}, 180, 0, 0},
        SingleStepCase{"DoubleAfterPlainCentre", 0, 6, 3, {0, 0}, 3, 3, false, true, 2.2f, 1, {0, 0.75f}, 90, 0, 0},
        SingleStepCase{"NotFacingPlainKeepsItsFirstValueAway", 0, 6, 3, {0, 0}, 5, 3, false, true, 2.2f, 1, {0, 1},
                       0, 0, 0},
        // Comparisons are strict.
        SingleStepCase{"ExactlyOnTheVerticalBoundaryGoesStraight", 0, 6, 3, {0, 1.5f}, 3, 1, false, true, 2.5f, 1,
                       {0, 2.5f}, 180, 0, 0},
        SingleStepCase{"ExactlyOnTheHorizontalBoundaryGoesStraight", 1, 6, 3, {0.5f, 2}, 3, 1, false, true, 2.2f,
                       1.5f, {1.5f, 2}, 90, 1, 0},
        SingleStepCase{"TurningUpToRightRaisesNone", 0, 6, 3, {0, 2}, 3, 1, false, true, 2.2f, 1, {0.75f, 2.25f}, 90,
                       1, 0},
        SingleStepCase{"TurningRightToDownRaisesNone", 1, 6, 3, {0.75f, 2.25f}, 3, 1, false, true, 2.2f, 1,
                       {1, 1.5f}, 0, 2, 0},
        SingleStepCase{"TurningDownToRightRaisesThree", 2, 6, 3, {1, -1.5f}, 3, 1, false, true, 2.2f, 1,
                       {1.75f, -1.75f}, 90, 3, 3},
        SingleStepCase{"WithinTheLimitOnTheSecondRightRunRaisesThree", 3, 6, 3, {0, 0}, 3, 1, false, true, 2.2f, 5,
                       {1, 0}, 90, 3, 3},
        SingleStepCase{"TurningRightToUpForGoodRaisesNone", 3, 6, 3, {1.75f, -1.75f}, 3, 1, false, true, 2.2f, 1,
                       {2, -1}, 180, 4, 0},
        SingleStepCase{"AfterTheLastCornerNothingTurns", 4, 6, 3, {0, 100}, 3, 1, false, true, 2.2f, 1, {0, 101},
                       180, 4, 0},
        SingleStepCase{"DoubleAtTheLimitRaisesOneAndGoesStraight", 0, 6, 3, {0, 2}, 3, 3, false, true, 2.2f, 1,
                       {0, 2.75f}, 90, 0, 1},
        SingleStepCase{"DoubleAtTheLimitOnTheSecondRightRunRaisesOne", 3, 6, 3, {0, 0}, 3, 3, false, true, 2.2f, 0.5f,
                       {0.75f, 0}, 0, 3, 1},
        // A preview changes nothing and raises nothing; at a corner it keeps
        // the old direction with the turn's shorter distance and shift.
        SingleStepCase{"PreviewAtTheFirstCorner", 0, 6, 3, {0, 2}, 3, 1, false, false, 2.2f, 1, {0, 2.75f}, 180, 0,
                       0},
        SingleStepCase{"PreviewAtTheSecondCorner", 1, 6, 3, {0.75f, 2.25f}, 3, 1, false, false, 2.2f, 1,
                       {1.5f, 2.5f}, 90, 1, 0},
        SingleStepCase{"PreviewOnTheSecondRightRunRaisesNothing", 3, 6, 3, {0, 0}, 3, 1, false, false, 2.2f, 5,
                       {1, 0}, 90, 3, 0},
        // The second side works on negated positions, so its boundaries are
        // mirrored through the holder's origin.
        SingleStepCase{"SecondSideTurnsAtTheMirroredBoundary", 0, 6, 3, {0, -2}, 3, 1, true, true, 2.2f, 1,
                       {-0.75f, -2.25f}, -90, 1, 0},
        SingleStepCase{"SecondSideFromACentreAboveTheOrigin", 0, 6, 3, {0, 1.5f}, 3, 1, true, true, 2.2f, 1,
                       {0, 0.5f}, 0, 0, 0}),
    [](const testing::TestParamInfo<SingleStepCase>& param) { return std::string(param.param.name); });

TEST(VerticalTablePlacementCalculatorSO, WithoutACentreTileTheAnswerIsTheCentre) {
    Table table(2.2f, 1.0f, 6, 3, {0, 0});
    DominoTileValues* tile = MakeTile(*table.world, 4, 4);
    const Vec2 position = table.calculator->GetLocalPositionForNextTile(nullptr, table.first, true, true);
    EXPECT_EQ(position, table.calculator->GetLocalPositionForCenterDomino());
    EXPECT_TRUE(SameAngle(table.calculator->GetRotationForTile(tile, nullptr, table.first).ZDegrees(), 90));
    EXPECT_EQ(table.willCalculateEvents, 0);
    EXPECT_EQ(table.first->numberOfTurnsPerformed, 0);
}
